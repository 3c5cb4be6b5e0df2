/*
 * Moves each plane at its own fraction of the scrolling. Positions are recomputed on every visit,
 * just before the children draw, so movement of an ancestor needs no notification.
 */
#include "engine/scene/ParallaxNode.h"

namespace engine {

void ParallaxNode::addLayer(Node* child, int zOrder, Point ratio, Point offset) {
    // Must be read before addChild, which gives an accepted child a parent.
    const bool acceptable = child && !child->getParent();
    addChild(child, zOrder);
    if (acceptable) {
        m_planes.push_back({child, ratio, offset});
        placeLayers();
    }
}

void ParallaxNode::detachChild(Node* child, bool cleanup) {
    std::erase_if(m_planes, [child](const Plane& plane) { return plane.node == child; });
    Node::detachChild(child, cleanup);
}

void ParallaxNode::placeLayers() {
    Point moved;
    for (const Node* node = this; node; node = node->getParent())
        moved += node->getPosition();
    // The child already inherits the full movement, so only the difference is added: moved 100 at
    // ratio 0.5 gives -50, a net 50.
    for (const Plane& plane : m_planes)
        plane.node->setPosition(plane.offset + Point(moved.x * (plane.ratio.x - 1), moved.y * (plane.ratio.y - 1)));
}

void ParallaxNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    placeLayers();
    Node::visit(renderer, parentToWorld);
}

} // namespace engine
