/*
 * Keeps a unit's action status, animation state and speeds in step while it walks, fights, falls,
 * dies or rides. A longer act runs as one action held in m_sequence: starting another stops it,
 * and its last callback takes the status back to None, unless that is Dying. A gait first calls
 * stopCurrentAnimation, then poses the joint sprite or, without one, plays frames. While
 * m_isRiding is set, poses are split between the rider and the parts of the mount.
 */
#include "OVClasses/OVCharacter.h"

#include "Base/Config/OVConfig.h"
#include "Base/Util/Random.h"
#include "DataManager/MinionManager.h"
#include "DataManager/UserData.h"
#include "OVClasses/Effects/Repeat.h"
#include "engine/actions/Actions.h"

namespace act = engine::act;
using Motion = OVCharacter::Motion;

namespace {

constexpr float kOrdinaryMaxWalkSpeed = 40;
constexpr float kHitRecoverySeconds = 0.4f;
constexpr int kFirstUpgradeGold = 100;

/// Plays a motion as a unit on foot does, and so as a mount does.
void playOnFoot(ov::OVJointSpriteNode& sprite, Motion motion) {
    // Jump and JumpDouble are lists, so the take-off leads into the same Jump motion. A motion
    // without a case leaves the sprite as it is.
    switch (motion) {
    case Motion::Jump: return sprite.runMotions({Motion::JumpBegin, Motion::Jump});
    case Motion::JumpDouble: return sprite.runMotions({Motion::JumpDouble, Motion::Jump});
    case Motion::JumpEnd:
    case Motion::JumpAttack:
    case Motion::Attack:
    case Motion::Fly: return sprite.runMotion(motion);
    default: return;
    }
}

void playInSaddle(ov::OVJointSpriteNode& rider, Motion motion) {
    switch (motion) {
    case Motion::Attack: return rider.runMotion(Motion::RideAttack);
    case Motion::JumpDouble: return rider.runMotion(Motion::RideJumpDouble);
    // In flight the rider takes the Ride motion and is stopped in it at once. JumpAttack has no
    // case of its own here, so the rider just sits while the mount plays it.
    case Motion::Fly: rider.runMotion(Motion::Ride); return rider.stopMotion();
    default: return rider.runMotion(Motion::Ride);
    }
}

std::optional<ActionStatus> statusDuring(Motion motion) {
    switch (motion) {
    case Motion::Jump:
    case Motion::JumpDouble:
    case Motion::JumpEnd: return ActionStatus::HitMotion;
    case Motion::JumpAttack:
    case Motion::Attack: return ActionStatus::Fighting;
    // No value means that the motion says nothing about the status, and runJointSpriteMotion then
    // keeps the one the unit has.
    default: return std::nullopt;
    }
}

} // namespace

void OVCharacter::setSpeedWithNextSpeed() {
    // The exchange empties the pending value, so a knock-back counts once. With a speed of (40, 0)
    // and only -120 pending for x, the result is (-120, 0), and a second call changes nothing. A
    // pending 0 is a value too, and stops the unit.
    body.speed.x = std::exchange(body.pendingSpeedX, std::nullopt).value_or(body.speed.x);
    body.speed.y = std::exchange(body.pendingSpeedY, std::nullopt).value_or(body.speed.y);
}

void OVCharacter::resetCharacter() {
    stopActionSequence();
    stopAllEffect();
    stopDamageEffect();
    resetAllAttackInCooltime();
    // Set by hand, because leaveSequence does not take a unit out of Dying. The animation state is
    // cleared as well, or runWalkAnimation below could take the unit for walking already and start
    // nothing.
    m_status = ActionStatus::None;
    m_animationState = AnimationState::None;
    // Only the last world position survives. isInAir is not named and so falls back to false.
    body = {.speed = {}, .pendingSpeedX = {}, .pendingSpeedY = {}, .lastWorldPosition = body.lastWorldPosition};

    setHP(getMaxHP());
    setScale(1);
    turnRight();
    setColor(engine::kWhite);
    setVisible();
    // Must follow setVisible, which turns the shadow on.
    setShadowVisible(false);

    endRiding();
    if (m_mount.exists() && UserData::sharedUserData()->vehicleIndex() >= 0)
        startRiding();
    runWalkAnimation();
}

