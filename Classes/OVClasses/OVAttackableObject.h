#pragma once

#include "Base/Sprite/OVJointSpriteNode.h"
#include "Base/Sprite/OVMultiSpriteBatchNode.h"
#include "OVClasses/AttackStat.h"
#include "OVClasses/Units/UnitDecorations.h"

#include <bitset>

class OVAttack;

/// The base of every unit of a run: who it is, its hit points, its body box and its attacks. The node itself is empty.
/// Its visual, a jointed sprite or a sprite of a shared sheet, stands elsewhere in the scene to be drawn in a batch,
/// and the node passes position, scale, visibility and colour on to it.
class OVAttackableObject : public engine::Node {
public:
    static constexpr int kMaxAttacks = 30;

    ~OVAttackableObject() override;

    // Identity.

    virtual void setTeamInfo(bool ourSide, Team team, ObjectType objectType, int index);
    bool isOurSide() const { return m_isOurSide; }
    Team getTeam() const { return m_team; }
    ObjectType getObjectType() const { return m_objectType; }
    int getIndex() const { return m_index; }

    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& getKeyPrefix() const { return m_keyPrefix; }
    void setKeyPrefix(std::string prefix) { m_keyPrefix = std::move(prefix); }
    const std::string& getImagePrefix() const { return m_imagePrefix; }
    void setImagePrefix(std::string prefix) { m_imagePrefix = std::move(prefix); }

    // Hit points.

    virtual float getMaxHP() const { return m_maxHP; }
    virtual void setMaxHP(float maxHP);
    virtual float getHP() const { return m_hp; }
    virtual void setHP(float hp);
    bool isDead() const { return m_hp <= 0; }
    virtual bool isInvincible() const { return false; }

    int getLevel() const { return m_level; }
    /// Each level gained raises the max HP by 5 %, and heals fully.
    virtual void setLevel(int level);

    // The visual.

    /// Loads the sheet into a batch of the unit's own.
    virtual void createSpriteBatchNode(std::string_view imagePrefix);
    virtual void createSpriteWithSpriteBatchNodeWithoutAnimation(ov::OVMultiSpriteBatchNode* batch,
                                                                 std::string_view imagePrefix);
    ov::OVJointSpriteNode* getJointSprite() const { return m_jointSprite; }
    ov::OVMultiSpriteNode* getSprite() const { return m_sprite; }
    ov::OVMultiSpriteBatchNode* getSpriteBatchNode() const { return m_batch; }
    /// Whichever of the two it has; null for neither.
    engine::Node* getVisual() const;
    UnitDecorations& getDecorations() { return m_decorations; }

    void runAnimAction(engine::Action* animation);
    static float getAnimActionDuration(const engine::Action* animation) {
        return animation ? animation->getDuration() : 0;
    }

    /// A unit enters and leaves a scene through these two, which take its visual along.
    virtual void setParentToAttackableObject(engine::Node* parent);
    virtual void removeFromParent(engine::Node* parent = nullptr);

    void setPosition(engine::Point position) override;
    /// How far above the node the visual is drawn.
    float getFloatingHeight() const { return m_floatingHeight; }
    void setFloatingHeight(float height) { m_floatingHeight = height; }

    void setScale(float scale) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    float getSpriteScale() const { return m_spriteScale; }
    virtual void setSpriteScale(float scale, bool multiply);

    /// The node and its visual only; the two forms without an argument take the decorations along.
    void setVisible(bool visible) override;
    virtual void setVisible();
    virtual void setInvisible();
    void setHPBarVisible(bool visible) { m_decorations.setHPBarVisible(visible); }

    ViewSide getViewSide() const { return m_side; }
    virtual void turnLeft();
    virtual void turnRight();
    virtual void turnOppositeSide() { m_side == ViewSide::Left ? turnRight() : turnLeft(); }
    virtual void turn(ViewSide side) { side == ViewSide::Left ? turnLeft() : turnRight(); }

