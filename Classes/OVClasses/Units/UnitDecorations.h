#pragma once

#include "Base/Action/OVNodeFollowAction.h"
#include "engine/render/ProgressBar.h"

#include <array>

/// The small sprites that follow a unit about: its shadow, two hit flashes, its emoticon and an enemy's HP bar. They
/// stand in layers that all units share, so that they draw together. Any may be absent.
struct UnitDecorations {
    /// At this floating height a shadow would have shrunk to nothing.
    static constexpr float kShadowVanishingHeight = 135;

    static float shadowScaleY(float floatingHeight);

    UnitDecorations() = default;
    UnitDecorations(const UnitDecorations&) = delete;
    ~UnitDecorations() { remove(); }

    void setShadowVisible(bool visible) const;
    void setHPBarVisible(bool visible) const;
    void flash() const;
    void remove();

    engine::Ref<engine::Sprite> shadow;
    engine::WeakRef<ov::OVNodeFollowAction> shadowFollow;
    float shadowBaseScale = 1;
    std::array<engine::Ref<engine::Sprite>, 2> hitFlashes;
    engine::Ref<engine::Sprite> emoticon;
    engine::Ref<engine::Sprite> hpBarBackground;
    engine::Ref<engine::ProgressBar> hpBar;
};
