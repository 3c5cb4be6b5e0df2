/*
 * Drives the unit factory and the units, attacks and mounts it makes, inside an arena that
 * openArena() renews. Choices go in first, through user(), choose() and chooseVehicle(); then the
 * factory builds or refreshes the player from them, and the checks read the result. The factory
 * and the user data are shared state that outlasts an arena, so a choice made in the middle of a
 * test is passed on by a set or reset method, or by entering the player again. Some tests replace
 * a configuration section to work with known numbers, while others walk through the configured
 * units, vehicles and levels.
 */
#include "ArenaTest.h"

#include "Base/Config/OVConfig.h"
#include "Layer/Shop/Ware.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"

using testing::StartsWith;

class UnitFactoryTest : public ArenaTest {
protected:
    // Asks for slots 1 and 2, the princesses, and keeps their order, so a swapped pair fails a
    // comparison too. Both slots must be filled, as the results are used without a null check.
    std::pair<Team, Team> princessTeams() {
        return {factory().getPrince(m_arena, 1)->getTeam(), factory().getPrince(m_arena, 2)->getTeam()};
    }
};

TEST_F(UnitFactoryTest, MakesUnitsOnlyFromPreparedTemplates) {
    const auto make = [](int index) {
        return factory().createMinionWithTeamIndex(false, false, Team::First, index, UnitType::Ordinary);
    };
    // Nothing has been prepared for index 0 yet, so even a valid index gives null here, just as -1
    // does.
    EXPECT_EQ(make(0), nullptr);
    EXPECT_EQ(make(-1), nullptr);
    // Preparing a template for an index or a team that doesn't exist must report false.
    EXPECT_FALSE(factory().createSpriteBatchNodeWithTeamIndex(false, Team::First, 99, m_arena));
    EXPECT_FALSE(factory().createSpriteBatchNodeWithTeamIndex(false, static_cast<Team>(7), 0, m_arena));

    // Preparations are counted: after two of them the first clear leaves the template usable, and
    // only the second takes it away. Code that prepares a template therefore has to clear it as
    // often as it prepared it.
    for (int i = 0; i < 2; ++i)
        factory().createSpriteBatchNodeWithTeamIndex(false, Team::First, 0, m_arena);
    factory().clearSpriteBatchNodeWithTeamIndex(false, Team::First, 0);
    EXPECT_NE(make(0), nullptr);
    factory().clearSpriteBatchNodeWithTeamIndex(false, Team::First, 0);
    EXPECT_EQ(make(0), nullptr);

    // The two calls differ only in the index: unique unit 0 is an OurBoss, unique unit 1 is not.
    EXPECT_NE(dynamic_cast<OurBoss*>(spawn({}, 0, UnitType::Unique)), nullptr);
    EXPECT_EQ(dynamic_cast<OurBoss*>(spawn({}, 1, UnitType::Unique)), nullptr);
}

TEST_F(UnitFactoryTest, EveryConfiguredUnitHasItsPictures) {
    for (int team = 0; team < ov::config().countForKey("Team"); ++team) {
        for (const bool isHero : {false, true}) {
            for (int i = 0; i < ov::config().countForKey("Team[%d].%s", team, isHero ? "Hero" : "Minion"); ++i) {
                // An entry without a Sprite key has nothing to animate and is passed over.
                if (!ov::config().hasKey("Team[%d].%s[%d].Sprite", team, isHero ? "Hero" : "Minion", i))
                    continue;
                OVCharacter* unit = factory().createUnitWithOneBatchNode(false, isHero, Team(team), i, m_arena);
                unit->runRunAnimation();
                // One running action on the first part shows that the run animation was found and
                // started.
                EXPECT_EQ(unit->getSprite()->getPart(0)->getRunningActionCount(), 1) << unit->getName();
            }
        }
    }
}

// A picture, frame or sound that is missed on the way fails these two by itself.
TEST_F(UnitFactoryTest, EveryHeroAtEveryLevelCanHitTheShortestMinion) {
    // 100 is only the starting ceiling for std::min; a minion counts once its attackable rectangle
    // is lower than that.
    float shortest = 100;
    for (int team = 0; team < 3; ++team)
        for (int i = 0; i < ov::config().countForKey("Team[%d].Minion", team); ++i)
            shortest = std::min(
                shortest, ov::config().rectForKey("Team[%d].Minion[%d].Sprite.Attackable Rect", team, i).size.height);

    for (const int hero : {kPippa, kWren, kSable, kJuniper}) {
        choose(hero);
        factory().setPlayer();
        for (int level = 1; level <= kMaxLevel; ++level) {
            openArena();
            user().setLevel(level);
            OurBoss* player = place(factory().getPlayer(m_arena), kPlayerPlace);
            OVAttack* blow = attack(player, PlayerAttack::kGround);
            // The hit box is brought up to date by hand, as no time passes here. A blow that goes
            // with its attacker is shifted by the player's place; any other gets a zero offset.
            blow->updateEffectiveRect(blow->getStat().goWithAttacker ? kPlayerPlace : engine::Point());
            // The box has to begin below the head of the shortest minion standing at the player's
            // height. With a shortest height of 30, its lower edge may be at most just under 30
            // above kPlayerPlace.y.
            EXPECT_LT(blow->getHitBox().minY(), kPlayerPlace.y + shortest) << "hero " << hero << ", level " << level;
            // It also has to reach past the player's own front edge, or an enemy could touch the
            // player before the blow touches it.
            EXPECT_GT(blow->getHitBox().maxX(), player->getAttackableRect().maxX());
        }
    }
}

