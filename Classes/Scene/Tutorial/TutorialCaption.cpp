/*
 * Builds the caption from a centre piece, two caps and a label, and lays them out afresh for each
 * text: the centre is scaled to the text's width and the caps move to its ends. The arrow is
 * placed separately and keeps its blinking action whether or not it is visible.
 */
#include "Scene/Tutorial/TutorialCaption.h"

#include "Base/Config/OVConfig.h"
#include "Base/UI/OVLabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

namespace act = engine::act;

namespace {

constexpr float kHeightShare = 0.65f;
constexpr float kFontSize = 20;
constexpr engine::Color3 kTextColor{34, 114, 181};
constexpr float kFadeSeconds = 0.4f;
/// The text reaches this far into the two caps together.
constexpr float kTextInCaps = 10;

} // namespace

TutorialCaption::TutorialCaption()
    : m_bar(addPicture("tutorialCenter.png", {0.5f, 0.5f})), m_leftCap(addPicture("tutorialStart.png", {1, 0.5f})),
      m_rightCap(addPicture("tutorialStart.png", {0, 0.5f})), m_arrow(addPicture("arrow.png", {0.5f, 1})),
      m_label(ov::OVLabelTTF::create("", ov::config().cstringForKey("font.ttf.default"), kFontSize)) {
    // Both caps use one picture; mirrored, and with its anchor on the left edge, it closes the
    // right end.
    m_rightCap->setFlipX(true);

    m_arrow->setVisible(false);
    m_arrow->runAction(act::repeatForever(act::sequence({act::fadeIn(0.3f), act::delay(0.4f), act::fadeOut(0.3f)})));

    m_label->setColor(kTextColor);
    m_label->setPosition(m_bar->getPosition());
    m_label->setOpacity(0);
    addChild(m_label);
}

engine::Sprite* TutorialCaption::addPicture(std::string_view file, engine::Point anchor) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition({engine::winSize().width / 2, kHeightShare * engine::winSize().height});
    sprite->setOpacity(0);
    addChild(sprite);
    return sprite;
}

void TutorialCaption::setTutorialString(std::string_view text) {
    m_label->setString(text);
    // A label 210 wide gives 200, so the caps meet the bar 100 to each side of its centre. An
    // empty text gives 0, not -10.
    const float width = std::max(m_label->getContentSize().width - kTextInCaps, 0.f);
    m_bar->setScaleX(width / m_bar->getContentSize().width);
    m_leftCap->setPositionX(m_bar->getPositionX() - width / 2);
    m_rightCap->setPositionX(m_bar->getPositionX() + width / 2);

    // A text may change during a fade, so each part restarts from 0. The arrow is left out because
    // stopAllActions would end its blinking.
    for (engine::Node* part : std::initializer_list<engine::Node*>{m_label, m_bar, m_leftCap, m_rightCap}) {
        part->stopAllActions();
        part->setOpacity(0);
        part->runAction(act::fadeIn(kFadeSeconds));
    }
}

void TutorialCaption::showArrow(engine::Point tip, float angle) {
    m_arrow->setPosition(tip);
    m_arrow->setRotation(angle);
    m_arrow->setVisible(true);
}