    // Colour.

    engine::Color3 getColor() const override;
    void setColor(engine::Color3 color) override;
    std::uint8_t getOpacity() const override;
    void setOpacity(std::uint8_t opacity) override;
    void setOpacityModifyRGB(bool modifies) override;
    void setSpriteOpacity(std::uint8_t opacity) { setOpacity(opacity); }
    void makeNormalOpacity() { setOpacity(255); }

    virtual void makeColorRed();
    virtual void makeColorNormal();
    /// Asks for a red flash, which the next `runDamageEffect` shows.
    virtual void addDamageEffect() { m_isDamagePending = true; }
    virtual void runDamageEffect();

    // The body box, in world coordinates.

    const engine::Rect& getAttackableRect() const { return m_attackableRect; }
    const engine::Rect& getCollisionAttackableRect() const { return m_attackableRect; }
    const engine::Rect& getPreviousAttackableRect() const { return m_previousAttackableRect; }
    void setAttackableRect(const engine::Rect& rect) { m_attackableRect = rect; }
    void clearPreviousAttackableRect() { m_previousAttackableRect = {}; }
    /// The offset leads from the unit's coordinates to the world's.
    virtual void updateAttackableRect(engine::Point offset = {});

    // Attacks.

    int getAttackCount() const { return static_cast<int>(m_attacks.size()); }
    /// An index out of range fails an assertion and gives an attack of no kind.
    const AttackStat& getAttackStat(int index) const;
    /// The new attack's index; -1 when there is no room.
    virtual int addAttack(const AttackStat& stat);
    void removeAllAttacks() { m_attacks.clear(); }
    /// Null for an index out of range.
    virtual OVAttack* createAttack(int index);
    /// Prepares the kinds of all its attacks.
    void initSpriteSheetOfAttacks(engine::Node* parent, bool ourUnit);

    virtual float getAttackCooltime(int index) const { return getAttackStat(index).coolTime; }
    void runAttackCooltime(int index, float seconds);
    void resetAllAttackInCooltime();
    bool isAttackInCooltime(int index) const { return hasAttack(index) && m_coolingDown[index]; }
    bool isAttackExecutableNow(int index, float distance = 0) const;
    bool isAllDefaultSkillsInCooltime() const;

protected:
    static constexpr int kDepth = 2;

    void setJointSprite(ov::OVJointSpriteNode* sprite);
    bool isDamagePending() const { return m_isDamagePending; }
    void dropPendingDamage() { m_isDamagePending = false; }
    void stopDamageEffect();

    UnitDecorations m_decorations;

private:
    bool hasAttack(int index) const { return index >= 0 && index < getAttackCount(); }
    void showHP();

    std::string m_name;
    std::string m_keyPrefix;
    std::string m_imagePrefix;
    bool m_isOurSide = false;
    Team m_team = Team::First;
    ObjectType m_objectType = ObjectType::Hero;
    int m_index = 0;

    int m_level = 1;
    float m_hp = 100;
    float m_maxHP = 100;

    engine::Ref<ov::OVJointSpriteNode> m_jointSprite;
    engine::Ref<ov::OVMultiSpriteNode> m_sprite;
    engine::Ref<ov::OVMultiSpriteBatchNode> m_batch;
    float m_spriteScale = 1;
    float m_floatingHeight = 0;
    ViewSide m_side = ViewSide::Right;

    std::optional<engine::Color3> m_colorBeforeRed;
    bool m_isDamagePending = false;
    engine::WeakRef<engine::Action> m_damageFlash;

    engine::Rect m_attackableRect;
    engine::Rect m_previousAttackableRect;

    std::vector<AttackStat> m_attacks;
    std::bitset<kMaxAttacks> m_coolingDown;
    std::array<engine::WeakRef<engine::Action>, kMaxAttacks> m_cooldownTimers;
};
