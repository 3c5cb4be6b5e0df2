/*
 * Holds the run's systems by value and hands each a reference to the whole, so that any system can
 * call any other. Members are built in the order of declaration and destroyed in reverse. While
 * one is being built those below it do not exist yet, so a constructor may keep the reference but
 * must not call through it.
 */
#pragma once

#include "Base/Config/OVConfig.h"
#include "Base/Util/Random.h"
#include "BattleUI/BattleUILayer.h"
#include "DataManager/MinionManager.h"
#include "DataManager/UserData.h"
#include "Scene/Run/Combat/Collisions.h"
#include "Scene/Run/Combat/Hazard.h"
#include "Scene/Run/Combat/Hits.h"
#include "Scene/Run/Combat/RunAttacks.h"
#include "Scene/Run/Flow/GameOverFlow.h"
#include "Scene/Run/Flow/Overtaking.h"
#include "Scene/Run/Flow/RunIntro.h"
#include "Scene/Run/Flow/RunPause.h"
#include "Scene/Run/Flow/RunScore.h"
#include "Scene/Run/Items/CoinPatterns.h"
#include "Scene/Run/Items/FieldItems.h"
#include "Scene/Run/Items/ItemPowers.h"
#include "Scene/Run/Items/PickupEffects.h"
#include "Scene/Run/Player/HyperFlight.h"
#include "Scene/Run/Player/PlayerJumps.h"
#include "Scene/Run/Player/PlayerLife.h"
#include "Scene/Run/Player/Rescues.h"
#include "Scene/Run/Player/RunBonuses.h"
#include "Scene/Run/Player/RunControls.h"
#include "Scene/Run/RunMetrics.h"
#include "Scene/Run/RunnersScene.h"
#include "Scene/Run/Units/EnemyBehaviour.h"
#include "Scene/Run/Units/KnockBack.h"
#include "Scene/Run/Units/RunUnits.h"
#include "Scene/Run/Units/StoryZone.h"
#include "Scene/Run/Units/UnitMotion.h"
#include "Scene/Run/World/Backdrop.h"
#include "Scene/Run/World/RunCamera.h"
#include "Scene/Run/World/RunSpeed.h"
#include "Scene/Run/World/RunWorld.h"
#include "Scene/Run/World/SpecialZones.h"
#include "Scene/Run/World/SpeedLines.h"
#include "Scene/Run/World/Track.h"
#include "Scene/Run/World/TrackGenerator.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

/// The directory of a run's systems, through which they find one another. It has no state or rules of its own:
/// RunnersScene owns it, and says in which order the systems act.
struct RunSystems {
    explicit RunSystems(RunnersScene& owner) : scene(owner) {}

    // Refers to the scene that owns this object. The scene is itself still under construction when
    // the reference is bound.
    RunnersScene& scene;

    RunWorld world{*this};
    RunSpeed speed{*this};
    RunCamera camera{*this};
    SpeedLines speedLines{*this};
    Backdrop backdrop{*this};
    Track track{*this};
    SpecialZones zones{*this};
    TrackGenerator generator{*this};

    RunUnits units{*this};
    UnitMotion motion{*this};
    KnockBack knockBack{*this};
    EnemyBehaviour enemies{*this};
    StoryZone story{*this};

    // RunnersScene::resetParameters does not call reset() on controls or jumps: the first gets its
    // setting at each start of a run, and the second has its jump count cleared separately.
    RunControls controls{*this};
    PlayerJumps jumps{*this};
    PlayerLife life{*this};
    HyperFlight flight{*this};
    Rescues rescues{*this};
    // Its factors and stats are read by other systems during play, so they are filled in steps
    // between the reset and the start of play.
    RunBonuses bonuses{*this};

    RunAttacks attacks{*this};
    Hits hits{*this};
    Collisions collisions{*this};
    Hazard hazard{*this};

    FieldItems items{*this};
    ItemPowers powers{*this};
    CoinPatterns coins{*this};
    PickupEffects pickups{*this};

    RunIntro intro{*this};
    RunPause pause{*this};
    RunScore score{*this};
    Overtaking overtaking{*this};
    GameOverFlow gameOver{*this};
};
