#pragma once

#include "Scene/Run/RunSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"

#include <array>

/// The nodes that scroll. The player stays at her place in the run layer while the background node (ground, items) and
/// the foreground node (enemies) slide left beneath her; a "world" position is measured along them. The backdrop has
/// seven layers of its own under the run layer, so that each can zoom by a different share.
class RunWorld : public RunSystem {
public:
    static constexpr int kDepthLayerCount = 7;
    using DepthLayers = std::array<engine::Ref<engine::Layer>, kDepthLayerCount>;

    explicit RunWorld(RunSystems& run);

    engine::Node* getBackgroundNode() const { return m_background; }
    engine::Node* getForegroundNode() const { return m_foreground; }
    const DepthLayers& getDepthLayers() const { return m_depthLayers; }

    /// The world x of the run layer's left edge.
    float getScrolled() const { return -m_background->getPositionX(); }
    float positionOnBgNode(float layerX) const { return layerX + getScrolled(); }
    engine::Point toLayer(engine::Point world) const { return {world.x - getScrolled(), world.y}; }
    /// Where the camera shows a point of the world, as the heads-up layer measures.
    engine::Point toWindow(engine::Point world) const { return m_background->convertToWorldSpace(world); }

    void scroll(float distance);
    void rewind();

    /// The shade dims the backdrop behind a story character.
    void setShaded(bool shaded);
    void resetShade();

    void clear();

private:
    engine::Ref<engine::Sprite> m_shade;
    engine::Ref<engine::Node> m_background;
    engine::Ref<engine::Node> m_foreground;
    DepthLayers m_depthLayers;
};
