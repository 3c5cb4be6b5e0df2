#pragma once

#include "Base/Sprite/OVMultiSpriteBatchNode.h"
#include "OVClasses/AttackStat.h"
#include "OVClasses/Units/UnitAnimations.h"

class OVCharacter;

/// The template of one kind of unit, read once from the configuration. While it has users it holds the sheet, the
/// animations and the batch that all units of the kind are drawn in.
class OVCharacterInfo : public engine::Object {
public:
    static OVCharacterInfo* characterInfoWithKeyPathPrefix(std::string_view prefix, bool isHero);

    OVCharacterInfo(std::string_view prefix, bool isHero);

    const std::string& getName() const { return m_name; }
    const std::string& getKeyPrefix() const { return m_keyPrefix; }
    const std::string& getImagePrefix() const { return m_imagePrefix; }
    bool isHero() const { return m_isHero; }
    float getMaxHP() const { return m_maxHP; }
    const std::vector<AttackStat>& getAttackStats() const { return m_attacks; }
    void addAttackStat(const AttackStat& stat, bool vehicle);

    /// Each call is matched by a `clear`.
    void createSpriteBatchNode(engine::Node* parent);
    void clear(bool force);
    /// Forgets its users, whose scene is gone.
    void setInitNeeded() { m_users = 0; }

    /// Null while it has no users. `heroTeam` is the team of a team's first hero; those of a playable team are OurBoss.
    OVCharacter* createCharacter(UnitType unitType, std::optional<Team> heroTeam) const;

    void setCharacterStat(OVCharacter* character) const;
    /// The player gets the attacks of her level and her vehicle, in the order of PlayerAttack; others get them all.
    void setCharacterAttacks(OVCharacter* character, bool player) const;
    void setCharacterAnimActions(OVCharacter* character) const;

private:
    void releaseResources();

    std::string m_keyPrefix;
    bool m_isHero;
    std::string m_name;
    std::string m_imagePrefix;
    app::conf::FrameDelays m_frameDelays;
    float m_spriteScale;
    engine::Rect m_attackableRect;
    float m_floatingHeight;
    float m_maxHP;
    float m_walkSpeed;
    int m_voiceId;
    std::vector<AttackStat> m_attacks;
    std::vector<AttackStat> m_vehicleAttacks;

    int m_users = 0;
    UnitAnimations m_animations;
    engine::Ref<ov::OVMultiSpriteBatchNode> m_batch;
};
