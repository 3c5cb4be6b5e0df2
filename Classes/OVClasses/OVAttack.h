#pragma once

#include "OVClasses/AttackStat.h"
#include "OVClasses/Attacks/AttackPhase.h"
#include "OVClasses/Attacks/PhaseLook.h"
#include "OVClasses/OVMoveParameters.h"
#include "engine/audio/Audio.h"

class AttackSpriteInfo;
class OVAttackableObject;

/// One blow, shot or hazard. It plays its start, move and finish phases and keeps track of the area that it has swept.
/// It deals no damage: the run asks whether it is effective and where it is, and keeps its hit list.
class OVAttack : public engine::Node {
public:
    /// Dressed with its kind's sprites, which stay hidden until it is launched.
    static OVAttack* attackWithAttackStat(const AttackStat& stat);
    /// How far from its attacker an attack still hits.
    static float effectiveDistanceWithAttackStat(const AttackStat& stat);

    explicit OVAttack(const AttackStat& stat);
    ~OVAttack() override;

    const AttackStat& getStat() const { return m_stat; }
    /// Null for a hazard.
    OVAttackableObject* getAttacker() const { return m_attacker; }
    void setAttacker(OVAttackableObject* attacker);
    ViewSide getViewSide() const { return m_side; }
    void setViewSide(ViewSide side) { m_side = side; }
    float getTravelDistance() const { return m_travelDistance; }
    void setTravelDistance(float distance) { m_travelDistance = distance; }
    /// Its height is where ToTargetPoint ends, and where a Drop without an attacker does.
    engine::Point getTargetPoint() const { return m_targetPoint; }
    void setTargetPoint(engine::Point point) { m_targetPoint = point; }

    // Launch and phases.

    virtual void runAttack(engine::Point start, engine::Point move, ViewSide side, OVAttackableObject* target);
    /// From the front of the attacker's body, with the move point raised by `dy`.
    void runAttack(OVAttackableObject* attacker, float dy);
    /// The unit that it was launched at, if any; it touches no other.
    OVAttackableObject* getTarget() const { return m_target; }

    AttackPhase getPhase() const { return m_phase; }
    bool isFinished() const { return m_isFinished; }
    void runMoveMotion();
    void runFinishMotion();
    /// Called once, as the finish phase begins.
    void setFinishTarget(std::function<void()> callback) { m_onFinish = std::move(callback); }

    void stopStartAnimation();
    void stopStartEmitter();
    void stopMoveMotion();
    void stopFinishMotion();
    void stopAllAttackAction();
    void setIsVisibleFalse();

    // Geometry, in the coordinates of its sprites.

    /// The centre of the hit box when the phase's sprite stands at the point, and the other way round.
    engine::Point attackPosition(engine::Point point, AttackPhase phase, ViewSide side) const;
    engine::Point spritePositionForAttackPosition(engine::Point point, AttackPhase phase, ViewSide side) const;
    engine::Point effectiveRectOrigin(engine::Point point, AttackPhase phase, ViewSide side) const;
    engine::Point getAttackPosition() const;
    /// Of the move sprite, or else of the node.
    engine::Point getSpritePosition() const;
    /// Without a phase, all three are placed.
    void setAttackPosition(engine::Point point, std::optional<AttackPhase> phase = {});

    /// The offset leads from the sprites' coordinates to the world's.
    void updateEffectiveRect(engine::Point offset);
    /// All that the hit box covered between the last two updates, so a fast shot cannot pass through a unit.
    const engine::Rect& getEffectiveRect() const { return m_sweptRect; }
    const engine::Rect& getHitBox() const { return m_hitBox; }
    void setEffectiveRect(float width, float height) { m_hitBox.size = {width, height}; }
    void setEffectiveRect(const engine::Rect& rect) { m_hitBox = rect; }
    engine::Point getContactPoint(engine::Point point, const engine::Rect& targetRect) const;

    // Hitting.

    int getEffectCount() const { return m_effectCount; }
    void decreaseEffectCount() { addEffectCount(-1); }
    /// A spent or unlimited attack stays so.
    void addEffectCount(int count);
    bool isEffectAlive() const { return m_effectCount >= 1 || m_effectCount == AttackStat::kUnlimited; }
    bool isActivatedAndEffective() const { return isEffectAlive() && m_isEffective; }
    void setIsEffective(bool isEffective) { m_isEffective = isEffective; }
    void setIsEffectiveTrue() { m_isEffective = true; }

    /// The ticks in which the run found it effective.
    int getCheckCount() const { return m_checkCount; }
    void addCheckCount() { ++m_checkCount; }
    void resetIsEffectiveIfItCheckedInBattleScene();

    bool hasHit(const OVAttackableObject* unit) const;
    void addToHitList(OVAttackableObject* unit);
    int getHitListCount() const { return static_cast<int>(m_hitList.size()); }

    /// A hazard that has passed the player counts for her quest once.
    bool isDodged() const { return m_isDodged; }
    void setIsDodged(bool isDodged) { m_isDodged = isDodged; }

    // Look and sound.

    /// Null for an unknown kind.
    AttackSpriteInfo* getSpriteInfo() const { return m_spriteInfo; }
    void setSpriteInfo(AttackSpriteInfo* info) { m_spriteInfo = info; }
    PhaseLook& getLook(AttackPhase phase) { return m_looks[phase]; }
    void setSpriteOpacity(std::uint8_t opacity);
    /// Gives back its sprites and emitters.
    void releaseLooks();

    void runSoundStart() { playSound("start", false); }
    void runSoundMove();
    void runSoundFinish();
    void runSoundContact();
    void stopSound();

    virtual void shakeParent(float seconds);
    virtual void shakeParentFunc();

private:
    void runStartMotion(const OVMoveParameters& parameters);
    void shakeForPhase(AttackPhase phase);
    engine::Point hitBoxOffset(AttackPhase phase, ViewSide side) const;
    engine::Audio::EffectId playSound(std::string_view suffix, bool loop) const;

    AttackStat m_stat;
    engine::Ref<OVAttackableObject> m_attacker;
    engine::Ref<OVAttackableObject> m_target;
    std::vector<engine::Ref<OVAttackableObject>> m_hitList;
    ViewSide m_side = ViewSide::Right;
    float m_travelDistance;
    engine::Point m_targetPoint;

    AttackPhase m_phase = AttackPhase::Start;
    bool m_isEffective = true;
    bool m_isFinished = false;
    bool m_isDodged = false;
    int m_effectCount;
    int m_checkCount = 0;
    std::function<void()> m_onFinish;

    engine::Rect m_hitBox;
    engine::Rect m_previousHitBox;
    engine::Rect m_sweptRect;
    bool m_hasSwept = false;

    AttackSpriteInfo* m_spriteInfo = nullptr;
    PerPhase<PhaseLook> m_looks;
    engine::Audio::EffectId m_moveSound = 0;
    int m_shakeStep = 0;
    int m_shakeStepsLeft = 0;
};