int OVCharacter::getUpgradeGold() const {
    // The price doubles with each level: 100 at level 1, 200 at level 2, 1600 at level 5. It is
    // worked out as a double because level 26 would already come to 3355443200, more than an int
    // holds; from there on the price stays at the largest int.
    const double gold = std::ldexp(kFirstUpgradeGold, getLevel() - 1);
    return static_cast<int>(std::min<double>(gold, std::numeric_limits<int>::max()));
}

// Building

void OVCharacter::createJointSpriteNode(int skin) {
    // Team and index choose the sprite, so setTeamInfo has to come before this.
    setJointSprite(ov::OVJointSpriteNode::create(static_cast<int>(getTeam()), getIndex(), skin));
}

void OVCharacter::createJointSpriteNode(const std::vector<Motion>& motions, bool loadActions, int skin) {
    setJointSprite(ov::OVJointSpriteNode::create(static_cast<int>(getTeam()), getIndex(), motions, loadActions, skin));
}

void OVCharacter::createSomeSpriteBatchNode(std::string_view imagePrefix) {
    if (!getSpriteBatchNode())
        createSpriteBatchNode(imagePrefix);
}

void OVCharacter::createSomeSpriteWithSpriteBatchNodeWithoutAnimation(std::string_view imagePrefix) {
    if (getSpriteBatchNode() && !getSprite())
        createSpriteWithSpriteBatchNodeWithoutAnimation(getSpriteBatchNode(), imagePrefix);
}

void OVCharacter::createSomeAnimations(std::string_view keyPrefix, std::span<const UnitMotionType> motions) {
    // The image prefix is read from the unit, while the key prefix only finds the frame delays.
    // Set the image prefix first.
    m_animations.load(getImagePrefix(), app::conf::getDelayPerActionFrameStruct(keyPrefix), motions);
}

void OVCharacter::createAnimations(std::string_view keyPrefix, bool withHit) {
    createSomeAnimations(keyPrefix, UnitAnimations::kBasic);
    if (withHit)
        createSomeAnimations(keyPrefix, std::array{UnitMotionType::Hit});
}

// Place in the scene

void OVCharacter::setPosition(engine::Point position) {
    OVAttackableObject::setPosition(position);
    // The mount is not a child of this node and has to be moved along. One that is not ridden
    // stays where it is, until startRiding fetches it.
    if (m_isRiding)
        m_mount.setPosition(position);
}

void OVCharacter::setParentToAttackableObject(engine::Node* parent) {
    OVAttackableObject::setParentToAttackableObject(parent);
    if (parent)
        m_mount.attach(parent, kDepth);
}

void OVCharacter::removeFromParent(engine::Node* parent) {
    m_mount.detach();
    OVAttackableObject::removeFromParent(parent);
}

void OVCharacter::setVisible() {
    OVAttackableObject::setVisible();
    setShadowVisible(true);
}

void OVCharacter::setInvisible() {
    OVAttackableObject::setInvisible();
    setShadowVisible(false);
}

// Action sequences

void OVCharacter::runActionSequence(engine::Action* action, ActionStatus status) {
    // Stopping comes first, since it resets the status and forgets m_sequence; done later, it
    // would wipe out the new act. A stopped action never reaches its closing callback. Dying is
    // not checked here, so callers ask first, as runWalkMotion and runFightMotion do.
    stopActionSequence(status);
    m_status = status;
    m_sequence = runAction(action);
}

void OVCharacter::runActionSequenceDie(engine::Action* action) {
    stopCurrentAnimation();
    stopAllEffect();
    runActionSequence(action, ActionStatus::Dying);
}

void OVCharacter::stopActionSequence(ActionStatus) {
    // Unlike actionSequenceEnded, this leaves the horizontal speed alone. runWalkMotion relies on
    // that, as it sets the speed before it starts its sequence.
    stopAction(m_sequence);
    leaveSequence();
}

void OVCharacter::actionSequenceEnded() {
    leaveSequence();
    body.speed.x = 0;
}

void OVCharacter::leaveSequence() {
    m_sequence = nullptr;
    // The dying sequence ends through here too, and the unit must not become free to act again.
    if (m_status != ActionStatus::Dying)
        m_status = ActionStatus::None;
    m_voice.stopFight();
}

