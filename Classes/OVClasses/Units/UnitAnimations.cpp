/*
 * Builds a unit's frame animations, one slot for each motion, and hands out clones to run. A table
 * gives each motion its part of the file name, its frame delay and whether it repeats.
 */
#include "OVClasses/Units/UnitAnimations.h"

#include "Base/Sprite/ResourceManager.h"

#include <fmt/format.h>

using app::conf::FrameDelays;

namespace {

struct Kind {
    std::string_view name;
    // Points into FrameDelays, so one table serves whichever delays are passed to load.
    float FrameDelays::*delay;
    bool loops;
};

/// By UnitMotionType.
constexpr std::array<Kind, 5> kKinds{{
    {"walk", &FrameDelays::walk, true},
    {"run", &FrameDelays::run, true},
    {"knocked", &FrameDelays::knocked, false},
    {"frightened", &FrameDelays::frightened, false},
    {"hit", &FrameDelays::hit, false},
}};

} // namespace

void UnitAnimations::load(std::string_view imagePrefix, const FrameDelays& delays,
                          std::span<const UnitMotionType> motions) {
    ResourceManager& resources = *ResourceManager::sharedResourceManager();
    for (const UnitMotionType motion : motions) {
        // A loaded motion is kept, even if this call brings another prefix or other delays.
        if (has(motion))
            continue;
        const Kind& kind = kKinds[static_cast<int>(motion)];
        // %d is left for the frame number: prefix "x" with Run gives "x-run%d.png".
        const std::string format = fmt::format("{}-{}%d.png", imagePrefix, kind.name);
        m_animations[static_cast<int>(motion)] =
            kind.loops ? resources.createRepeatedAnimActionWithFile(format, delays.*kind.delay)
                       : resources.createAnimActionWithFile(format, delays.*kind.delay);
    }
}

engine::Action* UnitAnimations::create(UnitMotionType motion) const {
    return has(motion) ? m_animations[static_cast<int>(motion)]->clone() : nullptr;
}
