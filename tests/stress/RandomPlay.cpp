// The monkey plays one new player after another. Each has a seed of his own, so a failure is found again by playing
// that one alone.

#include "Base/Device/OVSpinner.h"
#include "Base/UI/OVLayerModal.h"
#include "Layer/Common/LoadingLayer.h"
#include "engine/scene/Director.h"
#include "shell/JavaPart.h"
#include "stress/BadNetwork.h"
#include "stress/Launch.h"
#include "stress/Monkey.h"
#include "stress/Trials.h"
#include "support/Login.h"
#include "support/SceneQuery.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

#include <cstring>

namespace stress {
namespace {

// playAtRandom cuts the trial into players of this size. The last one gets the rest.
constexpr int kEventsPerPlayer = 5'000;
// Rolled after each event of a player who is drawn, so 5,000 events give about 50 pictures.
constexpr float kPicturePercent = 1;
/// No screen keeps its layers for so long, if it listens at all.
constexpr int kMostEventsOnOneScreen = 1'500;
// Counted in a row. One event that finds the game listening starts the count afresh.
constexpr int kMostEventsUnheard = 40;
/// Enough for the low resolution mode to halve every picture.
constexpr float kMostSecondsUnheard = 600;
/// Longer than a reply's hand-over.
constexpr float kQuietSeconds = 0.5f;

// The counts of all players and launches together. The names lie in plain arrays inside the block
// rather than in strings, so it holds no pointers and can be handed out by makeShared.
struct Tally {
    struct Screen {
        char name[64];
        int events;
    };

    // The search stops at the first slot without events or at the slot with this name, whichever
    // comes first. Used slots therefore stay packed at the front, and a name never gets a second
    // slot behind a free one.
    void countEventOn(const std::string& name) {
        const auto screen = std::ranges::find_if(screens, [&](const Screen& s) { return !s.events || name == s.name; });
        // std::string::copy writes no terminator, so this relies on the slot having been zeroed
        // beforehand. The last byte is left alone to end the name.
        name.copy(screen->name, sizeof screen->name - 1);
        ++screen->events;
    }

    int events;
    int launches;
    int audits;
    std::array<Screen, 200> screens;
    BadNetwork::Counts faults;
};

// Looks only at the direct children of the running scene. Without a scene the list is empty.
std::vector<engine::Layer*> visibleScreens() {
    std::vector<engine::Layer*> screens;
    if (const engine::Scene* scene = engine::Director::instance().getRunningScene())
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<ov::OVLayer*>(child); layer && layer->isVisible())
                screens.push_back(layer);
    return screens;
}

// The spinner, the loading layer and a change of scene each shut out input, whatever lies beneath.
// Otherwise one listening screen that no modal layer covers is enough, or one button that the
// monkey can reach.
bool takesInput() {
    if (ov::OVSpinner::sharedSpinner()->isVisible() || LoadingLayer::sharedLoadingLayer()->isVisible() ||
        engine::Director::instance().isChangingScene())
        return false;
    const auto listens = [](const engine::Layer* screen) {
        return screen->isTouchEnabled() && !ov::OVLayerModal::covers(*screen);
    };
    return std::ranges::any_of(visibleScreens(), listens) || !Monkey::reachableButtons().empty();
}

/// One launch under the monkey's hands, and all that is checked meanwhile.
class Sitting {
public:
    // The callback holds this, so a sitting has to stay where it was built and must not be copied
    // or moved.
    Sitting(support::Harness& game, std::uint32_t seed, BadNetwork* network, Tally& tally)
        : m_game(game), m_network(network), m_tally(tally), m_monkey(game, seed, [this] { afterFrame(); }) {}

    void playEvent(bool isTraced) {
        const std::string event = m_monkey.act();
        ++m_tally.events;
        if (isTraced)
            fmt::print("{} {}\n", m_tally.events, event);

        // After a garbled reply the game may rightly complain, so its problems are taken away
        // before requireNoProblems looks for them.
        if (isMisled())
            m_game.takeProblems();
        requireNoProblems(m_game);
        // An event may have closed the game, and then there is no screen left to judge.
        if (!engine::host::hasEnded()) {
            requireInputTaken();
            requireScreensToChange();
        }
        noteProgress();
    }

private:
    bool isMisled() const { return m_network && m_network->hasGarbled(); }

