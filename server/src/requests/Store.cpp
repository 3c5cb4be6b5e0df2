#include "protocol/Crypto.h"
#include "requests/Mail.h"
#include "service/Endpoint.h"

#include <ranges>
#include <vector>

namespace server {

namespace {

constexpr int kGemTab = 2;
constexpr int kGiftTab = 3;

struct Shelf {
    int tab;
    int position;
};

/// Where the product of each gem index stands in the configuration.
constexpr std::array<Shelf, 11> kShelves{{{kGemTab, 0},
                                          {kGemTab, 1},
                                          {kGemTab, 2},
                                          {kGemTab, 3},
                                          {kGemTab, 4},
                                          {kGiftTab, 0},
                                          {kGiftTab, 1},
                                          {kGiftTab, 2},
                                          {kGiftTab, 3},
                                          {kGiftTab, 4},
                                          {kGemTab, 5}}};

const Json::Value& product(const Call& call, int gemIndex) {
    return call.realm.config["currency"][kShelves[gemIndex].tab][kShelves[gemIndex].position];
}

/// The database keeps a random text for each sale and the digest of its receipt, never the receipt itself.
std::string receiptOf(const Call& call, const std::string& sale) {
    return hmacSha256(call.realm.storeKey, sale);
}

/// The store is a sandbox: it takes no money, and gives a receipt for any product it has.
Reply purchase(Call& call) {
    for (int gemIndex = 0; gemIndex < int(kShelves.size()); ++gemIndex) {
        if (product(call, gemIndex)["idStringAndroid"].asString() != call.form.text("product_id"))
            continue;
        const std::string sale = randomSecret();
        const std::string receipt = receiptOf(call, sale);
        call.realm.database.run("INSERT INTO receipts (hash, buyer, gem_index, sale) VALUES (?, ?, ?, ?)",
                                sha256(receipt), call.account.id, gemIndex, sale);
        return ok({{"receipt", receipt}, {"gem_index", gemIndex}});
    }
    return Code::NotFound;
}

/// A sale stays unconsumed until the game server has credited its receipt. The device asks at each login, so that a
/// sale whose record it lost, or never heard of, is still credited.
Reply unconsumed(Call& call) {
    // Enough for any honest buyer; the rest follow once these are credited.
    constexpr int kMostSales = 50;
    // Newest first, for a sale made under a lost key stays unconsumed for good and is older than any made under this
    // one: enough of those at the front would hide every later sale.
    auto row = call.realm.database.query("SELECT hash, sale, gem_index FROM receipts WHERE buyer = ? AND NOT credited "
                                         "AND sale IS NOT NULL ORDER BY rowid DESC LIMIT ?",
                                         call.account.id, kMostSales);
    std::vector<Json::Value> newestFirst;
    while (row.next()) {
        const std::string hash = row.text();
        const std::string receipt = receiptOf(call, row.text());
        const std::int64_t gemIndex = row.number();
        // Made under another key, as after the key file was lost: its receipt would pay nothing.
        if (sha256(receipt) == hash)
            newestFirst.push_back(jsonObject({{"receipt", receipt}, {"gem_index", gemIndex}}));
    }
    Json::Value sales(Json::arrayValue);
    for (const Json::Value& sale : std::views::reverse(newestFirst))
        sales.append(sale);
    return ok({{"sales", sales}});
}

Reply buyGem(Call& call) {
    Database& database = call.realm.database;
    const int gemIndex = call.form.integer("gem_index");
    const std::string hash = sha256(call.form.text("receipt_info"));
    if (!database.number("SELECT 1 FROM receipts WHERE (hash, buyer, gem_index) = (?, ?, ?)", hash, call.account.id,
                         gemIndex))
        return Code::NotFound;
    // A device that missed the first answer redelivers the receipt at its next launch.
    if (!database.run("UPDATE receipts SET credited = 1 WHERE hash = ? AND NOT credited", hash))
        return ok();

    const int gems = product(call, gemIndex)["gem"].asInt();
    if (kShelves[gemIndex].tab == kGemTab) {
        call.purse.give(Good::Gem, gems);
        return ok();
    }
    // A gift that no player can take goes back to its buyer.
    const auto receiver = call.realm.accounts.find(parseInteger(call.form.text("account_id")).value_or(0));
    const Json::Value gift = jsonObject({{"gem", gems}});
    if (receiver && receiver->kind == AccountKind::Player)
        mailGoods(call, gift, {.receiver = receiver->id, .sender = call.account.id});
    else
        mailGoods(call, gift, {.receiver = call.account.id, .message = call.text("giftReturned")});
    return ok();
}

} // namespace

Endpoints storeEndpoints() {
    return {
        {"store/purchase", purchase, Access::Platform, Write::Uncounted, {textField("product_id", 1, 100)}},
        {"store/unconsumed", unconsumed, Access::Platform},
        // On code 0 the client would keep a worthless receipt, and stop every launch for it.
        {"buy_gem",
         buyGem,
         Access::Signed,
         Write::Revised,
         {integerField("gem_index", 0, kShelves.size() - 1), textField("receipt_info", 1, 4096),
          textField("account_id", 0, 64)},
         Code::NotFound},
    };
}

} // namespace server
