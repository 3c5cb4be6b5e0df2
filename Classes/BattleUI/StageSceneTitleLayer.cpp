/*
 * Plays a caption on a band by fading all children of the layer in and out together. Both show and
 * hide stop the children's running actions first, so a call may come in the middle of a fade.
 */
#include "BattleUI/StageSceneTitleLayer.h"

#include "Base/Config/OVConfig.h"
#include "Base/UI/Boxes.h"
#include "Layer/Common/Screen.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

namespace act = engine::act;

namespace {

constexpr float kBandHeight = 100;
constexpr float kCaptionFontSize = 30;
constexpr int kCaptionTag = 1;

} // namespace

bool StageSceneTitleLayer::init() {
    if (!initWithName("title"))
        return false;
    const engine::Size window = engine::winSize();
    engine::Sprite* band = ov::nodeutil::getBoxSprite(window.width, kBandHeight, engine::kBlack, 1);
    band->setPosition(window.center());
    addChild(band);
    m_caption = ov::OVLabelTTF::create("", ov::defaultFont(), kCaptionFontSize);
    m_caption->setPosition(window.center());
    addChild(m_caption, 0, kCaptionTag);
    // Must follow both addChild calls, as it makes the present children transparent.
    hide();
    return true;
}

void StageSceneTitleLayer::loadConfig() {
    bindSection(Screen::kStageLayers);
}

void StageSceneTitleLayer::show(std::optional<std::string_view> text) {
    // An empty text still counts as one and blanks the caption; only a missing one keeps the old.
    if (text)
        setString(*text);
    setVisible(true);
    for (engine::Node* child : getChildren()) {
        child->stopAllActions();
        // Lasts 1.8 seconds and leaves the layer visible with its children faded out.
        child->runAction(act::sequence({act::fadeIn(0.8f), act::delay(0.5f), act::fadeOut(0.5f)}));
    }
}

void StageSceneTitleLayer::hide() {
    stopAllActions();
    setVisible(false);
    for (engine::Node* child : getChildren()) {
        child->stopAllActions();
        child->setOpacity(0);
    }
}