TEST_F(UnitFactoryTest, EveryVehicleAndEverySkinEntersARunWithAllItsAttacks) {
    for (int type = 0; type < ov::config().countForKey("vehicle"); ++type) {
        // One pass over the vehicles also deals out heroes and skins. Vehicle 9 goes to hero 9 % 4
        // = 1 with skin 9 / 4 = 2, which wraps to 0 if that hero has just two skins. Skins are all
        // reached only while there are enough vehicles to go round.
        const int hero = type % 4;
        const int skin = type / 4 % ov::config().countForKey("character[%d].skin", hero);
        user().setIsSkinAvailable(hero, skin, true);
        user().setSkinIndex(hero, skin);
        chooseVehicle(type);
        openArena();
        OurBoss* player = enterPlayer(hero);
        // If the skin or the mount did not take, the attacks below would be checked for the wrong
        // looks, so the test stops instead of going on.
        ASSERT_EQ(user().getSkinIndex(), skin);
        ASSERT_TRUE(player->isRiding()) << "vehicle " << type;
        for (int i = 0; i < player->getAttackCount(); ++i)
            EXPECT_NE(attack(player, i)->getLook(AttackPhase::Move).sprite, nullptr) << "vehicle " << type;
    }
}

TEST_F(UnitFactoryTest, ThePlayersAttackGoesByTeamAndLevel) {
    std::string attacks = R"({"Name": "0"})";
    // Makes 26 attacks whose names equal their indices, so a name read back tells which entry was
    // picked. The first one stands outside the loop because the others bring their own leading
    // comma; doubled braces are how fmt writes a single one.
    for (int i = 1; i < 26; ++i)
        attacks += fmt::format(R"(, {{"Name": "{}"}})", i);
    support::configure("numbered", R"({"Attack": [)" + attacks + "]}");
    const engine::Ref<OVCharacterInfo> info = OVCharacterInfo::characterInfoWithKeyPathPrefix("numbered", true);

    // The expected names fit a step every two levels for the first three teams and every three for
    // the fourth, counted from level 1: (35 - 1) / 2 = 17, (21 - 1) / 2 = 10, (30 - 1) / 3 = 9.
    // Level 99 would give 49 and is held at the last entry, 25.
    const std::vector<std::tuple<Team, int, std::string>> cases{
        {Team::First, 2, "0"},   {Team::Second, 35, "17"}, {Team::Third, 1, "0"},    {Team::Third, 20, "9"},
        {Team::Third, 21, "10"}, {Team::Fourth, 30, "9"},  {Team::Fourth, 31, "10"}, {Team::First, 99, "25"},
    };
    for (const auto& [team, level, name] : cases) {
        user().setLevel(level);
        OurBoss* player = OurBoss::create();
        // The team has to be known before the attacks are handed out, since it decides both the
        // step and the number of attacks.
        player->setTeamInfo(true, team, ObjectType::Hero, 0);
        info->setCharacterAttacks(player, true);
        EXPECT_EQ(player->getAttackStat(PlayerAttack::kGround).name, name) << "level " << level;
        // The air attack ignores team and level and is the last entry in each case.
        EXPECT_EQ(player->getAttackStat(PlayerAttack::kAir).name, "25");
        EXPECT_EQ(player->getAttackCount(), team == Team::Fourth ? 5 : 4);
    }
}

