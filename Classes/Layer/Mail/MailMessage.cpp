/*
 * Puts a gift row into words: who sent it, what it is, how old it is, and what the player reads
 * after taking it. The wording depends on where a type stands in the order of GiftType, with plain
 * gifts in one range and the welcome and sign-in gifts counted from FirstEntry, so reordering that
 * enum changes the texts.
 */
#include "Layer/Mail/MailMessage.h"

#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "Layer/Common/OutsideText.h"

namespace {

constexpr int kOperatorId = 1;
constexpr int kSignInDays = 20;

struct AgeUnit {
    int olderThanSeconds;
    int seconds;
    std::string_view key;
};

// Largest unit first, since ageText takes the first match. The limits are exclusive: 7200 seconds
// give 2 hours, but exactly 3600 give 60 minutes. 301 seconds give 5 minutes, and 300 still count
// as now.
constexpr AgeUnit kAgeUnits[] = {
    {86400, 86400, "lang.MailLayer.updateMessages.day"},
    {3600, 3600, "lang.MailLayer.updateMessages.hour"},
    {300, 60, "lang.MailLayer.updateMessages.minute"},
};

// Hammer is included, Event is not.
bool isPlainGift(GiftType type) {
    return type >= GiftType::Hammer && type < GiftType::Event;
}

std::string giftName(GiftType type) {
    if (type > GiftType::FirstEntry)
        return "签到奖励";
    if (type == GiftType::FirstEntry)
        return "首次进入奖励";
    // A type outside the plain range falls back to the name of Event, so the key always has an
    // index from the known range.
    return ov::text(ov::KeyPath("lang.giftType[%d]", isPlainGift(type) ? type : GiftType::Event));
}

/// 0 for the welcome gift, and 1 to 20 for those of the sign-in.
int signInDayOf(GiftType type) {
    return static_cast<int>(type) - static_cast<int>(GiftType::FirstEntry);
}

} // namespace

bool MailMessage::isFromOperator() const {
    return m_row.child("sender").integer("id") == kOperatorId;
}

std::string MailMessage::senderName() const {
    if (const ov::Record sender = ov::OVNetwork::sharedNetwork()->getUserByAccountId(getSenderAccountId()))
        return shortName(sender.text("name"));
    return isFromOperator() ? ov::text("lang.MailLayer.updateMessages.operator") : "??";
}

// The server's own message wins; the default sentence is built only when it is empty.
std::string MailMessage::text() const {
    const std::string message = m_row.text("message");
    return !message.empty()
               ? message
               : ov::text("lang.MailLayer.updateMessages.default", senderName(), giftName(getType()), getAmount());
}

std::string MailMessage::ageText() const {
    const int age = m_row.integer("elapsed_seconds");
    for (const AgeUnit& unit : kAgeUnits)
        if (age > unit.olderThanSeconds)
            return ov::text(unit.key, age / unit.seconds);
    return ov::text("lang.MailLayer.updateMessages.now");
}

GiftType MailMessage::pictureType() const {
    return isPlainGift(getType()) ? getType() : GiftType::Event;
}

std::string MailMessage::receiptText(GiftType type, int amount) {
    // Negative for types before FirstEntry. Those, and days above 20, get the general text with
    // amount and name.
    const int day = signInDayOf(type);
    if (day == 0)
        return "恭喜您成功领取首次进入游戏奖励。";
    if (day > 0 && day <= kSignInDays)
        return fmt::format("恭喜您成功领取{}天签到奖励。", day);
    return ov::text("lang.MailLayer.onMenuItemTouch.receiveSuccess", amount, giftName(type));
}

// Must use the same ranges as receiptText, or an alert's picture would not match its text.
std::string_view MailMessage::receiptSection(GiftType type) {
    const int day = signInDayOf(type);
    if (day == 0)
        return "mailTakenWelcome";
    return day > 0 && day <= kSignInDays ? "mailTakenSignIn" : "";
}
