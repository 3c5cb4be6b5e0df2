/*
 * Keeps the ranking rows and finds them by position; new rows are appended without sorting, so
 * they have to be added best first.
 */
#include "DataManager/RankingManager.h"

RankingManager* RankingManager::sharedRankingManager() {
    static auto* const instance = new RankingManager;
    return instance;
}

void RankingManager::addRanking(int score, std::string name, std::string accountId, bool isGiftingAllowed) {
    const auto& row = m_rows.emplace_back(engine::makeRef<RankingUserData>());
    row->score = score;
    row->name = std::move(name);
    row->accountId = std::move(accountId);
    row->isGiftingAllowed = isGiftingAllowed;
}

RankingUserData* RankingManager::getUserOfIndex(int index) const {
    return index >= 0 && index < nUsers() ? m_rows[index].get() : nullptr;
}

void RankingManager::setRecord(int score) {
    if (score <= m_record)
        return;
    m_record = score;
    if (RankingUserData* me = getMe())
        me->score = score;
}

void RankingManager::moveUserToIndex(int from, int to) {
    engine::Ref row = getUserOfIndex(from);
    if (!row || !getUserOfIndex(to))
        return;
    // Moving 3 to 1 turns A, B, C, D into A, D, B, C. The reference in row keeps the object alive
    // between the two steps; m_indexOfMe does not change.
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + to, std::move(row));
}
