/*
 * Scrolls the waiting notice once from right to left across a banner. One shared layer serves the
 * whole program. scrollText loads the text, places it at the right edge and shows the layer;
 * update then moves it each frame until it has left on the left side, where hide marks the notice
 * as shown.
 */
#include "Layer/Notice/NoticeLayer.h"

#include "Base/App/LabelEffects.h"
#include "Layer/Notice/Notice.h"
#include "engine/core/Log.h"

namespace {

constexpr int kTag = 1;
constexpr int kBannerZOrder = -100;
constexpr float kLeftInset = 36;
constexpr float kRightInset = 24;
// x counts from the banner's middle, but y is absolute: the window reaches from 95 left of the
// middle to 95 right of it, and from y = 223 to 330.
constexpr engine::Rect kClipAroundCenter{-95, 223, 190, 107};
constexpr float kUnitsPerFrame = 1;
/// Keeps the label's texture within what every device can hold.
constexpr float kMaxTextWidth = 1000;

} // namespace

NoticeLayer* NoticeLayer::sharedNotice() {
    // The reference is allocated once and never freed, so the layer outlives any scene it is added
    // to.
    static const auto* const instance = new engine::Ref<NoticeLayer>(engine::createAndInit<NoticeLayer>());
    return *instance;
}

bool NoticeLayer::init() {
    if (!initWithName("noticeLayer"))
        return false;
    setTag(kTag);
    setVisible(false);
    setTouchEnabled(false);

    m_banner = notice::makeBanner();
    addChild(m_banner, kBannerZOrder);
    const engine::Rect banner = m_banner->getBoundingBox();
    m_leftBound = banner.minX() + kLeftInset;
    m_rightBound = banner.maxX() - kRightInset;

    // Only the text is clipped: the banner is wider than the window through which it is read.
    const float left = std::max(m_leftBound, banner.midX() + kClipAroundCenter.minX());
    // The narrower of the two limits applies on each side, so the text shows neither outside the
    // insets nor outside the clip window.
    const float right = std::min(m_rightBound, banner.midX() + kClipAroundCenter.maxX());
    m_label = notice::makeLabel();
    m_label->setClipRect(engine::Rect(left, kClipAroundCenter.minY(), right - left, kClipAroundCenter.size.height));
    addChild(m_label);
    return true;
}

void NoticeLayer::scrollText() {
    hide();
    const std::string text = notice::waitingText();
    engine::log("scolltext: hasnew:%d", text.empty() ? 0 : 1);
    if (text.empty())
        return;
    app::func::setOneLine(m_label, text, kMaxTextWidth);
    // x is the label's middle, so half the width puts its left edge on the right bound. With a
    // bound of 400 and a width of 100 it starts at x = 450.
    m_label->setPositionX(m_rightBound + m_label->getContentSize().width / 2);
    engine::log("scolltext: beforeshow");
    show();
    engine::log("scolltext: aftershow");
}

void NoticeLayer::show() {
    m_banner->setOpacity(notice::kBannerOpacity);
    m_label->setVisible(true);
    setVisible(true);
}

void NoticeLayer::hide() {
    // A layer that is already hidden must not reach markShown, or the hide at the start of
    // scrollText would discard a notice that is still waiting.
    if (!isVisible())
        return;
    m_label->setVisible(false);
    setVisible(false);
    notice::markShown();
}

void NoticeLayer::onEnter() {
    OVLayer::onEnter();
    m_banner->setOpacity(notice::kBannerOpacity);
    scheduleUpdate();
}

void NoticeLayer::update(float /*dt*/) {
    if (!isVisible())
        return;
    // A fixed step per frame, whatever time has passed: at 60 frames a second the text moves 60
    // units a second.
    m_label->setPositionX(m_label->getPositionX() - kUnitsPerFrame);
    // The pass is over once the label's right edge is beyond the left bound, so even a long text
    // is seen to its end.
    if (m_label->getBoundingBox().maxX() < m_leftBound)
        hide();
}
