/*
 * Plays the game at random from a seed, one event at a time. Each call of act rolls an action,
 * performs it through touches, keys or server hooks, and then lets some frames pass. Frames go
 * through step, so that the owner's callback sees each of them. Buttons are found afresh in the
 * visible scene for each press, while the press counts and the held finger last from event to
 * event.
 */
#include "stress/Monkey.h"

#include "Base/Config/OVConfig.h"
#include "Base/UI/OVLayerModal.h"
#include "Layer/Book/MonsterBookLayer.h"
#include "Layer/Home/StageScenePage.h"
#include "Layer/Options/TermsLayer.h"
#include "Layer/Shop/CurrencyLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "support/SceneQuery.h"

#include <fmt/format.h>

namespace stress {
namespace {

namespace host = engine::host;
using engine::Point;
using host::TouchPhase;

// Ids of their own let these fingers stay down while the main one, which is passed without an id,
// comes and goes.
constexpr int kSecondFinger = 1;
constexpr int kStrayFinger = 2;

const std::string kTexts[] = {
    "a", "Bram", " ", "公主", "%s%n%d", "&&&&&&&&x========y", "\n", "é", "\"'\\<>{}", "../../x", std::string(300, 'W')};

/// The screen and the tag, such as "MailLayer 3".
std::string nameOf(const engine::Node& button) {
    const engine::Node* screen = button.getParent();
    // Climbs to the node right below the root. The button must therefore have at least a parent
    // and a grandparent.
    while (screen->getParent()->getParent())
        screen = screen->getParent();
    return fmt::format("{} {}", support::classNameOf(typeid(*screen)), button.getTag());
}

// Only the center counts, since that is where aim touches. It must lie in the clip area of the
// button and of each ancestor, and in the window.
bool isInView(const engine::Node& button) {
    const Point center = support::centerOf(button);
    for (const engine::Node* node = &button; node; node = node->getParent())
        if (node->getClipRect() && !node->getClipRect()->intersects({center, {}}))
            return false;
    return engine::Rect({}, engine::winSize()).intersects({center, {}});
}

} // namespace

Monkey::Monkey(support::Harness& game, std::uint32_t seed, std::function<void()> afterFrame)
    : m_game(game), m_dice(seed), m_afterFrame(std::move(afterFrame)) {
    constexpr float kFrameRates[] = {15, 20, 30, 30, 60};
    m_game.setFrameRate(m_dice.pick(kFrameRates));
}

std::vector<engine::MenuItem*> Monkey::reachableButtons() {
    std::vector<engine::MenuItem*> buttons;
    for (engine::Node* node : support::visibleNodes()) {
        const auto* menu = dynamic_cast<engine::Menu*>(node);
        if (!menu || !menu->isTouchEnabled() || ov::OVLayerModal::covers(*menu))
            continue;
        for (engine::Node* child : menu->getChildren())
            if (auto* item = dynamic_cast<engine::MenuItem*>(child);
                item && item->isVisible() && item->isEnabled() && isInView(*item))
                buttons.push_back(item);
    }
    return buttons;
}

// A quarter of the results are empty and so set nothing. The first character is given in all the
// others, each further one half of the time.
server::UserData Monkey::rollBelongings(Dice& dice) {
    server::UserData values;
    if (dice.percent(25))
        return values;
    const auto give = [&](const std::string& key, int value) { values[key] = std::to_string(value); };
    constexpr int kFortunes[] = {0, 1, 30, 5'000, 900'000, 900'000, 999'999'990};
    for (const char* key : {"i.gold", "i.gemNumber", "i.eggPoint"})
        give(key, dice.pick(kFortunes));
    give("i.hammerNumber", dice.below(40));
    give("i.mapSel", dice.below(3));
    for (int character = 0; character < ov::config().countForKey("character"); ++character) {
        if (character > 0 && dice.percent(50))
            continue;
        give(fmt::format("b.character{}.isAvailable", character), 1);
        give(fmt::format("i.character{}.level", character), 1 + dice.below(30));
        give(fmt::format("b.character{}.skin{}.isAvailable", character,
                         ov::config().int0ForKey("character[%d].defaultSkinIndex", character)),
             1);
    }
    for (int slot = 0, vehicles = dice.below(12); slot < vehicles; ++slot) {
        // Overwritten on each pass, so the last slot stands: 3 vehicles leave 2, and with none the
        // key is not set.
        give("i.vehicle.maxIndex", slot);
        give(fmt::format("i.vehicle{}.type", slot), dice.below(ov::config().countForKey("vehicle")));
        give(fmt::format("i.vehicle{}.level", slot), dice.percent(50) ? 15 : 1 + dice.below(15));
    }
    return values;
}

std::string Monkey::act() {
    struct Habit {
        float percent;
        std::string (Monkey::*action)();
    };
    // The shares add up to 45.3 percent, and the rest stays with pressButton.
    constexpr Habit kHabits[] = {
        {5, &Monkey::pressTwoButtons},  {20, &Monkey::tapAnywhere}, {8, &Monkey::drag}, {6, &Monkey::strayFinger},
        {2, &Monkey::pressBack},        {1, &Monkey::leaveApp},     {2, &Monkey::idle}, {0.3f, &Monkey::receiveMail},
        {1, &Monkey::openHiddenScreen},
    };
    auto action = &Monkey::pressButton;
    float luck = m_dice.upTo(100);
    // Each share is taken off the luck until it drops below zero. A luck of 27 becomes 22, then 2,
    // then -6, which picks drag; the negative value then stops further matches.
    for (const Habit& habit : kHabits)
        if (luck >= 0 && (luck -= habit.percent) < 0)
            action = habit.action;
    // Overrides the action rolled above while the game is asking for text.
    if (host::wantsText() && m_dice.percent(70))
        action = &Monkey::type;

    std::string description = (this->*action)();
    // Together with the zeros from below(9), about a third of the events have no frame after them,
    // so the next one lands in the same frame.
    wait(m_dice.percent(25) ? 0 : m_dice.below(9));
    return description;
}

void Monkey::step() {
    m_game.step();
    m_afterFrame();
}

// Does nothing if no finger is held. The place is forgotten as the touch ends, so it cannot be
// ended twice.
void Monkey::liftFingers() {
    if (const auto place = std::exchange(m_strayFinger, std::nullopt))
        m_game.touch(m_dice.percent(80) ? TouchPhase::Ended : TouchPhase::Cancelled, *place, kStrayFinger);
}

std::string Monkey::pressButton() {
    std::string description = "press";
    const Point place = aim(description);
    m_game.touch(TouchPhase::Began, place);
    // Half of the presses begin and end without a frame between them.
    wait(m_dice.below(2));
    m_game.touch(TouchPhase::Ended, place);
    return description;
}

std::string Monkey::pressTwoButtons() {
    std::string description = "press at once";
    const Point first = aim(description);
    // May well be the same button as the first, which then gets two fingers.
    const Point second = aim(description);
    m_game.touch(TouchPhase::Began, first);
    m_game.touch(TouchPhase::Began, second, kSecondFinger);
    wait(m_dice.below(2));
    m_game.touch(TouchPhase::Ended, first);
    wait(m_dice.below(2));
    m_game.touch(TouchPhase::Ended, second, kSecondFinger);
    return description;
}

std::string Monkey::tapAnywhere() {
    const Point place = anyPlace();
    m_game.touch(TouchPhase::Began, place);
    wait(m_dice.below(3));
    m_game.touch(TouchPhase::Ended, place);
    return fmt::format("tap {:.0f} {:.0f}", place.x, place.y);
}

std::string Monkey::drag() {
    const Point from = anyPlace();
    const Point to = anyPlace();
    const int frames = 1 + m_dice.below(6);
    m_game.touch(TouchPhase::Began, from);
    // Moves in equal shares, a quarter of the way per frame if there are 4, and reaches the end
    // before the finger lifts.
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        m_game.touch(TouchPhase::Moved, from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
    }
    m_game.touch(TouchPhase::Ended, to);
    return fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
}

/// A finger that stays down while other things happen.
std::string Monkey::strayFinger() {
    // The first call puts the finger down and leaves it there. Later calls move it in one case of
    // five and otherwise lift it.
    if (!m_strayFinger) {
        std::string description = "hold";
        m_strayFinger = m_dice.percent(60) ? aim(description) : anyPlace();
        m_game.touch(TouchPhase::Began, *m_strayFinger, kStrayFinger);
        return description;
    }
    if (m_dice.percent(20)) {
        m_strayFinger = anyPlace();
        m_game.touch(TouchPhase::Moved, *m_strayFinger, kStrayFinger);
        return "move the held finger";
    }
    liftFingers();
    return "lift the held finger";
}

std::string Monkey::pressBack() {
    // Here it offers to close the game, and a launch costs as much as a thousand events.
    if ((support::findOnTop("StartScene") || support::findOnTop("StageSceneHomeLayer")) && m_dice.percent(90))
        return pressButton();
    // Both presses of a pair come without a frame between them.
    const int times = m_dice.percent(20) ? 2 : 1;
    for (int pressed = 0; pressed < times; ++pressed)
        host::backKey();
    return fmt::format("back x{}", times);
}

// Confirms in 15 percent of the calls, erases in about 21 and inserts a text in about 64.
std::string Monkey::type() {
    if (m_dice.percent(15)) {
        host::confirmText();
        return "enter";
    }
    if (m_dice.percent(25)) {
        host::deleteBackward();
        return "erase";
    }
    const std::string& text = m_dice.pick(kTexts);
    host::insertText(text);
    // Cut to 20 bytes, so that the longest text does not flood the trace.
    return "type " + text.substr(0, 20);
}

std::string Monkey::leaveApp() {
    constexpr int kAbsenceSeconds[] = {0, 0, 1, 5, 60, 400, 3'700, 90'000, 610'000};
    const int seconds = m_dice.pick(kAbsenceSeconds);
    host::enterBackground();
    // The held finger is forgotten without a touch event, so no later call moves or lifts it.
    m_strayFinger.reset();
    wait(m_dice.below(4));
    // The clock jumps while the game is in the background, so it meets the lost time on its
    // return.
    m_game.getClock().advance(seconds);
    host::enterForeground();
    return fmt::format("background for {} s", seconds);
}

std::string Monkey::idle() {
    const int frames = m_dice.below(60);
    wait(frames);
    return fmt::format("wait {} frames", frames);
}

std::string Monkey::receiveMail() {
    constexpr int kEventMail = 9;
    server::TestHooks& server = *m_game.getServerHooks();
    const int type = m_dice.below(kEventMail + 1);
    // The mail goes to all players that the server lists. The last type is sent with an amount of
    // 1, the others with 1 to 50.
    for (const std::string& player : server.players())
        server.sendMail(player, type, type == kEventMail ? 1 : 1 + m_dice.below(50), m_dice.pick(kTexts));
    return fmt::format("mail of type {}", type);
}

/// No button leads to these.
std::string Monkey::openHiddenScreen() {
    const auto* hub = dynamic_cast<StageScenePage*>(support::findOnTop("StageSceneHomeLayer"));
    // A screen is opened only from an idle home scene that takes touches; otherwise the event
    // becomes a button press.
    if (!hub || !hub->isTouchEnabled() || hub->isBusy())
        return pressButton();
    ov::OVLayerModal* screen = nullptr;
    // Rolls 2 and 3 both take the default, so that screen comes up half of the time.
    switch (m_dice.below(4)) {
    case 0: screen = engine::createAndInit<TermsLayer>(); break;
    case 1: screen = engine::createAndInit<MonsterBookLayer>(); break;
    default: screen = CurrencyLayer::create(CurrencyLayerType::Gift);
    }
    screen->show();
    return "open " + support::classNameOf(typeid(*screen));
}

// Adds the target's name to the description, or leaves it alone when there is no target and the
// place is random.
Point Monkey::aim(std::string& description) {
    std::vector<std::pair<engine::Node*, std::string>> targets;
    for (engine::MenuItem* button : reachableButtons())
        targets.emplace_back(button, nameOf(*button));
    if (engine::Node* field = support::findOnTop("EditBox"))
        targets.emplace_back(field, "the text field");
    if (targets.empty())
        return anyPlace();

    const auto* chosen = &m_dice.pick(targets);
    // Of two random targets the less pressed one wins, and a tie keeps the first: with 9 and 2
    // presses, the one with 2 is taken. This favours new buttons without shutting out the old.
    if (const auto* other = &m_dice.pick(targets); m_presses[other->second] < m_presses[chosen->second])
        chosen = other;
    ++m_presses[chosen->second];
    description += " " + chosen->second;
    return support::centerOf(*chosen->first);
}

Point Monkey::anyPlace() {
    const engine::Size window = engine::winSize();
    return {m_dice.upTo(window.width), m_dice.upTo(window.height)};
}

void Monkey::wait(int frames) {
    for (; frames > 0; --frames)
        step();
}

} // namespace stress
