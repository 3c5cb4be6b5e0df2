/*
 * Shows short-lived numbers by reusing labels, pictures and particle emitters instead of making
 * them for each event. Scores, gold, homeruns, misses and protections take a spot from a pool,
 * while each kind of present has a single spot that restarts. A spot is told to be in use by what
 * it displays: labels by isShowing, score spots by their active emitter. So an effect has to end
 * hidden, transparent or stopped for its spot to be free again.
 */
#include "BattleUI/HudPopUps.h"

#include "Base/App/LabelEffects.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

#include <cmath>
#include <fmt/format.h>

namespace act = engine::act;
using engine::Point;

namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kHighPop = 50;
constexpr float kLowPop = 30;

constexpr int kFewPopUps = 5;
constexpr int kManyPopUps = 10;

// Limits that keep a pop-up on screen and clear of the counters.
constexpr float kScoreRightMargin = 100;
constexpr float kScoreTopMargin = 140;
constexpr float kScoreLift = 40;
constexpr float kHighestPresentY = 224;

constexpr Point kHomerunPoint{275, 10};
constexpr Point kProtectionsOffset{50, 50};

/// Where every pop ends.
void nodeInvisible(engine::Node* node) {
    node->setVisible(false);
}

// nodeInvisible hides the node at the end, which is what marks a pooled label as free.
void pop(engine::Node* node, Point point, float height, float startScale, float endScale) {
    // A present can come again while the last one is still in the air.
    node->stopAllActions();
    app::func::runLabelEffect(node, kPopSeconds, point, height, nodeInvisible, startScale, endScale);
}

void floatUp(engine::Node* node, Point from) {
    node->setPosition(from);
    node->setVisible(true);
    node->setOpacity(255);
    // Rises for half a second and then fades, ending transparent but still visible; isShowing
    // treats that as put away too.
    node->runAction(act::sequence({act::moveTo(kPopSeconds, from + Point(0, kHighPop)), act::fadeOut(0.1f)}));
}

float widthOf(const engine::Node* node) {
    return node->getContentSize().width;
}

} // namespace

// The pools' makers use the canvas and the sparkle model, so those two members must stay declared
// ahead of the pools.
HudPopUps::HudPopUps(const HudCanvas& canvas)
    : m_canvas(canvas), m_sparkleModel(engine::ParticleSystem::create("effect-score.json")),
      m_scoreSpots(
          kManyPopUps, [this] { return makeScoreSpot(); },
          [](const ScoreSpot& spot) { return spot.sparkles->isActive(); }),
      m_goldSpots(
          kFewPopUps, [this] { return makeGoldSpot(); }, [](const Amount& spot) { return isShowing(spot.label); }),
      m_goldPresent(makeAmount("present.gold")), m_gemPresent(makeAmount("present.gem")),
      m_homeruns(makeLabelPool("homerun", kManyPopUps)), m_misses(makeLabelPool("score.combo", kFewPopUps)),
      m_protections(makeLabelPool("vehicleEffect.spot", kFewPopUps)) {}

void HudPopUps::reset() {
    for (const ScoreSpot& spot : m_scoreSpots) {
        stopAndHide(spot.score);
        stopAndHide(spot.multiplier);
        // Hiding is not enough here: the score pool looks at isActive, so an emitter left running
        // would keep its spot taken.
        stopAndHide(spot.sparkles)->stopSystem();
    }
    const auto hide = [](const Amount& amount) {
        stopAndHide(amount.picture);
        stopAndHide(amount.label);
    };
    std::ranges::for_each(m_goldSpots, hide);
    hide(m_goldPresent);
    hide(m_gemPresent);
    for (const LabelPool* pool : {&m_homeruns, &m_misses, &m_protections})
        std::ranges::for_each(*pool, stopAndHide<engine::Node>);
}

void HudPopUps::showScore(Point point, int score, std::optional<int> multiplier, Point counter,
                          std::function<void()> onArrival) {
    const engine::Size window = engine::winSize();
    // Only the right and upper sides are limited. In a window of 480 by 320, the point (450, 170)
    // becomes (380, 180): 450 is cut to 480 - 100, and 170 + 40 to 320 - 140.
    point = {std::min(point.x, window.width - kScoreRightMargin),
             std::min(point.y + kScoreLift, window.height - kScoreTopMargin)};

    const ScoreSpot spot = m_scoreSpots.take();
    spot.score->setString(std::to_string(score));
    pop(spot.score, point, kHighPop, 1.6f, 1.6f);
    if (multiplier) {
        spot.multiplier->setString(fmt::format("x{}", *multiplier));
        // Placed by the score's width, so the score's text must be set first. A score 40 wide puts
        // the multiplier 30 to the right.
        pop(spot.multiplier, point + Point(0.75f * widthOf(spot.score), 0), kLowPop, 1.5f, 1.35f);
    }

    spot.sparkles->setPosition(point);
    spot.sparkles->setVisible(true);
    // Restarting the emitter also marks the spot as taken.
    spot.sparkles->resetSystem();
    // The sparkles hop up for 0.35 seconds and reach the counter after another 0.2, when onArrival
    // is called. They go on there for 0.3 seconds before stopping. The last call copies the spot,
    // since it runs long after this function has returned.
    spot.sparkles->runAction(act::sequence({act::jumpTo(0.35f, point + Point(0, kHighPop), kHighPop),
                                            act::jumpTo(0.2f, counter, kHighPop), act::call(std::move(onArrival)),
                                            act::delay(0.3f), act::call([spot] { spot.sparkles->stopSystem(); })}));
}

