/*
 * Steers the time that a journey's game lives in: frames played, time of day, and trips to the
 * background. Each command hands its words to call.game and keeps no state of its own. Only wait
 * and settle let the game run on; clock shifts the date without playing the frames between.
 */
#include "driver/Command.h"

namespace driver {
namespace {

const Command wait("wait SECONDS", "plays frames for that long", [](Call& call) { call.game.wait(call.number(0)); });

const Command settle("settle", "waits until every request has been answered",
                     [](Call& call) { require(call.game.settle(), "the requests never ended"); });

const Command frameRate("frame-rate PER-SECOND", "sets the length of the frames from here on (60)", [](Call& call) {
    // The rate is checked before it is set, since the length of a frame is its inverse: 60 gives a
    // sixtieth of a second, and 0 would give none.
    require(call.number(0) >= 1, "there must be at least one frame a second");
    call.game.setFrameRate(call.number(0));
});

const Command clock("clock AMOUNT UNIT", "moves the time of day on by seconds, minutes, hours or days", [](Call& call) {
    const std::map<std::string, double> secondsIn = {{"second", 1}, {"minute", 60}, {"hour", 3'600}, {"day", 86'400}};
    const std::string& word = call.word(1);
    // One final s is cut off, so singular and plural find the same entry: "clock 2 hours" looks up
    // hour and advances by 2 * 3600 = 7200 seconds.
    const auto unit = secondsIn.find(word.ends_with('s') ? word.substr(0, word.size() - 1) : word);
    require(unit != secondsIn.end(), "the unit is seconds, minutes, hours or days");
    call.game.getClock().advance(call.number(0) * unit->second);
});

const Command background("background", "sends the game to the background",
                         [](Call& call) { call.game.enterBackground(); });

const Command foreground("foreground", "brings it back", [](Call& call) { call.game.enterForeground(); });

} // namespace
} // namespace driver
