#pragma once

#include "DataManager/Challenges/ChallengeEntity.h"
#include "engine/core/Dictionary.h"

#include <array>
#include <deque>

/// The player's challenges. Three are under way at a time, each in a slot; one that is done stays there until its gift
/// is collected, and the slot then takes the next from the queue of a class. Rewarded challenges add up to a score,
/// which earns a bonus on every run. Progress is saved in UserData at each change.
class ChallengeManager {
public:
    static constexpr int kSlotCount = 3;

    static ChallengeManager* sharedChallengeManager();

    ChallengeManager() { reload(); }

    /// Builds every challenge anew from the configuration and the saved progress.
    void reload();

    int getMaxOnGoingChallenge() const { return kSlotCount; }
    /// Null for an empty slot.
    ChallengeEntity* getOnGoingChallenge(int slot) const;
    /// How many gifts wait to be collected.
    int getNDoneChallenge() const;

    /// Titled ones first.
    int getNRewardedChallenge() const { return static_cast<int>(m_rewarded.size()); }
    ChallengeEntity* getRewardedEntity(int index) const;

    int getChallengeScore() const;
    /// The score at which the bonus rises next.
    int getChallengeTargetScore() const;
    float getChallengeBonusRate() const;

    /// Feeds a value to a challenge that is open and in a slot.
    void checkChallengeDone(ChallengeEntity* challenge, int value);

    /// Feeds a value to every such challenge of a class and type; true when there was one.
    bool setChallengeValue(ChallengeClass challengeClass, int type, int value);
    bool setChallengeValue(ChallengeEvent event, int value = 1);

    /// What UserData::getChallenges() would give after the event, which is not counted yet; null when no challenge
    /// waits for it. For a request that reports its own event and may be refused.
    engine::Dictionary* previewChallenges(ChallengeEvent event, int value = 1);

    void checkWithUserData();
    void checkWithRunnersScene(const FinishedRun& run);

    /// The player collected the gift of a challenge that is done.
    void setChallengeRewarded(ChallengeEntity* challenge);

    /// Moves rewarded challenges out of the slots and fills the empty ones.
    void organizeChallenges();

    bool checkCondition(const ChallengeEntity* challenge) const;

private:
    using Queue = std::deque<engine::Ref<ChallengeEntity>>;

    void restore(ChallengeEntity* challenge);
    void addRewarded(ChallengeEntity* challenge);
    Queue* queueToFill(int slot);
    std::vector<ChallengeEntity*> openChallenges() const;
    std::vector<ChallengeEntity*> openChallenges(ChallengeClass challengeClass, int type) const;
    int slotOf(const ChallengeEntity* challenge) const;

    std::array<engine::Ref<ChallengeEntity>, kSlotCount> m_slots;
    std::array<Queue, kChallengeClassCount> m_queues;
    Queue m_rewarded;
};
