#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// A camera: moves its target, usually a layer, so that the followed node stays at one spot of the window, without
/// showing anything outside the world's boundary. It ends when the followed node leaves the scene.
class Follow : public Action {
public:
    /// An empty boundary is none.
    explicit Follow(Node* followed, Rect boundary = {});
    static Follow* create(Node* followed, Rect boundary = {}) { return engine::create<Follow>(followed, boundary); }

    Action* clone() const override { return engine::create<Follow>(*this); }
    void step(float dt) override;
    bool isDone() const override { return !m_followed || !m_followed->isRunning(); }
    bool isFollower() const override { return true; }

protected:
    /// The range of the target's position.
    struct Limits {
        float left = 0, right = 0, bottom = 0, top = 0;
    };

    WeakRef<Node> m_followed;
    Size m_screenSize;
    Point m_screenOffset; ///< Where the followed node is kept; the centre at first.
    bool m_hasBoundary;
    Limits m_limits;
};

} // namespace engine
