#pragma once

#include "engine/render/Sprite.h"

namespace ov {

/// A node that stands for sprites which live elsewhere, in batches: colour and opacity set on it go to all of them,
/// and one of them answers for the whole.
class CompositeSprite : public engine::Node {
public:
    engine::Color3 getColor() const override { return spokesman().getColor(); }
    engine::Color3 getDisplayedColor() const override { return spokesman().getDisplayedColor(); }
    bool isCascadeColorEnabled() const override { return spokesman().isCascadeColorEnabled(); }
    std::uint8_t getOpacity() const override { return spokesman().getOpacity(); }
    std::uint8_t getDisplayedOpacity() const override { return spokesman().getDisplayedOpacity(); }
    bool isCascadeOpacityEnabled() const override { return spokesman().isCascadeOpacityEnabled(); }
    bool isOpacityModifyRGB() const override { return spokesman().isOpacityModifyRGB(); }

    void setColor(engine::Color3 color) override { forward(&Node::setColor, color); }
    void updateDisplayedColor(engine::Color3 color) override { forward(&Node::updateDisplayedColor, color); }
    void setCascadeColorEnabled(bool enabled) override { forward(&Node::setCascadeColorEnabled, enabled); }
    void setOpacity(std::uint8_t opacity) override { forward(&Node::setOpacity, opacity); }
    void updateDisplayedOpacity(std::uint8_t opacity) override { forward(&Node::updateDisplayedOpacity, opacity); }
    void setCascadeOpacityEnabled(bool enabled) override { forward(&Node::setCascadeOpacityEnabled, enabled); }
    void setOpacityModifyRGB(bool modifies) override { forward(&Node::setOpacityModifyRGB, modifies); }

protected:
    const std::vector<engine::Ref<engine::Sprite>>& sprites() const { return m_sprites; }
    void addSprite(engine::Sprite* sprite) { m_sprites.emplace_back(sprite); }

    /// The sprite that answers queries, if there is one.
    virtual const engine::Sprite* leadingSprite() const = 0;

    template <class Value>
    void forward(void (Node::*setter)(Value), Value value) {
        for (engine::Node* sprite : m_sprites)
            (sprite->*setter)(value);
    }

private:
    const engine::Node& spokesman() const;

    std::vector<engine::Ref<engine::Sprite>> m_sprites;
};

} // namespace ov
