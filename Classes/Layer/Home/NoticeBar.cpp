/*
 * Fetches the notices shortly after the hub is built and offers them to `notice`, which a clock
 * then asks every three seconds for a waiting text. A text found is shown on the banner, and
 * hiding it ten seconds later marks it as shown. The timers run on the hub but hold `this`, so the
 * bar must live as long as they do.
 */
#include "Layer/Home/NoticeBar.h"

#include "Base/App/LabelEffects.h"
#include "Base/Network/OVNetwork.h"
#include "Layer/Home/HomeTag.h"
#include "Layer/Notice/Notice.h"
#include "engine/core/Log.h"

namespace {

constexpr int kZOrder = 1000;
constexpr float kTextShiftX = 6;
/// What the banner's two ends take from the text.
constexpr float kEndsWidth = 60;
constexpr float kFetchDelaySeconds = 0.1f;
constexpr float kCheckSeconds = 3;
constexpr float kShownSeconds = 10;

} // namespace

NoticeBar::NoticeBar(ov::OVLayer& home) : m_home(home), m_banner(notice::makeBanner()), m_label(notice::makeLabel()) {
    m_label->setPositionX(m_banner->getPositionX() + kTextShiftX);
    home.addChild(m_banner, kZOrder, HomeTag::NoticeBar);
    home.addChild(m_label, kZOrder + 1, HomeTag::NoticeText);
    home.schedule("showNotice", kCheckSeconds, [this](float) { showNotice(); });
    home.runAfter(kFetchDelaySeconds, [this] { updateNotice(); });
}

void NoticeBar::updateNotice() {
    // The answer touches nothing of the bar, just the store in `notice`; a null list offers
    // nothing.
    ov::OVNetwork::sharedNetwork()->getNotice(&m_home, [](engine::Array* list) {
        if (!list)
            return;
        engine::log("StageSceneHomeLayer::updateNotice():finish %d", list->count());
        for (const ov::Record& row : ov::Record::rowsOf(list))
            notice::offer(row);
    });
}

void NoticeBar::showNotice() {
    const std::string text = notice::waitingText();
    if (text.empty())
        return;
    m_banner->setOpacity(notice::kBannerOpacity);
    m_banner->setVisible(true);
    // A banner 400 wide leaves the text 400 - 60 = 340.
    app::func::setOneLine(m_label, text, m_banner->getContentSize().width - kEndsWidth);
    m_label->setVisible(true);
    m_home.runAfter(kShownSeconds, [this] { hideNotice(); });
}

void NoticeBar::hideNotice() {
    notice::markShown();
    m_banner->setOpacity(0);
    m_banner->setVisible(false);
    m_label->setVisible(false);
}
