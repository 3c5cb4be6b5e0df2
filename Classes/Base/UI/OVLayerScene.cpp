#include "Base/UI/OVLayerScene.h"

#include "Base/Audio/OVAudio.h"
#include "Base/UI/Boxes.h"
#include "engine/scene/Director.h"

namespace ov {

bool OVLayerScene::initWithName(std::string_view name) {
    if (!OVLayer::initWithName(name))
        return false;
    loadBackground();
    loadMusic();
    return true;
}

void OVLayerScene::loadBackground() {
    if (!getStdStringForKey("backgroundColor").empty())
        addChild(nodeutil::getWindowBoxSprite(getColor3BForKey("backgroundColor"), 1), kBackgroundZOrder);
    if (const std::string_view image = getCStringForKey("backgroundImage"); !image.empty()) {
        auto* picture = engine::Sprite::create(image);
        picture->setPosition(engine::winSize().center());
        addChild(picture, kBackgroundZOrder);
    }
}

void OVLayerScene::loadMusic() {
    if (const int index = getIntForKey("musicIndex"); index >= 1)
        OVAudio::sharedAudio()->playMusicAtIndex(index, true);
}

} // namespace ov
