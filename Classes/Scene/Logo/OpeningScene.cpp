/*
 * Holds what the logo scenes share: getting the pictures of a folder ready, and uncovering the
 * background from black. A derived scene calls preparePictures first and loads its background in
 * the callback, since the pictures may not be usable earlier.
 */
#include "Scene/Logo/OpeningScene.h"

#include "Base/Core/Requester.h"
#include "Base/Device/OVAssetsManager.h"
#include "Base/Device/ResolutionMode.h"
#include "Base/UI/Boxes.h"
#include "Base/Util/Files.h"
#include "engine/actions/Actions.h"
#include "engine/files/Files.h"

#include <fmt/format.h>

namespace act = engine::act;

namespace {

constexpr float kDawnSeconds = 0.2f;

} // namespace

void OpeningScene::loadBackground() {
    SceneScreen::loadBackground();
    engine::Sprite* darkness = ov::nodeutil::getWindowBoxSprite(engine::kBlack, 1);
    // One above the menu, so the darkness covers that too until it has faded and removed itself.
    addChild(darkness, getMenuZOrder() + 1);
    darkness->runAction(act::sequence({act::fadeOut(kDawnSeconds), act::removeSelf()}));
}

void OpeningScene::preparePictures(std::string_view folder, std::function<void()> ready) {
    ov::OVAssetsManager* assets = ov::OVAssetsManager::sharedAssetsManager();
    // With nothing to halve, ready runs before this method returns; otherwise it is called later,
    // so callers must cope with both.
    if (!assets->isPrepareHalkfSizePngsNeeded()) {
        ready();
        return;
    }
    const std::string path = fmt::format("{}/{}", engine::Files::instance().fullPath(kPackagedFolder), folder);
    ov::OVAssetsManager::Paths pictures;
    for (const std::string& entry : ov::scanDir(path, true))
        pictures.push_back(fmt::format("{}/{}", path, entry));
    assets->prepareHalfSizePngs(pictures, false, nullptr,
                                [scene = ov::Requester(this), ready] { scene.deliver(ready); });
}
