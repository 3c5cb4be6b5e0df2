#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <vector>

class RunnersScene;

namespace support {

/// All that the bot knows of a run: what is on the screen in one frame and how it moves, and the feel of the jump and
/// the weapon that any player has after a few tries. Places are in the world.
struct Glimpse {
    struct Island {
        float left = 0;
        float right = 0;
        float height = 0;
    };

    struct Mover {
        engine::Rect box;
        engine::Point speed;
    };

    /// Nothing while the player has no say: in the intro, in a flight, behind a dialog, when dead.
    static std::optional<Glimpse> of(const RunnersScene& scene);

    /// Null over a gap.
    const Island* islandAt(float x) const;

    engine::Point feet;
    /// Relative to the feet.
    engine::Rect body;
    engine::Point speed;
    int jumpsLeft = 0;
    float gravity = 0;
    float jumpSpeed = 0;

    bool isWeaponReady = false;
    /// A blow is under way and has not hit yet.
    bool isSwinging = false;
    int victimsOfABlow = 1;
    float coolSeconds = 0;
    float windUpSeconds = 0;
    /// From the feet to the far end of a blow.
    float reach = 0;
    /// These two are the player's to remember.
    float weaponWaitSeconds = 0;
    bool hasAirAttack = true;

    /// Where the screen ends.
    float edge = 0;
    /// From left to right. The last is a guess at what lies beyond the edge of the screen.
    std::vector<Island> islands;
    std::vector<Mover> enemies;
    std::vector<Mover> missiles;
    /// A story character: harmless, and worth hitting.
    std::optional<Mover> quarry;
};

} // namespace support
