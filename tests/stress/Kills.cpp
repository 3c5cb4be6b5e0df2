// The monkey plays, and the process is killed with its server in it. The seed picks the event or the request after
// which the blow falls; the instant is left to the system, so that it may fall within any write.

#include "Base/Config/OVUserDefault.h"
#include "engine/scene/Director.h"
#include "shell/JavaPart.h"
#include "stress/Books.h"
#include "stress/Launch.h"
#include "stress/Monkey.h"
#include "stress/Trials.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

#include <atomic>
#include <csignal>
#include <limits>
#include <thread>

namespace stress {
namespace {

using std::chrono::microseconds;

constexpr const char* kMarkKey = "i.stress.mark";
constexpr int kMostEvents = 300;
// Launches 0 to 99 drop a stored choice of low resolution before they start; later ones leave the
// setting as it is.
constexpr int kKillsInHighResolution = 100;
constexpr int kLongestFuseMicroseconds = 8'000;
constexpr int kLongestStartMicroseconds = 900'000;

/// What the player has been shown as done. The books are kept twice, since the blow may fall while one is written.
struct Confirmed {
    // The reference stays good across one setBooks, which writes to the other copy.
    const Books& getBooks() const { return books[current]; }
    // Fills the spare copy first and only then switches to it, so a kill in between leaves the
    // older books whole. The fence keeps the compiler from moving the switch ahead of the copying.
    void setBooks(const Books& newer) {
        books[1 - current] = newer;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        current = 1 - current;
    }

