/*
 * Supplies a small battlefield and the fixture that puts real players, minions and attacks on it.
 * SetUp() signs the player in and opens an Arena, which the character and attack managers are then
 * told to build for. Helpers write the choice of hero, level and vehicle into user data first,
 * because the player is created from it. Actors made by enterPlayer() and spawn() both end in
 * place(), so they start with matching position, hit box and floor.
 */
#pragma once

#include "DataManager/AttackSpriteManager.h"
#include "DataManager/MinionManager.h"
#include "DataManager/UserData.h"
#include "OVClasses/Battlefield.h"
#include "OVClasses/OVAttack.h"
#include "engine/render/Sprite.h"
#include "support/GameTest.h"
#include "support/Trees.h"

/// The least that actors need of a run: a layer with two world nodes, which launches attacks.
class Arena : public engine::Node, public Battlefield {
public:
    // The two world nodes already exist here, since member initialisers run before the constructor
    // body. The z orders put the sky behind the background and the foreground in front of both.
    Arena() {
        engine::Sprite* sky = engine::Sprite::create("1x1.png");
        sky->setScale(2000);
        sky->setColor({140, 200, 235});
        addChild(sky, -300);
        addChild(m_background, -200);
        addChild(m_foreground, 4);
    }

    engine::Node* getForegroundNode() const override { return m_foreground; }
    engine::Node* getBackgroundNode() const override { return m_background; }

    // The target is set before runAttack(), because paths such as a drop end at its height. The
    // attack is also kept in attacks, so it can be inspected after it has left the scene.
    void attackToEnemyStarted(OVCharacter* attacker, OVAttack* attack) override {
        attack->setTargetPoint(attacker->getPosition());
        attack->runAttack(attacker, 0);
        addChild(attack);
        attacks.emplace_back(attack);
    }

    std::vector<engine::Ref<OVAttack>> attacks;

private:
    engine::Node* m_foreground = engine::Node::create();
    engine::Node* m_background = engine::Node::create();
};

/// A signed-in player on an empty battlefield, with the real content.
class ArenaTest : public GameTest {
protected:
    static constexpr engine::Point kPlayerPlace{110, 90};
    static constexpr int kPippa = 0, kWren = 1, kSable = 2, kJuniper = 3;

    void SetUp() override {
        GameTest::SetUp();
        user().setIsGuestMode(false);
        openArena();
    }

    void TearDown() override {
        // Lets go of the scene before the base class takes down what it runs on.
        m_arena.reset();
        GameTest::TearDown();
    }

    static UserData& user() { return *UserData::sharedUserData(); }
    static MinionManager& factory() { return *MinionManager::sharedMinionManager(); }
    static AttackSpriteManager& kinds() { return *AttackSpriteManager::sharedAttackSpriteManager(); }

    /// A new scene in place of the last, as each run has.
    void openArena() {
        // The arena must be replaced first: both managers are then marked for a fresh start, so
        // that nothing built for the last scene is reused in this one.
        m_arena = show(engine::create<Arena>());
        factory().setInitNeeded(m_arena);
        kinds().setInitNeeded();
    }

    static void choose(int character, int level = 1) {
        user().setIsCharacterAvailable(character, true);
        // setLevel() names no character, so the index has to be chosen before it.
        user().setCharacterIndex(character);
        user().setLevel(level);
    }

    // Call this before enterPlayer(), which creates the player from the stored choice.
    static void chooseVehicle(int type) {
        user().setVehicleType(0, type);
        user().setVehicleIndex(0);
    }

    OurBoss* enterPlayer(int character = kPippa, int level = 1) {
        choose(character, level);
        factory().setPlayer();
        return place(factory().getPlayer(m_arena), kPlayerPlace);
    }

    OVCharacter* spawn(engine::Point position, int index = 0, UnitType type = UnitType::Ordinary) {
        const bool isHero = type == UnitType::Unique;
        // The batch node for this team and index is created before the unit that draws through it.
        factory().createSpriteBatchNodeWithTeamIndex(isHero, Team::First, index, m_arena);
        OVCharacter* unit = factory().createMinionWithTeamIndex(false, isHero, Team::First, index, type);
        unit->setParentToAttackableObject(m_arena);
        return place(unit, position);
    }

    // The index must name an attack the player has, since createAttack() returns null for others
    // and the arena uses the result at once.
    OVAttack* attack(OurBoss* player, int index) {
        OVAttack* made = player->createAttack(index);
        m_arena->attackToEnemyStarted(player, made);
        return made;
    }

    template <class Unit>
    static Unit* place(Unit* unit, engine::Point position) {
        unit->setPosition(position);
        // Follows setPosition(), because the box is computed from the position.
        unit->updateAttackableRect();
        unit->setShadowVisible(true);
        unit->setFloorNodePosition(position.y);
        unit->runRunAnimation();
        return unit;
    }

    static int countNodes(const engine::Node* node) {
        // Counts the node itself, so a leaf gives 1. Comparing totals before and after shows
        // whether something was left in the scene.
        int count = 1;
        for (const engine::Node* child : node->getChildren())
            count += countNodes(child);
        return count;
    }

    engine::Ref<Arena> m_arena;
};
