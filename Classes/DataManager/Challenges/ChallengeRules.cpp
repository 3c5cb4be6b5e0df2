/*
 * Turns the type of a challenge into a number, taken either from the player's belongings or from a
 * run that has ended. A run is first checked against the challenge's tutorial, map and ride
 * demands, and then measured by the easy rules or by those that the other classes share. The two
 * sets of type numbers overlap, so the class decides how a type is read. Nothing is stored here:
 * the figures come from the run's counters, UserData, the configuration and the ranking.
 */
#include "DataManager/Challenges/ChallengeRules.h"

#include "Base/Config/OVConfig.h"
#include "DataManager/RankingManager.h"
#include "DataManager/SharedData.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>

namespace challenge_rules {
namespace {

constexpr float kPointsPerMetre = 50;
constexpr int kHighestRank = 3;
constexpr std::array kFirstVehicleFamily{6, 8, 11, 15, 17, 18, 19, 21, 23};
constexpr std::array kSecondVehicleFamily{13, 14, 20, 25};

/// The "type" of an easy challenge, beside those of ChallengeEvent.
enum class EasyType {
    // These numbers are compared with the type read from the configuration, so changing one would
    // tie configured challenges to another rule.
    RandomAttacks = 0,
    StoryZones = 1,
    DefeatedBy = 2,
    AboveNormalMode = 3,
    UnitsHitAtOnce = 4,
    FellIntoPit = 5,
    TutorialScore = 6,
    OutOfHammers = 7,
    PrincessesBeforePrince = 8,
    HellMode = 9,
    FirstPrincessCatches = 10,
    PhoenixSaves = 100,
    Ejections = 101,
    EmergencyJumps = 102,
    TypesOwnedInEveryRank = 201,
    FirstFamilyVehicles = 202,
    SecondFamilyVehicles = 203,
    HighestRankVehicles = 205,
    Skins = 300,
    Overtakes = 403,
    Friends = 405,
};

/// The "type" of a challenge of the other classes.
enum class RunType {
    UnitKilled = 0,
    UnitTrodden = 1,
    UnitLeftBehind = 2,
    UnitKilledByTreading = 3,
    UnitKilledOnFoot = 4,
    BossesKilled = 100,
    BossesTrodden = 101,
    BossesLeftBehind = 102,
    BossesKilledByTreading = 103,
    HitStreak = 200,
    Catches = 201,
    TreadStreak = 202,
    StretchWithoutKill = 203,
    CatchPoints = 204,
    CatchesOnFoot = 205,
    Distance = 300,
    Score = 302,
    ScoreAtFirstComboBreak = 303,
    ScoreWithReversedControls = 304,
    Gold = 305,
    HyperFlightDistance = 306,
    Runs = 307,
    DoubleJumps = 308,
    AllKilled = 400,
    AllTrodden = 401,
    AllLeftBehind = 402,
    AllKilledByTreading = 403,
    AllTroddenOnFoot = 404,
    NormalScore = 500,
    HardScore = 501,
    HellScore = 502,
    NormalDistance = 503,
    HardDistance = 504,
    HellDistance = 505,
};

// The cast drops the fraction: 1249 points give 24 metres, not 25.
int metres(float points) {
    return static_cast<int>(points / kPointsPerMetre);
}

struct Vehicle {
    int type;
    int rank;
};

// Goes through the slots from the highest index down to 0 and leaves out those of type -1 and the
// one being bred. The vehicle counts below build on this list, so an egg does not count towards
// them.
std::vector<Vehicle> hatchedVehicles() {
    std::vector<Vehicle> vehicles;
    const int egg = userData().breedingVehicleIndex();
    for (int slot = userData().getMaxVehicleIndex(); slot >= 0; --slot)
        if (const int type = userData().getVehicleType(slot); type != -1 && slot != egg)
            vehicles.push_back({type, userData().getVehicleRank(slot)});
    return vehicles;
}

// Counts vehicles, not distinct types: types 6, 6 and 8 give 3 for the first family.
int countVehiclesOf(std::span<const int> family) {
    return std::ranges::count_if(hatchedVehicles(),
                                 [&](Vehicle vehicle) { return std::ranges::count(family, vehicle.type) > 0; });
}

// A set holds a rank once, however many vehicles share it, and a type counts when its set has all
// four ranks, 0 to 3. Ranks 0, 1, 1 and 2 make a set of three, which is not enough. Other ranks
// are kept out, or they could stand in for a missing one.
int countTypesOwnedInEveryRank() {
    std::map<int, std::set<int>> ranksByType;
    for (const Vehicle vehicle : hatchedVehicles())
        if (vehicle.rank >= 0 && vehicle.rank <= kHighestRank)
            ranksByType[vehicle.type].insert(vehicle.rank);
    return std::ranges::count_if(ranksByType,
                                 [](const auto& entry) { return entry.second.size() == kHighestRank + 1; });
}

int countSkins() {
    int skins = 0;
    for (int character = 0; character < ov::config().countForKey("character"); ++character)
        for (int skin = 0; skin < ov::config().countForKey("character[%d].skin", character); ++skin)
            skins += userData().getIsSkinAvailable(character, skin);
    return skins;
}

// The yes-or-no rules give 1 or 0, so an accumulating challenge counts the runs in which they
// held. Types that measure belongings end in the default here.
int measureEasyRun(const ChallengeEntity& challenge, const FinishedRun& run) {
    const RunChallengeCounters& counters = run.counters;
    switch (EasyType{challenge.type}) {
        using enum EasyType;
    case RandomAttacks: return userData().getBasicStat(BasicStat::RandomAttacks);
    case StoryZones: return userData().getBasicStat(BasicStat::StoryZones);
    // A run without a killer keeps kNoUnit, whose team is 3. A challenge with no unit configured
    // has team -1, so the two do not match by accident.
    case DefeatedBy: return counters.killer == challenge.unit;
    case AboveNormalMode: return counters.difficulty != DifficultyMode::Normal;
    case UnitsHitAtOnce: return counters.mostUnitsHitByOneAttack;
    case FellIntoPit: return run.deathReason == DeathReason::LongJumpPit || run.deathReason == DeathReason::Pit;
    case TutorialScore: return run.currentTotalScore;
    case OutOfHammers: return userData().hammerNumber() == 0;
    case PrincessesBeforePrince: return counters.princessCatchesBeforePrince;
    case HellMode: return counters.difficulty == DifficultyMode::Hell;
    case FirstPrincessCatches: return counters.princessCatches[0];
    case PhoenixSaves: return counters.phoenixSaves;
    case Ejections: return userData().getItemUseStat(ItemUseStat::EmergencyEjection);
    case EmergencyJumps: return userData().getItemUseStat(ItemUseStat::EmergencyJump);
    case Overtakes: return counters.overtakes;
    default: return 0;
    }
}

// Score, distance, gold and double jumps come from the basic stats in UserData, not from the
// counters, so those stats must still be the run's own when this is called.
int measureOtherRun(const ChallengeEntity& challenge, const RunChallengeCounters& counters) {
    using enum UnitChallengeDataType;
    const UnitTally& units = counters.units;
    const int score = userData().getBasicStat(BasicStat::FinalScore);
    const int distance = userData().getBasicStat(BasicStat::Distance);
    // A run in another mode gives 0: 5000 points on Hard are 5000 for HardScore and 0 for
    // HellScore.
    const auto onlyIn = [&](DifficultyMode mode, int value) { return counters.difficulty == mode ? value : 0; };

    switch (RunType{challenge.type}) {
        using enum RunType;
    case UnitKilled: return units.ofUnit(Killed, challenge.unit);
    case UnitTrodden: return units.ofUnit(Trodden, challenge.unit);
    case UnitLeftBehind: return units.ofUnit(LeftBehind, challenge.unit);
    case UnitKilledByTreading: return units.ofUnit(KilledByTreading, challenge.unit);
    case UnitKilledOnFoot: return units.ofUnit(KilledOnFoot, challenge.unit);
    case BossesKilled: return units.ofBosses(Killed);
    case BossesTrodden: return units.ofBosses(Trodden);
    case BossesLeftBehind: return units.ofBosses(LeftBehind);
    case BossesKilledByTreading: return units.ofBosses(KilledByTreading);
    case HitStreak: return counters.longestHitStreak;
    case Catches: return counters.catches;
    case TreadStreak: return counters.longestTreadStreak;
    // The counters keep lengths in points, hence the conversion; the Distance stat is passed on as
    // it is.
    case StretchWithoutKill: return metres(counters.longestStretchWithoutKill);
    case CatchPoints: return counters.catchPoints;
    case CatchesOnFoot: return counters.catchesOnFoot;
    case Distance: return distance;
    case Score: return score;
    case ScoreAtFirstComboBreak: return counters.scoreAtFirstComboBreak;
    case ScoreWithReversedControls: return userData().getIsControlReverse() ? score : 0;
    case Gold: return userData().getBasicStat(BasicStat::Gold);
    case HyperFlightDistance: return metres(counters.hyperFlightDistance);
    case Runs: return 1;
    case DoubleJumps: return userData().getBasicStat(BasicStat::DoubleJumps);
    case AllKilled: return units.total(Killed);
    case AllTrodden: return units.total(Trodden);
    case AllLeftBehind: return units.total(LeftBehind);
    case AllKilledByTreading: return units.total(KilledByTreading);
    case AllTroddenOnFoot: return units.total(TroddenOnFoot);
    case NormalScore: return onlyIn(DifficultyMode::Normal, score);
    case HardScore: return onlyIn(DifficultyMode::Hard, score);
    case HellScore: return onlyIn(DifficultyMode::Hell, score);
    case NormalDistance: return onlyIn(DifficultyMode::Normal, distance);
    case HardDistance: return onlyIn(DifficultyMode::Hard, distance);
    case HellDistance: return onlyIn(DifficultyMode::Hell, distance);
    }
    // Reached by a number that is not in RunType, such as the -1 of an entry without a type.
    return 0;
}

} // namespace

// The class is not checked here, so the caller must pass an easy challenge: the 201 that means
// Catches in another class would be read as TypesOwnedInEveryRank.
int measureUserData(const ChallengeEntity& challenge) {
    switch (EasyType{challenge.type}) {
        using enum EasyType;
    case TypesOwnedInEveryRank: return countTypesOwnedInEveryRank();
    case FirstFamilyVehicles: return countVehiclesOf(kFirstVehicleFamily);
    case SecondFamilyVehicles: return countVehiclesOf(kSecondVehicleFamily);
    case HighestRankVehicles: return std::ranges::count(hatchedVehicles(), kHighestRank, &Vehicle::rank);
    case Skins: return countSkins();
    case Friends: return RankingManager::sharedRankingManager()->nUsers() - 1;
    default: return 0;
    }
}

std::optional<int> measureRun(const ChallengeEntity& challenge, const FinishedRun& run) {
    const bool isEasy = challenge.challengeClass == ChallengeClass::Easy;
    const bool isForTutorial = isEasy && EasyType{challenge.type} == EasyType::TutorialScore;
    // Both tutorial flags must agree: a tutorial run counts for TutorialScore alone, and
    // TutorialScore takes no other run. A map index of 2 accepts map 2 only, and a negative one
    // skips the map test.
    if (run.isTutorial != isForTutorial || (challenge.mapIndex >= 0 && challenge.mapIndex != run.counters.mapIndex))
        return std::nullopt;
    if (isEasy)
        return measureEasyRun(challenge, run);
    // Easy challenges have returned by now, so this demand does not apply to them. The vehicle is
    // read from UserData and not from the counters, so it must not have changed since the run.
    if (challenge.startWithoutRide && userData().vehicleIndex() >= 0)
        return std::nullopt;
    return measureOtherRun(challenge, run.counters);
}

} // namespace challenge_rules