TEST_F(UnitFactoryTest, AVehicleBringsItsStatsAndItsValidAttackKinds) {
    support::configure("vehicle", R"([{}, {"sprite": {"back": 0}, "skinIndex": 0, "attack": {
        "normal": {"typeId": 11, "overlay": -1}, "doubleJump": {"typeId": 9999, "overlay": 21}}}])");
    // Read before a vehicle is chosen, to know which kind the player has when the vehicle's own is
    // not valid.
    const int ownAirKind = enterPlayer()->getAttackStat(PlayerAttack::kRidingAir).typeId;
    chooseVehicle(1);
    user().setVehiclePower(0, 1.5f);
    OurBoss* player = enterPlayer();
    EXPECT_EQ(player->getAttackStat(PlayerAttack::kRidingGround).typeId, 11);
    // Kind 9999 is turned down and the player's own stays, yet the overlay from the same entry is
    // still taken over.
    EXPECT_EQ(player->getAttackStat(PlayerAttack::kRidingAir).typeId, ownAirKind);
    EXPECT_EQ(player->getAttackStat(PlayerAttack::kRidingAir).overlayAttackType, 21);
    EXPECT_EQ(player->vehicle.power, 1.5f);

    user().setVehicleLevel(0, 7);
    // Passes the new level on to the player already in the arena, without entering again.
    factory().resetVehicleLevel();
    EXPECT_EQ(player->vehicle.level, 7);

    const ov::OVJointSpriteNode* mount = player->getMount().getBack();
    // The section above has entries 0 and 1 only. For type 2 the old mount has to stay, which
    // comparing the node's address proves.
    chooseVehicle(2);
    factory().setMountOfPlayer();
    EXPECT_EQ(player->getMount().getBack(), mount);

    // Index -1 means no vehicle: the mount goes, the level becomes -1 and the power returns to the
    // neutral 1.
    user().setVehicleIndex(-1);
    factory().setMountOfPlayer();
    EXPECT_FALSE(player->getMount().exists() || player->isRiding());
    EXPECT_EQ(player->vehicle.level, -1);
    EXPECT_EQ(player->vehicle.power, 1);
}

TEST_F(UnitFactoryTest, ReadsASkinsStatsOverTheirDefaults) {
    support::configure("character", R"([{"skin": [{"maxCombo": 0, "set": [{"vehicleType": 4, "isVehicleBonus": true}],
        "stat": {"goldBonus": 0.25, "initialGold": 30, "bossFlight": true}}]}])");
    const SkinStats stats = SkinStats::read(0, 0);
    EXPECT_EQ(stats.goldBonus, 0.25f);
    // Power is missing from the stat section and keeps its default of 1.
    EXPECT_EQ(stats.power, 1);
    EXPECT_EQ(stats.initialGold, 30);
    EXPECT_TRUE(stats.bossFlight);
    // The configured 0 does not come through as a limit of no combo at all: it reads as 15.
    EXPECT_EQ(stats.maxCombo, 15);
    EXPECT_TRUE(stats.sets[0].vehicleType == 4 && stats.sets[0].isVehicleBonus);
    // Only one set is configured; the next slot is still there to read and holds -1 for no
    // vehicle.
    EXPECT_EQ(stats.sets[1].vehicleType, -1);
}

TEST_F(UnitFactoryTest, OnFootJuniperShootsWithHerLevelsTrailAndACompanion) {
    // These two levels lie on either side of a step: (30 - 1) / 3 = 9 and (31 - 1) / 3 = 10.
    for (const auto& [level, picture] : {std::pair(30, 9), std::pair(31, 10)}) {
        openArena();
        OurBoss* player = enterPlayer(kJuniper, level);
        OVAttack* arrow = attack(player, PlayerAttack::kGround);
        EXPECT_EQ(arrow->getLook(AttackPhase::Move).emitter->getTexture(),
                  engine::TextureCache::instance().find(fmt::format("attack-moveParticle-{}.png", picture)));
        // One shot gives two attacks, the arrow and the companion's. This has to be an ASSERT
        // because the next line reads the first element.
        ASSERT_EQ(m_arena->attacks.size(), 2u);
        EXPECT_TRUE(m_arena->attacks[0]->hasHit(player));
    }

    openArena();
    // Riding, the same hero shoots without the companion, so a single attack is left.
    chooseVehicle(0);
    attack(enterPlayer(kJuniper), PlayerAttack::kGround);
    EXPECT_EQ(m_arena->attacks.size(), 1u);
}

TEST_F(UnitFactoryTest, ThePrincessesAreNeverThePlayer) {
    EXPECT_EQ(princessTeams(), std::pair(Team::Second, Team::Third));
    // The princesses take the two teams that the player leaves free among the first three, going
    // round in a circle, so Wren gives Third and then First. Juniper is outside that circle and
    // gets the same pair as Pippa.
    const std::vector<std::pair<int, std::pair<Team, Team>>> changes{{kWren, {Team::Third, Team::First}},
                                                                     {kPippa, {Team::Second, Team::Third}},
                                                                     {kJuniper, {Team::Second, Team::Third}},
                                                                     {kSable, {Team::First, Team::Second}}};
    for (const auto& [character, teams] : changes) {
        choose(character);
        factory().resetPrincesses();
        EXPECT_EQ(princessTeams(), teams) << character;
    }
}

