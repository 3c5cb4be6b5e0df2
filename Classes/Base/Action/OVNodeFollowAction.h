#pragma once

#include "engine/actions/Action.h"

#include <optional>

namespace ov {

/// Keeps its target, such as a label or a shadow, at an offset from another node until that node leaves the scene.
/// With `fixHeight` the target keeps the height that it had in the first frame.
class OVNodeFollowAction : public engine::Action {
public:
    OVNodeFollowAction(engine::Node* followed, engine::Point offset, bool fixHeight)
        : m_followed(followed), m_offset(offset), m_fixHeight(fixHeight) {}

    static OVNodeFollowAction* create(engine::Node* followed, engine::Point offset = {}, bool fixHeight = false) {
        return engine::create<OVNodeFollowAction>(followed, offset, fixHeight);
    }

    /// Changes the fixed height, with effect at once.
    void setYPosition(float y);

    Action* clone() const override { return engine::create<OVNodeFollowAction>(*this); }
    void step(float dt) override;
    bool isDone() const override { return !m_followed || !m_followed->isRunning(); }
    bool isFollower() const override { return true; }

private:
    /// Not held: the followed node often owns the target, and the two would keep each other alive.
    engine::WeakRef<engine::Node> m_followed;
    engine::Point m_offset;
    bool m_fixHeight;
    std::optional<float> m_fixedY;
};

} // namespace ov
