/*
 * Lays out the account page's buttons and two blocks of statistics, and carries out the touches
 * that OptionLayer passes on. The constructor turns configured window positions into positions
 * within the scrolled content, and addStatistics() draws one block from a configured list of
 * items. onButton() answers Hold when it has opened something and Resume when the tag means
 * nothing to it. Logging out and leaving put up a spinner, wait for a reply and go on to the title
 * if it is good.
 */
#include "Layer/Options/OptionAccountPage.h"

#include "Base/Account/OVAccount.h"
#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "Base/Util/Device.h"
#include "DataManager/RankingManager.h"
#include "DataManager/StatisticsManager.h"
#include "DataManager/UserData.h"
#include "Layer/Common/Review.h"
#include "Layer/Options/GiftPackageLayer.h"
#include "Scene/Start/StartScene.h"

#include <cstdint>

namespace {

using Tag = OptionTag;

constexpr TextStyle kCaptionStyle{Font::Default, 11, {32, 68, 107}};
constexpr TextStyle kValueStyle{Font::Default, 11, {63, 112, 163}};

/// A list of one row, as high as the page.
ListShape shapeOf(const ov::OVLayer& screen) {
    return {.viewport = screen.getRectForKey("account.rect"),
            .rowCount = 1,
            .rowHeight = screen.getFloatForKey("account.height")};
}

/// Each part is cut toward zero, so a statistic that was never counted (-1) reads "-1 s", as the plain figures beside
/// it read -1.
std::string timeText(std::int64_t seconds) {
    constexpr std::int64_t kDay = 86400;
    constexpr std::int64_t kHour = 3600;
    constexpr std::int64_t kMinute = 60;
    return ov::text("lang.ProfileLayer.init.timeFormatter", int(seconds / kDay), int(seconds % kDay / kHour),
                    int(seconds % kHour / kMinute), int(seconds % kMinute));
}

std::string optionText(std::string_view name) {
    return ov::text(ov::KeyPath("lang.OptionLayer.onMenuItemTouch.%s", name));
}

void goToTitle() {
    SceneScreen::fadeTo(StartScene::scene(true));
}

} // namespace

OptionAccountPage::OptionAccountPage(const Layout& screenLayout)
    : ScrollList(screenLayout, shapeOf(screenLayout.screen())) {
    const Layout layout = screenLayout.in(this);
    // Configured positions count from the bottom of the window, but the content may be higher than
    // that. Content 600 high in a window of 320 gives a base of 280, so an element configured at
    // 300 goes to 580, as far below the top as before.
    const engine::Point base(0, getContentSize().height - engine::winSize().height);
    const auto placeOf = [&](std::string_view element) { return base + layout.positionOf(element); };

    layout.addButton("account.cscenter", Tag::CustomerPage, {.at = placeOf("account.cscenter")});
    layout.addButton("account.logout", Tag::Logout, {.at = placeOf("account.logout")});
    layout.addButton(
        "account.leave", Tag::GiftCode,
        {.at = placeOf("account.leave"), .image = "giftpackage-btn.png", .pressedImage = "giftpackage-btn1.png"});
    addStatistics(layout, "account.best", placeOf("account.best"), false);
    addStatistics(layout, "account.total", placeOf("account.total"), true);
}

// Draws one block: a title and upper frame at `top`, a line for each configured item, and a lower
// frame. `block` is the prefix of the configuration keys, so "account.best" with "title" reads
// "account.best.title". `isTotal` selects the group of values and also decides whether a time is
// spelled out.
void OptionAccountPage::addStatistics(const Layout& layout, std::string_view block, engine::Point top, bool isTotal) {
    const ov::OVLayer& screen = layout.screen();
    const auto element = [block](std::string_view name) { return ov::KeyPath("%s.%s", block, name); };
    const float lineHeight = screen.getFloatForKey("%s.statistics.lineHeight", block);
    const auto line = [&](std::size_t index) { return layout.at(top - engine::Point(0, lineHeight * float(index))); };
    const std::vector<ov::Record> items = ov::Record::rowsOf(screen.getArrayForKey("%s.statistics.items", block));

    line(0).addSprite(element("title"), {.z = 1});
    line(0).addSprite(element("upperFrame"));
    line(items.size()).addSprite(element("lowerFrame"));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ov::Record& item = items[i];
        // Wide, because a keen player's total score outgrows an int.
        const auto value = static_cast<std::int64_t>(StatisticsManager::sharedStatisticsManager()->getGroupValue(
            isTotal, StatisticsType{item.integer("typeIndex")}, item.integer("subtypeIndex")));
        // Items flagged as times are formatted in the total block only; elsewhere the plain number
        // is shown.
        const std::string valueText = isTotal && item.flag("isTime") ? timeText(value) : std::to_string(value);
        line(i).addSprite(element("statistics.line"));
        // The caption is anchored at its left edge and the value at its right edge, so texts of
        // different lengths still line up in two columns.
        line(i).addLabel(element("statistics.key"), item.text("caption"), kCaptionStyle)->setAnchorPoint({0, 0.5f});
        line(i).addLabel(element("statistics.value"), valueText, kValueStyle)->setAnchorPoint({1, 0.5f});
    }
}

Screen::Input OptionAccountPage::onButton(Tag tag) {
    switch (tag) {
    case Tag::CustomerPage:
        askYesNo(optionText("cs"), [] { ov::openURL(ov::config().stdStringForKey("url.customerService")); });
        break;
    case Tag::GiftCode: GiftPackageLayer::create()->show(); break;
    case Tag::Logout: askYesNo(optionText("logout"), [this] { logOut(); }); break;
    case Tag::Leave: askYesNo(optionText("leave"), [this] { leave(); }); break;
    case Tag::Review:
        askForReview(
            "message.reviewAgain", this, [] {}, ReviewLogin::Demanded);
        break;
    // Resume makes OptionLayer turn input on again after a tag that this page has no action for.
    default: return Screen::Input::Resume;
    }
    return Screen::Input::Hold;
}

// The callback captures nothing of the page. A failed logout leaves the local data as it is. After
// a successful one the user data, both caches and the ranking are cleared before the title is
// opened, so that the next player doesn't start with them.
void OptionAccountPage::logOut() {
    showSpinner();
    ov::OVAccount::sharedAccount()->logout(this, [](bool isLoggedOut) {
        hideSpinner();
        if (!isLoggedOut) {
            showAlert(optionText("logoutFail"));
            return;
        }
        UserData::sharedUserData()->reset(false);
        ov::OVNetwork::sharedNetwork()->removeCachedData();
        ov::OVAccount::sharedAccount()->removeCachedData();
        RankingManager::sharedRankingManager()->reset();
        goToTitle();
    });
}

void OptionAccountPage::leave() {
    showSpinner();
    // The title opens only if acceptReply() approves the code; otherwise the player stays where
    // they are.
    ov::OVNetwork::sharedNetwork()->unregister(this, [](ov::ResultCode code) {
        if (acceptReply(code))
            goToTitle();
    });
}
