// Letting the bot play: one run, or many for the sake of the game's balance.

#include "Scene/Run/RunSystems.h"
#include "driver/commands/RunCommands.h"
#include "support/Bot.h"

#include <fmt/format.h>

namespace driver {
namespace {

// A run that outlasts this limit is cut off and tallied as alive.
constexpr float kLongestRunSeconds = 600;
/// A sight counts once it is this near, so that a picture shows it.
constexpr float kInPlainView = 280;

// Both bounds are strict: with the boss at 1000, an x of 1279 counts, while 1000 itself, already
// reached, and 1280 do not. In any state but Running the answer is no, wherever x lies.
bool isInPlainView(const RunSystems& run, float x) {
    const float ahead = x - run.scene.ourBossPosition();
    return run.scene.getState() == RunState::Running && ahead > 0 && ahead < kInPlainView;
}

// Each sight is asked again and again while the bot plays, so it has to tell from the run alone
// whether it holds now. "end" cannot go through isInPlainView, which wants a run that is still
// Running.
const std::map<std::string, bool (*)(const RunSystems&)> kSights = {
    {"story",
     [](const RunSystems& run) {
         // The story's place counts only in its prince phase and while nobody is flying, so a
         // flight past it does not end the wait.
         return run.story.isPrincePhase() && !run.flight.isFlying() &&
                isInPlainView(run, run.story.getCurrent().getPositionX());
     }},
    {"boss",
     [](const RunSystems& run) {
         return std::ranges::any_of(run.units.getEnemies(), [&](const OVCharacter* unit) {
             return unit->getUnitType() == UnitType::Unique && isInPlainView(run, unit->getPositionX());
         });
     }},
    {"hazard", [](const RunSystems& run) { return isInPlainView(run, run.zones[SpecialZone::RandomAttack].start); }},
    {"long-jump", [](const RunSystems& run) { return isInPlainView(run, run.zones[SpecialZone::LongJump].start); }},
    {"end", [](const RunSystems& run) { return run.scene.getState() == RunState::Stopped; }},
};

// Without SIGHT the command just plays and checks nothing afterwards; with it, running out of time
// is a failure.
const Command autoplay("autoplay SECONDS [SIGHT]",
                       "the bot plays for that long, or must come to a story, boss, hazard, long-jump or end within it",
                       [](Call& call) {
                           call.await(RunnersScene::running, "no run is on screen");
                           support::Bot bot(call.game, {.unsteadinessSeconds = 0});
                           if (!call.has(1)) {
                               bot.play(call.number(0));
                               return;
                           }
                           // The name is looked up before the bot starts, so a misspelt one fails
                           // at once and not after SECONDS of play.
                           const auto sight = kSights.find(call.word(1));
                           require(sight != kSights.end(), fmt::format("there is no sight \"{}\"", call.word(1)));
                           // The scene is fetched anew at each question, since the run may leave
                           // the screen during play; the null test has to come before systems().
                           const auto isThere = [&] {
                               return RunnersScene::running() && sight->second(RunnersScene::running()->systems());
                           };
                           const bool hasComeThere = bot.playUntil(isThere, call.number(0));
                           require(hasComeThere,
                                   fmt::format("the bot saw none in {} m",
                                               UserData::sharedUserData()->getBasicStat(BasicStat::Distance)));
                       });

/// The medians of each survey so far, by its name and then the figure's.
std::map<std::string, std::map<std::string, int>> g_medians;

// Collects one entry per run through add, then sorts and sums up in report. At least one add must
// come first, because report reads the front and back of the lists; survey sees to that by
// refusing a count below 1.
struct Tally {
    void add(const RunSystems& run) {
        const UserData& data = *UserData::sharedUserData();
        figures["metres"].push_back(data.getBasicStat(BasicStat::Distance));
        figures["gold"].push_back(run.scene.getGoldEarned());
        figures["score"].push_back(run.scene.getCurrentTotalScore());
        const bool isOver = run.scene.getState() == RunState::Stopped;
        // The place in this list is the number of lastDeathReason, so the names must keep the
        // order of that enum and cover all its values. A run that has not stopped takes place 0
        // without looking at the reason.
        constexpr const char* kEndings[] = {"alive", "enemy", "boss", "hazard", "long jump", "pit"};
        ++endings[kEndings[isOver ? static_cast<int>(MinionManager::sharedMinionManager()->lastDeathReason) : 0]];
    }

