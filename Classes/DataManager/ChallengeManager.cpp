/*
 * Moves challenges from per-class queues through a few slots to the rewarded list, and mirrors the
 * slots in the user data. reload builds all challenges from the configuration, restore sorts each
 * by what was saved, and organizeChallenges fills the free slots. Measured values reach an open
 * challenge through checkChallengeDone, which makes it Done at its target; setChallengeRewarded
 * then makes it Rewarded and has its slot refilled. Only challenges in a slot make progress.
 */
#include "DataManager/ChallengeManager.h"

#include "Base/Config/OVConfig.h"
#include "DataManager/Challenges/ChallengeRules.h"
#include "DataManager/RankingManager.h"
#include "DataManager/SharedData.h"
#include "DataManager/StatisticsManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFirstBonusThreshold = 100;
constexpr int kBonusStepGrowth = 20;
constexpr float kBonusRatePerThreshold = 0.01f;

struct BonusLevel {
    int thresholdsReached = 0;
    int nextThreshold = kFirstBonusThreshold;
};

// Each step is 20 longer than the last: the thresholds are 100, 220, 360. A score of 250 passes
// two of them, which gives a bonus rate of 0.02 and 360 as the next target; a score equal to a
// threshold has reached it.
BonusLevel bonusLevelOf(int score) {
    BonusLevel level;
    while (level.nextThreshold <= score)
        level.nextThreshold += kFirstBonusThreshold + kBonusStepGrowth * ++level.thresholdsReached;
    return level;
}

} // namespace

ChallengeManager* ChallengeManager::sharedChallengeManager() {
    static auto* const instance = new ChallengeManager;
    return instance;
}

void ChallengeManager::reload() {
    // Emptied first, so that a repeated reload does not list a challenge twice.
    m_slots = {};
    m_queues = {};
    m_rewarded.clear();
    for (int challengeClass = 0; challengeClass < kChallengeClassCount; ++challengeClass) {
        const int count = ov::config().countForKey("challenge[%d]", challengeClass);
        // Rising indexes leave every queue sorted, and organizeChallenges hands challenges out in
        // that order.
        for (int index = 0; index < count; ++index)
            restore(engine::makeRef<ChallengeEntity>(ChallengeClass{challengeClass}, index));
    }
    organizeChallenges();
}

void ChallengeManager::restore(ChallengeEntity* challenge) {
    const int challengeClass = static_cast<int>(challenge->challengeClass);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The slots are searched before the rewarded mark below is read, because a slot may hold
        // an index under that mark. If 4 and 5 of a class are both in slots and 5 is rewarded
        // first, the mark is 5 while 4 is still running.
        if (userData().getChallengeClass(slot) == challengeClass &&
            userData().getChallengeIndex(slot) == challenge->index) {
            challenge->value = userData().getChallengeValue(slot);
            // The slot must be filled before the check, which ignores a challenge without one. The
            // check is what turns a restored challenge Done again if its value reaches the target.
            m_slots[slot] = challenge;
            return checkChallengeDone(challenge, 0);
        }
    }
    // Only the highest rewarded index of a class is saved. Queues are emptied from the front, so
    // whatever lies at or below it and is in no slot has been rewarded.
    if (challenge->index <= userData().getMaxIndexOfRewaredChallenge(challengeClass)) {
        challenge->state = ChallengeState::Rewarded;
        challenge->value = challenge->targetValue;
        addRewarded(challenge);
    } else {
        m_queues[challengeClass].push_back(challenge);
    }
}

void ChallengeManager::addRewarded(ChallengeEntity* challenge) {
    // Challenges with a title go to the front, the latest first; the others are appended.
    m_rewarded.insert(challenge->hasTitle() ? m_rewarded.begin() : m_rewarded.end(), challenge);
}

ChallengeEntity* ChallengeManager::getOnGoingChallenge(int slot) const {
    return slot >= 0 && slot < kSlotCount ? m_slots[slot].get() : nullptr;
}

