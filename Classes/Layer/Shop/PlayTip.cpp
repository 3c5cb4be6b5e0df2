/*
 * Picks a tip for the way a run ended, and shows tips and newly opened maps in the same kind of
 * picture box. `choose` works through the unseen tips of the reason's own kind, with its progress
 * kept in the user data, and leaves the rest to chance.
 */
#include "Layer/Shop/PlayTip.h"

#include "Base/App/Formulas.h"
#include "Base/Config/OVConfig.h"
#include "Base/Util/Random.h"
#include "DataManager/UserData.h"
#include "Layer/Common/AlertWithSpriteLayer.h"
#include "Layer/Shop/Ware.h"
#include "Stage/MapOpening.h"

namespace {

constexpr float kSilenceProbability = 0.67f;
constexpr float kOtherKindProbability = 0.5f;
constexpr int kHighLevelKind = 6;
constexpr int kHighLevel = 20;
constexpr float kShownSeconds = 5;

void showBriefly(std::string_view section, std::string_view message, std::string picture) {
    auto* box = AlertWithSpriteLayer::create(AlertType::Ok, message, section, {.picture = std::move(picture)});
    box->setTouchCloseType(TouchCloseType::AtOnce);
    box->show();
    box->startShowAction(kShownSeconds);
}

} // namespace

std::optional<PlayTip> PlayTip::choose(DeathReason reason) {
    if (reason == DeathReason::None)
        return std::nullopt;
    UserData* userData = UserData::sharedUserData();
    int kind = static_cast<int>(reason);
    // With three tips of this kind and one shown, tip 1 is returned and the count becomes 2. At 3
    // the random part below takes over.
    if (const int shown = userData->getTipShown(kind); shown < app::conf::getNumTip(kind)) {
        userData->setTipShown(kind, shown + 1);
        return PlayTip{kind, shown};
    }
    if (ov::rnd::boolWithProbability(kSilenceProbability))
        return std::nullopt;
    // Silence takes 67% of the cases, so about 16.5% reach a new draw of the kind, which may hit
    // the same one again.
    if (ov::rnd::boolWithProbability(kOtherKindProbability))
        kind = ov::rnd::randBetween(0, userData->level() < kHighLevel ? kHighLevelKind - 1 : kHighLevelKind);
    return PlayTip{kind, ov::rnd::randBetween(0, std::max(app::conf::getNumTip(kind) - 1, 0))};
}

void PlayTip::show() const {
    showBriefly("playerTip", ov::text(ov::KeyPath("playerTip.text.%s[%d]", app::conf::getTipGroup(kind), number)),
                ov::text("playerTip.spriteFormatter", kind, number));
}

void announceMap(int level) {
    // Expects a level that is a multiple of `kLevelsPerMap`: twice that number gives map 2.
    const int map = level / kLevelsPerMap;
    showBriefly(
        "mapOpen",
        ov::text("layer.mapOpen.content.textFormatter", level, ov::config().stdStringForKey("Map[%d].name", map)),
        ov::text("layer.mapOpen.content.imageFormatter", map));
}