bool OVCharacter::runWalkMotion(engine::Point target, ViewSide side, engine::Action* then) {
    if (isMoveRequestBlocked() || m_status == ActionStatus::Walking)
        return false;
    turn(side);
    const float way = target.x - getPositionX();
    const float speed = m_unitType == UnitType::Ordinary ? std::min(m_walkSpeed, kOrdinaryMaxWalkSpeed) : m_walkSpeed;
    body.speed.x = way < 0 ? -speed : speed;
    if (m_unitType != UnitType::Player)
        runWalkAnimation();

    // Runs before `then`, which therefore finds the unit standing and free. It also forgets
    // m_sequence, so a later stopActionSequence no longer stops `then`.
    const auto arrive = [this] {
        actionSequenceEnded();
        stopCurrentAnimation();
    };
    // A unit without walking speed would divide by zero; its walk gets no delay instead.
    const float seconds = m_walkSpeed > 0 ? std::abs(way) / m_walkSpeed : 0;
    runActionSequence(act::sequence({act::delay(seconds), act::call(arrive), then}), ActionStatus::Walking);
    return true;
}

OVAttack* OVCharacter::createAttack(int index) {
    OVAttack* attack = OVAttackableObject::createAttack(index);
    // An index out of range gives null, and then neither the cooldown nor the fight motion starts.
    if (attack) {
        runAttackCooltime(index, getAttackCooltime(index));
        runFightMotion();
    }
    return attack;
}

float OVCharacter::getMotionSeconds(Motion motion) const {
    if (!m_isRiding)
        return getJointSprite()->getMotionDuration(motion);
    // In the saddle the mount sets the pace: parts of 0.5 and 0.8 seconds give 0.8, and the
    // rider's own motion is not counted. On foot a joint sprite must exist, which runFightMotion
    // has checked.
    float seconds = 0;
    m_mount.forEachPart([&](const auto& part) { seconds = std::max(seconds, part.getMotionDuration(motion)); });
    return seconds;
}

void OVCharacter::runFightMotion(float minSeconds) {
    if (isSkillRequestBlocked() || !getJointSprite())
        return;
    const Motion motion = body.isInAir ? Motion::JumpAttack : Motion::Attack;
    runJointSpriteMotion(motion);

    const auto recover = [this] {
        runRunAnimation();
        actionSequenceEnded();
    };
    // The longer of the two times counts: a minimum of 1 second holds a 0.6 second motion's status
    // for 1 second. The default of -1 is below any real length, so the motion decides.
    runActionSequence(act::sequence({act::delay(std::max(minSeconds, getMotionSeconds(motion))), act::call(recover)}),
                      ActionStatus::Fighting);
}

void OVCharacter::runJointSpriteMotion(Motion motion) {
    if (isSkillRequestBlocked() || !getJointSprite())
        return;
    stopCurrentAnimation();
    m_animationState = AnimationState::JointMotion;
    if (m_isRiding) {
        playInSaddle(*getJointSprite(), motion);
        // The rider has had Fly by now; the mount's parts get Jump in its place, so the swap
        // cannot move above playInSaddle.
        if (motion == Motion::Fly)
            motion = Motion::Jump;
        m_mount.forEachPart([motion](auto& part) { playOnFoot(part, motion); });
    } else {
        playOnFoot(*getJointSprite(), motion);
    }
    m_status = statusDuring(motion).value_or(m_status);
}

void OVCharacter::runKnockedOutMotion(Motion motion) {
    if (m_status == ActionStatus::Dying)
        return;
    // Both stops come before the new states are set, because they reset the status and the
    // animation state.
    stopActionSequence(ActionStatus::KnockedOut);
    stopCurrentAnimation();
    if (getJointSprite()) {
        m_animationState = AnimationState::Knocked;
        if (m_isRiding)
            m_mount.setVisible(false);
        if (motion == Motion::FallFront || motion == Motion::FallBack || motion == Motion::Die) {
            getJointSprite()->runMotion(motion);
            // Die puts the unit in Dying at once, so finishKnockedOutMotion will not raise it and
            // runDieMotion will do nothing more. The two falls can be recovered from.
            m_status = motion == Motion::Die ? ActionStatus::Dying : ActionStatus::KnockedOut;
        }
    } else if (m_unitType != UnitType::Player) {
        runAnimAction(m_animations.create(UnitMotionType::Knocked));
        m_animationState = AnimationState::Knocked;
        m_status = ActionStatus::KnockedOut;
    }
    runSoundDie();
}

