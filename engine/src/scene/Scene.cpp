/*
 * Makes a scene window-sized, placed by its corner and pivoting on its middle.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    setPositionedByCorner(true);
    Node::setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(winSize());
}

} // namespace engine
