/*
 * Plays an attack as timed start, move and finish looks and works out the area that its hit box
 * sweeps. A launch hands the movement to a carrier, which is the move sprite, or else the move
 * emitter, or else the node itself, and callbacks around that movement switch the phase. The
 * geometry reads its position from the same carrier. It also uses the stored view side, which
 * therefore has to be set before the launch.
 */
#include "OVClasses/OVAttack.h"

#include "Base/Action/OVNodeFollowAction.h"
#include "Base/Audio/OVAudio.h"
#include "DataManager/AttackSpriteManager.h"
#include "OVClasses/OVAttackableObject.h"
#include "engine/actions/Actions.h"

#include <fmt/format.h>

namespace act = engine::act;
using engine::Point;
using engine::Rect;
using enum AttackPhase;

namespace {

constexpr float kShakeStepSeconds = 0.02f;

/// Those whose point of contact is found along their line of flight.
bool fliesThroughTargets(AttackMovementType type) {
    using enum AttackMovementType;
    return type == Straight || type == StraightHitAtEnd || type == Arc || type == Boomerang || type == Harmless;
}

} // namespace

OVAttack* OVAttack::attackWithAttackStat(const AttackStat& stat) {
    auto* attack = engine::create<OVAttack>(stat);
    AttackSpriteManager::sharedAttackSpriteManager()->setSpriteWithAttack(attack);
    return attack;
}

float OVAttack::effectiveDistanceWithAttackStat(const AttackStat& stat) {
    // A hit box 40 wide, a maximum distance of 100 and a move offset of 10 reach 20 + 100 + 10 =
    // 130.
    return stat.effectiveRect.size.width / 2 + stat.maxDistance + stat.moveOffset.x;
}

OVAttack::OVAttack(const AttackStat& stat)
    : m_stat(stat), m_travelDistance(stat.maxDistance), m_effectCount(stat.effectCount), m_hitBox(stat.effectiveRect) {
    m_stat.projectileSpeed = std::max(stat.projectileSpeed, AttackStat::kMinProjectileSpeed);
    m_stat.startDelay = std::max(stat.startDelay, 0.f);
}

OVAttack::~OVAttack() {
    // The actions on its sprites call back into the attack, so they must not outlive it.
    releaseLooks();
}

void OVAttack::setAttacker(OVAttackableObject* attacker) {
    m_attacker = attacker;
}

// Launch and phases

void OVAttack::runAttack(OVAttackableObject* attacker, float dy) {
    Point front = attacker->getAttackableRect().size.center();
    // An attack that goes with its attacker is placed relative to it, so the attacker's position
    // is left out there.
    if (!m_stat.goWithAttacker)
        front += attacker->getPosition();
    runAttack(front + m_stat.startOffset, front + m_stat.moveOffset + Point(0, dy), m_side, nullptr);
}

// The given side turns the sprites and shapes the movement, while the geometry uses the stored
// one, so the two have to agree.
void OVAttack::runAttack(Point start, Point move, ViewSide side, OVAttackableObject* target) {
    m_target = target;
    engine::Action* movement =
        AttackSpriteManager::sharedAttackSpriteManager()->moveActionForAttack(this, move, side, target);

    setIsVisibleFalse();
    for (const PhaseLook& look : m_looks)
        look.forEachSprite([side](engine::Sprite& sprite) { sprite.setFlipX(side == ViewSide::Left); });
    setAttackPosition(move);
    updateEffectiveRect({});
    // That box is in the sprites' coordinates. A sweep from it to the first one in the world's would span the stage.
    m_hasSwept = false;

    // The start look and the movement wait out the same delay: with 0.5, both begin half a second
    // after the launch.
    runAfter(m_stat.startDelay, [this, start] { runStartMotion({start}); });

    const PhaseLook& look = m_looks[Move];
    engine::Node* carrier = this;
    if (look.sprite)
        carrier = look.sprite;
    else if (look.emitter)
        carrier = look.emitter;

    // The emitter flies its own clone of the movement. It gets no callbacks, as the sprite's
    // sequence already switches the phases.
    if (look.sprite && look.emitter && movement)
        look.emitter->runAction(act::sequence({act::delay(m_stat.startDelay), movement->clone()}));
    carrier->runAction(act::sequence({act::delay(m_stat.startDelay), act::call([this] { runMoveMotion(); }), movement,
                                      act::call([this] { runFinishMotion(); })}));
    if (look.overlay)
        look.overlay->runAction(ov::OVNodeFollowAction::create(carrier));
}

void OVAttack::runStartMotion(const OVMoveParameters& parameters) {
    const PhaseLook& look = m_looks[Start];
    look.placeSprites(spritePositionForAttackPosition(parameters.start, Start, m_side));
    look.play(true);
    look.restartEmitterAt(parameters.start);
    if (look.emitter)
        look.emitter->runAfter(m_spriteInfo->getStartEmitterDuration(), [this] { stopStartEmitter(); });
    runSoundStart();
    shakeForPhase(Start);
}