void OVCharacter::finishKnockedOutMotion() {
    if (m_status != ActionStatus::KnockedOut)
        return;
    // Frees the status and stops any sliding. A unit without hit points does not get up, as
    // runRunAnimation ignores the dead.
    actionSequenceEnded();
    runRunAnimation();
}

void OVCharacter::runDieMotion(engine::Action* before, engine::Action* after) {
    if (m_status == ActionStatus::Dying)
        return;
    // Position and side are read when the action runs, not when it is built, so the puff appears
    // where the unit is at that moment.
    const auto vanish = [this] {
        MinionManager::sharedMinionManager()->runDieAction(getPosition(), m_dieType, getViewSide());
        setInvisible();
    };
    runActionSequenceDie(
        act::sequence({act::call(vanish), before, after, act::call([this] { actionSequenceEnded(); })}));
}

void OVCharacter::celebrateWin(float speedScale) {
    stopActionSequence();
    stopAllEffect();
    runWalkAnimation();
    // A hop still under way is left to finish.
    if (body.speed.y != 0)
        return;
    // Height goes with the square of the speed, hence the root: at a scale of 4, a hop of 200
    // starts at 400 and rises as high under four times the gravity.
    body.speed = {0, ov::rnd::randBetween(150.f, 400.f) * std::sqrt(speedScale)};
    turn(ov::rnd::boolWithProbability(0.5f) ? ViewSide::Right : ViewSide::Left);
}

// Animations

void OVCharacter::runPose(Motion motion) {
    // Needs a joint sprite; the callers see to that. The rider only sits, and the mount does the
    // moving.
    getJointSprite()->runMotion(m_isRiding ? Motion::Ride : motion);
    if (m_isRiding)
        m_mount.forEachPart([motion](auto& part) { part.runMotion(motion); });
}

void OVCharacter::runGait(AnimationState state, UnitMotionType motion) {
    // The run asks for a gait at every tick; starting over each time would show only its first frames.
    if (m_animationState == state)
        return;
    stopCurrentAnimation();
    // Must follow stopCurrentAnimation, which sets the state to None. For a jointed unit walk and
    // run look the same; only the state differs.
    m_animationState = state;
    if (getJointSprite())
        runPose(Motion::Run);
    else
        runAnimAction(m_animations.create(motion));
}

void OVCharacter::runWalkAnimation() {
    runGait(AnimationState::Walk, UnitMotionType::Walk);
}

void OVCharacter::runRunAnimation() {
    if (!isDead())
        runGait(AnimationState::Run, UnitMotionType::Run);
}

void OVCharacter::runRageAnimation() {
    if (!getJointSprite())
        return;
    stopCurrentAnimation();
    m_animationState = AnimationState::JointMotion;
    runPose(Motion::Stand);
}

void OVCharacter::runReaction(UnitMotionType motion) {
    // Without frames for the reaction, whatever is playing goes on. Otherwise the state is left at
    // None, so the next gait asked for starts afresh.
    if (!m_animations.has(motion))
        return;
    stopCurrentAnimation();
    runAnimAction(m_animations.create(motion));
}

void OVCharacter::runHitAnimation() {
    // Only a running unit stumbles; one that walks or stands shows Frightened even if it has Hit
    // frames.
    const bool stumbles = m_animationState == AnimationState::Run && m_animations.has(UnitMotionType::Hit);
    runReaction(stumbles ? UnitMotionType::Hit : UnitMotionType::Frightened);
}

void OVCharacter::runHitMotion() {
    runHitAnimation();
    m_hitRecovery = runAfter(kHitRecoverySeconds, [this] { runRunAnimation(); });
}

void OVCharacter::runFrightenedAnimation() {
    runReaction(UnitMotionType::Frightened);
}

