#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node whose children follow only a share of its movement, which gives a background its depth. With p the sum of
/// the positions of this node and its ancestors, a child stands at `offset + p * ratio - p`.
class ParallaxNode : public Node {
public:
    static ParallaxNode* create() { return engine::create<ParallaxNode>(); }

    void addLayer(Node* child, int zOrder, Point ratio, Point offset);

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

protected:
    void detachChild(Node* child, bool cleanup) override;

private:
    struct Plane {
        Node* node;
        Point ratio;
        Point offset;
    };

    void placeLayers();

    std::vector<Plane> m_planes;
};

} // namespace engine
