// The device's settings. A key's first letter tells its type: i, f, b or s.

#include "driver/Command.h"
#include "engine/files/Settings.h"

#include <fmt/format.h>

namespace driver {
namespace {

// Gives a setting of any type as the text in which expect-setting compares it. The list of keys is
// searched first, so an absent setting is reported as such and not compared by whatever a getter
// returns for it.
std::string readSetting(const std::string& key) {
    const engine::Settings& settings = engine::Settings::instance();
    const std::vector<std::string> keys = settings.keys();
    require(std::ranges::find(keys, key) != keys.end(), "there is no such setting");
    // One letter is enough here, while the command below looks for the letter and the dot. A bool
    // comes back as on or off, the words that command takes, and a float of 0.5 as "0.5".
    switch (key.front()) {
    case 'i': return fmt::to_string(settings.getInt(key));
    case 'f': return fmt::to_string(settings.getFloat(key));
    case 'b': return settings.getBool(key) ? "on" : "off";
    default: return settings.getString(key);
    }
}

const Command setting("setting KEY VALUE", "stores a device setting; a b. key is on or off", [](Call& call) {
    engine::Settings& settings = engine::Settings::instance();
    const std::string& key = call.word(0);
    // The prefix picks the setter, and with it how the word is read: "setting i.level 5" stores an
    // int. A key with none of the three prefixes is stored as a string.
    if (key.starts_with("i."))
        settings.setInt(key, call.integer(1));
    else if (key.starts_with("f."))
        settings.setFloat(key, call.number(1));
    else if (key.starts_with("b."))
        settings.setBool(key, call.onOff(1));
    else
        settings.setString(key, call.word(1));
    // Plays one frame, so that the game has run with the new value before the next command looks
    // at it.
    call.game.step();
});

const Command expectSetting("expect-setting KEY VALUE", "the device setting has that value", [](Call& call) {
    const std::string value = readSetting(call.word(0));
    require(value == call.word(1), fmt::format("it is \"{}\"", value));
});

} // namespace
} // namespace driver
