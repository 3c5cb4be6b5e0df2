#pragma once

#include "Base/Network/Record.h"
#include "Layer/Common/PageScreen.h"

/// The page, in the home hub's place, that lists the friends who do not play yet, two to a line. An invitation goes to
/// the server, which may reward it, and then as a message to the friend.
class InvitationLayer : public PageScreen {
public:
    enum class Tag { Close = 1, Friend, InvitedMark, Body, TopShadow, BottomShadow, ScrollBar, Warning };

    static constexpr int kMostFriends = 500;

    static InvitationLayer* create() { return engine::createAndInit<InvitationLayer>(); }
    bool init();

    void updateFriends();
    /// Back to the home hub.
    void close();

    void setSpinnerVisible(bool visible) { visible ? showSpinner() : hideSpinner(); }
    /// The list's touch also follows the page's own.
    void setBodyTouchEnabled(bool enabled);
    /// Puts the list at `y`, and binds its pool to the friends there.
    void resetUsersPosition(float y);

    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override { pressButton(Tag::Close); }

private:
    Input onButton(int tag, engine::MenuItem* item) override;

    ScrollList* getBody() const { return getChildByTag<ScrollList>(Tag::Body); }
    void giveUpLoading();
    void showFriends(std::vector<ov::Record> friends, int invitedTotal);
    void flashWarning();

    void invite(const ov::Record& person);
    void markInvited(const ov::Record& person, int invitedTotal);
    void tellFriend(const ov::Record& person, int rewardType, int rewardAmount);

    std::vector<ov::Record> m_friends;
    ov::OVLabelTTF* m_invitedCount = nullptr;
    /// Rewards come by mail, so the hub must then look for it.
    bool m_isRewarded = false;
};
