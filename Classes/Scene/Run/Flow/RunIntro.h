#pragma once

#include "OVClasses/OVCharacter.h"
#include "Scene/Run/RunSystem.h"

/// The little play that opens a run: a crowd of minions idles on the road, scatters as the prince comes running with
/// the player at his heels, and she knocks him out of sight. Each act calls the scene's next intro step, so that a
/// derived scene can vary them.
class RunIntro : public RunSystem {
public:
    using RunSystem::RunSystem;

    /// Then `intro1`.
    void placeCast();
    /// Then `intro2`.
    void beginChase();
    void startlePrince() const;
    void landBlow() const;

    /// Clears the stage and sets the player running.
    void clearStage();
    void beginPlay() const;

private:
    void placeCrowd();
    void scatterCrowd();
    void ourBossAttackForIntro() const;
    /// Where the player will run.
    engine::Point getPlayerMark() const;

    std::vector<engine::WeakRef<OVCharacter>> m_crowd;
};
