#pragma once

#include "DataManager/Challenges/RunChallengeCounters.h"
#include "engine/core/Ref.h"

#include <string>

/// Easy challenges are about the player's belongings, the screens and simple facts of a run. The other three classes
/// share one set of rules, and differ in which slot prefers them.
enum class ChallengeClass { Easy = 0, Combat = 1, Travel = 2, Feat = 3 };
inline constexpr int kChallengeClassCount = 4;

enum class ChallengeState {
    Open = 0,
    /// The target is reached and the gift waits.
    Done = 1,
    Rewarded = 2,
};

/// The types of easy challenges that are fed from where they happen.
enum class ChallengeEvent {
    VehicleBought = 200,
    HybridMade = 204,
    VehicleHatched = 206,
    BragSent = 400,
    HammersReceived = 401,
    HammerSent = 402,
    InvitationSent = 404,
};

/// What the player must have achieved before a challenge is offered.
enum class ChallengeCondition { None = 0, BestScore = 1, BestDistance = 2, Friends = 3 };

/// One challenge: its entry of the configuration's "challenge" table, and the player's progress in it.
struct ChallengeEntity : engine::Object {
    ChallengeEntity(ChallengeClass challengeClass, int index);

    GiftType getGiftType() const;
    int getGiftAmount() const;
    bool hasTitle() const { return titleIndex >= 0; }

    /// The progress after feeding an amount, before it is limited to the target.
    int valueAfter(int amount) const;

    ChallengeClass challengeClass;
    int index;
    /// The rule that feeds it; see ChallengeRules.cpp.
    int type;
    ChallengeState state = ChallengeState::Open;
    int value = 0;
    int targetValue;
    /// Whether amounts add up, or the best one counts.
    bool accumulate;
    bool startWithoutRide;
    /// Below 0 for any map.
    int mapIndex;
    ChallengeUnit unit;
    ChallengeCondition condition;
    int conditionValue;

    int titleIndex;
    int score;
    int skipType;
    /// Scrambled with UserData::encryptInteger.
    std::string giftType;
    std::string giftAmount;
};