void OVAttack::runMoveMotion() {
    // Keeps an attack that was finished early from falling back into its move phase.
    if (m_phase != Start)
        return;
    m_phase = Move;
    const PhaseLook& look = m_looks[Move];
    look.play();
    if (look.emitter)
        look.emitter->resetSystem();
    runSoundMove();
    shakeForPhase(Move);
}

void OVAttack::runFinishMotion() {
    // The end of the movement and a caller can both ask for the finish; only the first gets
    // through.
    if (m_phase == Finish)
        return;
    m_phase = Finish;
    // Has to come before the timers below. Without a move sprite or emitter it stops all actions
    // of the node, and the timers would go with them.
    stopMoveMotion();
    if (m_stat.movementType != AttackMovementType::Harmless)
        m_isEffective = true;
    runSoundFinish();
    if (const auto callback = std::exchange(m_onFinish, nullptr))
        callback();

    const PhaseLook& look = m_looks[Finish];
    const Point offset(signOf(m_side) * m_stat.finishOffset.x, m_stat.finishOffset.y);
    const AttackEmitter* trail = m_looks[Move].emitter;
    look.restartEmitterAt((trail ? trail->getPosition() : getPosition()) + offset);
    look.placeSprites(getSpritePosition() + offset);
    look.play();

    const float animationSeconds = look.sprite ? look.animation->getDuration() : 0;
    // The look lasts for the longer of the two times. With an animation of 0.6 and a finish
    // duration of 0.2 it is hidden after 0.6, but the attack can stop being effective after 0.2.
    runAfter(std::max(animationSeconds, m_stat.finishDuration), [this] { stopFinishMotion(); });
    if (m_stat.finishDuration < animationSeconds)
        runAfter(m_stat.finishDuration, [this] { resetIsEffectiveIfItCheckedInBattleScene(); });
    shakeForPhase(Finish);
}

void OVAttack::stopStartAnimation() {
    m_looks[Start].forEachSprite([](engine::Sprite& sprite) { sprite.stopAllActions(); });
    m_looks[Start].hide();
}

void OVAttack::stopStartEmitter() {
    if (m_looks[Start].emitter)
        m_looks[Start].emitter->stopSystem();
}

void OVAttack::stopMoveMotion() {
    const PhaseLook& look = m_looks[Move];
    look.stop();
    look.hide();
    if (!look.sprite && !look.emitter)
        stopAllActions();
}

void OVAttack::stopFinishMotion() {
    m_looks[Finish].stop();
    m_looks[Finish].hide();
    m_isFinished = true;
}

// Does not mark the attack as finished; only stopFinishMotion does, and a timer that would have
// called it is stopped here too.
void OVAttack::stopAllAttackAction() {
    for (const PhaseLook& look : m_looks)
        look.stop();
    stopSound();
    stopAllActions();
}

void OVAttack::setIsVisibleFalse() {
    for (const PhaseLook& look : m_looks)
        look.hide();
}

// Geometry

Point OVAttack::hitBoxOffset(AttackPhase phase, ViewSide side) const {
    const PhaseLook& look = m_looks[phase];
    if (!look.sprite)
        return {};
    // Leads from the sprite's centre to that of the hit box. A box of 40 x 20 at (10, 0) in a
    // sprite of 100 x 60 gives (10 + 20 - 50, 0 + 10 - 30) = (-20, -20), or (20, -20) when facing
    // left.
    const Point offset = m_stat.effectiveRect.origin + m_hitBox.size.center() - look.spriteSize().center();
    return {signOf(side) * offset.x, offset.y};
}

Point OVAttack::attackPosition(Point point, AttackPhase phase, ViewSide side) const {
    return point + hitBoxOffset(phase, side);
}

Point OVAttack::spritePositionForAttackPosition(Point point, AttackPhase phase, ViewSide side) const {
    return point - hitBoxOffset(phase, side);
}

Point OVAttack::effectiveRectOrigin(Point point, AttackPhase phase, ViewSide side) const {
    return attackPosition(point, phase, side) - m_hitBox.size.center();
}

Point OVAttack::getSpritePosition() const {
    const PhaseLook& look = m_looks[Move];
    if (look.sprite)
        return look.sprite->getPosition();
    return look.emitter ? look.emitter->getPosition() : getPosition();
}

Point OVAttack::getAttackPosition() const {
    return attackPosition(getSpritePosition(), Move, m_side);
}

void OVAttack::setAttackPosition(Point point, std::optional<AttackPhase> phase) {
    for (const AttackPhase each : kAttackPhases) {
        if (phase && phase != each)
            continue;
        m_looks[each].placeSprites(point);
        if (m_looks[each].emitter)
            m_looks[each].emitter->setPosition(point);
    }
    setPosition(point);
}