int ChallengeManager::getNDoneChallenge() const {
    return std::ranges::count_if(m_slots, [](const auto& slot) { return slot && slot->state == ChallengeState::Done; });
}

ChallengeEntity* ChallengeManager::getRewardedEntity(int index) const {
    return index >= 0 && index < getNRewardedChallenge() ? m_rewarded[index].get() : nullptr;
}

int ChallengeManager::getChallengeScore() const {
    int score = 0;
    for (const auto& challenge : m_rewarded)
        score += challenge->score;
    return score;
}

int ChallengeManager::getChallengeTargetScore() const {
    return bonusLevelOf(getChallengeScore()).nextThreshold;
}

float ChallengeManager::getChallengeBonusRate() const {
    return kBonusRatePerThreshold * bonusLevelOf(getChallengeScore()).thresholdsReached;
}

// Gives -1 for null and for a challenge that is queued or already rewarded.
int ChallengeManager::slotOf(const ChallengeEntity* challenge) const {
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (challenge && m_slots[slot] == challenge)
            return slot;
    return -1;
}

std::vector<ChallengeEntity*> ChallengeManager::openChallenges() const {
    // A separate list, so callers can change states while they go through it.
    std::vector<ChallengeEntity*> open;
    for (const auto& challenge : m_slots)
        if (challenge && challenge->state == ChallengeState::Open)
            open.push_back(challenge);
    return open;
}

std::vector<ChallengeEntity*> ChallengeManager::openChallenges(ChallengeClass challengeClass, int type) const {
    auto open = openChallenges();
    std::erase_if(open,
                  [&](const auto* other) { return other->challengeClass != challengeClass || other->type != type; });
    return open;
}

void ChallengeManager::checkChallengeDone(ChallengeEntity* challenge, int value) {
    const int slot = slotOf(challenge);
    if (slot < 0 || challenge->state != ChallengeState::Open)
        return;
    challenge->value = challenge->valueAfter(value);
    // Saved before the cap below: if valueAfter gives 130 for a target of 100, the user data gets
    // 130 and the challenge keeps 100.
    userData().setChallengeValue(slot, challenge->value);
    if (challenge->value >= challenge->targetValue) {
        challenge->value = challenge->targetValue;
        challenge->state = ChallengeState::Done;
    }
}

bool ChallengeManager::setChallengeValue(ChallengeClass challengeClass, int type, int value) {
    const auto matching = openChallenges(challengeClass, type);
    for (ChallengeEntity* challenge : matching)
        checkChallengeDone(challenge, value);
    // True means that an open challenge matched, not that one was finished.
    return !matching.empty();
}

bool ChallengeManager::setChallengeValue(ChallengeEvent event, int value) {
    return setChallengeValue(ChallengeClass::Easy, static_cast<int>(event), value);
}

// Writes the values as they would be into the user data, takes the entries, and writes the old
// values back. The challenges themselves are not changed, which is why their own values can serve
// for the way back.
engine::Dictionary* ChallengeManager::previewChallenges(ChallengeEvent event, int value) {
    const auto matching = openChallenges(ChallengeClass::Easy, static_cast<int>(event));
    if (matching.empty())
        return nullptr;
    for (const ChallengeEntity* challenge : matching)
        userData().setChallengeValue(slotOf(challenge), challenge->valueAfter(value));
    engine::Dictionary* entries = userData().getChallenges();
    for (const ChallengeEntity* challenge : matching)
        userData().setChallengeValue(slotOf(challenge), challenge->value);
    return entries;
}

void ChallengeManager::checkWithUserData() {
    for (ChallengeEntity* challenge : openChallenges())
        if (challenge->challengeClass == ChallengeClass::Easy)
            checkChallengeDone(challenge, challenge_rules::measureUserData(*challenge));
}

