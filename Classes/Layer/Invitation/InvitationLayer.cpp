#include "Layer/Invitation/InvitationLayer.h"

#include "Base/Account/OVAccount.h"
#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "Base/UI/Boxes.h"
#include "Layer/Common/OutsideText.h"
#include "Layer/Home/StageSceneHomeLayer.h"
#include "Layer/Invitation/InvitationEntry.h"
#include "engine/actions/Actions.h"

namespace act = engine::act;
using ov::ResultCode;

namespace {

constexpr int kColumns = 2;
constexpr PoolShape kPool{.limit = 40, .margin = 10};
constexpr int kWarningZOrder = 100;
constexpr float kWarningSeconds = 0.5f;
constexpr float kWarningFadeSeconds = 1;
constexpr float kCloseDelaySeconds = 0.1f;

struct Reward {
    std::string_view icon;
    std::string_view textKey;
};

/// By the server's numbers for invitation rewards.
constexpr Reward kRewards[] = {
    {"gold", "lang.InvitationLayer.onMenuItemTouch.successGold"},
    {"gem", "lang.InvitationLayer.onMenuItemTouch.successGem"},
    {"vehicle6", "lang.InvitationLayer.onMenuItemTouch.successPeach"},
    {"character0skin6", "lang.InvitationLayer.onMenuItemTouch.successMiniskirt"},
    {"hammer", "lang.InvitationLayer.onMenuItemTouch.successHammer"},
};

ov::OVNetwork& network() {
    return *ov::OVNetwork::sharedNetwork();
}

/// Those who are invited already make room first, then the end of the list.
std::vector<ov::Record> capped(const std::vector<ov::Record>& friends) {
    int surplus = static_cast<int>(friends.size()) - InvitationLayer::kMostFriends;
    std::vector<ov::Record> kept;
    for (const ov::Record& person : friends) {
        if (surplus > 0 && network().getIsUserInvitedByAccountId(person.text("user_id")))
            --surplus;
        else if (std::ssize(kept) < InvitationLayer::kMostFriends)
            kept.push_back(person);
    }
    return kept;
}

void explainRefusal(ResultCode code) {
    switch (code) {
    case ResultCode::Failed: showAlert(ov::text("message.disconnect")); break;
    case ResultCode::Refused: showAlert(ov::text("lang.InvitationLayer.onMenuItemTouch.failMonthlyLimit")); break;
    case ResultCode::RefusedOther: showAlert(ov::text("lang.InvitationLayer.onMenuItemTouch.failDailyLimit")); break;
    default: alertAndReturnToStart("message.loginRequired"); break;
    }
}

} // namespace

bool InvitationLayer::init() {
    if (!initWithName("invitation"))
        return false;
    setInputEnabled(false);
    addChild(ov::nodeutil::getWindowBoxSprite(engine::kBlack, getFloatForKey("shadowOpacity")), -2);
    addSprite("background", {.z = -1});
    addButton("menu.close", Tag::Close);
    addSprite("warning", {.tag = Tag::Warning, .z = kWarningZOrder})->setOpacity(0);
    m_invitedCount = addLabel("invitedCount", "", {});
    return true;
}

void InvitationLayer::onEnterTransitionDidFinish() {
    PageScreen::onEnterTransitionDidFinish();
    setInputEnabled(true);
    updateFriends();
}

void InvitationLayer::updateFriends() {
    setSpinnerVisible(true);
    const auto onFriends = [this](engine::Array* people) {
        if (!people)
            return giveUpLoading();
        network().getInvitations(this, [this, friends = ov::Record::rowsOf(people)](int total, engine::Array*) {
            if (total < 0)
                return giveUpLoading();
            setSpinnerVisible(false);
            showFriends(capped(friends), total);
        });
    };
    network().getNotAppUsers(this, onFriends, true);
}

void InvitationLayer::giveUpLoading() {
    setSpinnerVisible(false);
    showAlert(ov::text("message.disconnect"), [this] { runAfter(kCloseDelaySeconds, [this] { close(); }); });
}

