/*
 * Routes the run's calls to the parts of the heads-up display and ties those parts together where
 * one event concerns several. Distance, combo hits and misses, critical hits and overtaken friends
 * are shown and also reported to the quest. A score pop-up raises the score counter only through a
 * callback. The parts exist from a successful init() on, and the calls that need the run layer or
 * the total score also need a host set beforehand.
 */
#include "BattleUI/BattleUILayer.h"

#include "BattleUI/HudBanners.h"
#include "BattleUI/HudButtons.h"
#include "BattleUI/HudCombo.h"
#include "BattleUI/HudCounters.h"
#include "BattleUI/HudCriticals.h"
#include "BattleUI/HudIcons.h"
#include "BattleUI/HudPopUps.h"
#include "BattleUI/HudQuestPanel.h"
#include "BattleUI/HudWarnings.h"
#include "Layer/Common/Screen.h"

// The order of the members matters, since they are constructed from top to bottom. The canvas
// comes first because nearly all the others are built on it, and the icons come before the combo,
// which asks them for the maximum-combo icon. Destruction runs the other way, so the canvas
// outlasts its users.
struct BattleUILayer::Parts {
    explicit Parts(BattleUILayer& layer) : canvas(layer) {}

    HudCanvas canvas;
    HudCounters counters{canvas};
    HudIcons icons{canvas};
    HudCombo combo{canvas, icons.getMaxComboIcon()};
    HudButtons buttons{canvas};
    HudPopUps popUps{canvas};
    HudCriticals criticals;
    HudWarnings warnings{canvas};
    HudQuestPanel quest{canvas};
    HudBanners banners{canvas};
};

// Constructor and destructor are defined here because Parts is complete only in this file, and the
// unique_ptr needs the complete type to delete it.
BattleUILayer::BattleUILayer() = default;
BattleUILayer::~BattleUILayer() = default;

bool BattleUILayer::init() {
    if (!initWithName("controlPanel"))
        return false;
    setTouchEnabled(false);
    // Made only once the base is set up, because the parts put their pictures and texts on the
    // layer while they are constructed. Before this line m_parts is null, so calls that go to a
    // part must wait for init().
    m_parts = std::make_unique<Parts>(*this);
    return true;
}

void BattleUILayer::loadConfig() {
    bindSection(Screen::kStageLayers);
}

void BattleUILayer::resetBattleUILayer() {
    HudCanvas::preloadSheet();
    // Also writes the combo figure of the quest, so it runs before the quest panel is reset and
    // leaves the new run's quest alone. Passing false keeps the miss pop-up away.
    resetCombo(false);
    m_parts->counters.reset();
    m_parts->popUps.reset();
    m_parts->buttons.rebuildSkills();
    stopWarning();
    hideLongJump();
    m_parts->quest.reset();
    m_parts->banners.reset();
    resetIcons();
}

// Counters.

void BattleUILayer::setGold(int gold) {
    m_parts->counters.setGold(gold);
}

void BattleUILayer::setScore(int score) {
    m_parts->counters.setScore(score);
}

void BattleUILayer::addScore(int points) {
    m_parts->counters.addScore(points);
}

void BattleUILayer::setDistance(int metres) {
    m_parts->counters.setDistance(metres);
    // The quest gets the total distance, not the step since the last call, hence set and not add.
    setQuestValue(InGameQuestType::Distance, metres);
}

// The combo.

int BattleUILayer::getComboCount() const {
    return m_parts->combo.getCount();
}

float BattleUILayer::getComboXPosition() const {
    return m_parts->combo.getCenterX();
}

void BattleUILayer::setMaxCombo(int count) {
    m_parts->combo.setMaximum(count);
}

void BattleUILayer::setMaxComboExceptItem(int count) {
    m_parts->combo.setShownMaximum(count);
}

void BattleUILayer::setBaseCombo(int count) {
    m_parts->combo.setBase(count);
}

void BattleUILayer::showCombo() {
    m_parts->combo.countHit();
    addQuestValue(InGameQuestType::Combo, 1);
}

void BattleUILayer::resetCombo(bool showMiss) {
    // Must come before the count is read: the quest is set to what the combo fell back to, which
    // is the base and need not be zero.
    m_parts->combo.fallBack();
    setQuestValue(InGameQuestType::Combo, getComboCount());
    if (showMiss)
        m_parts->popUps.showMiss();
}

// Buttons.

engine::Rect BattleUILayer::getButtonRect(UIButtonType type) const {
    return m_parts->buttons.getRect(type);
}

bool BattleUILayer::getButtonEnabled(UIButtonType type) const {
    return m_parts->buttons.isEnabled(type);
}

void BattleUILayer::setButtonSelected(UIButtonType type, bool selected) {
    m_parts->buttons.setSelected(type, selected);
}

void BattleUILayer::setIsAllEnabled(bool enabled) {
    m_parts->buttons.setAllEnabled(enabled);
}

void BattleUILayer::checkControlReverse(bool reversed) {
    m_parts->buttons.setReversed(reversed);
}

void BattleUILayer::setSkillButtonTransparency() {
    m_parts->buttons.fadeSkills();
}

// Icons and protections.

void BattleUILayer::setVisibleIcon(ItemIcon icon, bool visible, GoddessBlessEffectType effect) {
    m_parts->icons.setVisible(icon, visible, effect);
}

void BattleUILayer::setInvisibleIconGoddessBlessWing() {
    setVisibleIcon(ItemIcon::GoddessBless, false, GoddessBlessEffectType::HyperFlight);
}

