#pragma once

#include "Scene/Run/RunSystem.h"

/// The race against this week's scores of the player's friends. Each run starts at the bottom of the ranking; every
/// friend whose score it passes is announced, and leaves a present on the track.
class Overtaking : public RunSystem {
public:
    using RunSystem::RunSystem;

    /// How many rows are still ahead; 0 in first place.
    int getRankingIndex() const { return m_state.rankingIndex; }
    /// Whether the player had no score this week when the run began.
    bool isUnranked() const { return m_state.isUnranked; }

    void start();
    void checkRanking();

    void reset();

private:
    struct State {
        int rankingIndex = 0;
        bool isUnranked = false;
        float nextBannerPosition = 0;
    };

    State m_state;
};