TEST_F(UnitFactoryTest, ThePrinceIsBuiltOnceAndWearsHisName) {
    // The reference keeps the first prince alive to the end. Without it a newly built one might
    // land at the same address, and the inequality below would prove nothing.
    const engine::Ref<OurBoss> prince = factory().getPrince(m_arena, 0);
    factory().setPrince(false);
    factory().setPrinceName("Otto");
    // setPrince(false) leaves an existing prince alone, and the new name goes onto the label he
    // already wears.
    EXPECT_EQ(factory().getPrince(m_arena, 0), prince);
    EXPECT_THAT(prince->getChildByTag<engine::Label>(StoryCast::kNameLabelTag)->getString(), StartsWith("Otto"));
    factory().setPrince(true);
    EXPECT_NE(factory().getPrince(m_arena, 0), prince);
    EXPECT_EQ(factory().getPrince(m_arena, 3), nullptr);
}

TEST_F(UnitFactoryTest, ThePlayerMovesOnToTheNextRunWhole) {
    // Goes through one short run with an item effect and an attack, and returns the arena's node
    // count. It captures this, so m_arena is the arena of the current run and not that of the
    // first.
    const auto playARun = [&] {
        OurBoss* player = place(factory().getPlayer(m_arena), kPlayerPlace);
        factory().runItemEffectAction(ItemEffect::Magnet, 8);
        OVAttack* blow = attack(player, PlayerAttack::kGround);
        wait(0.1f);
        EXPECT_EQ(blow->getPhase(), AttackPhase::Move);
        EXPECT_EQ(player->getDecorations().shadow->getPositionX(), kPlayerPlace.x);
        return countNodes(m_arena);
    };
    const int nodes = playARun();
    for (int run = 0; run < 2; ++run) {
        openArena();
        // A higher count would mean that something from the last run came along, a lower one that
        // a part of the player was lost.
        EXPECT_EQ(playARun(), nodes);
    }
}

TEST_F(UnitFactoryTest, AFightReadsNoFileLeavesNoNodeAndDrawsInFewCalls) {
    OurBoss* player = enterPlayer(kJuniper, 33);
    // Prepares the three templates that the rabble below is made from, so that making them costs
    // no reading later.
    for (int i = 0; i < 3; ++i)
        factory().createSpriteBatchNodeWithTeamIndex(false, Team::First, i, m_arena);
    step();
    // Throws out whatever nobody holds before the counting starts. Anything a fight needs but
    // fails to keep would have to be read again and show up in the read count.
    engine::SpriteFrameCache::instance().removeUnusedSpriteFrames();
    engine::TextureCache::instance().removeUnusedTextures();
    // Draws once before the baseline is taken, so loading caused by the first drawing is not
    // charged to the fight.
    harness().capture();
    const int reads = engine::Files::instance().getReadCount();
    const int textures = engine::TextureCache::instance().count();
    const int nodes = countNodes(m_arena);

    std::vector<OVCharacter*> rabble;
    for (int i = 0; i < 12; ++i) {
        OVCharacter* unit = rabble.emplace_back(spawn({170.f + 25.f * static_cast<float>(i), 90}, i % 3));
        // Goes through the effects 1 to 9 and begins again: unit 8 gets 9, unit 9 gets 1.
        unit->runAuxEffectAnimation(static_cast<AuxEffect>(1 + i % 9));
        unit->runHitEffect();
    }
    OVAttack* arrow = attack(player, PlayerAttack::kGround);
    for (int i = 0; i < 4; ++i)
        arrow->getSpriteInfo()->runContact(rabble[i]->getAttackableRect().center(), 33);
    factory().runItemEffectAction(ItemEffect::PowerUp, 1);
    factory().runDustAction(kPlayerPlace, DustType::Landing);
    // Short enough to draw while the effects are still running, which is when the draw calls
    // count.
    wait(0.12f);
    harness().capture();
    EXPECT_LE(engine::Renderer::instance().getStatistics().drawCalls, 20);

    for (OVCharacter* unit : rabble)
        unit->runDieMotion();
    wait(1.5f);
    // Units, their aux sprites and the attack sprites are taken away by hand, so a surplus in the
    // node count below is an effect that did not clean up after itself.
    for (OVCharacter* unit : rabble) {
        unit->removeFromParent();
        factory().removeAuxSprite(unit);
    }
    for (OVAttack* each : m_arena->attacks)
        kinds().removeAttackSprite(each);
    EXPECT_EQ(engine::Files::instance().getReadCount(), reads);
    EXPECT_EQ(engine::TextureCache::instance().count(), textures);
    EXPECT_EQ(countNodes(m_arena), nodes);
}
