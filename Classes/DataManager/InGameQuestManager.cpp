/*
 * Draws the quests of a run, sets their targets and keeps the progress of the current one.
 * createRandomQuest redraws until a type suits the mode, the quest number, the combo and the
 * ranking, then hands type and target to begin, which clears the old progress. Later updates name
 * a type and are refused with false unless that quest is under way. Target and progress are stored
 * encrypted and decrypted at each read.
 */
#include "DataManager/InGameQuestManager.h"

#include "Base/Config/OVConfig.h"
#include "Base/Util/Random.h"
#include "DataManager/RankingManager.h"
#include "DataManager/UserData.h"

#include <fmt/format.h>

namespace {

using enum InGameQuestType;

/// The target of quest n is base x (growth x (n - 1) + 1), but no more than a positive cap.
struct QuestRule {
    const char* textKey;
    int base;
    float growth;
    int cap;
};

// Indexed by the number of InGameQuestType, so the rows must keep the order of that enum.
constexpr std::array<QuestRule, kInGameQuestTypeCount> kRules{{
    {"distance", 300, 0.1f, 0},
    {"coins", 300, 0.3f, 0},
    {"gems", 8, 0.35f, 25},
    {"hyperFlight", 1, 0.3f, 3},
    {"magnet", 1, 0.3f, 3},
    {"powerUp", 1, 0.3f, 3},
    {"combo", 15, 0, 0},
    {"enemy", 20, 0, 0},
    {"enemyUnique", 1, 0.2f, 0},
    {"jump", 28, 0.2f, 64},
    {"doubleJump", 12, 0.2f, 24},
    {"longJump", 1, 0.3f, 2},
    {"tread", 5, 0, 0},
    {"treadInARow", 2, 0, 3},
    {"critical", 10, 0.2f, 20},
    {"phoenix", 2, 0.5f, 6},
    {"homerun", 400, 0.1f, 999},
    {"rankingUp", 10, 0, 0},
}};

constexpr int kFirstEnemyTarget = 15;
constexpr float kHellTreadInARowGrowth = 0.25f;

/// Growth rates are not exact in binary; a target that is a whole number on paper must not fall one short.
constexpr double kRoundingSlack = 1e-3;

double wholePart(double value) {
    // The sixth gem quest is 8 x 2.75 = 22 on paper, but 0.35f lies slightly below 0.35 and the
    // product comes to about 21.9999998. Without the slack the target would be 21.
    return std::trunc(value + kRoundingSlack);
}

int targetOf(InGameQuestType type, int questNumber, DifficultyMode mode, int possibleOvertakes) {
    // A copy, so that the changes below do not touch the table. With 4 possible overtakes the base
    // of 10 becomes 4, which keeps the quest within reach.
    QuestRule rule = kRules[static_cast<int>(type)];
    if (type == RankingUp)
        rule.base = std::min(rule.base, possibleOvertakes);
    if (type == TreadInARow && mode == DifficultyMode::Hell)
        rule.growth = kHellTreadInARowGrowth;
    const int target =
        static_cast<int>(wholePart(rule.base * (static_cast<double>(rule.growth) * (questNumber - 1) + 1)));
    // The eighth jump quest comes to 28 x 2.4 = 67 and is cut to 64.
    return rule.cap > 0 ? std::min(target, rule.cap) : target;
}

// Types such as Coins and Gems pass in every case, so the redraw in createRandomQuest has
// something to end on. In Normal mode, Tread starts at the third quest and TreadInARow at the
// fifth.
bool isAllowed(InGameQuestType type, int questNumber, DifficultyMode mode, int combo, bool canRankUp) {
    switch (type) {
    case Distance:
    case HyperFlight:
    case Magnet:
    case PowerUp: return mode != DifficultyMode::Hell;
    case Combo: return combo < 10;
    case Tread: return mode != DifficultyMode::Normal || questNumber > 2;
    case TreadInARow: return mode != DifficultyMode::Normal || questNumber > 4;
    case RankingUp: return canRankUp;
    default: return true;
    }
}

} // namespace

InGameQuestManager* InGameQuestManager::sharedInGameQuestManager() {
    static auto* instance = new InGameQuestManager;
    return instance;
}

