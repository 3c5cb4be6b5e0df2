/*
 * Plays the critical-hit animations from two rings of ten objects, set up from the shared
 * configuration. The flare is played on each call and the mark only when more than the overlay is
 * wanted.
 */
#include "BattleUI/HudCriticals.h"

#include "Base/Config/OVConfig.h"

namespace {

constexpr int kRingSize = 10;
constexpr int kZOrder = 4;

PlayAndRemoveObjectInfo* makeRing(std::string_view formatKey) {
    return PlayAndRemoveObjectInfo::create(ov::config().cstringForKey(formatKey),
                                           ov::config().floatForKey("extra.critical.frameDelay"), {0.5f, 0}, -1, -1,
                                           kRingSize);
}

} // namespace

HudCriticals::HudCriticals()
    : m_marks(makeRing("extra.critical.formatter")), m_flares(makeRing("extra.critical.formatter(overlay)")) {}

void HudCriticals::show(engine::Node& runLayer, engine::Point point, bool overlayOnly) {
    // Additive blending adds the flare's colours to what lies beneath, so it brightens the picture
    // instead of covering it.
    m_flares->playAction(point, &runLayer, kZOrder, ViewSide::Right, 1, 1, 0, BlendFunc::Additive);
    if (!overlayOnly)
        m_marks->playAction(point, &runLayer, kZOrder);
}