    Books books[2];
    int current;
    /// A setting that counts events.
    int mark;
    int writes;
    int killsAmidWrite;
};

// Runs before the game is launched, so the server's data is still as the last kill left it. An
// account of 0 means that nothing has been confirmed yet.
void requireAllConfirmed(support::Harness& game, Confirmed& confirmed) {
    server::TestHooks& server = *game.getServerHooks();
    const Books& before = confirmed.getBooks();
    if (before.account != 0) {
        // One more write may have been stored, and not yet answered.
        if (const Books stored = Books::ofServer(server, before.account); stored.revision == before.revision + 1) {
            // The kill fell after the server had stored a write and before the game was seen to
            // have it. With revision 7 confirmed, a stored 8 is adopted as the new truth; any
            // revision other than 7 or 8 fails in requireEqual.
            ++confirmed.killsAmidWrite;
            confirmed.setBooks(stored);
        } else {
            stored.requireEqual(before, "the server", "what was confirmed");
        }
    }
    // A higher mark is fine, as the last one set may have been saved without being confirmed. With
    // 41 confirmed and 42 set, both 41 and 42 pass, and 40 fails.
    if (const int mark = ov::OVUserDefault::sharedUserDefault()->getIntegerForKey(kMarkKey); mark < confirmed.mark)
        fail(fmt::format("a setting went back from {} to {}", confirmed.mark, mark));
}

/// Plays a launch up to the home scene, and checks what it finds.
void recover(support::Harness& game, Confirmed& confirmed) {
    // Read first, because setBooks below replaces the account.
    const std::int64_t account = confirmed.getBooks().account;
    requireLogin(game);
    const Books books = Books::ofGame();
    if (account != 0 && books.account != account)
        fail("the player has lost his account");
    books.requireEqual(Books::ofServer(*game.getServerHooks(), books.account), "the game", "the server");
    requireNoProblems(game);
    // Only books that passed the checks become the measure for the next launch. On the first
    // launch this also records the account.
    confirmed.setBooks(books);
}

// Runs in the child process and is left only by its death, so the callback and the thread may rely
// on these locals. The callback lights the fuse, so a kill can start only from a played frame.
[[noreturn]] void playUntilKilled(support::Harness& game, Confirmed& confirmed, Dice& dice, bool isTraced) {
    const int lastEvent = dice.below(kMostEvents);
    const bool waitsForRequest = dice.percent(60);
    const microseconds fuse(dice.below(kLongestFuseMicroseconds));
    int event = 0;
    bool isLit = false;
    ov::OVUserDefault& settings = *ov::OVUserDefault::sharedUserDefault();

    // The mark counts as confirmed only once a frame has followed it while the director is
    // animating. Events without such a frame set the same number again.
    Monkey monkey(game, dice.roll(), [&] {
        if (engine::Director::instance().isAnimating())
            confirmed.mark = settings.getIntegerForKey(kMarkKey);
        // A higher revision in the game shows that the answer has arrived, so from here on the
        // write must survive.
        if (const Books& before = confirmed.getBooks(); isLoggedIn() && Books::ofGame().revision > before.revision) {
            confirmed.setBooks(Books::ofServer(*game.getServerHooks(), before.account));
            ++confirmed.writes;
        }
        // A blow that waits for a request needs a pending Java job, but not for ever. With
        // lastEvent at 250 it waits through event 549, and from 550 on it is due regardless.
        const bool isDue = waitsForRequest && event < lastEvent + kMostEvents
                               ? event >= lastEvent && game.getPhone().getJava().getPendingJobCount() > 0
                               : event >= lastEvent;
        // A game that has closed itself is killed as well, so that the launch still ends as
        // Killed. The exchange lets only one thread start.
        if ((isDue || engine::host::hasEnded()) && !std::exchange(isLit, true))
            std::thread([fuse] {
                // The game's thread plays on while the fuse burns, for less than 8 ms, so the kill
                // can hit it in the middle of its work.
                std::this_thread::sleep_for(fuse);
                kill(getpid(), SIGKILL);
            }).detach();
    });
    for (;; ++event) {
        settings.setIntegerForKey(kMarkKey, confirmed.mark + 1);
        if (const std::string description = monkey.act(); isTraced)
            fmt::print("{} {}\n", event, description);
        requireNoProblems(game);
        noteProgress();
    }
}

} // namespace

// Makes one launch more than there are kills: with a size of 3, launches 0 to 2 are killed, and
// launch 3 checks what the last kill left and closes normally. All share one data folder, which
// carries the saved state from launch to launch.
bool killAtRandom(const Trial& trial) {
    Confirmed& confirmed = makeShared<Confirmed>();
    Dice dice(trial.seed);
    const support::TempFolder folder;
    support::Harness::Setup setup{.options = {.dataDir = folder.getPath(), .size = {960, 640}}};
    int killsAtStart = 0;

    for (int kills = 0; kills <= trial.size; ++kills) {
        const bool isLast = kills == trial.size;
        // The first launch is not timed from its start, so that it can reach the home scene and
        // confirm an account.
        const bool isKilledAtStart = !isLast && (kills == 0 || dice.percent(15));
        setup.seed = dice.roll();
        // The child gets a copy of the dice with the fork, so what it rolls does not shift the
        // parent's later rolls.
        const Launch launch(setup, [&](support::Harness& game) {
            server::TestHooks& server = *game.getServerHooks();
            // Leaving the game for good would be a loss that the player asked for.
            for (const char* request : {"platform/unregister", "unregister"})
                server.dropRequests(request, std::numeric_limits<int>::max());
            server.setUserData("", {{"i.gold", "5000000"}, {"i.gemNumber", "50000"}, {"i.hammerNumber", "500"}});
            requireAllConfirmed(game, confirmed);
            if (kills < kKillsInHighResolution)
                keepHighResolution();
            game.launch();
            game.step();
            recover(game, confirmed);
            if (!isLast)
                playUntilKilled(game, confirmed, dice, trial.isTraced);
        });
        // If the child has already failed by then, the signal changes nothing, and wait still
        // reports the failure.
        if (isKilledAtStart) {
            std::this_thread::sleep_for(microseconds(dice.below(kLongestStartMicroseconds)));
            launch.kill();
            ++killsAtStart;
        }
        if (launch.wait() != (isLast ? Launch::End::Closed : Launch::End::Killed)) {
            fmt::print("That was after {} kills\n", kills);
            return false;
        }
    }
    fmt::print("{} kills, {} of them timed from the start and {} between a stored write and its answer; all of {} "
               "confirmed writes and {} settings were kept\n",
               trial.size, killsAtStart, confirmed.killsAmidWrite, confirmed.writes, confirmed.mark);
    return true;
}

} // namespace stress
