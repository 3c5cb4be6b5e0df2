#include "Layer/Home/ChallengesTab.h"

#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "DataManager/ChallengeManager.h"
#include "DataManager/UserData.h"
#include "Layer/Challenge/ChallengeReward.h"
#include "Layer/Challenge/ChallengeTipLayer.h"

namespace {

ChallengeManager& challenges() {
    return *ChallengeManager::sharedChallengeManager();
}

} // namespace

void ChallengesTab::update() {
    challenges().checkWithUserData();
    m_pane.setChallengeScore(
        fmt::format("{} / {}", challenges().getChallengeScore(), challenges().getChallengeTargetScore()));

    std::vector<engine::Ref<ChallengeEntity>> rows;
    for (int slot = 0; slot < challenges().getMaxOnGoingChallenge(); ++slot)
        if (ChallengeEntity* challenge = challenges().getOnGoingChallenge(slot))
            rows.emplace_back(challenge);
    const int runningCount = static_cast<int>(rows.size());
    for (int index = 0; index < challenges().getNRewardedChallenge(); ++index)
        rows.emplace_back(challenges().getRewardedEntity(index));

    ScrollList* list = m_pane.addList(static_cast<int>(rows.size()));
    for (int row = 0; row < runningCount; ++row)
        list->makeEntry<Tab2RowEntry>(row)->build(rows[row]);
    m_rewardedEntries.clear();
    list->recycle<Tab2RowEntry>(
        {.limit = HomePane::kPoolLimit, .margin = HomePane::kPoolMargin, .firstRow = runningCount},
        [&](Tab2RowEntry& entry, int row) {
            entry.build(rows[row]);
            m_rewardedEntries.emplace_back(&entry);
        },
        [rows](Tab2RowEntry& entry, int row) { entry.resetTab2RowEntry(rows[row]); });
}

void ChallengesTab::showBonus() const {
    showAlert(ov::text("message.challengeBonus", challenges().getChallengeBonusRate() * 100));
}

void ChallengesTab::collect(ChallengeEntity* challenge) {
    claimChallengeReward(challenge, ov::OVNetwork::kNotSkipped, &m_home, "lang.StageSceneHomeLayer.onMenuItemTouch",
                         [this] { onRewarded(); });
}

void ChallengesTab::showDetails(ChallengeEntity* challenge) {
    ChallengeTipLayer::create(challenge)->show([this, held = engine::Ref<ChallengeEntity>(challenge)] {
        if (held->state == ChallengeState::Rewarded)
            onRewarded();
    });
}

void ChallengesTab::wearTitle(int title) {
    UserData::sharedUserData()->setChallengeTitleIndex(title);
    UserData::sharedUserData()->flush();
    for (const auto& entry : m_rewardedEntries)
        entry->updateTitleButtons();
}

void ChallengesTab::onRewarded() {
    update();
    m_home.updateMailMessageNumber(true);
}
