/*
 * Shows the drifting map, opens the first page over it and leads into a run. The scene is set up
 * behind a spinner, which goes once the entry has finished and the page is open. A run starts with
 * a request to the server; if the reply is accepted, the run's scene is built and then faded to in
 * separate, delayed steps. The map index lives in StageLogic, so it must be set there before
 * loadBg reads it.
 */
#include "Scene/HomeScene.h"

#include "Base/Config/OVConfig.h"
#include "Base/Device/OVSpinner.h"
#include "Base/Network/OVNetwork.h"
#include "Layer/Common/LoadingLayer.h"
#include "Layer/Home/StageSceneHomeLayer.h"
#include "Layer/Shop/StageSceneShopLayer.h"
#include "Scene/Run/RunnersScene.h"
#include "Stage/StageLogic.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <cmath>

namespace act = engine::act;

namespace {

constexpr float kDriftUnitsPerSecond = 10;
constexpr float kLoadingStepSeconds = 0.5f;
constexpr float kRunFadeSeconds = 0.01f;

} // namespace

engine::Scene* HomeScene::scene(bool openShop) {
    HomeScene* home = create();
    // Can be set after init has run, because it is not read until the entry transition has
    // finished.
    home->m_openShop = openShop;
    return home->inNewScene(kTag);
}

HomeScene* HomeScene::running() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene ? scene->getChildByTag<HomeScene>(kTag) : nullptr;
}

void HomeScene::changeMap(int index) {
    StageLogic::sharedStageLogic()->resetMapIndex(index);
    if (HomeScene* home = running())
        home->loadBg();
}

bool HomeScene::init() {
    if (!initWithName("home"))
        return false;
    ov::OVSpinner::sharedSpinner()->setBackgroundVisibleWhenVisible(true);
    showSpinner();
    setTag(kTag);
    // Must come before loadBg, which takes the picture for the current map index.
    StageLogic::sharedStageLogic()->resetMapIndex(-1);
    loadBg();
    scheduleUpdate();
    return true;
}

void HomeScene::loadBg() {
    if (m_background)
        std::exchange(m_background, nullptr)->removeFromParent();
    auto* picture = engine::Sprite::create(formatted("bgFormat", StageLogic::sharedStageLogic()->getMapIndex()));
    // Without a texture the picture is dropped and m_background stays null, which update checks
    // for.
    if (!picture->getTexture())
        return;
    picture->getTexture()->setWrap(engine::TextureWrap::Repeat, engine::TextureWrap::Clamp);

    engine::Rect shown = picture->getTextureRect();
    const float scale = engine::winSize().height / shown.size.height;
    // A rectangle wider than the texture repeats it, thanks to the wrap mode set above. A 400 by
    // 300 picture in a 1000 by 600 window has scale 2 and would cover only 800, so the width
    // doubles to 800, which covers 1600.
    while (shown.size.width * scale < engine::winSize().width)
        shown.size.width *= 2;
    picture->setTextureRect(shown);
    picture->setAnchorPoint({0, 0});
    picture->setScale(scale);
    addChild(picture);
    m_background = picture;
}

void HomeScene::update(float dt) {
    if (!m_background)
        return;
    engine::Rect shown = m_background->getTextureRect();
    // Texture units are scaled on screen, hence the division: at scale 2 the origin moves 5 a
    // second, which looks like 10. The shown width is a whole number of picture widths, so the
    // wrap to 0 cannot be seen.
    shown.origin.x = std::fmod(shown.origin.x + kDriftUnitsPerSecond / m_background->getScale() * dt, shown.size.width);
    m_background->setTextureRect(shown);
}

void HomeScene::onEnterTransitionDidFinish() {
    SceneScreen::onEnterTransitionDidFinish();
    // Opened before the caches are cleared, so that what the page uses counts as used.
    openFirstPage();
    engine::SpriteFrameCache::instance().removeUnusedSpriteFrames();
    engine::TextureCache::instance().removeUnusedTextures();
    hideSpinner();
}

void HomeScene::openFirstPage() {
    StageScenePage* page =
        m_openShop ? static_cast<StageScenePage*>(StageSceneShopLayer::create()) : StageSceneHomeLayer::create();
    getParent()->addChild(page, page->getIntForKey("zOrder"));
    page->updateMailMessageNumber(true);
}

void HomeScene::tryFight(std::function<void()> onStay) {
    LoadingLayer::sharedLoadingLayer()->show("正在努力加载～");
    ov::OVNetwork::sharedNetwork()->startStage(this, [this, onStay](ov::ResultCode code) {
        // After a success the loading layer is left up, to cover the building of the run.
        if (code != ov::ResultCode::Ok)
            LoadingLayer::sharedLoadingLayer()->hide();
        if (acceptReply(code, {.refused = ov::text("lang.HomeScene.tryFight.notEnoughHammer"), .onStay = onStay}))
            goRunnersScene();
    });
}

void HomeScene::goRunnersScene() {
    // The run is built after half a second and entered half a second later, so frames can be drawn
    // before the building holds up the program.
    runAction(act::sequence({act::delay(kLoadingStepSeconds), act::call([this] { loadingRunnersScene(); }),
                             act::delay(kLoadingStepSeconds), act::call([this] { fight(); })}));
}

void HomeScene::loadingRunnersScene() {
    // The member holds the new scene until fight hands it over and lets go of it.
    m_nextScene = RunnersScene::scene();
}

void HomeScene::fight() {
    fadeTo(m_nextScene, kRunFadeSeconds);
    m_nextScene = nullptr;
}
