#pragma once

#include <optional>

/// What a run did for the vehicle that the player took along.
struct VehicleProgress {
    int type = 0;
    int expBefore = 0;
    /// Before a level-up has taken its share.
    int expAfter = 0;
    /// Before the run.
    int level = 0;
};

/// The figures that the result dialog lists.
struct RunResult {
    int hammersLeft = 0;
    int gold = 0;
    int previousBest = 0;
    int score = 0;
    int challengeScore = 0;
    int distanceScore = 0;
    int vehicleBonus = 0;
    std::optional<VehicleProgress> vehicle;

    int total() const { return score + challengeScore + distanceScore + vehicleBonus; }
};
