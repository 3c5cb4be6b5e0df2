#pragma once

#include "stress/Dice.h"
#include "support/Harness.h"

#include <map>

namespace engine {
class MenuItem;
}

namespace stress {

/// A player without a plan: it taps, drags, types, presses the back key and leaves the app, with up to three fingers
/// and often faster than a frame. About half of its events aim at a button, the less pressed the likelier, which is
/// what takes it everywhere.
class Monkey {
public:
    /// `afterFrame` is called after each frame that it plays.
    Monkey(support::Harness& game, std::uint32_t seed, std::function<void()> afterFrame);

    /// One event, and the frames up to the next. Gives what it did.
    std::string act();
    void step();
    void liftFingers();

    /// The buttons that no dialog covers.
    static std::vector<engine::MenuItem*> reachableButtons();
    /// Values for a new account, from a pauper's to a collector's.
    static server::UserData rollBelongings(Dice& dice);

private:
    std::string pressButton();
    std::string pressTwoButtons();
    std::string tapAnywhere();
    std::string drag();
    std::string strayFinger();
    std::string pressBack();
    std::string type();
    std::string leaveApp();
    std::string idle();
    std::string receiveMail();
    std::string openHiddenScreen();

    /// Any place, when there is no button.
    engine::Point aim(std::string& description);
    engine::Point anyPlace();
    void wait(int frames);

    support::Harness& m_game;
    Dice m_dice;
    std::function<void()> m_afterFrame;
    std::map<std::string, int> m_presses;
    std::optional<engine::Point> m_strayFinger;
};

} // namespace stress
