#pragma once

#include "OVClasses/OVAttackableObject.h"
#include "OVClasses/OVMoveParameters.h"
#include "OVClasses/Units/Emoticons.h"
#include "OVClasses/Units/Mount.h"
#include "OVClasses/Units/UnitAnimations.h"
#include "OVClasses/Units/Voice.h"

/// How a unit moves. The unit only keeps these; the run integrates them.
struct UnitBody {
    /// The speeds are in points a second.
    engine::Point speed;
    /// The knock-backs of this frame, which become the speeds at its end.
    std::optional<float> pendingSpeedX;
    std::optional<float> pendingSpeedY;
    bool isInAir = false;
    /// Where the run last put it; (0, 0) when unset.
    engine::Point lastWorldPosition;
};

/// What the run remembers about an enemy.
struct UnitMind {
    int hitCount = 0;
    BehaviourState state = BehaviourState::Idle;
    int dodgesLeft = 0;
};

/// An animated unit. It is busy with one thing at a time, its action status, and shows that with frame animations or
/// with jointed motions, whichever its visual has.
class OVCharacter : public OVAttackableObject {
public:
    using Motion = ov::OVJointSpriteNodeMotion;
    enum class AnimationState { None, Walk, Run, Knocked, JointMotion };

    static OVCharacter* create() { return engine::create<OVCharacter>(); }

    UnitBody body;
    UnitMind mind;

    UnitType getUnitType() const { return m_unitType; }
    void setUnitType(UnitType type) { m_unitType = type; }
    float getWalkSpeed() const { return m_walkSpeed; }
    void setWalkSpeed(float speed) { m_walkSpeed = speed; }
    void setDieType(DieType type) { m_dieType = type; }
    /// Applies the pending speeds.
    void setSpeedWithNextSpeed();

    /// Whole, idle, facing right and, when the player has chosen a vehicle, riding.
    void resetCharacter();

    virtual int getUpgradeGold() const;
    virtual void saveLevel() {}
    virtual void stopChanneling() {}

    // Building.

    virtual void createJointSpriteNode(int skin);
    virtual void createJointSpriteNode(const std::vector<Motion>& motions, bool loadActions, int skin);
    /// These three leave alone what the unit has already.
    virtual void createSomeSpriteBatchNode(std::string_view imagePrefix);
    virtual void createSomeSpriteWithSpriteBatchNodeWithoutAnimation(std::string_view imagePrefix);
    virtual void createSomeAnimations(std::string_view keyPrefix, std::span<const UnitMotionType> motions);
    virtual void createAnimations(std::string_view keyPrefix, bool withHit);
    void setAnimations(const UnitAnimations& animations) { m_animations = animations; }

    // Place in the scene.

    using OVAttackableObject::setVisible;
    void setPosition(engine::Point position) override;
    void setPositionWithMoveParam(const OVMoveParameters& parameters) { setPosition(parameters.start); }
    void setParentToAttackableObject(engine::Node* parent) override;
    void removeFromParent(engine::Node* parent = nullptr) override;
    void setVisible() override;
    void setInvisible() override;

    // Action sequences. Dying is final until `resetCharacter`.

    ActionStatus getActionStatus() const { return m_status; }
    void setActionStatus(ActionStatus status) { m_status = status; }
    bool isDyingOrKnockedOut() const { return m_status == ActionStatus::Dying || m_status == ActionStatus::KnockedOut; }
    virtual bool isSkillRequestBlocked() const { return isDyingOrKnockedOut(); }
    virtual bool isMoveRequestBlocked() const { return isDyingOrKnockedOut(); }

    void runActionSequence(engine::Action* action, ActionStatus status);
    void runActionSequenceDie(engine::Action* action);
    /// `next` is what the unit is about to do.
    virtual void stopActionSequence(ActionStatus next = ActionStatus::None);
    virtual void actionSequenceEnded();

