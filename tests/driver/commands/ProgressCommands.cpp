// A player's progress, for journeys that earn it by playing and so cannot know it in advance.

#include "DataManager/RankingManager.h"
#include "DataManager/UserData.h"
#include "driver/Command.h"
#include "engine/files/Settings.h"

#include <fmt/format.h>

namespace driver {
namespace {

// Shared by both commands below, which would otherwise miss each other's note.
constexpr const char* kNoteKey = "s.journey.progress";

// Both commands build their text here, so equal progress gives equal strings and a change of a
// single gold piece shows. A player without a score is refused, as there would be no rank to note.
// The index counts from 0, so index 0 is written as rank 1.
std::string describeProgress(Call& call) {
    call.game.settle();
    const UserData& data = *UserData::sharedUserData();
    const RankingManager& ranking = *RankingManager::sharedRankingManager();
    require(ranking.getMe() && ranking.getMe()->score > 0, "the player has no rank");
    return fmt::format("{} gold, level {}, rank {} with {} points", data.gold(), data.level(),
                       ranking.getIndexOfMe() + 1, ranking.getMe()->score);
}

const Command noteProgress("note-progress", "notes the player's gold, level and rank on the device", [](Call& call) {
    engine::Settings::instance().setString(kNoteKey, describeProgress(call));
});

const Command expectProgress("expect-same-progress", "they are as noted", [](Call& call) {
    const std::string noted = engine::Settings::instance().getString(kNoteKey);
    const std::string found = describeProgress(call);
    // The message holds both texts, which shows which of the figures changed.
    require(found == noted, fmt::format("it was {}, and is {}", noted, found));
});

} // namespace
} // namespace driver
