#pragma once

#include "Scene/Run/RunSystem.h"

class StageSceneOptionLayer;

namespace engine {
class Object;
}

/// Freezes the run, its backdrop and its heads-up layer, and holds the pause dialog over them. Pauses by the user nest;
/// the others only restore the freeze, which entering a scene undoes.
class RunPause : public RunSystem {
public:
    using RunSystem::RunSystem;

    void pause(bool byUser);
    void resume(bool byUser);
    bool isPaused() const { return m_depth > 0; }

    /// The run has resumed by the time `onChoice` hears the dialog's result.
    StageSceneOptionLayer* showOptions(std::function<void(engine::Object* result)> onChoice);
    bool isOptionsOpen() const { return m_isOptionsOpen; }

private:
    void setWorldPaused(bool paused) const;

    int m_depth = 0;
    bool m_isOptionsOpen = false;
};
