#pragma once

#include "DataManager/GameTypes.h"

#include <string>

enum class InGameQuestType {
    Distance = 0,
    Coins = 1,
    Gems = 2,
    HyperFlight = 3,
    Magnet = 4,
    PowerUp = 5,
    Combo = 6,
    Enemy = 7,
    UniqueEnemy = 8,
    Jump = 9,
    DoubleJump = 10,
    LongJump = 11,
    Tread = 12,
    TreadInARow = 13,
    Critical = 14,
    Phoenix = 15,
    HomeRun = 16,
    RankingUp = 17,
};
inline constexpr int kInGameQuestTypeCount = 18;

enum class InGameQuestEncryptedType { Target = 0, Current = 1 };

/// The one small quest that a running player always has: what it asks, how far she is with it, and the choice of the
/// next. Target and progress are kept scrambled, like everything else that earns a reward.
class InGameQuestManager {
public:
    static InGameQuestManager* sharedInGameQuestManager();

    /// Quests grow harder with their number in the run, which starts at 0. `rankingCount` is the player's rank.
    void createRandomQuest(int questNumber, float score, DifficultyMode mode, int rankingCount, int combo,
                           bool forceEnemy);

    InGameQuestType getType() const { return m_type; }
    int getTarget() const;
    int getCurrent() const;
    bool isCompleted() const { return getCurrent() >= getTarget(); }

    /// The configured text, with its placeholder unfilled.
    std::string questDescString() const;
    std::string questStatusString() const;

    // Progress. Each does nothing, and says so, when the quest is completed or is of another type.
    bool setStartingValue(InGameQuestType type, int value);
    /// The value counts from the starting value.
    bool setQuestValue(InGameQuestType type, int value) { return setProgress(type, value - m_startingValue); }
    bool addQuestValue(InGameQuestType type, int amount);
    bool resetQuestValue(InGameQuestType type) { return setProgress(type, 0); }

    void setEncrytValue(InGameQuestEncryptedType kind, int value);

    int getFriendsCount() const { return m_friendsCount; }
    void setFriendsCount(int count) { m_friendsCount = count; }

    /// How many friends the player could fairly be asked to overtake.
    static int getNumPossibleRankingUp(int questNumber, float score, int rankingCount);

private:
    bool isUnderWay(InGameQuestType type) const { return type == m_type && !isCompleted(); }
    bool setProgress(InGameQuestType type, int value);
    void begin(InGameQuestType type, int target);
    InGameQuestType drawType(bool canRankUp) const;

    InGameQuestType m_type = InGameQuestType::Distance;
    std::string m_target;
    std::string m_current;
    int m_startingValue = 0;
    int m_friendsCount = 0;
};