void InGameQuestManager::createRandomQuest(int questNumber, float score, DifficultyMode mode, int rankingCount,
                                           int combo, bool forceEnemy) {
    if (forceEnemy)
        return begin(Enemy, kFirstEnemyTarget);
    // The growth formula starts at quest 1, so a number of 0 or below gets an opener with a fixed
    // target instead.
    if (questNumber <= 0) {
        const std::pair<InGameQuestType, int> openers[] = {{Distance, mode == DifficultyMode::Hell ? 180 : 250},
                                                           {Coins, 200},
                                                           {Gems, 4},
                                                           {Enemy, kFirstEnemyTarget},
                                                           {Jump, 20}};
        const auto [type, target] = openers[ov::rnd::randBetween(0, static_cast<int>(std::size(openers)) - 1)];
        return begin(type, target);
    }
    // Counted once and used for the draw, the check and the target alike. RankingUp passes only
    // when the count is above 0, so its target is at least 1.
    const int overtakes = getNumPossibleRankingUp(questNumber, score, rankingCount);
    InGameQuestType type = drawType(overtakes > 0);
    while (!isAllowed(type, questNumber, mode, combo, overtakes > 0))
        type = drawType(overtakes > 0);
    begin(type, targetOf(type, questNumber, mode, overtakes));
}

// Gives RankingUp a chance of its own: 10% from 11 friends, 15% from 21 and 20% from 51. The even
// draw after it can also return RankingUp, even when canRankUp is false, so the caller still has
// to check the type.
InGameQuestType InGameQuestManager::drawType(bool canRankUp) const {
    if (canRankUp && m_friendsCount > 10 &&
        ov::rnd::boolWithProbability(m_friendsCount > 50   ? 0.2f
                                     : m_friendsCount > 20 ? 0.15f
                                                           : 0.1f))
        return RankingUp;
    return InGameQuestType(ov::rnd::randBetween(0, kInGameQuestTypeCount - 1));
}

void InGameQuestManager::begin(InGameQuestType type, int target) {
    m_type = type;
    m_startingValue = 0;
    setEncrytValue(InGameQuestEncryptedType::Current, 0);
    setEncrytValue(InGameQuestEncryptedType::Target, target);
}

// Counts the rivals ahead up to and including the first one at or above near, but none above far.
// For a score of 1000 at quest 3, near is 5200 and far 24400: rivals at 2000, 4000, 6000 and 9000
// give 3.
int InGameQuestManager::getNumPossibleRankingUp(int questNumber, float score, int rankingCount) {
    // The reach grows by a fifth (near) and by two fifths (far) of its first size with each quest. Those are whole
    // numbers of points, so that the sum with the score is exact and needs no slack, which would carry a score a hair
    // below a whole number over it.
    const double quests = questNumber - 1;
    const double near = std::trunc(static_cast<double>(score) + 3000 + 600 * quests);
    const double far = std::trunc(static_cast<double>(score) + 13000 + 5200 * quests);
    const RankingManager* ranking = RankingManager::sharedRankingManager();
    int count = 0;
    // Walks towards index 0 and relies on scores rising that way, or the breaks would stop too
    // early. The minimum keeps the index inside the ranking; an empty one gives 0.
    for (int index = std::min(rankingCount - 2, ranking->nUsers() - 1); index >= 0; --index) {
        if (index == ranking->getIndexOfMe())
            continue;
        const int rival = ranking->getUserOfIndex(index)->score;
        if (rival > far)
            break;
        ++count;
        if (rival >= near)
            break;
    }
    return count;
}

int InGameQuestManager::getTarget() const {
    return UserData::decryptInteger(m_target);
}

int InGameQuestManager::getCurrent() const {
    return UserData::decryptInteger(m_current);
}

void InGameQuestManager::setEncrytValue(InGameQuestEncryptedType kind, int value) {
    (kind == InGameQuestEncryptedType::Target ? m_target : m_current) = UserData::encryptInteger(value);
}

std::string InGameQuestManager::questDescString() const {
    return ov::config().stdStringForKey("lang.InGameQuestManager.questDescString.%s",
                                        kRules[static_cast<int>(m_type)].textKey);
}

std::string InGameQuestManager::questStatusString() const {
    return fmt::format("{}/{}", getCurrent(), getTarget());
}

// Leaves the progress alone. As begin sets this value to 0, it has to be set after the quest has
// begun.
bool InGameQuestManager::setStartingValue(InGameQuestType type, int value) {
    if (!isUnderWay(type))
        return false;
    m_startingValue = value;
    return true;
}

// Adds to the progress, while setProgress replaces it. With 295 of 300 reached, 10 more give 300,
// as setProgress stops at the target.
bool InGameQuestManager::addQuestValue(InGameQuestType type, int amount) {
    return type == m_type && setProgress(type, getCurrent() + amount);
}

bool InGameQuestManager::setProgress(InGameQuestType type, int value) {
    if (!isUnderWay(type))
        return false;
    setEncrytValue(InGameQuestEncryptedType::Current, std::min(getTarget(), value));
    return true;
}