    /// False when it cannot move, or walks already.
    virtual bool runWalkMotion(engine::Point target, ViewSide side, engine::Action* then = nullptr);
    /// Also starts the attack's cooldown and the fight motion.
    OVAttack* createAttack(int index) override;
    void runFightMotion(float minSeconds = -1);
    void runJointSpriteMotion(Motion motion);
    void runKnockedOutMotion(Motion motion);
    void finishKnockedOutMotion();
    /// Vanishes in a puff, then runs the two actions.
    void runDieMotion(engine::Action* before = nullptr, engine::Action* after = nullptr);
    /// Hops for joy; the speed scale keeps the hop's height under a stronger gravity.
    virtual void celebrateWin(float speedScale);

    // Animations.

    AnimationState getAnimationState() const { return m_animationState; }
    void runWalkAnimation();
    void runRunAnimation();
    void runRageAnimation();
    void runHitAnimation();
    void runHitMotion();
    void runFrightenedAnimation();
    virtual void stopCurrentAnimation();
    /// As many passes as it takes to fill the time, fitted into exactly that time.
    static engine::Action* getRepeatedAnimAction(engine::Action* animation, float seconds);

    // Effects.

    void runHitEffect() { m_decorations.flash(); }
    void runDamageEffect() override;
    bool isInvincible() const override { return m_isInvincible; }
    void runInvincible(float seconds);
    void stopInvincible();
    /// Ends the emoticon and the invincibility.
    void stopAllEffect();

    Emoticons& getEmoticons() { return m_emoticons; }
    AuxEffect getCurrentAuxEffect() const { return m_emoticons.getCurrent(); }
    float getAuxEffectDuration(AuxEffect effect) const { return m_emoticons.getDuration(effect); }
    void createAuxEffectAnimation(AuxEffect effect, float frameSeconds) { m_emoticons.learn(effect, frameSeconds); }
    /// `then` runs when the emoticon has played to its end, not when it is stopped.
    void runAuxEffectAnimation(AuxEffect effect, engine::Action* then = nullptr) {
        m_emoticons.show(m_decorations.emoticon, effect, then);
    }
    void stopAuxEffectAnimation() { m_emoticons.stop(); }
    void endAuxEffectAnimation() { m_emoticons.end(); }

    void setVoiceId(int id) { m_voice.setId(id); }
    void runSoundFight(int number, AnimPart part) { m_voice.playFight(number, part); }
    void runSoundFightPre(int number) { runSoundFight(number, AnimPart::Pre); }
    void runSoundFightMain(int number) { runSoundFight(number, AnimPart::Main); }
    void runSoundFightPost(int number) { runSoundFight(number, AnimPart::Post); }
    void runSoundHit() { m_voice.playHit(); }
    void runSoundDie() { m_voice.playDie(); }

    // The shadow.

    /// 0 without a shadow.
    float getShadowWidth() const;
    void setShadowVisible(bool visible) { m_decorations.setShadowVisible(visible); }
    /// Lays the shadow on the ground at that height.
    virtual void setFloorNodePosition(float y);
    void lieDownShadowScale(float seconds);

    // The vehicle.

    const Mount& getMount() const { return m_mount; }
    void setMount(Mount::Ids ids, int skin, engine::Color3 color);
    void setColorToMount(engine::Color3 color) { m_mount.setColor(color); }
    bool isRiding() const { return m_isRiding; }
    void startRiding();
    void endRiding();

private:
    void runGait(AnimationState state, UnitMotionType motion);
    void runPose(Motion motion);
    void runReaction(UnitMotionType motion);
    void leaveSequence();
    float getMotionSeconds(Motion motion) const;

    UnitType m_unitType = UnitType::Undecided;
    DieType m_dieType = DieType::Puff;
    float m_walkSpeed = 0;

    ActionStatus m_status = ActionStatus::None;
    engine::WeakRef<engine::Action> m_sequence;
    AnimationState m_animationState = AnimationState::None;
    UnitAnimations m_animations;
    engine::WeakRef<engine::Action> m_hitRecovery;

    bool m_isInvincible = false;
    engine::WeakRef<engine::Action> m_invincibilityTimer;

    Emoticons m_emoticons;
    Voice m_voice;
    Mount m_mount;
    bool m_isRiding = false;
};
