#pragma once

namespace engine {
class Node;
}

/// All that the heads-up layer knows of the run beneath it.
class BattleUIHost {
public:
    virtual int getCurrentTotalScore() const = 0;
    /// In points a second.
    virtual float getCurrentSpeed() const = 0;
    /// The layer that the camera moves and zooms. Warnings follow it, and critical hits are drawn in it.
    virtual engine::Node& getRunLayer() = 0;

protected:
    ~BattleUIHost() = default;
};
