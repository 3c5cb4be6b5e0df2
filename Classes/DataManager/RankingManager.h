#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

/// One row of the friends ranking.
struct RankingUserData : engine::Object {
    static RankingUserData* create() { return engine::create<RankingUserData>(); }

    int score = 0;
    std::string name;
    std::string accountId;
    bool isGiftingAllowed = false;
    /// The list entry that shows this row now.
    engine::WeakRef<engine::Object> boundRow;
};

/// This week's ranking of the player among friends, best first. The home hub fills it from the server's list, a run
/// moves the player up as rivals are overtaken, and shops, quests and challenges read it. Nothing of it is saved.
class RankingManager {
public:
    using Rows = std::vector<engine::Ref<RankingUserData>>;

    static RankingManager* sharedRankingManager();

    void reset() { *this = {}; }
    void resetRankingArray() { m_rows.clear(); }
    void addRanking(int score, std::string name, std::string accountId, bool isGiftingAllowed);

    const Rows& getRankingArray() const { return m_rows; }
    int nUsers() const { return static_cast<int>(m_rows.size()); }
    /// Null outside the ranking.
    RankingUserData* getUserOfIndex(int index) const;
    RankingUserData* getMe() const { return getUserOfIndex(m_indexOfMe); }

    /// -1 when the player has no row.
    int getIndexOfMe() const { return m_indexOfMe; }
    void setIndexOfMe(int index) { m_indexOfMe = index; }

    /// The player's best score of the week. It only rises, and takes the player's row along.
    int getRecord() const { return m_record; }
    void setRecord(int score);

    void moveUserToIndex(int from, int to);

private:
    Rows m_rows;
    int m_indexOfMe = -1;
    int m_record = 0;
};