void OVAttack::updateEffectiveRect(Point offset) {
    const engine::Sprite* finishSprite = m_phase == Finish ? m_looks[Finish].sprite.get() : nullptr;
    const Point position = (finishSprite ? finishSprite->getPosition() : getSpritePosition()) + offset;
    m_previousHitBox = m_hitBox;
    m_hitBox.origin = effectiveRectOrigin(position, finishSprite ? Finish : Move, m_side);

    const bool spreads = m_stat.movementType == AttackMovementType::Spreading;
    // The first update after a launch has no earlier box to sweep from. A spreading attack is
    // doubled backwards at once: facing right, a box from 100 to 140 covers 60 to 140.
    if (!std::exchange(m_hasSwept, true)) {
        m_sweptRect = m_previousHitBox = m_hitBox;
        if (spreads) {
            m_sweptRect.origin.x -= m_side == ViewSide::Right ? m_hitBox.size.width : 0;
            m_sweptRect.size.width *= 2;
        }
    } else if (spreads) {
        // Spreading grows both ways by the same step. If the box moves on by 5, an area from 60 to
        // 140 becomes 55 to 145. Facing left, the sign turns the falling x into a positive
        // advance.
        const float advance = signOf(m_side) * (m_hitBox.minX() - m_previousHitBox.minX());
        m_sweptRect.origin.x -= advance;
        m_sweptRect.size.width += 2 * advance;
    } else {
        m_sweptRect = m_previousHitBox.united(m_hitBox);
    }
}

Point OVAttack::getContactPoint(Point point, const Rect& targetRect) const {
    if (!fliesThroughTargets(m_stat.movementType))
        return point;
    const Point now = m_hitBox.center();
    if (targetRect.contains(now))
        return now;
    const Point way = now - m_previousHitBox.center();
    // Follows the line between the last two centres. From (0, 0) to (100, 50), x = 80 gives 50 +
    // (80 - 100) * 50 / 100 = 40, which is then kept within the target's height. A vertical flight
    // has no slope to divide by.
    const float y = way.x == 0 ? now.y : now.y + (point.x - now.x) * way.y / way.x;
    return {point.x, std::clamp(y, targetRect.minY(), targetRect.maxY())};
}

// Hitting

void OVAttack::addEffectCount(int count) {
    if (m_effectCount > 0)
        m_effectCount = std::max(m_effectCount + count, 0);
}

void OVAttack::resetIsEffectiveIfItCheckedInBattleScene() {
    // An attack that no tick has found effective yet stays effective, so a very short finish can
    // still hit.
    if (m_checkCount > 0)
        m_isEffective = false;
}

bool OVAttack::hasHit(const OVAttackableObject* unit) const {
    return std::ranges::any_of(m_hitList, [unit](const OVAttackableObject* each) { return each == unit; });
}

void OVAttack::addToHitList(OVAttackableObject* unit) {
    // The list holds references, so a unit on it stays alive and hasHit cannot mistake a new unit
    // at the same address for it.
    m_hitList.emplace_back(unit);
}

// Look and sound

void OVAttack::setSpriteOpacity(std::uint8_t opacity) {
    for (const PhaseLook& look : m_looks)
        look.forEachSprite([opacity](engine::Sprite& sprite) { sprite.setOpacity(opacity); });
}

void OVAttack::releaseLooks() {
    stopSound();
    for (PhaseLook& look : m_looks)
        look.release();
}

engine::Audio::EffectId OVAttack::playSound(std::string_view suffix, bool loop) const {
    if (!m_spriteInfo || m_spriteInfo->getSoundPrefix().empty())
        return 0;
    return ov::OVAudio::sharedAudio()->playEffectWithName(fmt::format("{}-{}", m_spriteInfo->getSoundPrefix(), suffix),
                                                          loop);
}

void OVAttack::runSoundMove() {
    // The loop's id is about to be overwritten, and without it the old loop could no longer be
    // stopped.
    stopSound();
    m_moveSound = playSound("move", true);
}

void OVAttack::runSoundFinish() {
    stopSound();
    playSound("finish", false);
}

void OVAttack::runSoundContact() {
    stopSound();
    playSound("contact", false);
}

void OVAttack::stopSound() {
    if (m_moveSound != 0)
        ov::OVAudio::sharedAudio()->stopEffect(std::exchange(m_moveSound, 0));
}

void OVAttack::shakeForPhase(AttackPhase phase) {
    if (m_looks[phase].shakeSeconds > 0)
        shakeParent(m_looks[phase].shakeSeconds);
}

void OVAttack::shakeParent(float seconds) {
    m_shakeStep = 0;
    // Part steps are dropped, but at least one is made: 0.05 seconds give 2 steps, 0.01 give 1.
    m_shakeStepsLeft = std::max(static_cast<int>(seconds / kShakeStepSeconds), 1);
    shakeParentFunc();
}

void OVAttack::shakeParentFunc() {
    engine::Node* parent = getParent();
    if (!parent)
        return;
    // The steps run 1, -2, 2, -2 and so on, so the parent swings to either side of where it stood.
    m_shakeStep = m_shakeStep == 0 ? 1 : m_shakeStep > 0 ? -2 : 2;
    const auto step = static_cast<float>(m_shakeStep);
    parent->setPosition(parent->getPosition() + Point(step, step));
    // The timer runs on the parent, so stopping the attack's own actions does not end the shake.
    // The reference keeps the attack alive until the next step, which does nothing if the attack
    // has left its parent by then.
    if (--m_shakeStepsLeft > 0)
        parent->runAfter(kShakeStepSeconds, [self = engine::Ref(this)] { self->shakeParentFunc(); });
}
