/*
 * Builds the sign-in calendar for one day and sends the sign-in to the server. The day is brought
 * into range first, because the picture, the reward text and the ticks are all derived from it. A
 * tap on the button leads to one request, and its reply comes back through onReply, which ends in
 * an alert whose closing also closes the dialog.
 */
#include "Layer/Launch/SigningLayer.h"

#include "Base/Config/OVConfig.h"
#include "Base/Device/OVSpinner.h"
#include "Base/Network/OVNetwork.h"
#include "Layer/Common/AlertLayer.h"
#include "engine/scene/Director.h"

using engine::Point;

// Indexed by day - 1, with one reward per line. These words are for display only: the server's
// reply carries nothing but a result code, so a change here does not change what is sent. An entry
// left out at the end would be a null pointer, since std::array fills up silently.
const std::array<const char*, SigningLayer::kDayCount> SigningLayer::txt{
    "金币 * 500\n锤子 * 3\n凤凰护盾 * 3",
    "锤子 * 3\n三段跳 * 1\nC++能量 * 1",
    "锤子 * 3\n女神祝福 * 2\n金币 * 200",
    "锤子 * 3\n紧急逃生椅 * 3\n凤凰护盾 * 1",
    "锤子 * 3\n金币 * 300\n女神祝福 * 2",
    "锤子 * 3\n凤凰护盾 * 1\nC++能量 * 3",
    "金币 * 1000\n女神祝福 * 5\n凤凰护盾 * 5\n普通龙蛋 * 1",
    "锤子 * 3\n三段跳 * 2\n紧急逃生椅 * 1",
    "锤子 * 3\n凤凰护盾 * 1\n金币 * 400",
    "锤子 * 3\n女神祝福 * 4\n紧急逃生椅 * 1",
    "锤子 * 3\n三段跳 * 1\n凤凰护盾 * 2",
    "锤子 * 3\n金币 * 500\n女神祝福 * 1",
    "锤子 * 3\n三段跳 * 1\n紧急逃生椅 * 3",
    "锤子 * 3\n三段跳 * 2\n凤凰护盾 * 5",
    "金币 * 2000\n三段跳 * 5\n凤凰护盾 * 5\n普通龙蛋 * 1",
    "锤子 * 3\n女神祝福 * 3\n三段跳 * 1",
    "锤子 * 3\n紧急逃生椅 * 2\n凤凰护盾 * 4",
    "锤子 * 3\nC++能量 * 1\n金币 * 600",
    "锤子 * 3\n三段跳 * 3\n紧急逃生椅 * 1",
    "黄金龙蛋 * 1\n金币 * 3000\n三段跳 * 5\n紧急逃生椅 * 5",
};

namespace {

/// The number of each day's picture. Days with the same kinds of reward share one.
constexpr std::array<int, SigningLayer::kDayCount> kPictureOfDay{1,  2, 3,  4,  3,  6,  7, 8,  1,  10,
                                                                 11, 3, 13, 11, 15, 16, 4, 18, 13, 20};

// From the middle of the window.
constexpr Point kButtonOffset{130, -130};
constexpr Point kRewardOffset{130, 45};
constexpr Point kTextOffset{130, -65};
constexpr Point kFirstDayOffset{-150, 142};

constexpr int kDaysPerRow = 4;
constexpr float kDayDistance = 60;
/// Just above the dialog's shadow.
constexpr int kCalendarZOrder = -1;
constexpr int kMarkZOrder = 10;
constexpr TextStyle kRewardStyle{Font::Bold, 14, {52, 80, 111}};

Point fromCenter(Point offset) {
    return engine::winSize().center() + offset;
}

// Days run from left to right and then downwards, and y grows upwards, hence the negated row. Day
// 6 gives row 5 / 4 = 1 and column 5 % 4 = 1, so it lies at (-150 + 60, 142 - 60) = (-90, 82) from
// the center.
Point placeOfDay(int day) {
    const int row = (day - 1) / kDaysPerRow;
    const int column = (day - 1) % kDaysPerRow;
    return fromCenter(kFirstDayOffset) + Point(static_cast<float>(column), static_cast<float>(-row)) * kDayDistance;
}

} // namespace

bool SigningLayer::init(int day) {
    if (!initWithName("signing"))
        return false;
    // Must come before the lines below: m_day - 1 indexes both tables without a further check.
    m_day = day >= 1 && day <= kDayCount ? day : 1;

    addSprite("calendar", {.z = kCalendarZOrder, .at = fromCenter({}), .image = "signing-background.png"});
    addButton("signIn", kSignInTag,
              {.at = fromCenter(kButtonOffset), .image = "signing-pressed.png", .pressedImage = "signing-btn.png"});
    addSprite("reward", {.z = kMarkZOrder,
                         .at = fromCenter(kRewardOffset),
                         .image = fmt::format("signing-{}.png", kPictureOfDay[m_day - 1])});
    addLabel("text", rewardText(), kRewardStyle, {.z = getMenuZOrder() + 1, .at = fromCenter(kTextOffset)});
    // Today is left without a tick: day 1 shows none, and day 20 shows nineteen.
    for (int signedDay = 1; signedDay < m_day; ++signedDay)
        addSprite("tick", {.z = kMarkZOrder, .at = placeOfDay(signedDay), .image = "signing-checked.png"});
    return true;
}

void SigningLayer::onMenuItemTouch(engine::MenuItem* item) {
    // While the spinner shows, a request may still be under way, so the tap is dropped and no
    // second one is sent.
    if (ov::OVSpinner::sharedSpinner()->isVisible())
        return;
    item->setEnabled(false);
    showSpinner();
    ov::OVNetwork::sharedNetwork()->sendSigning(this, [this](ov::ResultCode code) { onReply(code); });
}

void SigningLayer::onReply(ov::ResultCode code) {
    hideSpinner();
    // A refusal means that today's reward has been sent already.
    if (code == ov::ResultCode::Ok || code == ov::ResultCode::Refused) {
        // The reward is worded from the local table, as the reply does not name it. The dialog
        // hides only once the alert has been closed.
        AlertLayer::create(AlertType::Ok, fmt::format("签到成功,请从邮件收取：\n {}", rewardText()), "signingDone")
            ->show([this] { hide(); });
        return;
    }
    showAlert(ov::text(code == ov::ResultCode::LoginRequired ? "message.loginRequired" : "message.disconnect"), [this] {
        hide();
        returnToStart();
    });
}
