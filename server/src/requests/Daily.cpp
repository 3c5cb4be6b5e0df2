/*
 * Handles what depends on the calendar day: the sign-in cycle, the daily gift, event pages and the
 * notice. The save holds the day of the last gift, the day of the last sign-in and the number of
 * sign-ins, and handlers compare those days with today's number. A new player's welcome fills in
 * the gift day, so greet gives nothing more that day. Sign-in rewards go by mail, the daily gift
 * straight to the purse.
 */
#include "requests/Daily.h"

#include "requests/Mail.h"
#include "service/Endpoint.h"

#include <fmt/chrono.h>

namespace server {

namespace {

constexpr const char* kGiftDayKey = "dailyGift.day";
constexpr const char* kSignedDayKey = "signIn.day";
constexpr const char* kSignedCountKey = "signIn.count";

/// Today's entry of a list that goes round.
const Json::Value& ofTheDay(const Call& call, const Json::Value& list) {
    // On day 10 a list of three gives entry 1. The lower bound of 1 avoids a division by zero, and
    // an empty list then yields null.
    return list[Json::ArrayIndex(call.today() % std::max(list.size(), 1U))];
}

bool hasSignedToday(const Call& call) {
    // A signed day later than today counts too, so a clock set back brings no second sign-in.
    return call.save.number(kSignedDayKey, -1) >= call.today();
}

/// Today's place in the cycle, from 1. A day missed does not break the cycle.
int signInDay(const Call& call) {
    // Today's own sign-in is taken off, so the answer stays the same before and after it. In a
    // cycle of 7, a count of 7 gives day 1; after signing, the count is 8, less 1, and still day
    // 1. The list must not be empty, as its size is the divisor.
    const int earlierDays = call.save.integer(kSignedCountKey) - (hasSignedToday(call) ? 1 : 0);
    return earlierDays % int(call.economy["signIn"].size()) + 1;
}

Reply getSigning(Call& call) {
    return ok({{"num", signInDay(call)}, {"signed", int(hasSignedToday(call))}});
}

Reply sendSigning(Call& call) {
    if (hasSignedToday(call))
        return Code::AlreadyDone;
    const int day = signInDay(call);
    // The mail's type carries the day, counted from 1, while the list counts from 0.
    mailParcel(call, kSignInMail + day, call.economy["signIn"][day - 1], call.text("signIn"));
    call.save.setNumber(kSignedDayKey, call.today());
    call.save.setNumber(kSignedCountKey, call.save.number(kSignedCountKey) + 1);
    return ok();
}

/// Events are numbered from 1.
Reply getEventInfo(Call& call) {
    // The field rule keeps event_id at 1 or more, so the index is not negative; a number past the
    // end reads as null.
    const Json::Value& event = call.realm.content["events"][call.form.integer("event_id") - 1];
    if (event.isNull())
        return Code::NotFound;
    return ok({{"image_url", call.pictureUrl(event["picture"].asString())}, {"link_url", event["link"].asString()}});
}

Reply notice(Call& call) {
    Json::Value list(Json::arrayValue);
    // A device shows a notice only on the day it names, by its own calendar, which is most likely this machine's.
    list.append(jsonObject({{"id", call.today()},
                            {"start_date", fmt::format("{:%Y-%m-%d}", fmt::localtime(call.now))},
                            {"content", ofTheDay(call, call.realm.content["notices"])}}));
    return ok({{"list", list}});
}

} // namespace

void welcome(Call& call) {
    // Set even with greetings off, so that switching them on later that day brings no daily gift
    // on top.
    call.save.setNumber(kGiftDayKey, call.today());
    if (!call.realm.switches.greetings)
        return;
    const Json::Value& events = call.realm.content["events"];
    for (int index = 0; index < int(events.size()); ++index) {
        if (events[index].isMember("mail")) {
            // The amount carries the event's number, the one get_event_info expects. Events
            // without a mail text still use up their number.
            call.realm.mailbox.send({.receiver = call.account.id,
                                     .type = kEventMail,
                                     .amount = index + 1,
                                     .message = events[index]["mail"].asString(),
                                     .sentAt = call.now});
        }
    }
    mailParcel(call, kWelcomeMail, call.economy["welcomeGift"], call.text("welcome"));
}

Json::Value greet(Call& call) {
    Json::Value keys;
    if (!call.realm.switches.greetings)
        return keys;

    // The client offers the sign-in only after an event page.
    if (!hasSignedToday(call)) {
        const Json::Value& events = call.realm.content["events"];
        // The page follows the count of sign-ins, not the date, so it stays the same until the
        // player signs in.
        const Json::Value& event = events[call.save.integer(kSignedCountKey) % std::max(events.size(), 1U)];
        keys["event_url"] = call.pictureUrl(event["picture"].asString());
        keys["link_url"] = event["link"].asString();
    }
    const Json::Value& gift = ofTheDay(call, call.economy["dailyGift"]);
    // Only the first member counts: {"gold": 500} gives 500 gold. An empty gift or an unknown name
    // gives nothing and leaves the day unmarked.
    const auto good = gift.empty() ? std::nullopt : goodNamed(gift.begin().name());
    if (good && call.save.number(kGiftDayKey) < call.today()) {
        call.save.setNumber(kGiftDayKey, call.today());
        call.purse.give(*good, gift.begin()->asInt());
        keys["daily_gift_type"] = int(*good);
        keys["daily_gift_amount"] = *gift.begin();
    }
    return keys;
}

Endpoints dailyEndpoints() {
    return {
        {"get_signing", getSigning, Access::Session},
        {"send_signing", sendSigning, Access::Session, Write::Serial},
        {"get_event_info", getEventInfo, Access::Signed, Write::Uncounted, {integerField("event_id", 1)}},
        {"notice", notice, Access::Session},
    };
}

} // namespace server
