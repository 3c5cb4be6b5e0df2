/*
 * Lists, hands out and sends mail, which is how many other requests deliver their goods. A mail's
 * type and amount are what the client is told, but its contents are what the purse receives, so
 * senders have to keep the two in step. Taking a mail gives its contents and then removes it. Eggs
 * need care: taken singly they become a vehicle, taken with the rest they become their price.
 */
#include "requests/Mail.h"

#include "service/Endpoint.h"

#include <fmt/format.h>

#include <array>

namespace server {

namespace {

/// Older mail comes into view as the newer is taken.
constexpr int kMostRows = 100;

/// By their index in the egg shop.
constexpr std::array kEggNames{"normalEgg", "goldEgg"};

/// A reply can describe only one new vehicle, so a mail holds one egg at most.
std::optional<int> eggIn(const Mail& mail) {
    // The index found here also selects the egg to roll and its price, so the order of the names
    // must match the shop's list.
    for (int index = 0; index < int(kEggNames.size()); ++index)
        if (mail.contents.isMember(kEggNames[index]))
            return index;
    return std::nullopt;
}

Reply getGifts(Call& call) {
    return ok({{"gifts", giftRows(call)}});
}

Reply receiveGift(Call& call) {
    const auto mail = call.realm.mailbox.find(call.account.id, call.form.integer("gift_id"));
    if (!mail)
        return Code::NotFound;
    Reply reply = ok({{"gift_type", mail->type}, {"gift_amount", mail->amount}});
    if (const auto egg = eggIn(*mail)) {
        // Tested before anything is given or removed, so the mail waits until there is room.
        if (call.garage.isFull())
            return Code::NotEnough;
        reply.add(call.garage.add(call.garage.rollEgg(*egg)));
    }
    call.purse.giveAll(mail->contents);
    call.realm.mailbox.remove(mail->id);
    return reply;
}

/// What a mail gives when it is taken with all the others. That reply has no place for a vehicle, and the device
/// drops every mail but the events from its list, so an egg comes as its price in the egg shop, which buys that egg.
Json::Value goodsTakenTogether(const Call& call, const Mail& mail) {
    // Works on a copy, since the caller still needs the mail itself.
    Json::Value goods = mail.contents;
    if (const auto egg = eggIn(mail)) {
        for (const char* name : kEggNames)
            goods.removeMember(name);
        const Json::Value& price = call.economy["egg"][*egg]["price"];
        // The price is added to what the mail holds already: {"gold": 100, "normalEgg": 1} with a
        // price of 300 gold becomes {"gold": 400}. A good the mail lacks starts from zero.
        for (auto part = price.begin(); part != price.end(); ++part)
            goods[part.name()] = goods[part.name()].asInt64() + part->asInt64();
    }
    return goods;
}

/// Events stay to be read.
Reply receiveAllGifts(Call& call) {
    std::map<std::string, std::int64_t> received;
    for (const Mail& mail : call.realm.mailbox.list(call.account.id)) {
        if (mail.type == kEventMail)
            continue;
        const Json::Value goods = goodsTakenTogether(call, mail);
        // The tally uses the converted goods, so the reply's amounts include the price paid out
        // for eggs.
        for (auto entry = goods.begin(); entry != goods.end(); ++entry)
            received[entry.name()] += entry->asInt64();
        call.purse.giveAll(goods);
        call.realm.mailbox.remove(mail.id);
    }

    Reply reply = ok();
    // The reply has an amount for each type up to EggPoint. Looking up a good that was not
    // received creates a zero, so none is left out.
    for (int type = 0; type <= int(Good::EggPoint); ++type) {
        const GoodNames& names = namesOf(Good(type));
        reply.fields[fmt::format("{}_amount", names.mail)] = received[names.config];
    }
    return reply;
}

Reply redeemGiftCode(Call& call) {
    std::string code = call.form.text("code");
    // "ab 12c" is looked up as "AB12C", so the configured codes must be in capitals and without
    // spaces.
    std::erase(code, ' ');
    // toupper is undefined for negative values, which a plain char can hold; hence the cast.
    for (char& letter : code)
        letter = char(std::toupper(static_cast<unsigned char>(letter)));

    const Json::Value& gift = call.realm.content["giftCodes"][code];
    if (gift.isNull())
        return Code::Unavailable;
    // Reached only with a known code, so mistyped ones leave no deed behind.
    if (!call.deeds().recordOnce(Deed::GiftCodeUsed, code, call.now))
        return Code::AlreadyDone;
    mailGoods(call, gift, {.receiver = call.account.id, .message = call.text("giftCode")});
    return ok();
}

} // namespace

void mailGoods(Call& call, const Json::Value& goods, Mail envelope) {
    // Replaces any time the caller put in the envelope.
    envelope.sentAt = call.now;
    for (auto entry = goods.begin(); entry != goods.end(); ++entry) {
        // A name that is not a good is passed over without an error.
        if (const auto good = goodNamed(entry.name())) {
            envelope.type = int(*good);
            envelope.amount = entry->asInt();
            // The envelope is reused, so type, amount and contents are all set anew for each good.
            // The contents use the configuration's name, by which the tally of received goods
            // looks them up.
            envelope.contents = jsonObject({{namesOf(*good).config, *entry}});
            call.realm.mailbox.send(envelope);
        }
    }
}

// No amount is set, since one number could not describe several things.
void mailParcel(Call& call, int type, const Json::Value& contents, const std::string& message) {
    call.realm.mailbox.send(
        {.receiver = call.account.id, .type = type, .contents = contents, .message = message, .sentAt = call.now});
}

Json::Value giftRows(Call& call) {
    Json::Value rows(Json::arrayValue);
    // The limit applies to this listing; receiving a mail by its id does not depend on it.
    for (const Mail& mail : call.realm.mailbox.list(call.account.id, kMostRows)) {
        rows.append(
            jsonObject({{"gift_id", mail.id},
                        {"type", mail.type},
                        {"amount", mail.amount},
                        {"message", mail.message},
                        {"sender", jsonObject({{"id", mail.sender}, {"account_id", std::to_string(mail.sender)}})},
                        {"sender_id", mail.sender},
                        {"receiver_id", mail.receiver},
                        {"created_at", std::to_string(mail.sentAt)},
                        {"elapsed_seconds", call.now - mail.sentAt}}));
    }
    return rows;
}

Endpoints mailEndpoints() {
    return {
        {"get_gifts", getGifts, Access::Signed},
        {"receive_gift", receiveGift, Access::Signed, Write::Revised, {integerField("gift_id", -1)}},
        {"receive_all_gifts", receiveAllGifts, Access::Signed, Write::Revised},
        {"giftpackage", redeemGiftCode, Access::Session, Write::Serial, {textField("code", 1, 80)}},
    };
}

} // namespace server
