/*
 * Warns of long jumps with one blinking sprite, and of hazards with a fixed set of four warnings
 * whose sprites are made once and reused. runWarning claims the first inactive warning and gives
 * its sign two parallel actions: one shapes its look, the other waits out its time and frees it
 * through setWarningInvisible. While at least one warning is active, a scheduled update moves the
 * sprites to their hazards' heights on screen; the first warning starts it and the last to end
 * removes it.
 */
#include "BattleUI/HudWarnings.h"

#include "Base/Config/OVConfig.h"
#include "Base/Sprite/ResourceManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace act = engine::act;

namespace {

constexpr std::string_view kFollowSchedule = "warningUpdate";

constexpr float kLongJumpScale = 0.75f;
constexpr float kLineScaleY = 0.4f;

/// The signs start this far ahead of where the player rests.
constexpr float kFirstSlotAhead = 120;
constexpr float kSlotDistance = 70;
/// What a hazard's own speed is taken to add to the run's, in points a second.
constexpr float kHazardSpeed = 300;
/// The swell and shrink that end a warning.
constexpr float kFinalPulseSeconds = 0.4f;

} // namespace

HudWarnings::HudWarnings(const HudCanvas& canvas)
    : m_layer(canvas.layer()), m_longJump(stopAndHide(canvas.addFrame(m_layer.getCStringForKey("longJump.Image")))) {
    m_longJump->setScale(kLongJumpScale);
    m_longJump->setPosition(m_layer.getPointForKey("longJump.Position"));

    const std::string_view lineFormat = ov::config().cstringForKey("randomAttack.warning.line.frameNameFormatter");
    const std::string_view signFormat = ov::config().cstringForKey("randomAttack.warning.sign.frameNameFormatter");
    const float frameSeconds = ov::config().floatForKey("randomAttack.warning.sign.frameDelay");
    for (Warning& warning : m_warnings) {
        for (int number = 0; engine::Sprite * &line : warning.lines) {
            line = stopAndHide(canvas.addFrame(ov::formatText(lineFormat, number++)));
            // Stretches the line over the window's width; the floor of 1 avoids a division by zero
            // for a frame without width.
            line->setScaleX(engine::winSize().width / std::max(line->getContentSize().width, 1.f));
            line->setScaleY(kLineScaleY);
            line->setAnchorPoint({0, 0.5f});
        }
        warning.sign = stopAndHide(canvas.addFrame(ov::formatText(signFormat, 0)));
        warning.animation =
            ResourceManager::sharedResourceManager()->createAnimActionWithFile(signFormat, frameSeconds);
    }
}

void HudWarnings::showLongJump(float seconds) {
    // Visibility marks a running warning: the closing hide ends it, and until then further calls
    // are dropped.
    if (isLongJumpWarned())
        return;
    // The steps add up to the whole time: four slow ones make 0.6, three quick ones 0.24 and the
    // delay 0.16 of it.
    const float slow = 0.15f * seconds;
    const float quick = 0.08f * seconds;
    m_longJump->setVisible(true);
    m_longJump->setOpacity(0);
    m_longJump->runAction(
        act::sequence({act::fadeIn(slow), act::fadeOut(slow), act::fadeIn(slow), act::fadeOut(slow), act::fadeIn(quick),
                       act::fadeOut(quick), act::fadeIn(quick), act::delay(0.16f * seconds), act::hide()}));
}

void HudWarnings::runWarning(BattleUIHost& run, int slot, float height, float delay, float duration) {
    const auto free = std::ranges::find(m_warnings, false, &Warning::isActive);
    if (free == m_warnings.end())
        return;
    Warning& warning = *free;
    warning.isActive = true;
    warning.height = height;

    const engine::Size window = engine::winSize();
    // In a window of 960 by 640, slot 0 gives 960 - 768 + 120 = 312, and slot 1 gives 382.
    const float x = window.width - 1.2f * window.height + kFirstSlotAhead + kSlotDistance * static_cast<float>(slot);
    const engine::Point point = run.getRunLayer().convertToWorldSpace({x, height});
    const float animationSeconds = warning.animation ? warning.animation->getDuration() : 0;
    // From x 312 in a window 960 wide, at speed 300, this is 648 / 600 = 1.08 seconds. A negative
    // speed counts as 0, so the divisor stays at least kHazardSpeed.
    const float untilHazardPasses = (window.width - point.x) / (std::max(run.getCurrentSpeed(), 0.f) + kHazardSpeed);
    const float extra = std::max(duration - animationSeconds, 0.f) + std::max(untilHazardPasses, 0.f);
    // A duration of 2 leaves 1.6 seconds: 1.12 to fade in, 0.48 to blink, and then the pulse of
    // 0.28 + 0.12. Below 0.4 the build-up is 0, but the pulse keeps its full length.
    const float buildUp = std::max(duration - kFinalPulseSeconds, 0.f);

    engine::Sprite* sign = warning.sign;
    sign->setPosition(point);
    sign->setOpacity(0);
    sign->setScale(1);
    sign->setVisible(true);
    sign->runAction(act::sequence({act::delay(delay), act::fadeIn(0.7f * buildUp), act::blink(0.3f * buildUp, 6),
                                   act::scaleTo(0.28f, 1.2f), act::scaleTo(0.12f, 0.8f)}));
    // With a duration of 2, an animation of 0.5 and 1.08 until the hazard passes, extra is 2.58,
    // so the warning is freed 3.08 seconds after the delay. The animation is cloned because the
    // warning keeps its own for the next use.
    sign->runAction(act::sequence({act::delay(delay), warning.animation ? warning.animation->clone() : nullptr,
                                   act::delay(extra), act::call([this, &warning] { setWarningInvisible(warning); })}));

    // The new warning is already counted, so 1 means that there was none before and the update is
    // not yet scheduled. The callback holds a reference to the run, which must therefore outlive
    // the schedule.
    if (getActiveCount() == 1)
        m_layer.schedule(kFollowSchedule, 0, [this, &run](float) { warningUpdate(run.getRunLayer()); });
}

void HudWarnings::stopWarning() {
    // Inactive warnings are included, since setWarnLine1Visible can show a line without its
    // warning being active.
    for (Warning& warning : m_warnings)
        setWarningInvisible(warning);
}

void HudWarnings::setWarnLine1Visible(int index) {
    if (index < 0 || index >= kSignCount) {
        engine::verify(false, "couldn't be null");
        return;
    }
    const auto [first, second] = m_warnings[index].lines;
    first->setVisible(false);
    second->setVisible(true);
    second->runAction(act::fadeTo(0.25f, 170));
}

int HudWarnings::getActiveCount() const {
    return static_cast<int>(std::ranges::count(m_warnings, true, &Warning::isActive));
}

void HudWarnings::setWarningInvisible(Warning& warning) {
    // Cleared before the count below, or the last warning would count itself and the update would
    // stay scheduled.
    warning.isActive = false;
    for (engine::Sprite* sprite : {warning.sign, warning.lines[0], warning.lines[1]})
        stopAndHide(sprite);
    if (getActiveCount() == 0)
        m_layer.unschedule(kFollowSchedule);
}

void HudWarnings::warningUpdate(const engine::Node& runLayer) {
    for (const Warning& warning : m_warnings) {
        if (!warning.isActive)
            continue;
        // Only the height follows the run layer; x stays where it was put.
        const float y = runLayer.convertToWorldSpace({0, warning.height}).y;
        for (engine::Sprite* sprite : {warning.sign, warning.lines[0], warning.lines[1]})
            sprite->setPositionY(y);
    }
}