void OVCharacter::stopCurrentAnimation() {
    // Otherwise the run that runHitMotion has planned would break into the animation started next.
    stopAction(m_hitRecovery);
    if (m_isRiding) {
        m_mount.forEachPart([](auto& part) { part.stopMotion(); });
    } else if (getJointSprite()) {
        getJointSprite()->stopMotion();
    } else if (isDead() && m_animationState == AnimationState::Knocked) {
        // A dead unit drawn with frames stays on the ground: both its knocked animation and its
        // state are kept.
        return;
    } else {
        if (getSprite())
            getSprite()->stopAnimAction();
        if (m_decorations.shadow)
            m_decorations.shadow->setScaleX(m_decorations.shadowBaseScale * getSpriteScale());
    }
    m_animationState = AnimationState::None;
}

engine::Action* OVCharacter::getRepeatedAnimAction(engine::Action* animation, float seconds) {
    return repeatToFill(animation, seconds);
}

// Effects

void OVCharacter::runDamageEffect() {
    if (!isDamagePending())
        return;
    // A dying unit still flashes, but its pending request is dropped instead of turning it red.
    runHitEffect();
    if (m_status == ActionStatus::Dying)
        dropPendingDamage();
    else
        OVAttackableObject::runDamageEffect();
}

void OVCharacter::runInvincible(float seconds) {
    // An older timer would end the new spell early. After 5 seconds begun at 0 and another 5 begun
    // at 3, the unit is invincible until 8. The latest call wins even when it is shorter.
    stopInvincible();
    m_isInvincible = true;
    m_invincibilityTimer = runAfter(seconds, [this] { m_isInvincible = false; });
}

void OVCharacter::stopInvincible() {
    stopAction(m_invincibilityTimer);
    m_isInvincible = false;
}

void OVCharacter::stopAllEffect() {
    m_emoticons.stop();
    stopInvincible();
}

// The shadow

float OVCharacter::getShadowWidth() const {
    const engine::Sprite* shadow = m_decorations.shadow;
    return shadow ? shadow->getContentSize().width * shadow->getScaleX() : 0;
}

void OVCharacter::setFloorNodePosition(float y) {
    if (!m_decorations.shadow)
        return;
    m_decorations.shadow->setScaleX(m_decorations.shadowBaseScale * getSpriteScale());
    m_decorations.shadow->setScaleY(UnitDecorations::shadowScaleY(getFloatingHeight()) * getSpriteScale());
    if (m_decorations.shadowFollow)
        m_decorations.shadowFollow->setYPosition(y);
}

void OVCharacter::lieDownShadowScale(float seconds) {
    const float shadowWidth = ov::config().floatForKey("extra.shadow.width");
    if (!m_decorations.shadow || shadowWidth <= 0)
        return;
    const engine::Size size = getAttackableRect().size;
    // The shadow waits for 40 % of the time and spreads during the rest, as the unit comes down.
    // The longer side of the body box sets the width: a box of 60 by 100 and a shadow width of 70
    // give a scale of 1. The check above keeps a width of 0 out of the division.
    m_decorations.shadow->runAction(
        act::sequence({act::delay(0.4f * seconds),
                       act::scaleTo(0.6f * seconds, std::max(size.width, size.height) / shadowWidth * 0.7f,
                                    UnitDecorations::shadowScaleY(getFloatingHeight()))}));
}

// The vehicle

void OVCharacter::setMount(Mount::Ids ids, int skin, engine::Color3 color) {
    // The old mount has to be parked before it is replaced. The unit is on foot afterwards, and
    // startRiding puts it on the new one.
    endRiding();
    m_mount.replace(ids, skin, color);
    if (getParent())
        m_mount.attach(getParent(), getZOrder());
}

void OVCharacter::startRiding() {
    if (!m_mount.exists() || !getJointSprite())
        return;
    getJointSprite()->stopMotion();
    // Set before the pose and the position, since both look at it to include the mount.
    m_isRiding = true;
    m_mount.setVisible(true);
    runPose(Motion::Run);
    setPosition(getPosition());
}

void OVCharacter::endRiding() {
    // The flag is cleared before runPose, so that the unit itself runs instead of sitting. When it
    // was not riding, nothing happens.
    if (!std::exchange(m_isRiding, false))
        return;
    runPose(Motion::Run);
    m_mount.park();
}
