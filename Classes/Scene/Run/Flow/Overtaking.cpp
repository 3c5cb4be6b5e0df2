/*
 * Moves the player up the friends' ranking while she runs, by comparing her current score with the
 * row just above her. start finds the first row to beat, checkRanking climbs at most one row per
 * call, and the position for the next banner holds back the following one.
 */
#include "Scene/Run/Flow/Overtaking.h"

#include "DataManager/RankingManager.h"
#include "Scene/Run/RunSystems.h"

namespace {

constexpr float kPresentLead = 720;
constexpr float kPresentHeight = 120;

RankingManager& ranking() {
    return *RankingManager::sharedRankingManager();
}

} // namespace

void Overtaking::start() {
    int& index = m_state.rankingIndex;
    // Skips the rows without a score at the bottom: with 900, 500, 0 and 0 the index goes from 4
    // to 2 and the display shows place 3. If her own row is among those skipped, she counts as
    // unranked.
    for (index = ranking().nUsers(); index > 0 && ranking().getUserOfIndex(index - 1)->score < 1; --index)
        m_state.isUnranked |= index - 1 == ranking().getIndexOfMe();
    hud().changeRanking(index + 1);
}

void Overtaking::checkRanking() {
    int& index = m_state.rankingIndex;
    const RankingUserData* rival = ranking().getUserOfIndex(index - 1);
    if (!rival || playerX() < m_state.nextBannerPosition || rival->score >= m_run.score.getCurrentTotalScore())
        return;
    --index;
    // Her own row and rows without a score are climbed silently, with no banner and no present.
    if (rival->score <= 0 || rival == ranking().getMe())
        return;

    hud().changeRanking(index + 1, rival->name, rival->accountId);
    const auto aboveTrack = [this](float lead) {
        const float x = playerX() + lead;
        return engine::Point(x, m_run.track.getConnectedMapYWithX(x) + kPresentHeight);
    };
    m_run.items.addInGameItem(InGameItemType::Present, aboveTrack(run::kLookAhead), aboveTrack(kPresentLead),
                              rival->accountId);
    // The next rival waits until she has run past this point, even if her score already beats his.
    m_state.nextBannerPosition = playerX() + kPresentLead + run::kLookAhead;
    ++m_run.score.counters().overtakes;
}

void Overtaking::reset() {
    m_state = {};
    InGameQuestManager::sharedInGameQuestManager()->setFriendsCount(ranking().nUsers() - 1);
}
