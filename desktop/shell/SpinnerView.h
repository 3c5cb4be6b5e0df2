#pragma once

#include "engine/render/Sprite.h"

namespace desktop {

/// The phone's busy indicator: a ring of beads that circles a crown, above whatever the game draws.
///
/// It keeps out of sight for a moment and then fades in, so that a quick request does not make the screen blink.
class SpinnerView : public engine::Node {
public:
    SpinnerView();

    void setShown(bool shown);
    void setDimmed(bool dimmed) { m_dimmed = dimmed; }
    void setCenter(engine::Point center);

    void update(float dt) override;

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    engine::Sprite* addPicture(const char* file);
    /// From 0 to 1.
    float getStrength() const;

    engine::Ref<engine::Node> m_wheel;
    engine::Ref<engine::Sprite> m_beads;
    float m_shownSeconds = 0;
    bool m_dimmed = false;
};

} // namespace desktop
