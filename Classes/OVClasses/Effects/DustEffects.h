#pragma once

#include "DataManager/PlayAndRemoveObjectInfo.h"
#include "OVClasses/Effects/AuxLayers.h"

/// What the player's feet stir up: a puff at each jump and landing, a trail while she runs, and the two circles that
/// whirl round her in a double jump.
class DustEffects {
public:
    explicit DustEffects(const AuxLayers& layers);

    /// Puts the trail at her heels.
    void follow(OVCharacter& player, engine::Node* parent);
    void run(engine::Point point, DustType type, bool isRiding);

    void setParentOfCircle(engine::Node* parent, float height);
    void setVisibleCircle(bool visible);
    void setVisibleTrail(bool visible) { m_trail->setVisible(visible); }

private:
    /// The puffs, the trail and the circles, from the loaded "extra" sheet.
    void initDustEffect();
    void whirlCircles(float scale);

    const AuxLayers& m_layers;
    std::array<engine::Ref<PlayAndRemoveObjectInfo>, 3> m_puffs; ///< By DustType.
    engine::Ref<engine::Sprite> m_trail;
    engine::Ref<engine::Action> m_trailAnimation;
    std::array<engine::Ref<engine::Sprite>, 2> m_circles;
};
