/*
 * Lays out the end-of-run dialog from a RunResult and then plays its show. init either starts the
 * count or, with no points to count, opens the input at once. While the count is scheduled,
 * countUp redraws the total on each tick, and scoreUpdateDone ends it, called by countUp when the
 * time is up or by a touch. That method settles the final figure, marks a record and decides
 * whether the input opens or the hammer alert comes first.
 */
#include "Layer/Result/StageSceneGameResultLayer.h"

#include "Base/App/Formulas.h"
#include "Base/Audio/OVAudio.h"
#include "Base/Config/OVConfig.h"
#include "Base/Util/Random.h"
#include "DataManager/UserData.h"
#include "Layer/Common/Fitting.h"
#include "Layer/Result/ProudLayer.h"

#include <cmath>

namespace {

constexpr int kMusicIndex = 6;
constexpr std::string_view kCounterSound = "score-counter";
constexpr std::string_view kCountUpSchedule = "countUp";
constexpr float kCountUpSeconds = 1.5f;

/// After a record, a player with no more than this is reminded of where hammers come from.
constexpr int kFewHammers = 5;
constexpr float kHammerAlertDelaySeconds = 0.3f;

constexpr engine::Color3 kGoldColor{200, 118, 47};
constexpr engine::Color3 kScoreColor{34, 114, 181};

bool isGuest() {
    return UserData::sharedUserData()->getIsGuestMode();
}

} // namespace

bool StageSceneGameResultLayer::init(const RunResult& result) {
    if (!initWithName("gameResult"))
        return false;
    m_result = result;
    // Until the total stands, a touch only skips the count.
    setTouchEnabled(true);
    setKeypadEnabled(false);
    getMenu()->setTouchEnabled(false);
    ov::OVAudio::sharedAudio()->preloadEffectWithName(kCounterSound);

    addButtons();
    addCharacter();
    addScoreLine("gold", result.gold)->setColor(kGoldColor);
    for (const auto& [name, value] : {std::pair{"score", result.score},
                                      {"challenge", result.challengeScore},
                                      {"distance", result.distanceScore},
                                      {"high", result.previousBest},
                                      {"vehicle", result.vehicleBonus}})
        addScoreLine(name, value)->setColor(kScoreColor);
    m_totalLabel = addScoreLine("total", 0, Tag::Total);

    // A total below 1 has no usable logarithm for countUp, and the label already reads 0. As
    // scoreUpdateDone does nothing without a running count, the input has to be opened here.
    if (result.total() < 1)
        setInputEnabled(true);
    else
        startCountUp();
    ov::OVAudio::sharedAudio()->playMusicAtIndex(kMusicIndex, false);
    if (result.vehicle)
        m_vehiclePanel.emplace(*this, *this, *result.vehicle);
    return true;
}

// One touch ends both shows. Later touches are harmless to the total, because scoreUpdateDone
// returns once the count is no longer scheduled.
bool StageSceneGameResultLayer::onTouchBegan(const engine::Touch& /*touch*/) {
    if (m_vehiclePanel)
        m_vehiclePanel->skip();
    scoreUpdateDone();
    return false;
}

// Leaving in the middle of the count would otherwise let the counter sound play on.
void StageSceneGameResultLayer::onExit() {
    stopCounterSound();
    ModalScreen::onExit();
}

Screen::Input StageSceneGameResultLayer::onButton(int tag, engine::MenuItem* /*item*/) {
    if (static_cast<Tag>(tag) == Tag::Brag)
        ProudLayer::open(m_ranking, m_result.total());
    else
        hide();
    return Input::Hold;
}

void StageSceneGameResultLayer::addButtons() {
    addButton("ok", Tag::Ok);
    if (!isGuest())
        addButton("proud", Tag::Brag);
}

void StageSceneGameResultLayer::addCharacter() {
    const int character = UserData::sharedUserData()->getCharacterIndex();
    const int skin = app::conf::getBaseSkin(character, UserData::sharedUserData()->getSkinIndex());
    addSprite("character", {.at = getPointForKey("character.position[%d].[%d]", character, skin),
                            .image = formatted("character.imageFormatter", character, skin)});
}

engine::BitmapLabel* StageSceneGameResultLayer::addScoreLine(std::string_view name, int value, engine::Tag tag) {
    engine::BitmapLabel* label = addBitmapLabel(ov::KeyPath("score.%s", name), std::to_string(value), {.tag = tag});
    // The scale is optional in the configuration: a value of zero or less leaves the label's own
    // scale alone.
    label->setAnchorPoint(getPointForKey("score.%s.anchor", name));
    if (const float scale = getFloatForKey("score.%s.scale", name); scale > 0)
        label->setScale(scale);
    return label;
}

void StageSceneGameResultLayer::startCountUp() {
    schedule(kCountUpSchedule, 0, [this](float dt) { countUp(dt); });
    m_counterSound = ov::OVAudio::sharedAudio()->playEffectWithName(kCounterSound, true);
}

/// The digits settle one after another from the right, while the leading one spins.
void StageSceneGameResultLayer::countUp(float dt) {
    m_countedSeconds += dt;
    if (m_countedSeconds > kCountUpSeconds)
        return scoreUpdateDone();
    // With a total of 12345 at 0.75 of the 1.5 seconds, log10 is about 4.09, half of it rounds
    // down to 2, and place is 100. The label then shows the settled 45 behind a random digit, such
    // as 745. The total is at least 1 here, since init starts no count otherwise.
    const int total = m_result.total();
    const double settledDigits = std::floor(std::log10(total) * m_countedSeconds / kCountUpSeconds);
    const long long place = std::llround(std::pow(10, settledDigits));
    setTotalScoreLabel(total % place + place * ov::rnd::randBetween(1, 9));
}

void StageSceneGameResultLayer::setTotalScoreLabel(long long shown) {
    m_totalLabel->setString(std::to_string(shown));
    squeezeToWidth(m_totalLabel, getFloatForKey("score.total.maxWidth"), m_totalLabel->getScaleY());
}

// Both the clock and a touch lead here, so the schedule serves as the guard: the first call
// removes it, and a second can't add another record mark or alert.
void StageSceneGameResultLayer::scoreUpdateDone() {
    if (!isScheduled(kCountUpSchedule))
        return;
    unschedule(kCountUpSchedule);
    stopCounterSound();

    // Equalling the old best is no record, and a guest never gets one.
    const bool isRecord = m_result.total() > m_result.previousBest && !isGuest();
    if (isRecord) {
        m_totalLabel->setFont(getCStringForKey("score.total.fontRecord"));
        pulse(addSprite("newRecord"));
    }
    // Comes after the change of font, so that the total is fitted to its width in the font it
    // keeps.
    setTotalScoreLabel(m_result.total());

    if (isRecord && m_result.hammersLeft <= kFewHammers)
        runAfter(kHammerAlertDelaySeconds, [] { showHammerChargeAlert(); });
    else
        setInputEnabled(true);
}

void StageSceneGameResultLayer::stopCounterSound() {
    // The id is cleared as it is taken, so the call from onExit after a finished count finds
    // nothing to stop.
    if (const auto sound = std::exchange(m_counterSound, std::nullopt))
        ov::OVAudio::sharedAudio()->stopEffect(*sound);
}

void StageSceneGameResultLayer::showHammerChargeAlert() {
    showIconAlert("hammer", ov::text("lang.StageSceneGameResultLayer.showHammerChargeAlert.message"));
}