    void report(const std::string& name) {
        // A later survey under the same name overwrites the medians of the earlier one.
        std::map<std::string, int>& medians = g_medians[name];
        for (auto& [figure, values] : figures) {
            std::ranges::sort(values);
            // For an odd count both indices meet: 5 values give 2 and 2. For an even count they
            // are the middle pair: 4 values give 1 and 2, and their mean drops the fraction, so 10
            // and 21 make 15.
            medians[figure] = (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
        }
        // The lists were sorted above, which makes front and back the shortest and the longest
        // run.
        fmt::print("{:<16} {:>5} m ({:>4} to {:>5}) {:>6} gold {:>9} points  ", name, medians["metres"],
                   figures["metres"].front(), figures["metres"].back(), medians["gold"], medians["score"]);
        for (const auto& [ending, count] : endings)
            fmt::print(" {} {}", ending, count);
        fmt::print("\n");
        // Surveys take long, so the line is pushed out now instead of waiting in the buffer when
        // the output goes to a file or pipe.
        std::fflush(stdout);
    }

    std::map<std::string, std::vector<int>> figures;
    std::map<std::string, int> endings;
};

// Plays RUNS runs one after another with the same options and only the seed changing. Two surveys
// with equal RUNS thus meet the same seeds, which makes their medians comparable.
void survey(Call& call, bool isTouching) {
    require(call.integer(1) > 0, "a survey needs a run");
    Tally tally;
    for (int i = 1; i <= call.integer(1); ++i) {
        const auto seed = static_cast<std::uint32_t>(i);
        // Words 0 and 1 are the name and the count, so the options begin at 2. The seed is set
        // after reading them.
        support::RunSetup setup = readRunSetup(call, 2);
        setup.seed = seed;
        if (const std::optional<std::string> failure = support::startRun(call.game, setup))
            fail(*failure);
        const RunnersScene& scene = *RunnersScene::running();
        // The bot gets the run's own seed, so its play is tied to the seed as well. An idle player
        // is only waited for until the run stops.
        if (isTouching)
            support::Bot(call.game, {.seed = seed}).play(kLongestRunSeconds);
        else
            call.game.waitUntil([&] { return scene.getState() == RunState::Stopped; }, kLongestRunSeconds);
        tally.add(scene.systems());
        call.game.settle();
    }
    tally.report(call.word(0));
}

const Command surveyBot("survey NAME RUNS [OPTION...]",
                        "the bot plays such a run on each of the seeds 1 to RUNS; prints the medians",
                        [](Call& call) { survey(call, true); });

const Command surveyIdle("survey-idle NAME RUNS [OPTION...]", "the same for a player who never touches",
                         [](Call& call) { survey(call, false); });

const Command expectMedian("expect-median NAME FIGURE RELATION BOUND",
                           "a survey's metres, gold or score is above or below a number, or another survey's",
                           [](Call& call) {
                               const auto medianOf = [&](const std::string& name) {
                                   // Asking contains first matters: operator[] alone would insert
                                   // an empty survey or a median of 0 and let a misspelt name pass
                                   // as known.
                                   require(g_medians.contains(name) && g_medians[name].contains(call.word(1)),
                                           "no such survey or figure");
                                   return g_medians[name][call.word(1)];
                               };
                               const int median = medianOf(call.word(0));
                               // A survey's name wins over a number: BOUND is read as an integer
                               // only if no survey is called that. Both surveys are compared by
                               // the same FIGURE, and equal medians are neither above nor below.
                               const int bound =
                                   g_medians.contains(call.word(3)) ? medianOf(call.word(3)) : call.integer(3);
                               const std::string& relation = call.word(2);
                               require(relation == "above" || relation == "below", "write above or below");
                               require(relation == "above" ? median > bound : median < bound,
                                       fmt::format("{} is not {} {}", median, relation, bound));
                           });

} // namespace
} // namespace driver
