/*
 * Brings the app from its start to a connected login. connect runs authenticate, proveLogin,
 * getAll and receiveState in turn, each going on from the reply before it, and a failure ends the
 * chain with a text that names the step. The connection is declared only at the very end, so the
 * requests here use post, which does not ask for one. The last reply also fills the cache that
 * CachedReads serves from.
 */
#include "Base/Network/Requests/Handshake.h"

#include "Base/Account/OVAccount.h"
#include "Base/App/Version.h"
#include "Base/Config/OVConfig.h"
#include "Base/Network/Protocol.h"
#include "Base/Network/Requests/ReplyValues.h"
#include "Base/Network/Requests/UserRows.h"
#include "DataManager/ChallengeManager.h"
#include "Layer/Common/Alerts.h"
#include "engine/core/Text.h"

namespace ov {
namespace {

// Being a local static, the opener is constructed at first use, so it can be set or tested at any
// point of the start.
Handshake::PageOpener& maintenancePageOpener() {
    static Handshake::PageOpener opener;
    return opener;
}

void showMaintenance(const Record& reply, std::function<void()> closed) {
    // The page comes first, then the server's message, then the built-in text. An address shorter
    // than two characters counts as none, and without an opener the page is passed over. Each way
    // takes `closed`, on which the caller's answer depends.
    if (const std::string url = reply.text("maintenance_url"); url.size() >= 2 && maintenancePageOpener())
        maintenancePageOpener()(url, std::move(closed));
    else if (reply.has("message"))
        showAlert(reply.text("message"), std::move(closed));
    else
        showAlert(text("lang.OVNetwork.checkVersion.maintenance"), std::move(closed));
}

void applySkinNews(const Record& reply) {
    for (const Record& skin : reply.rows("invisible_skin_list"))
        userData().setIsSkinInvisible(skin.integer("character_index"), skin.integer("skin_index"), true);

    // The position in this list is the character's index, so an element that is not a text is
    // skipped but still counted.
    const engine::Array* latestSkins = reply.list("latest_max_skin_index");
    for (int character = 0; latestSkins && character < latestSkins->count(); ++character) {
        const auto* skin = latestSkins->get<engine::Text>(character);
        if (!skin)
            continue;
        userData().setLatestMaxSkinIndex(character, skin->toInt());
        // Skin indices start at 0, so with 4 skins in the config the last known one is 3, and a
        // latest index of 4 means a skin that this build lacks. The alarm is only ever raised
        // here, not taken back.
        if (skin->toInt() >= config().countForKey("character[%d].skin", character))
            userData().setIsNewSkinAlarmNeeded(true);
    }
}

// A key that the reply lacks leaves the stored value as it was, so the server need send only what
// changes.
void applyNews(const Record& reply) {
    if (reply.has("event_url"))
        userData().setEventUrl(reply.text("event_url"));
    if (reply.has("link_url"))
        userData().setLinkUrl(reply.text("link_url"));
    if (reply.has("download_url"))
        userData().setDownloadUrl(reply.text("download_url"));
    if (reply.has("daily_gift_type"))
        userData().setDailyGift(GiftType{reply.integer("daily_gift_type")}, reply.integer("daily_gift_amount"));
    // The first message decides for both, so the two are replaced as a pair.
    if (reply.has("resurrection_confirm_message")) {
        userData().setResurrectionConfirmMessage(reply.text("resurrection_confirm_message"));
        userData().setResurrectionAccountMessage(reply.text("resurrection_account_message"));
    }
    applySkinNews(reply);
}

} // namespace

void Handshake::setMaintenancePageOpener(PageOpener opener) {
    maintenancePageOpener() = std::move(opener);
}

void Handshake::open() {
    const Form form{{"uuid", userData().uuid()}, {"account_id", OVAccount::sharedAccount()->getId()}, {"idfa", ""}};
    pipeline().post({.name = "open", .form = form, .isSigned = false});
}

void Handshake::checkVersion(Requester, std::function<void(VersionStatus, const std::string&)> callback) {
    const Form form{{"os", "android"},
                    {"account_type", "skarde"},
                    {"billing_type", "default"},
                    {"channel", "0"},
                    {"binary_version", app::binaryVersion}};
    pipeline().post({.name = "check_version", .form = form, .isSigned = false}, [callback](const Record& reply) {
        // The null test must come first: a null reply reads like an empty one and would otherwise
        // be taken by a later branch, hiding the lost connection.
        if (!reply)
            callback(VersionStatus::NoConnection, "");
        else if (reply.integer("is_in_maintenance") == 1)
            showMaintenance(reply, [callback] { callback(VersionStatus::Maintenance, ""); });
        else if (reply.integer("is_valid_binary") != 1)
            callback(VersionStatus::Outdated, reply.text("url"));
        else if (reply.has("message"))
            showAlert(reply.text("message"), [callback] { callback(VersionStatus::Ok, ""); });
        else
            callback(VersionStatus::Ok, "");
    });
}

void Handshake::connect(Requester owner, LoginCallback callback) {
    const Delivery deliver(owner, std::move(callback));
    // The connection is withdrawn before the owner hears of the failure, so a failed attempt also
    // ends one that stood before.
    const auto fail = [=, this](std::string_view formatKey, const std::string& step) {
        pipeline().setConnected(false);
        deliver(false, text(formatKey, step));
    };
    authenticate([=, this](bool ok, const std::string& step) {
        if (!ok)
            return fail("lang.OVNetwork.connect.failAuthenticate", step);
        getAll([=, this](engine::Dictionary* player, const std::string& step) {
            if (!player)
                return fail("lang.OVNetwork.connect.failGetAll", step);
            // The player's data is in place before the connection is declared, and the owner is
            // told last. A request sent from the callback thus finds both ready.
            userData().update(player);
            ChallengeManager::sharedChallengeManager()->reload();
            pipeline().setConnected(true);
            deliver(true, "");
        });
    });
}

void Handshake::authenticate(LoginCallback callback) {
    const auto finish = [=, this](bool ok, const std::string& step) {
        // Must precede the callback, because getAll, which connect starts from there, refuses to
        // run unless authenticated.
        pipeline().setAuthenticated(ok);
        callback(ok, step);
    };
    pipeline().post({.name = "request_token", .isSigned = false}, [=, this](const Record& reply) {
        if (!reply)
            finish(false, "null for request_token");
        else if (!protocol::isValidToken(reply.text("token")))
            finish(false, "invalid token");
        else
            proveLogin(reply.text("token"), finish);
    });
}

void Handshake::proveLogin(const std::string& token, LoginCallback finish) {
    // Set before the login is proven, but first needed for signing get_all, which is sent only
    // after the proof was accepted.
    pipeline().setServerToken(token);
    const OVAccount& account = *OVAccount::sharedAccount();
    // The proof in y is computed from the nonce sent as x, so both must use this one value.
    const std::string nonce = protocol::makeNonce();
    const Form form{{"avatar", account.getImageUrl()},
                    {"name", account.getName()},
                    {"uuid", userData().uuid()},
                    {"x", nonce},
                    {"y", protocol::loginProof(token, userData().uuid(), nonce)},
                    {"account_id", account.getId()},
                    {"idfa", ""}};
    // Only the exact text 1 is a success. The other cases differ just in the step that connect
    // puts into its message.
    pipeline().post({.name = "authenticate", .form = form, .isSigned = false}, [finish](const Record& reply) {
        if (!reply)
            finish(false, "null for authenticate");
        else if (!reply.has("code"))
            finish(false, "result null");
        else if (reply.text("code") != "1")
            finish(false, "result wrong value");
        else
            finish(true, "");
    });
}

void Handshake::getAll(StateCallback callback) {
    if (!pipeline().isAuthenticated())
        return callback(nullptr, "not authenticated");
    // The Ref is copied into the reply handler, since receiveState needs the friends again to
    // merge the rows.
    const auto request = [=, this](engine::Ref<engine::Array> friends) {
        if (!friends)
            return callback(nullptr, "null for getAppFriends");
        pipeline().post({"get_all", {{"account_ids", joinAccountIds(friends)}}},
                        [=, this](const Record& reply) { receiveState(reply, friends, callback); });
    };
    OVAccount::sharedAccount()->getAppFriends(client().self, request, false);
}

void Handshake::receiveState(const Record& reply, const engine::Array* friends, const StateCallback& callback) {
    // Tested before anything is stored, so a failed reply leaves the cache and the news untouched.
    const Record player = reply.child("user_data");
    if (!player)
        return callback(nullptr, "null for get_all");

    // Built to look like the reply of a users request, with the keys that getUsers reads, so the
    // ranking screen can be served without a request of its own.
    const Record ranking = Record::create();
    ranking.set("remaining_seconds", reply.integer("remaining_seconds"));
    ranking.setObject("users", mergeUserRows(reply.list("users"), friends));
    if (const engine::Array* lastWeek = reply.list("prev_week_users"))
        ranking.setObject("prev_week_users", mergeUserRows(lastWeek, friends));
    cache().store(cached::kUsers, ranking.dictionary());

    // Does the same for getGifts, which reads its list from under this key.
    const Record mail = Record::create();
    mail.setObject("gifts", reply.list("gifts"));
    cache().store(cached::kGifts, mail.dictionary());

    // Rewritten in the player's record before the callback, because connect passes that record to
    // userData().update.
    if (const auto key = Purse::kHammerPeriodStartKey; player.has(key))
        player.set(key, reply_values::toDeviceTime(player.integer64(key), reply));
    applyNews(reply);
    callback(player.dictionary(), "");
}

} // namespace ov
