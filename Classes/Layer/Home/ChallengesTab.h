#pragma once

#include "Layer/Home/HomePane.h"
#include "Layer/Home/StageScenePage.h"
#include "Layer/Home/Tab2RowEntry.h"

/// The hub's third tab: the running challenges, and below them all that were rewarded, with what their buttons do.
class ChallengesTab {
public:
    ChallengesTab(StageScenePage& home, HomePane& pane) : m_home(home), m_pane(pane) {}

    void update();

    void showBonus() const;
    void collect(ChallengeEntity* challenge);
    void showDetails(ChallengeEntity* challenge);
    /// -1 for none.
    void wearTitle(int title);

private:
    void onRewarded();

    StageScenePage& m_home;
    HomePane& m_pane;
    std::vector<engine::Ref<Tab2RowEntry>> m_rewardedEntries;
};