    // Waits for the game to calm down before the books are compared: anything still under way sets
    // the quiet time back to zero, and it has to pass kQuietSeconds without a break.
    void afterFrame() {
        if (m_network)
            m_network->update();
        const bool isBusy = m_game.hasJavaJustWorked() || m_game.getPhone().getJava().getPendingJobCount() > 0 ||
                            (m_network && m_network->isKeepingBack()) || !engine::Director::instance().isAnimating() ||
                            ov::OVSpinner::sharedSpinner()->isVisible();
        m_quietSeconds = isBusy ? 0 : m_quietSeconds + m_game.getFrameSeconds();
        // Only a busy frame makes an audit due, so each quiet spell has at most one. When
        // compareBooks turns back early, the next try comes after the next busy spell.
        m_isAuditDue = m_isAuditDue || isBusy;
        if (m_isAuditDue && m_quietSeconds > kQuietSeconds) {
            m_isAuditDue = false;
            compareBooks();
        }
    }

    /// The shop and a run, from its loading on, spend on the device first. A game that missed a reply is behind.
    void compareBooks() {
        // On the home layer, logged in and open to input, the game has nothing half done that
        // would make the two sides differ for a moment.
        if (isMisled() || !isLoggedIn() || !support::findVisible("StageSceneHomeLayer") || !takesInput())
            return;
        const Books game = Books::ofGame();
        const Books server = Books::ofServer(*m_game.getServerHooks(), game.account);
        // Only a bad network excuses differing revisions. Without one the comparison goes ahead
        // and has to hold.
        if (m_network && server.revision != game.revision)
            return;
        game.requireEqual(server, "the game", "the server");
        ++m_tally.audits;
    }

    // Being deaf for a while is normal, so the first 39 unheard events in a row pass. The 40th
    // starts a wait in which the monkey does nothing but step frames, and the game must begin to
    // listen within kMostSecondsUnheard of game time.
    void requireInputTaken() {
        m_eventsUnheard = takesInput() ? 0 : m_eventsUnheard + 1;
        if (m_eventsUnheard < kMostEventsUnheard)
            return;
        // The network is made whole for the wait only, so that a game which stays stuck cannot
        // blame a lost reply.
        if (m_network)
            m_network->setWhole(true);
        // The wait plays no events, so a finger still held down would stay down throughout.
        m_monkey.liftFingers();
        // The wait does not clear m_eventsUnheard. If the next event finds the game deaf again,
        // the count goes to 41 and a new wait starts at once.
        for (float seconds = 0; !takesInput(); seconds += m_game.getFrameSeconds()) {
            if (seconds > kMostSecondsUnheard)
                fail(ov::OVSpinner::sharedSpinner()->isVisible() ? "the spinner stays" : "the screen takes no input");
            m_monkey.step();
        }
        if (m_network)
            m_network->setWhole(false);
    }

    // Compares the class names of the visible screens, in their order, with those after the last
    // event. A screen replaced by another of the same class therefore counts as no change.
    void requireScreensToChange() {
        std::vector<std::string> screens;
        for (const engine::Layer* screen : visibleScreens())
            screens.push_back(support::classNameOf(typeid(*screen)));
        // With two screens in view both get the event, so the figures in the report can add up to
        // more than the number of events.
        for (const std::string& screen : screens)
            m_tally.countEventOn(screen);
        // The event that brings a new set of screens counts as 0, so the 1,501st repeat is the one
        // that fails.
        m_eventsOnScreen = screens == m_screens ? m_eventsOnScreen + 1 : 0;
        m_screens = screens;
        if (m_eventsOnScreen > kMostEventsOnOneScreen)
            fail("no input leads away from this screen");
    }

