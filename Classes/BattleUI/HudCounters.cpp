/*
 * Writes the distance, gold and score labels, and runs the milestone and the protection count.
 * Setting the distance may start the milestone animation, and setting the score moves the icons
 * that stand beside it. Protections have two states, held in an optional maximum: while it is
 * empty the icon and label are hidden and new values are ignored.
 */
#include "BattleUI/HudCounters.h"

#include "Base/Text/Format.h"
#include "Base/Util/Geometry.h"
#include "engine/actions/Actions.h"

#include <cmath>

namespace act = engine::act;
using engine::Point;
using ov::nodeutil::stringWithThousandSeparator;

namespace {

constexpr int kMilestoneMetres = 500;
/// The distance is told ten times a second, so it may step over the round figure.
constexpr int kMilestoneSlackMetres = 4;
/// The vehicle stat whose icon stands for protections.
constexpr int kProtectionStat = 14;
constexpr float kProtectionFontSize = 15;

} // namespace

HudCounters::HudCounters(const HudCanvas& canvas)
    : m_section(canvas.layer()), m_distanceLabel(canvas.addNumber("distance")),
      m_milestoneLabel(canvas.addNumber("warning")), m_speedUp(canvas.addSprite("warning.speedUp")),
      m_goldLabel(canvas.addNumber("gold.value")), m_scoreLabel(canvas.addNumber("score.value")),
      m_scoreIcon(canvas.addSprite("score.value.icon")),
      m_protectionIcon(
          canvas.addFrame(ov::formatText(m_section.getCStringForKey("vehicleEffect.icon.formatter"), kProtectionStat))),
      m_protectionLabel(canvas.addText("vehicleEffect.icon.value", kProtectionFontSize, hud_depth::kBannerText)) {
    canvas.addSprite("gold.icon");
    // Anchored at the middle of its right edge, so the icon extends leftwards, away from the
    // score.
    m_protectionIcon->setAnchorPoint({1, 0.5f});
    reset();
}

// Distance and gold keep their last text. The constructor calls this too, so the sprites and
// labels must exist by then.
void HudCounters::reset() {
    stopAndClear(m_milestoneLabel);
    stopAndClear(m_speedUp);
    hideProtections();
    setScore(0);
}

void HudCounters::setDistance(int metres) {
    m_distanceLabel->setString(stringWithThousandSeparator(metres) + " M");
    const int beyond = metres % kMilestoneMetres;
    // At 1503 metres, beyond is 3 and "1500m" is shown. The first test keeps 0 to 4 metres from
    // announcing "0m", and the last keeps the following reports within the slack from restarting
    // the animation.
    if (metres >= kMilestoneMetres && beyond <= kMilestoneSlackMetres && !isShowing(m_milestoneLabel))
        showMilestone(metres - beyond);
}

void HudCounters::setGold(int gold) {
    if (gold >= 0)
        m_goldLabel->setString(stringWithThousandSeparator(gold));
}

void HudCounters::setScore(int score) {
    if (score < 0)
        return;
    m_score = score;
    m_scoreLabel->setString(stringWithThousandSeparator(score));
    updateScoreRelatedPositions();
}

void HudCounters::showProtections(int maximum) {
    // If a count is already showing, only the stored maximum changes and the number on the label
    // stays.
    if (std::exchange(m_maxProtections, maximum))
        return;
    m_protectionIcon->setVisible(true);
    m_protectionLabel->setVisible(true);
    setProtections(maximum);
}

void HudCounters::setProtections(int value) {
    if (m_maxProtections)
        m_protectionLabel->setString(std::to_string(value));
}

void HudCounters::hideProtections() {
    m_maxProtections.reset();
    m_protectionIcon->setVisible(false);
    m_protectionLabel->setVisible(false);
}

void HudCounters::showMilestone(int metres) {
    m_milestoneLabel->setString(fmt::format("{}m", metres));
    for (engine::Node* node : std::array<engine::Node*, 2>{m_milestoneLabel, m_speedUp}) {
        // The last run ended transparent and at scale 1.7, so both are put back. Ending
        // transparent also makes isShowing false, which lets the next milestone through.
        node->setOpacity(255);
        node->setScale(1);
        node->runAction(act::sequence({act::scaleTo(0.1f, 1.4f), act::scaleTo(0.1f, 1.2f), act::delay(1),
                                       act::parallel({act::fadeOut(0.1f), act::scaleTo(0.1f, 1.7f, 0.5f)})}));
    }
}

void HudCounters::updateScoreRelatedPositions() {
    const Point halfScore(std::trunc(m_scoreLabel->getBoundingBox().size.width / 2), 0);
    m_scoreIcon->setPosition(getScorePosition() + halfScore + m_section.getPointForKey("score.value.icon.offset"));
    m_protectionIcon->setPosition(getScorePosition() - halfScore +
                                  m_section.getPointForKey("vehicleEffect.icon.offset"));
    // Needs the icon's new position, so it comes after the icon. As the icon is anchored on its
    // right edge, subtracting half its width gives its centre: at x 200 and 40 wide, that is 180.
    m_protectionLabel->setPosition(m_protectionIcon->getPosition() -
                                   Point(m_protectionIcon->getContentSize().width / 2, 0) +
                                   m_section.getPointForKey("vehicleEffect.icon.valueOffset"));
}
