#pragma once

#include "Base/Sprite/CompositeSprite.h"
#include "Base/Sprite/JointTree.h"
#include "engine/core/Text.h"
#include "engine/render/SpriteBatch.h"

#include <map>

namespace ov {

/// Stand, Run, Jump and Ride loop; the others play once.
enum class OVJointSpriteNodeMotion {
    None = 0,
    Stand,
    Run,
    JumpBegin,
    Jump,
    JumpDouble,
    JumpEnd,
    JumpAttack,
    Attack,
    FallFront,
    FallBack,
    Die,
    Ride,
    RideAttack,
    RideJumpDouble,
    Fly,
};

/// A hero or a mount, animated as a skeleton from the files "team-T-hero-H-skin-S-sprite*". Each motion has a
/// JointTree under this node. The pictures all live in one batch beside the node, so a character is one draw call;
/// hence it enters and leaves a parent through its own two functions.
class OVJointSpriteNode : public CompositeSprite {
public:
    using Motion = OVJointSpriteNodeMotion;

    /// With every motion. The colour tints the parts that do not have "white" in their name, except on a mount.
    static OVJointSpriteNode* create(int team, int hero, int skin, engine::Color3 color = engine::kWhite);
    /// With the listed motions only; without `loadActions` they are still poses.
    static OVJointSpriteNode* create(int team, int hero, const std::vector<Motion>& motions, bool loadActions, int skin,
                                     engine::Color3 color = engine::kWhite);

    OVJointSpriteNode(int team, int hero, const std::vector<Motion>& motions, bool loadActions, int skin,
                      engine::Color3 color);

    int getTeamIndex() const { return m_team; }
    int getHeroIndex() const { return m_hero; }

    void setJointSpriteNodeParent(engine::Node* parent, int zOrder);
    void removeJointSpriteNodeFromParent();

    /// A motion that was not loaded is ignored.
    void runMotion(Motion motion);
    void runMotion(const engine::Text* number) { runMotion(static_cast<Motion>(number->toInt())); }
    /// Plays one pass of each in turn.
    void runMotions(const std::vector<Motion>& motions);
    void stopMotion();
    /// Lets go of the keyframe actions.
    void clear();

    Motion getMotion() const { return m_motion; }
    bool isMotionRunning() const { return m_isMotionRunning; }
    /// Seconds for one pass.
    float getMotionDuration(Motion motion) const;
    /// The root of a motion's joints, and its pictures.
    engine::Node* getMotionNodes(Motion motion) const;
    std::vector<engine::Sprite*> getMotionNodesSprites(Motion motion) const;

    /// Shows the current motion's pictures, and moves them to their joints; JointNodeFollowAction does both.
    void showPictures();
    void placePictures();

    /// Tints the pictures that are not pure white.
    void setNonWhilteColor(engine::Color3 color);

    void setScale(float scale) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void setVisible(bool visible) override;
    /// Multiplies the keyframed opacity of the parts.
    void setOpacity(std::uint8_t opacity) override { m_opacity = opacity; }
    std::uint8_t getOpacity() const override { return m_opacity; }

private:
    struct LoadedMotion {
        JointTree tree;
        float seconds = 0;
    };

    void loadMotion(Motion motion, const engine::Dictionary* description, bool loadActions, engine::Color3 tint);
    engine::Sprite* addPicture(const engine::Dictionary& part, std::string_view motionName, engine::Color3 tint);
    float speedOf(std::string_view motionName) const;
    JointTree* currentTree();
    void scalePictures();
    const engine::Sprite* leadingSprite() const override;

    int m_team;
    int m_hero;
    std::string m_fileStem;
    engine::Ref<engine::SpriteBatch> m_batch;
    std::vector<float> m_pictureScales; ///< Of each of `sprites()`, at a node scale of 1.
    std::map<Motion, LoadedMotion> m_motions;
    Motion m_motion;
    bool m_isMotionRunning = false;
    engine::WeakRef<engine::Action> m_sequence;
    std::uint8_t m_opacity = 255;
};

} // namespace ov
