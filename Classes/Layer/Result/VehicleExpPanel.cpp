/*
 * Shows the vehicle's level and experience bar and animates what the run added. The constructor
 * picks the course: a full, still bar at the top level, a single fill within the level, or
 * playLevelUp. skip and levelUpEnd rely on m_finalPercent and m_levelUpMark to know where the show
 * ends. The actions call back into this object, so it must stay at its address while they run.
 */
#include "Layer/Result/VehicleExpPanel.h"

#include "Base/App/Formulas.h"
#include "engine/actions/Actions.h"

namespace act = engine::act;

namespace {

constexpr int kTopLevel = 15;
constexpr float kFillSeconds = 0.5f;
constexpr engine::Color3 kLevelColor{169, 1, 81};
constexpr float kLevelScale = 0.55f;

/// In whole percents of what the level needs.
float percentOf(int exp, int level) {
    // Multiplying as long long avoids overflow, and the floor of 1 avoids a division by zero. The
    // division drops fractions: 50 of 300 gives 16.
    const long long percent = 100LL * exp / std::max(app::maxVehicleExp(level), 1);
    return static_cast<float>(std::clamp(percent, 0LL, 100LL));
}

} // namespace

void pulse(engine::Node* mark) {
    mark->runAction(act::repeatForever(act::sequence({act::scaleTo(0.3f, 1.1f), act::scaleTo(0.3f, 1)})));
}

VehicleExpPanel::VehicleExpPanel(const ov::OVLayer& section, const Layout& layout, const VehicleProgress& vehicle)
    : m_newLevel(vehicle.level + 1) {
    layout.addSprite("vehicle.bg");
    layout.addSprite("vehicle", {.image = layout.formatted("vehicle.imageFormatter", vehicle.type)});

    m_levelLabel = layout.addBitmapLabel("vehicle.level", "", {.tag = Tag::Level});
    m_levelLabel->setColor(kLevelColor);
    m_levelLabel->setScale(kLevelScale);
    showLevel(vehicle.level);

    auto* fill = engine::Sprite::create(section.getCStringForKey("vehicle.exp.image"));
    m_bar = layout.add("vehicle.exp", engine::ProgressBar::create(fill), {.tag = Tag::Bar});
    m_bar->setAnchorPoint(section.getPointForKey("vehicle.exp.anchor"));

    if (vehicle.level >= kTopLevel) {
        m_bar->setPercentage(100);
        return;
    }
    const float startPercent = percentOf(vehicle.expBefore, vehicle.level);
    m_bar->setPercentage(startPercent);
    // Reaching the need exactly already counts as a level-up.
    if (vehicle.expAfter < app::maxVehicleExp(vehicle.level)) {
        m_finalPercent = percentOf(vehicle.expAfter, vehicle.level);
        m_bar->runAction(act::progressTo(kFillSeconds, m_finalPercent));
        return;
    }
    m_levelUpMark = layout.addSprite("vehicle.levelUp", {.tag = Tag::LevelUp});
    m_levelUpMark->setOpacity(0);
    playLevelUp(vehicle, startPercent);
}

void VehicleExpPanel::skip() {
    // Stopping the bar also drops the callbacks still waiting in its sequence, which would
    // otherwise fire after the jump.
    m_bar->stopAllActions();
    // Without a level gained there is no mark to light, and the level stays as it was.
    if (m_levelUpMark)
        levelUpEnd();
    else
        m_bar->setPercentage(m_finalPercent);
}

void VehicleExpPanel::playLevelUp(const VehicleProgress& vehicle, float startPercent) {
    engine::Action* end = act::call([this] { levelUpEnd(); });
    // At the top level there is no second stretch: m_finalPercent keeps its initial 100 and
    // levelUpEnd lights the mark.
    if (m_newLevel >= kTopLevel) {
        m_bar->runAction(act::sequence({act::progressTo(kFillSeconds, 100), end}));
        return;
    }
    // The two stretches share the time so that the bar keeps one speed.
    m_finalPercent = percentOf(vehicle.expAfter - app::maxVehicleExp(vehicle.level), m_newLevel);
    // From 60 percent to 20 of the next level, rest is 40 and firstShare 40/60, so the stretches
    // take about 0.33 and 0.17 seconds. The minimum of 1 covers a full bar with nothing left over.
    const float rest = 100 - startPercent;
    const float firstShare = rest / std::max(rest + m_finalPercent, 1.f);
    m_bar->runAction(act::sequence({act::progressTo(kFillSeconds * firstShare, 100), act::call([this] { levelUp(); }),
                                    act::progressFromTo(kFillSeconds * (1 - firstShare), 0, m_finalPercent), end}));
}

void VehicleExpPanel::showLevel(int level) {
    m_levelLabel->setString(fmt::format("Lv.{}", level));
}

void VehicleExpPanel::levelUp() {
    m_levelUpMark->setOpacity(255);
    pulse(m_levelUpMark);
    showLevel(m_newLevel);
}

void VehicleExpPanel::levelUpEnd() {
    // The mark's opacity tells whether levelUp has run, so that neither a skip nor the normal end
    // starts a second pulse.
    if (m_levelUpMark->getOpacity() < 255)
        levelUp();
    m_bar->setPercentage(m_finalPercent);
}
