#pragma once

#include "Base/Sprite/OVJointSpriteNode.h"

namespace ov {

/// Moves the pictures of a jointed sprite to its joints, every frame after the joints have moved, until the sprite
/// leaves the scene.
class JointNodeFollowAction : public engine::Action {
public:
    explicit JointNodeFollowAction(OVJointSpriteNode* node) : m_node(node) { node->showPictures(); }
    static JointNodeFollowAction* create(OVJointSpriteNode* node) {
        return engine::create<JointNodeFollowAction>(node);
    }

    Action* clone() const override { return engine::create<JointNodeFollowAction>(*this); }
    bool isDone() const override { return !m_node || !m_node->isRunning(); }
    bool isFollower() const override { return true; }

    void step(float) override {
        if (m_node)
            m_node->placePictures();
    }

private:
    engine::WeakRef<OVJointSpriteNode> m_node;
};

} // namespace ov
