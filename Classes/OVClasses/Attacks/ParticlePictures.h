#pragma once

#include "engine/render/Texture.h"

/// The particles of the player's attacks change their picture with every level.
namespace particle_pictures {

int numberForLevel(int level);

/// The sparks where an attack hits, and the trail of a shot.
engine::Texture* contactForLevel(int level);
engine::Texture* trailForLevel(int level);

} // namespace particle_pictures