void HudPopUps::showGold(Point point, int gold) {
    const Amount spot = m_goldSpots.take();
    spot.label->setString(std::to_string(gold));
    floatUp(spot.picture, point);
    // The label is anchored on its left edge, so it begins 3 units beyond half the picture's
    // width: 18 to the right for a width of 30. Both float equally long, so the label alone can
    // speak for the spot.
    floatUp(spot.label, point + Point(widthOf(spot.picture) / 2 + 3, 0));
}

void HudPopUps::showPresent(Point point, PresentType type, int amount) {
    // Any type other than Gold uses the gem spot. A second present of the same kind cuts the first
    // one short.
    const Amount& present = type == PresentType::Gold ? m_goldPresent : m_gemPresent;
    point.y = std::min(point.y, kHighestPresentY);
    present.label->setString(std::to_string(amount));
    pop(present.picture, point, kHighPop, 1.5f, 1.35f);
    pop(present.label, point + Point(widthOf(present.picture) / 2 + 10, 0), kHighPop, 1.1f, 0.99f);
}

void HudPopUps::showHomerun(int metres) {
    const int tens = std::max(metres, 0) / 10;
    // Size grows with the logarithm of whole tens of metres, so long flights do not fill the
    // screen. Below 10 metres, and for negative values, it is 0.8. For 95 metres, tens is 9 and
    // size about 2.87, which gives a height near 129 and scales from 2.3 down to 1.7.
    const float size = std::log(static_cast<float>(tens + 1)) * 0.9f + 0.8f;
    engine::BitmapLabel* label = m_homeruns.take();
    label->setString(fmt::format("{}m", metres));
    pop(label, kHomerunPoint, 45 * size, 0.8f * size, 0.6f * size);
}

void HudPopUps::showMiss() {
    engine::BitmapLabel* label = m_misses.take();
    label->setString("miss");
    pop(label, engine::winSize().center(), kLowPop, 1.5f, 1.35f);
}

void HudPopUps::showProtections(Point point, int left, int maximum) {
    engine::BitmapLabel* label = m_protections.take();
    label->setString(fmt::format("{}/{}", left, maximum));
    pop(label, point + kProtectionsOffset, kHighPop, 1.6f, 1.6f);
}

void HudPopUps::hideProtections() {
    std::ranges::for_each(m_protections, stopAndHide<engine::Node>);
}

HudPopUps::LabelPool HudPopUps::makeLabelPool(std::string element, int size) const {
    // The maker owns its copy of the element's name, because the pool may call it again when it
    // grows, long after the argument is gone.
    return {size, [this, element = std::move(element)] { return stopAndHide(m_canvas.addNumber(element)); }, isShowing};
}

HudPopUps::ScoreSpot HudPopUps::makeScoreSpot() const {
    auto* sparkles = engine::create<engine::ParticleSystem>(m_sparkleModel->settings());
    sparkles->setTexture(m_sparkleModel->getTexture());
    // Stopped at once, so that a new spot counts as free and emits nothing before its first use.
    stopAndHide(sparkles)->stopSystem();
    m_canvas.layer().addChild(sparkles, hud_depth::kBatch);
    return {stopAndHide(m_canvas.addNumber("score.spot")),
            stopAndHide(m_canvas.addNumberInFont("score.spot.font(combo)")), sparkles};
}

HudPopUps::Amount HudPopUps::makeAmount(std::string_view element) const {
    const Amount amount{stopAndHide(m_canvas.addSprite(element)), stopAndHide(m_canvas.addNumber(element))};
    // Set after addNumber, so it overrides an anchor from the section; the offsets in showGold and
    // showPresent count on the left edge.
    amount.label->setAnchorPoint({0, 0.5f});
    return amount;
}

HudPopUps::Amount HudPopUps::makeGoldSpot() const {
    const Amount spot = makeAmount("gold.spot");
    spot.picture->setScale(m_canvas.layer().getFloatForKey("gold.spot.imageScale"));
    return spot;
}