void ChallengeManager::checkWithRunnersScene(const FinishedRun& run) {
    // A challenge for which the run yields no value is left as it is.
    for (ChallengeEntity* challenge : openChallenges())
        if (const auto value = challenge_rules::measureRun(*challenge, run))
            checkChallengeDone(challenge, *value);
}

void ChallengeManager::setChallengeRewarded(ChallengeEntity* challenge) {
    // Also makes a second call for the same challenge do nothing, as it is no longer Done.
    if (!challenge || challenge->state != ChallengeState::Done)
        return;
    challenge->state = ChallengeState::Rewarded;
    const int challengeClass = static_cast<int>(challenge->challengeClass);
    // The mark only rises: rewarding 4 after 5 leaves it at 5.
    if (challenge->index > userData().getMaxIndexOfRewaredChallenge(challengeClass))
        userData().setMaxIndexOfRewaredChallenge(challengeClass, challenge->index);
    // -1 means that no title is set, so a title already in place is not replaced.
    if (challenge->hasTitle() && userData().getChallengeTitleIndex() == -1)
        userData().setChallengeTitleIndex(challenge->titleIndex);
    organizeChallenges();
    // Must follow the refill, so that a newly placed Easy challenge is measured at once against
    // what the player has already reached.
    checkWithUserData();
}

void ChallengeManager::organizeChallenges() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        engine::Ref<ChallengeEntity>& challenge = m_slots[slot];
        if (challenge && challenge->state == ChallengeState::Rewarded) {
            // Listed before the slot lets go, so that the challenge always has an owner.
            addRewarded(challenge);
            challenge.reset();
        }
        // A slot still in use keeps its saved progress; the lines below write only for a slot that
        // was free.
        if (challenge)
            continue;
        if (Queue* queue = queueToFill(slot)) {
            challenge = queue->front();
            queue->pop_front();
        }
        // An empty slot is saved as -1, which matches no class when restore compares them, since
        // classes count from 0.
        userData().setChallengeClass(slot, challenge ? static_cast<int>(challenge->challengeClass) : -1);
        userData().setChallengeIndex(slot, challenge ? challenge->index : -1);
        userData().setChallengeValue(slot, 0);
    }
}

ChallengeManager::Queue* ChallengeManager::queueToFill(int slot) {
    auto& [easy, combat, travel, feats] = m_queues;
    // Judged afresh for each slot, so that the two queues drain evenly; at equal length travel
    // counts as the longer.
    Queue* longer = combat.size() > travel.size() ? &combat : &travel;
    Queue* shorter = longer == &combat ? &travel : &combat;
    const std::array<Queue*, kChallengeClassCount> preferences[kSlotCount] = {
        {&easy, &feats, longer, shorter},
        {&feats, &easy, longer, shorter},
        {longer, shorter, &feats, &easy},
    };
    // The first round takes only a front challenge whose condition is met, the second takes any
    // front. A slot therefore stays empty only when all the queues are. Looking no further than
    // the front keeps each class in order.
    for (const bool mustMeetCondition : {true, false})
        for (Queue* queue : preferences[slot])
            if (!queue->empty() && (!mustMeetCondition || checkCondition(queue->front())))
                return queue;
    return nullptr;
}

bool ChallengeManager::checkCondition(const ChallengeEntity* challenge) const {
    const auto bestReaches = [&](BasicStat stat) {
        const float best = StatisticsManager::sharedStatisticsManager()->getGroupValue(false, stat);
        // Fractions do not count: a best of 99.9 falls short of 100.
        return std::trunc(best) >= challenge->conditionValue;
    };
    switch (challenge->condition) {
    case ChallengeCondition::BestScore: return bestReaches(BasicStat::FinalScore);
    case ChallengeCondition::BestDistance: return bestReaches(BasicStat::Distance);
    case ChallengeCondition::Friends:
        // Strictly more: a condition value of 5 needs 6 users.
        return RankingManager::sharedRankingManager()->nUsers() > challenge->conditionValue;
    default: return true;
    }
}
