#pragma once

#include "OVClasses/AttackSpriteInfo.h"
#include "OVClasses/AttackStat.h"

class OVAttack;
class OVAttackableObject;

/// Holds every attack kind, and dresses each new attack with the sprites and emitters of its own.
class AttackSpriteManager {
public:
    static AttackSpriteManager* sharedAttackSpriteManager();

    int getKindCount() const { return static_cast<int>(m_kinds.size()); }
    /// Null for an unknown kind.
    AttackSpriteInfo* getSpriteInfo(int typeId) const;
    engine::Action* createAnimAction(int typeId, AttackPhase phase) const;

    /// Prepares the kind of an attack and, to be drawn additively, that of its overlay; see AttackSpriteInfo.
    void prepare(const AttackStat& stat, engine::Node* parent, bool ourUnit, int level) const;

    void setSpriteWithAttack(OVAttack* attack) const;
    engine::Action* moveActionForAttack(OVAttack* attack, engine::Point movePoint, ViewSide side,
                                        const OVAttackableObject* target) const;
    /// Takes the attack and all that it shows out of the scene.
    void removeAttackSprite(OVAttack* attack) const;

    /// Forgets what was prepared for a scene that is gone.
    void setInitNeeded();
    void clear();

private:
    AttackSpriteManager();

    std::vector<engine::Ref<AttackSpriteInfo>> m_kinds;
};
