#pragma once

#include "Base/Sprite/CompositeSprite.h"
#include "engine/render/SpriteFrame.h"

namespace ov {

/// One logical sprite made of stacked parts, each of which is drawn by another batch of an OVMultiSpriteBatchNode.
/// Whatever is done to the node is done to every part.
class OVMultiSpriteNode : public CompositeSprite {
public:
    static constexpr int kMaxParts = 15;

    /// One part; null for an empty name.
    static OVMultiSpriteNode* createWithSpriteFrameName(std::string_view name);
    /// A part for each frame up to the first null one; null for no frames or too many.
    static OVMultiSpriteNode* createWithSpriteFrameArray(const std::vector<engine::SpriteFrame*>& frames);

    int getPartCount() const { return static_cast<int>(sprites().size()); }
    engine::Sprite* getPart(int index) const { return sprites()[index]; }

    /// Each part runs its action; nothing happens unless there is exactly one for each.
    void runAnimActionWithArray(const std::vector<engine::Action*>& actions);
    void runAnimAction(engine::Action* action) { runAnimActionWithArray({action}); }
    void stopAnimAction();

    void setPosition(engine::Point position) override;
    void setAnchorPoint(engine::Point anchor) override;
    void setScale(float scale) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void setRotation(float degrees) override;
    void setRotationX(float degrees) override;
    void setRotationY(float degrees) override;
    void setSkewX(float degrees) override;
    void setSkewY(float degrees) override;
    void setVisible(bool visible) override;

private:
    void addPart(engine::Sprite* part);
    const engine::Sprite* leadingSprite() const override { return sprites().empty() ? nullptr : getPart(0); }
};

} // namespace ov
