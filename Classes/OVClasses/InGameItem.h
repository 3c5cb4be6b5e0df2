#pragma once

#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"

/// The indexes of "inGameItem.items".
enum class InGameItemType { Coin = 0, Gem, Magnet, HyperFlight, PowerUp, RandomBox, Present };

/// Something to pick up in a run. It stands on its position, and keeps a collision box there.
class InGameItem : public engine::Sprite {
public:
    /// From the loaded item sheet; null when the frame is missing.
    static InGameItem* create(InGameItemType type);
    static InGameItem* create(std::string_view frameName, InGameItemType type);
    static InGameItem* create(const InGameItem* item);

    /// The format of the names of a type's frames, given the key of their postfix under "inGameItem.formatter".
    static std::string frameFormat(InGameItemType type, std::string_view postfixKey);

    explicit InGameItem(InGameItemType type) : m_type(type) {}

    InGameItemType getType() const { return m_type; }
    bool isSlotItem() const { return m_isSlotItem; }
    void setIsSlotItem(bool isSlotItem) { m_isSlotItem = isSlotItem; }

    /// In world coordinates.
    const engine::Rect& getRect() const { return m_rect; }
    void setRect(engine::Size size);
    void updateRect();
    void setPosition(engine::Point position) override;
    void setAnchorPoint(engine::Point anchor) override;

    /// True while it cannot be collected: on the way to its spot, and once it is taken.
    bool isRemoved() const { return m_isRemoved; }
    void setIsRemoved(bool isRemoved) { m_isRemoved = isRemoved; }
    void setIsRemovedFalse();
    /// Leaps to its spot, the faster the higher the run's speed scale is.
    void setMoveTo(engine::Point from, engine::Point to, float speedScale);

    /// Points a second; 0 until a magnet pulls it.
    float getMagnetSpeed() const { return m_magnetSpeed; }
    void setMagnetSpeed(float speed) { m_magnetSpeed = speed; }

    void setAnimations(engine::Action* stand, engine::Action* move);
    void runItemAnimation() { runAction(m_standAnimation); }
    void runItemMoveAnimation() { runAction(m_moveAnimation); }

    /// A sprite that the caller has put in the scene, and that follows the item from now on.
    engine::Sprite* getPicture() const { return m_picture; }
    void setPicture(engine::Sprite* picture, engine::Point offset);
    void removePicture();

private:
    InGameItemType m_type;
    bool m_isSlotItem = false;
    engine::Rect m_rect;
    bool m_isRemoved = false;
    float m_magnetSpeed = 0;
    engine::Ref<engine::Action> m_standAnimation;
    engine::Ref<engine::Action> m_moveAnimation;
    engine::Ref<engine::Sprite> m_picture;
};
