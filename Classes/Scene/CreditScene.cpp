/*
 * Stacks the credit pages into one tall layer and moves it up until its lower edge meets the
 * bottom of the screen. The layer's position is the whole state of the roll, so update needs no
 * clock of its own. The end of the roll, a tap and the back key all lead to finish, which fades to
 * the home scene.
 */
#include "Scene/CreditScene.h"

#include "Base/Audio/OVAudio.h"
#include "Base/Config/OVConfig.h"
#include "Base/UI/Boxes.h"
#include "Scene/HomeScene.h"

#include <cmath>

namespace {

constexpr float kShadeOpacity = 192.f / 255;
constexpr float kBottomMargin = 100;
constexpr float kTopMargin = 220;
constexpr float kLineGap = 40;
constexpr float kSectionGap = 100;
/// Added above the closing picture, so that it ends up alone on the screen.
constexpr float kClosingGap = 110;
constexpr float kRollUnitsPerSecond = 40;
constexpr float kLingerSeconds = 5;
constexpr float kTapDistance = 10;

} // namespace

// With thanks from page 10 to page 20, pages 8, 10 and 21 open a section and get 100 above them,
// while 9, 12 and 22 get 40.
float CreditScene::gapAbove(int page, int thanksBegin, int thanksEnd) {
    const bool opensSection = page > thanksEnd ? page == thanksEnd + 1 : page <= thanksBegin && page % 2 == 0;
    return opensSection ? kSectionGap : kLineGap;
}

bool CreditScene::init() {
    if (!initWithName("credit"))
        return false;
    setInputEnabled(true);
    addChild(ov::nodeutil::getWindowBoxSprite(engine::kBlack, kShadeOpacity));
    m_roll = ov::OVLayer::createScrolling(ov::OVLayerScrollPolicy::Vertical);
    addChild(m_roll);
    addPages();
    scheduleUpdate();
    return true;
}

void CreditScene::addPages() {
    const engine::Size window = engine::winSize();
    const int lastPage = getIntForKey("nPage") - 1;
    float y = kBottomMargin;
    // Stacked from the bottom up, so the last page comes first and y is the lower edge of the next
    // picture.
    for (int page = lastPage; page >= 0; --page) {
        auto* picture = engine::Sprite::create(formatted("pageFormat", page));
        picture->setAnchorPoint({0.5f, 0});
        picture->setPosition({window.width / 2, y});
        m_roll->addChild(picture);
        y += picture->getContentSize().height;
        y += gapAbove(page, getIntForKey("indexThanksBegin"), getIntForKey("indexThanksEnd"));
        if (page == lastPage)
            y += kClosingGap;
    }
    m_roll->setContentSize({window.width, y + kTopMargin});
    // Puts the top of the roll at the top of the window. A roll 2000 high in a window of 800
    // starts at -1200 and needs 30 seconds to reach 0.
    m_roll->setPositionY(window.height - (y + kTopMargin));
}

void CreditScene::update(float dt) {
    if (m_roll->getPositionY() < 0) {
        m_roll->setPositionY(std::min(0.f, m_roll->getPositionY() + kRollUnitsPerSecond * dt));
        return;
    }
    // Without this, each further frame would start another wait.
    unscheduleUpdate();
    runAfter(kLingerSeconds, [this] { finish(); });
}

bool CreditScene::onTouchBegan(const engine::Touch& touch) {
    m_touchStart = touch.location;
    return true;
}

void CreditScene::onTouchEnded(const engine::Touch& touch) {
    const engine::Point travel = touch.location - m_touchStart;
    // A finger that ends farther from where it began was dragging, not tapping.
    if (std::hypot(travel.x, travel.y) < kTapDistance)
        finish();
}

void CreditScene::keyBackClicked() {
    ov::OVAudio::sharedAudio()->playDefaultEffect();
    finish();
}

void CreditScene::finish() {
    setInputEnabled(false);
    unscheduleUpdate();
    stopAllActions();
    fadeTo(HomeScene::scene(false));
}

void CreditScene::onExit() {
    ov::OVAudio::sharedAudio()->playMusicAtIndex(ov::config().intForKey("Infinite Stage.musicIndexCleared"), true);
    SceneScreen::onExit();
}