void BattleUILayer::resetIcons() {
    m_parts->icons.reset();
}

void BattleUILayer::initVehicleEffectWithValue(int maximum) {
    m_parts->counters.showProtections(maximum);
}

void BattleUILayer::setVehicleEffectValue(int value) {
    m_parts->counters.setProtections(value);
}

void BattleUILayer::showVehicleEffectSpot(engine::Point point, int value) {
    // The pop-up needs the maximum to show beside the value, and is left out while the counters
    // have none. The counter is updated either way.
    if (const std::optional<int> maximum = m_parts->counters.getMaxProtections())
        m_parts->popUps.showProtections(point, value, *maximum);
    setVehicleEffectValue(value);
}

void BattleUILayer::removeVehicleEffect() {
    // The protections show in two places, the counter and a pop-up, and both have to go.
    m_parts->counters.hideProtections();
    m_parts->popUps.hideProtections();
}

// Pop-ups.

void BattleUILayer::showScoreSpot(engine::Point point, int score, int combo) {
    // The combo is capped at the real maximum, not at the one the label shows. With a score of 50,
    // a combo of 30 and a maximum of 20, the counter gains 50 * 20 = 1000.
    const int multiplier = std::min(combo, m_parts->combo.getMaximum());
    // A combo of one or less shows no multiplier. The points are worked out now and stored in the
    // callback, so a later change of the maximum does not alter them. The callback also holds the
    // layer itself, which must still exist when it runs.
    m_parts->popUps.showScore(point, score, combo > 1 ? std::optional(multiplier) : std::nullopt,
                              m_parts->counters.getScorePosition(),
                              [this, points = score * multiplier] { addScore(points); });
}

void BattleUILayer::showGoldSpot(engine::Point point, int gold) {
    m_parts->popUps.showGold(point, gold);
}

void BattleUILayer::showPresentSpot(engine::Point point, PresentType type, int amount) {
    m_parts->popUps.showPresent(point, type, amount);
}

void BattleUILayer::showHomerunSpot(int metres) {
    m_parts->popUps.showHomerun(metres);
}

void BattleUILayer::showCritical(engine::Point point, bool overlayOnly) {
    // Drawn in the run layer, so the picture moves and zooms with the camera. The host is
    // dereferenced without a test and must have been set.
    m_parts->criticals.show(m_host->getRunLayer(), point, overlayOnly);
    if (!overlayOnly)
        addQuestValue(InGameQuestType::Critical, 1);
}

// Warnings.

void BattleUILayer::showLongJump(float seconds) {
    m_parts->warnings.showLongJump(seconds);
}

void BattleUILayer::hideLongJump() {
    m_parts->warnings.hideLongJump();
}

bool BattleUILayer::isLongJumpWarned() const {
    return m_parts->warnings.isLongJumpWarned();
}

void BattleUILayer::runWarning(int slot, float height, float delay, float duration) {
    // The warnings follow the run layer, so they get the host itself; it must have been set.
    m_parts->warnings.runWarning(*m_host, slot, height, delay, duration);
}

void BattleUILayer::stopWarning() {
    m_parts->warnings.stopWarning();
}

void BattleUILayer::setWarnLine1Visible(int index) {
    m_parts->warnings.setWarnLine1Visible(index);
}

int BattleUILayer::getActiveWarningCount() const {
    return m_parts->warnings.getActiveCount();
}

// Banners.

void BattleUILayer::changeRanking(int /*rank*/, std::optional<std::string_view> name,
                                  std::optional<std::string_view> photoId) {
    // Comes before the test of the name, so that a call without one still clears the last photo.
    m_parts->banners.removePhoto();
    if (!name)
        return;
    m_parts->banners.showOvertaken(*name, photoId);
    // Counts one overtaken friend a call, with or without a photo.
    addQuestValue(InGameQuestType::RankingUp, 1);
}

void BattleUILayer::showMessage(ItemMessage type) {
    m_parts->banners.showMessage(type);
}

void BattleUILayer::showStoreItemEffect(GoddessBlessEffectType effect) {
    m_parts->banners.showBlessing(effect);
}

// The quest.

void BattleUILayer::createNewQuest(DifficultyMode mode, int startMetres, int rankingCount, bool forceEnemy) {
    // The caller supplies the terms of the quest; the present score comes from the host and the
    // present combo from the combo part.
    m_parts->quest.createNewQuest(mode, startMetres, rankingCount, forceEnemy, m_host->getCurrentTotalScore(),
                                  getComboCount());
}

void BattleUILayer::setQuestValue(InGameQuestType type, int value) {
    m_parts->quest.setValue(type, value);
}

// The layer's own reports come through here and setQuestValue: hits, critical hits and overtaken
// friends are added, while distance and a fallen combo are set.
void BattleUILayer::addQuestValue(InGameQuestType type, int amount) {
    m_parts->quest.addValue(type, amount);
}

void BattleUILayer::resetQuestValue(InGameQuestType type) {
    m_parts->quest.resetValue(type);
}

void BattleUILayer::stopCountingQuestValue() {
    m_parts->quest.stopCounting();
}

void BattleUILayer::checkQuestDone() {
    m_parts->quest.checkQuestDone();
}

bool BattleUILayer::isQuestCompleted() const {
    // Asks the shared quest manager directly, as getQuestType does, and not the panel that
    // displays the quest.
    return InGameQuestManager::sharedInGameQuestManager()->isCompleted();
}

InGameQuestType BattleUILayer::getQuestType() const {
    return InGameQuestManager::sharedInGameQuestManager()->getType();
}
