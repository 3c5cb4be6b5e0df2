// An input is the settings file.

#include "engine/files/Settings.h"

#include "DataManager/UserData/PendingPurchases.h"
#include "engine/files/Files.h"
#include "fuzz/Targets.h"
#include "fuzz/UseData.h"
#include "support/TempFolder.h"

namespace fuzz {
namespace {

// Reads each key as all four types, whichever it was stored as, so that a comparison also notices
// a value that changed its type.
auto contents(const engine::Settings& store) {
    std::map<std::string, std::tuple<bool, int, double, std::string>> values;
    for (const std::string& key : store.keys())
        values[key] = {store.getBool(key), store.getInt(key), store.getDouble(key), store.getString(key)};
    return values;
}

} // namespace

void settings(std::string_view input) {
    static const support::TempFolder scratch;
    const std::string file = scratch.getPath() / "settings.json";
    const std::string aside = file + ".damaged";
    engine::Settings& store = engine::Settings::instance();

    writeFile(file, input);
    store.open(file);
    // With no file of its own, the pending purchase is taken from these settings, as after damage to that file.
    PendingPurchases::open("");
    // A missing file means that open() has refused it and moved it aside.
    if (!std::filesystem::exists(file)) {
        require(engine::readFile(aside, engine::file_limit::kSettingsBytes) == input && store.keys().empty(),
                "a damaged file is kept, and not used");
        // The folder is shared by all inputs, so a file left here could pass for the next one's.
        std::filesystem::remove(aside);
    }

    forgetAccountData();
    useDeviceData();
    useAccountData();

    // Input of any kind becomes a key and a value: 80 bytes give a key of 10, and fewer than 8 an
    // empty key.
    store.setString(input.substr(0, input.size() / 8), std::string(input));
    const auto before = contents(store);
    require(store.flush(), "the settings can be written");
    // Opened again from the file, so that the comparison is with what was written and not with
    // what was in memory.
    store.open(file);
    require(contents(store) == before, "what was written reads back");
}

} // namespace fuzz
