#pragma once

#include "DataManager/GameTypes.h"

#include <functional>
#include <string_view>

class BattleUILayer;
class MinionManager;
class OurBoss;
class StageLogic;
class UserData;
struct RunSystems;

namespace engine {
class Action;
}

/// The base of the systems that a run is made of. Each owns its share of the run's state and is asked for it by the
/// others, through `m_run`. The base adds short names for what nearly all of them need.
class RunSystem {
public:
    explicit RunSystem(RunSystems& run) : m_run(run) {}
    RunSystem(const RunSystem&) = delete;
    RunSystem& operator=(const RunSystem&) = delete;

protected:
    ~RunSystem() = default;

    OurBoss& player() const;
    /// In the world.
    float playerX() const;
    BattleUILayer& hud() const;
    StageLogic& stage() const;
    DifficultyMode difficulty() const;

    /// How far the game has come, in substages: later maps start with a head start.
    int progress() const;

    /// A delayed call that pauses with the run, and is dropped when the run is reset.
    engine::Action* after(float seconds, std::function<void()> call) const;

    static UserData& userData();
    static MinionManager& factory();
    static void playSound(std::string_view name);

    RunSystems& m_run;
};
