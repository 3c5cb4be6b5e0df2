/*
 * Shows a turning wheel whose look depends only on the seconds since it was last shown. setShown
 * resets that clock and schedules update, which advances it and sets rotation and opacity; draw
 * uses the same strength for the dimming behind the wheel.
 */
#include "shell/SpinnerView.h"

#include "Base/Device/ResolutionMode.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace desktop {
namespace {

constexpr float kHiddenSeconds = 0.15f;
constexpr float kFadeSeconds = 0.15f;
constexpr float kDegreesPerSecond = 330;
constexpr float kPixelsPerUnit = 2;
constexpr engine::Color3 kDimColor{0x24, 0x13, 0x29};
constexpr float kDimOpacity = 110;

} // namespace

SpinnerView::SpinnerView() : m_wheel(Node::create()) {
    m_wheel->setCascadeOpacityEnabled(true);
    addChild(m_wheel);
    setVisible(false);
}

void SpinnerView::setShown(bool shown) {
    setVisible(shown);
    if (!shown) {
        unscheduleUpdate();
        return;
    }
    // The pictures are loaded at the first showing and kept. The badge stays still, while m_beads
    // alone is turned.
    if (!m_beads) {
        addPicture("spinner-badge.png");
        m_beads = addPicture("spinner-beads.png");
    }
    m_shownSeconds = 0;
    // Applies strength 0 at once; otherwise a second showing would begin with the opacity that the
    // last one ended with.
    update(0);
    scheduleUpdate();
}

void SpinnerView::setCenter(engine::Point center) {
    m_wheel->setPosition(center);
}

void SpinnerView::update(float dt) {
    m_shownSeconds += dt;
    m_beads->setRotation(m_shownSeconds * kDegreesPerSecond);
    m_wheel->setOpacity(static_cast<std::uint8_t>(255 * getStrength()));
}

void SpinnerView::draw(engine::Renderer& renderer, const engine::Transform&) {
    if (m_dimmed)
        renderer.fillRect({{}, engine::winSize()}, kDimColor, static_cast<std::uint8_t>(kDimOpacity * getStrength()));
}

/// Always the packaged picture: the spinner also shows while the half-size ones are being made.
engine::Sprite* SpinnerView::addPicture(const char* file) {
    auto* sprite = engine::Sprite::create(engine::Files::instance().getResourceRoot() + kPackagedFolder + '/' + file);
    // The pictures have two pixels to a unit, so a content scale factor of 1 gives a scale of 0.5.
    sprite->setScale(engine::Director::instance().getContentScaleFactor() / kPixelsPerUnit);
    m_wheel->addChild(sprite);
    return sprite;
}

float SpinnerView::getStrength() const {
    // Strength is 0 up to 0.15 s, about a half at 0.225 s and 1 from 0.3 s on.
    return std::clamp((m_shownSeconds - kHiddenSeconds) / kFadeSeconds, 0.0f, 1.0f);
}

} // namespace desktop
