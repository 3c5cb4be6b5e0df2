/*
 * Sends each purchase with what was picked and, once it has succeeded, copies the totals from the
 * reply into the player's data. Most purchases hand the pipeline an apply function for this, next
 * to the owner and the callback. buyItems and addGold look at the result themselves, because they
 * need more control over what the caller is told. No price is worked out here: what was spent
 * shows only in the new gold and gem totals.
 */
#include "Base/Network/Requests/ShopRequests.h"

#include "Base/Device/OVSpinner.h"
#include "Base/Network/Requests/ReplyValues.h"

namespace ov {

using namespace reply_values;

namespace {

void applyGems(const Record& reply) {
    applyTotals(reply, {kGems});
}

void applyGoldAndGems(const Record& reply) {
    applyTotals(reply, {kGold, kGems});
}

} // namespace

void ShopRequests::buyGem(int gemIndex, std::string_view receipt, Requester owner, ResultCallback callback) {
    pipeline().write({"buy_gem", {{"gem_index", gemIndex}, {"receipt_info", receipt}}}, applyGems, {owner, callback});
}

// Uses the same request as buyGem, with the receiver's account added. The apply function is left
// empty, so this player's own gem count isn't touched.
void ShopRequests::buyGemForGift(int gemIndex, std::string_view receipt, std::string_view accountId, Requester owner,
                                 ResultCallback callback) {
    const Form form{{"gem_index", gemIndex}, {"receipt_info", receipt}, {"account_id", accountId}};
    pipeline().write({"buy_gem", form}, {}, {owner, callback});
}

// Only the gem total is taken from the reply; acting on the bought life is up to the callback.
void ShopRequests::buyLife(Requester owner, ResultCallback callback) {
    pipeline().write({.name = "buy_life", .isSigned = false}, applyGems, {owner, callback});
}

void ShopRequests::buyGold(int goldIndex, Requester owner, ResultCallback callback) {
    pipeline().write({"buy_gold", {{"gold_index", goldIndex}}}, applyGoldAndGems, {owner, callback});
}

// Hammers need applyHammerSync rather than a plain total, so that the start of their period moves
// along with the count.
void ShopRequests::buyHammer(int hammerIndex, Requester owner, ResultCallback callback) {
    const auto apply = [](const Record& reply) {
        applyHammerSync(reply);
        applyGems(reply);
    };
    pipeline().write({"buy_hammer", {{"hammer_index", hammerIndex}}}, apply, {owner, callback});
}

void ShopRequests::buyItems(const ItemOrder& order, Requester owner, ResultCallback callback,
                            bool hideSpinnerWhenDropped) {
    const Form form{{"character_index", order.characterIndex},
                    {"upgrade_amount", order.upgradeAmount},
                    {"goddess_bless_amount", order.goddessBlessAmount},
                    {"max_combo_item_amount", order.maxComboItemAmount},
                    {"phoenix_protect_amount", order.phoenixProtectAmount},
                    {"emergency_ejection_amount", order.emergencyEjectionAmount},
                    {"emergency_jump_amount", order.emergencyJumpAmount},
                    {"map_select_amount", order.mapSelectAmount}};
    const Delivery deliver(owner, std::move(callback));
    // Handles the result itself instead of passing an apply function, because something must also
    // happen when the owner no longer wants the answer. The totals are stored before that is
    // asked, so a purchase counts even if its screen has gone.
    pipeline().write({"buy_items", form}, [=](ResultCode result, const Record& reply) {
        if (result == ResultCode::Ok) {
            applyTotals(reply, {kGold, kMapSelects});
            // The level is stored for the character named in the order, whatever is selected by
            // the time the reply arrives.
            applyCharacterLevel(reply, order.characterIndex);
            applyAllItems(reply);
        }
        // A live owner gets the result and deals with its own spinner. Otherwise nobody would hide
        // it, so it is hidden here if the caller asked for that, after a failure as well as a
        // success.
        if (deliver.isWanted())
            deliver(result);
        else if (hideSpinnerWhenDropped)
            OVSpinner::sharedSpinner()->setVisible(false);
    });
}

void ShopRequests::buyItem(StoreItem item, Requester owner, ResultCallback callback) {
    const int index = static_cast<int>(item);
    const auto apply = [index](const Record& reply) {
        applyTotals(reply, {kGold});
        // The item's number is also its position in kItems, so the order of that table must match
        // StoreItem: 1 picks "emergency_jump_number". A number outside the table still updates the
        // gold but no item count.
        if (index >= 0 && index < std::ssize(kItems))
            applyTotals(reply, {kItems[index]});
    };
    pipeline().write({"buy_item", {{"item_index", index}}}, apply, {owner, callback});
}

void ShopRequests::buyUpgrade(int characterIndex, Requester owner, ResultCallback callback) {
    const auto apply = [=](const Record& reply) {
        applyTotals(reply, {kGold});
        // The level goes to the character that was asked for, since only "character_level" is read
        // from the reply.
        applyCharacterLevel(reply, characterIndex);
    };
    pipeline().write({"buy_upgrade", {{"character_index", characterIndex}}}, apply, {owner, callback});
}

void ShopRequests::buySkin(int characterIndex, int skinIndex, CurrencyType currency, Requester owner,
                           ResultCallback callback) {
    const Form form{
        {"character_index", characterIndex}, {"skin_index", skinIndex}, {"currency_type", static_cast<int>(currency)}};
    const auto apply = [=](const Record& reply) {
        // The price may be in either currency, so both totals are taken over; one that the reply
        // lacks keeps its value.
        applyGoldAndGems(reply);
        if (reply.has("is_skin_available"))
            userData().setIsSkinAvailable(characterIndex, skinIndex, reply.flag("is_skin_available"));
    };
    pipeline().write({"buy_skin", form}, apply, {owner, callback});
}

void ShopRequests::buyCharacter(int characterIndex, Requester owner, ResultCallback callback) {
    const auto apply = [=](const Record& reply) {
        applyGems(reply);
        // Ownership follows the server's flag rather than the mere success of the request; without
        // the flag it stays as it was.
        if (reply.has("is_character_available"))
            userData().setIsCharacterAvailable(characterIndex, reply.flag("is_character_available"));
    };
    pipeline().write({"buy_character", {{"character_index", characterIndex}}}, apply, {owner, callback});
}

void ShopRequests::addGold(int gold, Requester owner, ResultCallback callback) {
    const Delivery deliver(owner, std::move(callback));
    pipeline().send({.name = "add_gold", .form = {{"gold", gold}}, .isSigned = false}, [=](const Record& reply) {
        // Uses send, which hands over the bare reply, so the code is checked here. Callers see
        // just two outcomes: any code other than Ok reaches them as Failed, and the gold then
        // stays unchanged.
        if (reply.code() != ResultCode::Ok)
            return deliver(ResultCode::Failed);
        applyTotals(reply, {kGold});
        deliver(ResultCode::Ok);
    });
}

} // namespace ov
