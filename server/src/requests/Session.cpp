/*
 * Covers a device's way from launch to a loaded game. It can count the launch and check its
 * version; request_token then stores a fresh salt with the login, and authenticate checks a proof
 * built on that salt, turns it into the session's salt and sets up a newcomer. get_all finally
 * gathers greeting, weekly results, ranking, gifts and saved values in one reply, in an order
 * where whatever changes the save runs before it is read.
 */
#include "protocol/Crypto.h"
#include "requests/Daily.h"
#include "requests/Mail.h"
#include "requests/Rankings.h"
#include "service/Endpoint.h"

#include <sstream>

namespace server {

namespace {

// Numbers compare part by part, so 1.10 is newer than 1.9, which a text comparison would get
// wrong. A part that is no number counts as 0, and a shorter version ranks below its own
// extension: 1.2 is older than 1.2.0.
std::vector<std::int64_t> versionNumbers(const std::string& version) {
    std::vector<std::int64_t> numbers;
    std::istringstream text(version);
    for (std::string number; std::getline(text, number, '.');)
        numbers.push_back(parseInteger(number).value_or(0));
    return numbers;
}

Reply countLaunch(Call& call) {
    // Keeps one row per day: the first launch inserts 1, later ones add to it. The conflict clause
    // needs the day to be unique in the table.
    call.realm.database.run("INSERT INTO launches VALUES (?, 1) ON CONFLICT DO UPDATE SET count = count + 1",
                            call.today());
    return ok();
}

Reply checkVersion(Call& call) {
    const Switches& switches = call.realm.switches;
    const bool isRecent = versionNumbers(call.form.text("binary_version")) >= versionNumbers(switches.minimumVersion);
    Reply reply = ok({{"is_valid_binary", int(isRecent)},
                      {"is_in_maintenance", int(switches.maintenance)},
                      {"url", call.realm.content["downloadUrl"]}});
    if (switches.maintenance && switches.maintenancePicture)
        reply.fields["maintenance_url"] = call.pictureUrl(call.realm.content["maintenance"]["picture"].asString());
    if (switches.maintenance && !switches.maintenanceMessage.empty())
        reply.fields["message"] = switches.maintenanceMessage;
    return reply;
}

Reply requestToken(Call& call) {
    // Each request replaces the salt offered before, so only the latest token can be answered. The
    // token itself is not stored with the login; authenticate derives it again from the access
    // token and this salt.
    call.login.offeredSalt = randomSecret();
    call.realm.logins.store(call.login);
    return ok({{"token", call.realm.signatures.sessionToken(call.request.accessToken, call.login.offeredSalt)}});
}

void startNewPlayer(Call& call) {
    call.account.kind = AccountKind::Player;
    call.purse.giveAll(call.economy["start"]);
    call.save.setNumber("i.revision", 0);
    // Without this, the new player's first get_all would go on to settle a week they did not play.
    confirmLastWeek(call);
    welcome(call);
    // Written last, so a configured value wins over the same key set above.
    for (const auto& [key, value] : call.realm.switches.startingValues)
        call.save.setText(key, value);
}

/// The name and picture that the client sends along are ignored: the platform knows them better.
Reply authenticate(Call& call) {
    const Form& form = call.form;
    const Signatures& signatures = call.realm.signatures;
    const std::string token = signatures.sessionToken(call.request.accessToken, call.login.offeredSalt);
    // An empty salt means that no token is waiting for an answer, either because none was
    // requested or because it has been used.
    if (call.login.offeredSalt.empty() || form.text("account_id") != std::to_string(call.account.id) ||
        !secretsMatch(form.text("y"), signatures.loginProof(token, form.text("uuid"), form.text("x"))))
        return Code::LoginRequired;

    // Moves the salt in one step: it becomes the session's, and the offered one is cleared, so the
    // same proof does not work a second time.
    call.login.sessionSalt = std::exchange(call.login.offeredSalt, {});
    call.realm.logins.store(call.login);
    call.account.seenAt = call.now;
    // startNewPlayer changes the kind, so the starting goods are given at the first login alone.
    if (call.account.kind == AccountKind::Newcomer)
        startNewPlayer(call);
    return ok();
}

Reply getAll(Call& call) {
    Reply reply = ok({{"download_url", call.realm.content["downloadUrl"]},
                      {"resurrection_confirm_message", call.text("recallConfirm")},
                      {"resurrection_account_message", call.text("recallMessage")}});
    // These two may add to the mail and the save, so they come before those are read.
    reply.add(greet(call)).add(settleLastWeek(call));
    reply.add(weeklyRanking(call)).fields["gifts"] = giftRows(call);

    // Comes before the values are copied out, so that what it changes in the save is in this
    // reply.
    call.purse.refillHammers();
    for (const auto& [key, value] : call.save.clientValues())
        reply.fields["user_data"][key] = value;
    // One entry per character, in configuration order: four skins give 3. The size is cast before
    // the subtraction, so a character without skins gives -1 instead of wrapping around.
    for (const Json::Value& character : call.realm.config["character"])
        reply.fields["latest_max_skin_index"].append(int(character["skin"].size()) - 1);
    return reply;
}

} // namespace

Endpoints sessionEndpoints() {
    return {
        {"open", countLaunch, Access::Anyone},
        {"check_version", checkVersion, Access::Anyone, Write::Uncounted, {textField("binary_version", 1, 32)}},
        {"request_token", requestToken, Access::Platform},
        {"authenticate",
         authenticate,
         Access::Platform,
         Write::Uncounted,
         {textField("account_id", 1, 64), textField("uuid", 0, 128), textField("x", 64, 64), textField("y", 64, 64)}},
        {"get_all", getAll, Access::Signed, Write::Uncounted, {accountIdsField()}},
    };
}

} // namespace server
