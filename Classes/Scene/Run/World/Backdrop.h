#pragma once

#include "Scene/Run/RunSystem.h"
#include "Stage/MapInfo.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ParallaxNode.h"

#include <set>
#include <vector>

/// The map's scenery, in layers that pass the slower the farther away they are. A layer is either a strip, which stays
/// on the screen while its repeating texture slides, or a row of pictures that are moved ahead again once they have
/// passed. Some layers only begin some way into the run, and some end there.
class Backdrop : public RunSystem {
public:
    using RunSystem::RunSystem;

    void loadMap();
    void clearBgMap();
    void clearFgMap();
    /// Everything back to where the run starts.
    void resetBGMapPosition();

    void scroll(float distance);
    void recyclePieces();

private:
    struct Piece {
        engine::Ref<engine::Sprite> sprite;
        const MapImageInfo* info;
        float startX;
    };

    struct Strip {
        engine::Ref<engine::Sprite> sprite;
        const MapImageInfo* info;
        /// A late strip first drifts in like a picture; once it covers the screen it is fixed there.
        bool isFixed;
    };

    void createContainers();
    engine::ParallaxNode* containerOf(const MapImageInfo& info) const;
    /// How far into its own layer a late one begins.
    float delayOf(const MapImageInfo& info) const;

    void addOverlay(const MapImageInfo& info);
    void addStrip(const MapImageInfo& info);
    void placeStrip(Strip& strip, bool fixed);
    void addRow(const MapImageInfo& info, std::set<int>& consumed);

    std::vector<engine::Ref<engine::ParallaxNode>> m_containers; ///< By depth layer.
    engine::Ref<engine::ParallaxNode> m_frontContainer;
    std::vector<Piece> m_pieces;
    std::vector<Strip> m_strips;
    std::vector<engine::Ref<engine::Sprite>> m_overlays;
};
