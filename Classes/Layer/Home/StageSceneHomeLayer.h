#pragma once

#include "Layer/Home/ChallengesTab.h"
#include "Layer/Home/FlipUserInfoNode.h"
#include "Layer/Home/FriendActions.h"
#include "Layer/Home/FriendsTab.h"
#include "Layer/Home/NoticeBar.h"
#include "Layer/Home/StageScenePage.h"
#include "Layer/Home/WorldTab.h"

/// The home hub, the page that the home scene shows between runs. Beside the hero panel and the fight button it has a
/// pane with three tabs of lists, a card for friends and a notice bar. Each of those is a collaborator; the hub puts
/// them together and hands each button to the one that it belongs to.
class StageSceneHomeLayer : public StageScenePage {
public:
    using Tag = HomeTag;

    static StageSceneHomeLayer* create() { return engine::createAndInit<StageSceneHomeLayer>(); }
    bool init();

    /// 0 friends, 1 the world, 2 challenges. Ignored while a tab is loading.
    void setTabIndex(int index);
    /// Refreshes the current tab without asking the server anew.
    void updateTab();

    void updateTab0(bool reload) { m_friends->update(reload); }
    void updateTab1(bool reload) { m_world->updateGlobal(reload); }
    void updateSchoolRank(bool reload) { m_world->updateSchool(reload); }
    void updateTab2() { m_challenges->update(); }
    void updateTab0WithoutReload() { updateTab0(false); }
    void updateTab1WithoutReload() { updateTab1(false); }
    void updateSchoolRankWithoutReload() { updateSchoolRank(false); }
    void resetTab0RowsPosition(float y) { m_pane->resetRowsPosition(HomePane::Tab::Friends, y); }
    void resetTab2RowsPosition(float y) { m_pane->resetRowsPosition(HomePane::Tab::Challenges, y); }

    void updateFlipNode(const ov::Record& row) { m_card->updateFlipNode(row); }
    void setFlipNodeValue(const ov::Record& row) { m_card->setFlipNodeValue(row); }

    void updateNotice() { m_noticeBar->updateNotice(); }
    void showNotice() { m_noticeBar->showNotice(); }
    void hideNotice() { m_noticeBar->hideNotice(); }

    /// The list's touch also follows the hub's own.
    void setLeftTouchEnabled(bool enabled);
    void setLeftTouchEnabledTrue() { setLeftTouchEnabled(true); }
    void setLeftTouchEnabledFalse() { setLeftTouchEnabled(false); }

    void keyBackClicked() override;
    void onEnter() override;
    void onExit() override;

private:
    Input onButton(int tag, engine::MenuItem* item) override;
    void onPlayerChanged() override { updateTab(); }
    /// The list stays as it is, scrolled to where it was.
    void onHammersOffered() override {}
    void openFirstTab();

    std::optional<HomePane> m_pane;
    std::optional<FriendsTab> m_friends;
    std::optional<WorldTab> m_world;
    std::optional<ChallengesTab> m_challenges;
    std::optional<NoticeBar> m_noticeBar;
    FriendActions m_friendActions{*this};
    FlipUserInfoNode* m_card = nullptr;
};
