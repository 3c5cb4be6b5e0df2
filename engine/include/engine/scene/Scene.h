#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what the Director shows: a node the size of the window.
class Scene : public Node {
public:
    Scene();
    static Scene* create() { return engine::create<Scene>(); }
};

} // namespace engine
