/*
 * Picks the particle picture for an attack's level by building its file name and asking the
 * texture cache for it.
 */
#include "OVClasses/Attacks/ParticlePictures.h"

#include "engine/render/TextureCache.h"

#include <fmt/format.h>

namespace particle_pictures {

namespace {

constexpr int kPicturesInSet = 10;
constexpr int kLastLevelOfFirstSet = 30;

engine::Texture* load(std::string_view use, int level) {
    return engine::TextureCache::instance().addImage(
        fmt::format("attack-{}Particle-{}.png", use, numberForLevel(level)));
}

} // namespace

// Levels up to 30 cycle through 0 to 9, later ones through 10 to 19: level 11 gives 0, level 30
// gives 9, level 31 gives 10.
int numberForLevel(int level) {
    return std::max(level - 1, 0) % kPicturesInSet + (level > kLastLevelOfFirstSet ? kPicturesInSet : 0);
}

engine::Texture* contactForLevel(int level) {
    return load("contact", level);
}

engine::Texture* trailForLevel(int level) {
    return load("move", level);
}

} // namespace particle_pictures