void InvitationLayer::showFriends(std::vector<ov::Record> friends, int invitedTotal) {
    m_friends = std::move(friends);
    m_invitedCount->setString(std::to_string(invitedTotal));

    const engine::Rect viewport = getRectForKey("users.rect");
    const engine::Point fromLeftEdge(-viewport.size.width / 2, 0);
    ScrollList* list = addList(Tag::Body, {.viewport = viewport,
                                           .rowCount = static_cast<int>(m_friends.size()),
                                           .rowHeight = getFloatForKey("users.userYDistance"),
                                           .offset = fromLeftEdge + getPointForKey("users.offset"),
                                           .columns = kColumns,
                                           .columnDistance = getFloatForKey("users.userXDistance")});
    list->recycle<InvitationEntry>(
        kPool, [this](InvitationEntry& entry, int row) { entry.build(m_friends[row]); },
        [this](InvitationEntry& entry, int row) { entry.resetInvitationEntry(m_friends[row]); });
    if (m_friends.empty())
        addSprite("noFriend");
    addShadows(list, Tag::TopShadow, Tag::BottomShadow);
    addScrollBar(list, Tag::ScrollBar);
    list->setOnScroll([this](engine::Point position) {
        if (position.y == 0 && std::ssize(m_friends) == kMostFriends)
            flashWarning();
    });
}

void InvitationLayer::setBodyTouchEnabled(bool enabled) {
    if (ScrollList* body = getBody())
        body->setTouchEnabled(enabled);
}

void InvitationLayer::resetUsersPosition(float y) {
    if (ScrollList* body = getBody())
        body->scrollTo(y);
}

void InvitationLayer::flashWarning() {
    engine::Node* warning = getChildByTag(Tag::Warning);
    warning->stopAllActions();
    warning->setOpacity(255);
    warning->runAction(act::sequence({act::delay(kWarningSeconds), act::fadeOut(kWarningFadeSeconds)}));
}

Screen::Input InvitationLayer::onButton(int tag, engine::MenuItem* item) {
    if (static_cast<Tag>(tag) == Tag::Close) {
        close();
    } else {
        const ov::Record person = item->getUserObject<engine::Dictionary>();
        askYesNo(shortName(person.text("nickname")) + ov::text("lang.InvitationLayer.onMenuItemTouch.send"),
                 [this, person] { invite(person); });
    }
    return Input::Hold;
}

void InvitationLayer::invite(const ov::Record& person) {
    setSpinnerVisible(true);
    const auto onReply = [this, person](ResultCode code, int total, int rewardType, int rewardAmount) {
        if (code != ResultCode::Ok) {
            setSpinnerVisible(false);
            return explainRefusal(code);
        }
        markInvited(person, total);
        tellFriend(person, rewardType, rewardAmount);
    };
    network().sendInvitation(person.text("user_id"), this, onReply);
}

void InvitationLayer::markInvited(const ov::Record& person, int invitedTotal) {
    m_invitedCount->setString(std::to_string(invitedTotal));
    if (auto* entry = RowLink::entryOf<InvitationEntry>(person))
        entry->setInvited(true);
}

void InvitationLayer::tellFriend(const ov::Record& person, int rewardType, int rewardAmount) {
    ov::OVAccount& account = *ov::OVAccount::sharedAccount();
    // The server has counted the invitation, so the reward stands whether the message gets through or not.
    const auto announceReward = [=, this](bool /*wasSent*/) {
        setSpinnerVisible(false);
        m_isRewarded = true;
        if (rewardType >= 0 && rewardType < std::ssize(kRewards))
            showIconAlert(kRewards[rewardType].icon, ov::text(kRewards[rewardType].textKey, rewardAmount));
    };
    account.sendMessage(person.text("user_id"), ov::text("lang.OVAccount.sendMessage.invite", account.getName()),
                        ov::OVAccountSendMessageType::Invitation, this, announceReward);
}

void InvitationLayer::close() {
    setSpinnerVisible(false);
    StageSceneHomeLayer* hub = StageSceneHomeLayer::create();
    replaceWith(hub);
    if (m_isRewarded)
        hub->updateMailMessageNumber(true);
}
