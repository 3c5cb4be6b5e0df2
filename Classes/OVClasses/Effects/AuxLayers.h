#pragma once

#include "OVClasses/Units/Emoticons.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"

class OVCharacter;

/// The three batches of the "extra" sheet that the world's small effects share, and the making of the decorations
/// that go into them.
class AuxLayers {
public:
    AuxLayers();

    engine::SpriteBatch* getNormal() const { return m_normal; }
    engine::SpriteBatch* getAdditive() const { return m_additive; }
    engine::SpriteBatch* getShadows() const { return m_shadows; }

    void setParent(engine::Node* parent);
    /// Empties the layers, and takes the shadows' out of its scene.
    void clear();

    /// Replaces the unit's decorations. Those of our side go beside the unit, since it does not scroll with the world.
    /// False, and nothing is made, while there is nowhere to put them.
    bool decorate(OVCharacter& unit, bool ourSide) const;
    /// Gives the unit a shadow; without a parent it goes into the shadows' layer.
    engine::Sprite* createShadow(OVCharacter& unit, float width, float floatingHeight, bool fixedHeight,
                                 engine::Node* parent = nullptr) const;

private:
    /// The sheet, its three batches, and the frames of the shadow, the hit flashes and the HP bars.
    void createAuxSpriteSheet();
    /// The speech bubble and what it can show.
    void initAuxEffectAnimation();

    struct HPBarLook {
        engine::Ref<engine::SpriteFrame> background;
        engine::Ref<engine::SpriteFrame> bar;
        engine::Point barOffset;
    };

    static HPBarLook readHPBar(std::string_view kind);
    void createHPBar(OVCharacter& unit, float height) const;

    engine::Ref<engine::SpriteBatch> m_normal;
    engine::Ref<engine::SpriteBatch> m_additive;
    engine::Ref<engine::SpriteBatch> m_shadows;

    engine::Ref<engine::SpriteFrame> m_shadowFrame;
    float m_shadowWidth = 1;
    std::array<engine::Ref<engine::SpriteFrame>, 2> m_hitFrames;
    engine::Ref<engine::SpriteFrame> m_emoticonFrame;
    Emoticons::Animations m_emoticons;
    HPBarLook m_minionBar;
    HPBarLook m_bossBar;
};
