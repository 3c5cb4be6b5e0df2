#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Dictionary.h"
#include "engine/render/Sprite.h"

namespace ov {

/// The skeleton of one motion of a jointed sprite: a tree of nodes that draw nothing, each with its rest pose and its
/// keyframe action, and the pictures that follow some of them. A picture's node keeps the opacity in its tag.
class JointTree {
public:
    /// Makes the picture of a part from its "ski" object.
    using PictureMaker = std::function<engine::Sprite*(const engine::Dictionary& part)>;

    /// `joints` is the "p" object of a motion's description, or null for an empty tree.
    JointTree(const engine::Dictionary* joints, const PictureMaker& makePicture);

    engine::Node* getRoot() const { return m_root; }
    const std::vector<engine::Sprite*>& getPictures() const { return m_pictures; }

    /// Builds the keyframe actions. A motion that does not loop calls `onEnd` when its slowest part has finished.
    void loadActions(int framesPerSecond, bool loops, std::function<void()> onEnd);
    void releaseActions();
    void runActions();
    void stopActions();
    void resetToRestPose();

    void setVisible(bool visible);
    /// Moves the pictures to where their nodes are, in the coordinates of the parent of the root's parent.
    void placePictures(float opacity) const;

private:
    struct Pose {
        engine::Point position;
        float rotation = 0;
        int opacity = 0;
    };

    struct Bone {
        engine::Ref<engine::Node> node;
        engine::Ref<engine::Dictionary> tracks;
        Pose rest;
        engine::Ref<engine::Action> action;
        engine::Ref<engine::Sprite> picture;
    };

    engine::Node* addBone(engine::Dictionary* tracks, engine::Sprite* picture);

    engine::Ref<engine::Node> m_root = engine::makeRef<engine::Node>();
    std::vector<Bone> m_bones;
    std::vector<engine::Sprite*> m_pictures;
    engine::Ref<engine::Action> m_endAction;
};

} // namespace ov
