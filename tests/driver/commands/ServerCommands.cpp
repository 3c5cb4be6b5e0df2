// What can go wrong on the way to the server, and what can happen there. A REQUEST is its path without the first
// slash, such as buy_gold, or "" for all. Faults last until the game is launched again; data stays.

#include "driver/Command.h"
#include "support/ServerProgram.h"

#include <fmt/format.h>

#include <limits>

namespace driver {
namespace {

/// The player who joined last, who is the only one in most journeys; empty before any login.
std::string newestPlayer(const Call& call) {
    // Takes the server's list to be in order of joining, so that its last entry is the newest
    // player. The list is asked for afresh on each use, since a journey may log in someone else
    // between two commands.
    const std::vector<std::string> players = call.server().players();
    return players.empty() ? std::string() : players.back();
}

// For commands that make no sense without a player. It reports the empty name through require, so
// that the journey reads why the step failed and not some odd result further on.
std::string requireNewestPlayer(const Call& call) {
    const std::string player = newestPlayer(call);
    require(!player.empty(), "nobody has logged in yet");
    return player;
}

const Command offline("offline on|off", "no request gets through", [](Call& call) {
    // The empty name matches every request. On asks for the largest int as the number of losses,
    // more than a journey can use up, and off asks for 0.
    call.server().dropRequests("", call.onOff(0) ? std::numeric_limits<int>::max() : 0);
});

// The waiting is arranged in the game and not in the server, unlike the faults below, so it takes
// no request name and no count.
const Command hold("hold on|off", "requests wait, as on a very slow network",
                   [](Call& call) { call.game.holdJava(call.onOff(0)); });

// The count is the second word and falls back to 1: "drop-request buy_gold" loses one request,
// "drop-request buy_gold 3" loses three.
const Command dropRequest("drop-request REQUEST [COUNT]", "the next such request is lost before it does anything",
                          [](Call& call) { call.server().dropRequests(call.word(0), call.integer(1, 1)); });

// Here the server's data does change although the game never hears of it, which is the difference
// from drop-request. Use it to see whether the game asks twice for something it already got.
const Command dropReply("drop-reply REQUEST [COUNT]", "the next such request does its work, and its reply is lost",
                        [](Call& call) { call.server().dropReplies(call.word(0), call.integer(1, 1)); });

const Command refuse("refuse REQUEST CODE [COUNT]", "the next such request is answered with that result code",
                     [](Call& call) {
                         // The code has no fallback and must be given, while the count may be left
                         // out: "refuse buy_gold 5" refuses one request with code 5, "refuse
                         // buy_gold 5 2" refuses two.
                         call.server().refuseRequests(call.word(0), call.integer(1), call.integer(2, 1));
                     });

// It takes no count, because everything from the second word on is the answer, spaces included.
// With no further words the reply is empty.
const Command answer("answer REQUEST [TEXT...]",
                     "the next such request does nothing and is answered with that text, or with nothing at all",
                     [](Call& call) { call.server().answerRequests(call.word(0), call.text(1)); });

const Command maintenance("maintenance on|off|picture [MESSAGE...]", "closes the server, or opens it", [](Call& call) {
    // A picture implies a closed server. The order around || matters: onOff is asked only when the
    // word is not "picture", which is neither on nor off.
    const bool withPicture = call.word(0) == "picture";
    call.server().setMaintenance(withPicture || call.onOff(0), call.text(1), withPicture);
});

const Command minimumVersion("minimum-version VERSION", "turns older games away",
                             [](Call& call) { call.server().setMinimumVersion(call.word(0)); });

const Command greetings("greetings on|off", "the event page, the sign-in, the daily gift and the welcome mail",
                        [](Call& call) { call.server().setGreetings(call.onOff(0)); });

const Command endSessions("end-sessions", "every player must log in again",
                          [](Call& call) { call.server().endSessions(); });

const Command serverSet("server-set KEY VALUE", "changes the newest player's data, seen at the next login",
                        [](Call& call) {
                            // The name is passed on without requireNewestPlayer, so the command
                            // also runs before any login, then with an empty name.
                            call.server().setUserData(newestPlayer(call), {{call.word(0), call.word(1)}});
                        });

// One number serves for both scores; the command cannot set them apart.
const Command serverScore("server-score SCORE", "sets the newest player's weekly and best score",
                          [](Call& call) { call.server().setScore(requireNewestPlayer(call), call.integer(0)); });

const Command serverRivals("server-rivals [SCORE...]",
                           "replaces the computer rivals by some with these scores, or none", [](Call& call) {
                               std::vector<server::Friend> rivals;
                               // Runs up to the first missing word, so the number of scores
                               // decides the number of rivals: "server-rivals 500 300" makes Rival
                               // 1 with 500 and Rival 2 with 300. Without scores the list stays
                               // empty and replaces the rivals by none.
                               for (int i = 0; call.has(i); ++i)
                                   rivals.push_back({.name = fmt::format("Rival {}", i + 1), .score = call.integer(i)});
                               call.server().setRivals(rivals);
                           });

const Command serverMail("server-mail TYPE AMOUNT [MESSAGE...]", "mails the newest player a gift", [](Call& call) {
    call.server().sendMail(requireNewestPlayer(call), call.integer(0), call.integer(1), call.text(2));
});

const Command expectServer("expect-server KEY VALUE",
                           "once requests settle, the server holds that for the newest player", [](Call& call) {
                               // Requests may still be under way when the command starts, and the
                               // server would then show the state before them.
                               call.game.settle();
                               // The value is compared as text, so 5 and 05 differ.
                               const std::string held = call.server().userData(requireNewestPlayer(call))[call.word(0)];
                               require(held == call.word(1), fmt::format("the server holds \"{}\"", held));
                           });

const Command expectReceipts("expect-receipts SOLD CREDITED",
                             "once requests settle, the store has sold the newest player that many gem packs, and the "
                             "server has credited that many of them",
                             [](Call& call) {
                                 // Settling comes first, as a pack may be sold while the request
                                 // that credits it is still on its way.
                                 call.game.settle();
                                 const server::Receipts receipts = call.server().receipts(requireNewestPlayer(call));
                                 // Both numbers must match. "expect-receipts 2 1" describes a
                                 // player who bought two packs and was credited for one, and the
                                 // message names both counts, to tell which side is off.
                                 require(receipts.sold == call.integer(0) && receipts.credited == call.integer(1),
                                         fmt::format("it sold {} and credited {}", receipts.sold, receipts.credited));
                             });

const Command
    expectPlayers("expect-players COUNT", "once requests settle, the server has that many players", [](Call& call) {
        call.game.settle();
        const std::size_t count = call.server().players().size();
        // A negative COUNT turns into a huge number in the cast, so it matches no list of players.
        require(count == static_cast<std::size_t>(call.integer(0)), fmt::format("it has {}", count));
    });

// Read from the database, so that it serves for the stand-alone server too.
const Command expectAccounts("expect-accounts COUNT",
                             "once requests settle, the platform has given that many accounts to people, whether or "
                             "not they have entered the game yet",
                             [](Call& call) {
                                 call.game.settle();
                                 // Goes to the server.db file in the game's world folder instead
                                 // of asking call.server(), as the other checks do.
                                 const auto database = call.game.getWorldFolder() / "server.db";
                                 const auto accounts = support::platformAccountsIn(database);
                                 // No value means that the database could not be read, which must
                                 // not pass for zero accounts. The check also has to stay ahead of
                                 // the uses of accounts-> below.
                                 require(accounts.has_value(),
                                         fmt::format("cannot read the server's database at {}", database.string()));
                                 require(accounts->size() == static_cast<std::size_t>(call.integer(0)),
                                         fmt::format("it has {}", accounts->size()));
                             });

const Command expectRequests("expect-requests REQUEST COUNT", "once requests settle, that many came in this launch",
                             [](Call& call) {
                                 call.game.settle();
                                 // Counts requests by the name given here, and "" counts them all,
                                 // as in the commands for faults.
                                 const int count = call.server().requestCount(call.word(0));
                                 require(count == call.integer(1), fmt::format("{} such requests came", count));
                             });

} // namespace
} // namespace driver
