#pragma once

#include "Base/Config/KeyPath.h"

#include <string>
#include <string_view>

/// The fixed formulas that the screens and the run share.
namespace app {

/// The rounded figure that the player is shown for an internal one: a fifth of it, with few significant digits.
int convertToPublicValue(double value);

/// The gold that it costs to bring a character to a level.
int upgradePrice(int character, int level);

/// The experience that a vehicle needs at a level, and the gold that it costs to feed it a fraction of that.
int maxVehicleExp(int level);
int mysteryHerbPriceForLevel(int level, float fraction);

/// The platform that the player last logged in with; empty when there is none.
std::string getPlatform();
void setPlatform(std::string_view name);

} // namespace app

namespace app::conf {

int goldPerMinionKillWithStageIndex(int stageIndex);

/// The attack power shown for a character in its current skin, with one of the player's vehicles (negative: none).
int getCharacterAttackPower(int character, int level, int vehicle);

/// Seconds for each frame of a unit's animations.
struct FrameDelays {
    float walk = 0;
    float run = 0;
    float knocked = 0;
    float frightened = 0;
    float hit = 0;
};

FrameDelays frameDelaysOfUnit(std::string_view unitKey);

/// The same for a key such as "Team[%d].Minion[%d]".
template <class... Args>
FrameDelays getDelayPerActionFrameStruct(ov::KeyFormat<Args...> unitKey, const Args&... args) {
    return frameDelaysOfUnit(ov::KeyPath(unitKey, args...));
}

/// The name under "playerTip.text" of the tips of a kind (0 to 6), and how many of them there are.
std::string_view getTipGroup(int kind);
int getNumTip(int kind);

/// The skin whose pictures a skin uses; 0 for one that does not exist.
int getBaseSkin(int character, int skin);

} // namespace app::conf