    support::Harness& m_game;
    // Null when the player has a good network.
    BadNetwork* m_network;
    Tally& m_tally;
    Monkey m_monkey;
    // The class names seen after the last event.
    std::vector<std::string> m_screens;
    int m_eventsUnheard = 0;
    int m_eventsOnScreen = 0;
    float m_quietSeconds = 0;
    // Set when something has been under way since the last audit.
    bool m_isAuditDue = false;
};

/// Whatever has happened, a launch on a sound network gives the player all that is his.
void settleUp(support::Harness& game, Tally& tally) {
    // An empty setup asks for no faults. The object is still needed for its auditor, which is
    // asked at the end what the player is owed.
    BadNetwork network(game, {}, tally.faults);
    keepHighResolution();
    game.launch();
    game.step();
    requireLogin(game);
    const Books books = Books::ofGame();
    // Unlike compareBooks, this accepts no excuse: a differing revision or a garbled reply in an
    // earlier launch does not let the comparison be skipped.
    books.requireEqual(Books::ofServer(*game.getServerHooks(), books.account), "the game", "the server");
    network.getAuditor().requireNothingOwed();
    requireNoProblems(game);
}

/// The player launches the game again whenever he has closed it, until his events are spent.
bool playPlayer(const Trial& trial, bool onBadNetwork, Tally& tally) {
    constexpr desktop::PixelSize kSizes[] = {{960, 640}, {1136, 640}, {1400, 600}, {1024, 768}};
    constexpr float kFaultPercents[] = {5, 15, 30};
    // Every choice below comes from these dice or from the seed itself, so the same seed gives the
    // same player.
    Dice dice(trial.seed);
    // Outlives the loop, so each launch finds what the earlier ones saved.
    const support::TempFolder folder;
    support::Harness::Setup setup{.options = {.dataDir = folder.getPath(), .size = dice.pick(kSizes)}};
    const bool seesIntroduction = dice.percent(20);
    // Drawing and the low resolution mode are slow, so few players get them.
    const bool isDrawn = trial.seed % 20 == 7;
    const bool mayGoLow = trial.seed % 20 == 10;
    // Odd seeds garble. On a bad network the drawn players, 7, 27, 47 and so on, therefore all do,
    // while those who may go low, 10, 30, 50, never do.
    const bool garbles = trial.seed % 2 == 1;

    // The tally runs on over all players, so this player's last event is reckoned from where it
    // stands now. A launch that ends badly returns before it is counted.
    for (const int lastEvent = tally.events + trial.size; tally.events < lastEvent; ++tally.launches) {
        setup.seed = dice.roll();
        const Launch launch(setup, [&](support::Harness& game) {
            // Built before the game launches, so that the first requests go through it too, and
            // before the sitting, which keeps a pointer to it.
            std::optional<BadNetwork> network;
            if (onBadNetwork)
                network.emplace(game,
                                BadNetwork::Setup{dice.roll(), dice.pick(kFaultPercents), garbles, trial.isTraced},
                                tally.faults);
            if (!mayGoLow)
                keepHighResolution();
            game.launch();
            game.getServerHooks()->setUserData("", Monkey::rollBelongings(dice));
            if (!seesIntroduction)
                support::skipIntroduction();
            Sitting sitting(game, dice.roll(), network ? &*network : nullptr, tally);
            while (tally.events < lastEvent && !engine::host::hasEnded()) {
                sitting.playEvent(trial.isTraced);
                if (isDrawn && dice.percent(kPicturePercent))
                    game.capture();
            }
            // A receipt that the store is just handing over would die with the process.
            game.holdJava(false);
            game.settle();
        });
        // Any other end is a failure, and the player's remaining events are dropped.
        if (launch.wait() != Launch::End::Closed)
            return false;
    }
    // Only a bad network can leave something to settle. The launch uses the same folder, so it is
    // the same player who comes back.
    return !onBadNetwork ||
           Launch(setup, [&](support::Harness& game) { settleUp(game, tally); }).wait() == Launch::End::Closed;
}

void report(Tally& tally, int players, int failures, bool onBadNetwork) {
    fmt::print("{} events by {} players in {} launches; the books compared {} times; {} failed\n", tally.events,
               players, tally.launches, tally.audits, failures);
    // On a good network the condition is false from the start, and no faults are listed.
    for (std::size_t fault = 0; onBadNetwork && fault < tally.faults.size(); ++fault)
        fmt::print("{:>9} {}\n", tally.faults[fault], BadNetwork::kFaultNames[fault]);
    fmt::print("Events with each screen in view:\n");
    // Sorts the tally itself, the busiest screen first. Slots never used sink to the end and are
    // skipped below.
    std::ranges::sort(tally.screens, std::greater(), &Tally::Screen::events);
    for (const Tally::Screen& screen : tally.screens)
        if (screen.events > 0)
            fmt::print("{:>9} {}\n", screen.events, screen.name);
}

} // namespace

// A trial of 12,000 events from seed 1 becomes seeds 1, 2 and 3 with 5,000, 5,000 and 2,000
// events. One who fails does not stop the others; his command line is printed so that he can be
// played alone.
bool playAtRandom(const Trial& trial, bool onBadNetwork) {
    Tally& tally = makeShared<Tally>();
    int players = 0;
    int failures = 0;
    for (int left = trial.size; left > 0; left -= kEventsPerPlayer, ++players) {
        const Trial player{trial.seed + players, std::min(left, kEventsPerPlayer), trial.isTraced};
        // The difference gives the event within this player's own game, which is the number that
        // the trace shows when he is played alone.
        if (const int eventsBefore = tally.events; !playPlayer(player, onBadNetwork, tally)) {
            ++failures;
            fmt::print("That was at event {} of: quenfall-stress {} {} --seed {} --trace\n\n",
                       tally.events - eventsBefore, onBadNetwork ? "network" : "monkey", player.size, player.seed);
        }
    }
    report(tally, players, failures, onBadNetwork);
    return failures == 0;
}

} // namespace stress
