#pragma once

#include "Base/Network/ResultCode.h"
#include "Layer/Result/RunResult.h"
#include "Scene/Run/RunSystem.h"

/// From the player's death to whatever comes next: the run is recorded and posted to the server, the result and any
/// change in the ranking are shown, and then she runs again or goes home. A guest skips the server and the ranking.
class GameOverFlow : public RunSystem {
public:
    using RunSystem::RunSystem;

    void requestReplay() { m_state.isReplayRequested = true; }

    // Each step leads to the next.
    void gameLose();
    void gameLoseRecordResult();
    void gameLoseSendResult();
    void gameLoseShowStat();
    void gameLoseShowRankingChange();
    void gameLoseDone();

    /// To the hub if a challenge's gift waits there, else to the shop.
    void goHome(float fadeSeconds) const;

    void reset() { m_state = {}; }

private:
    struct State {
        bool isReplayRequested = false;
        int retries = 0;
        int hammers = 0;
        std::optional<VehicleProgress> vehicle;
    };

    /// The experience for the distance that was ridden.
    int getVehicleExpEarned() const;
    std::optional<VehicleProgress> trainVehicle() const;
    void onResultPosted(ov::ResultCode code);
    void replay() const;

    State m_state;
};
