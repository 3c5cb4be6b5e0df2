#pragma once

#include "support/Bot.h"
#include "support/RunSetup.h"

namespace support {

/// A run that lasts as long as it is measured: the bot plays, but cannot be hurt, and is flown out of any pit.
class BusyRun {
public:
    /// What a stretch of play asked of the machine. These are counts, so they are the same on every machine.
    struct Census {
        int mostDrawCalls = 0;
        int mostQuads = 0;
        int mostNodes = 0;
        int filesRead = 0;
    };

    /// Hell, for its crowds, with one of the heroes in each map; on foot in the even maps, riding in the odd.
    static RunSetup setupFor(int map);

    explicit BusyRun(Harness& game) : m_game(game), m_bot(game) {}

    /// Enters the run and waits out its intro. Gives what went wrong, or nothing.
    std::optional<std::string> start(const RunSetup& setup);
    bool isUnderWay() const;

    /// The player's share of a frame, for one who steps the frames himself. Call it once before each.
    void act();
    /// Plays, and draws every frame.
    Census count(float seconds);

private:
    Harness& m_game;
    Bot m_bot;
};

} // namespace support
