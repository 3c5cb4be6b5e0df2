/*
 * Checks attacks from their configured values through flight, hit box and finish to the return of
 * their sprites. Tests build a bare stat or read a real one, launch it into the arena and step
 * time to just before or just after a known moment. Attacks of a real kind need kinds().prepare()
 * before launch(), since their sprites come from that manager. Node totals are taken after that
 * step, so the prepared sprites belong to the baseline.
 */
#include "ArenaTest.h"

using engine::Point;
using engine::Rect;
using testing::ElementsAre;
using testing::HasSubstr;
using Movement = AttackMovementType;

class AttackTest : public ArenaTest {
protected:
    static constexpr int kHazardKind = 0;
    static constexpr int kSpellKind = 11;

    /// Of no kind, so that the node itself is the centre of its hit box. It flies 100 points in a second.
    static AttackStat bareStat(Movement movement) {
        AttackStat stat;
        stat.movementType = movement;
        // Distance and speed are equal, so a straight flight lasts 100 / 100 = 1 second, and the
        // times expected below are path lengths divided by 100.
        stat.maxDistance = stat.projectileSpeed = 100;
        stat.effectiveRect = {0, 0, 20, 10};
        return stat;
    }

    OVAttack* launch(const AttackStat& stat, Point from, ViewSide side = ViewSide::Right,
                     OVCharacter* attacker = nullptr) {
        OVAttack* made = OVAttack::attackWithAttackStat(stat);
        made->setAttacker(attacker);
        // Only the height matters to the paths tested here: those that come down end at y 25, not
        // at x 0.
        made->setTargetPoint({0, 25});
        made->runAttack(from, from, side, nullptr);
        m_arena->addChild(made);
        return made;
    }
};

TEST_F(AttackTest, ReadsItsStatWithDefaultsAndClamps) {
    support::configure("blow", R"({"Type ID": 1, "Projectile Speed": 0, "Finish Duration": -2, "Max Distance": 30,
                                   "Move": {"dX": 5, "dY": -3}})");
    const AttackStat stat = AttackStat::attackStatWithKeyPathPrefix("blow");
    // Zero is raised to 0.01 so that distance divided by speed stays finite. The negative duration
    // becomes 0.
    EXPECT_FLOAT_EQ(stat.projectileSpeed, 0.01f);
    EXPECT_EQ(stat.finishDuration, 0);
    EXPECT_EQ(stat.effectCount, AttackStat::kUnlimited);
    EXPECT_EQ(stat.moveOffset, Point(5, -3));
    ASSERT_GT(stat.effectiveRect.size.width, 0);
    // Reach is half the hit box plus the maximum distance and the forward move: 30 + 5 = 35.
    EXPECT_EQ(OVAttack::effectiveDistanceWithAttackStat(stat), stat.effectiveRect.size.width / 2 + 35);

    // A key path with no entry still yields a usable attack, with a default box of 10 by 50.
    const AttackStat missing = AttackStat::attackStatWithKeyPathPrefix("nothing");
    EXPECT_EQ(OVAttack::attackWithAttackStat(missing)->getHitBox(), Rect(0, 0, 10, 50));
}

TEST_F(AttackTest, EachMovementEndsWhereAndArmsWhenItShould) {
    struct Case {
        Movement movement;
        Point end;
        float seconds;
        bool armedInDelay, armedInFlight;
    };
    // From (0, 100), with the attacker at height 25, after a start delay of 0.2 s.
    const std::vector<Case> cases{
        {Movement::None, {0, 100}, 0, true, true},
        {Movement::Straight, {100, 100}, 1, false, true},
        {Movement::StraightHitAtEnd, {100, 100}, 1, false, false},
        {Movement::Lob, {100, 25}, 1.25f, false, false},
        {Movement::Drop, {0, 25}, 0.75f, false, false},
        {Movement::Arc, {100, 25}, 1.25f, true, true},
        {Movement::Boomerang, {0, 100}, 2, true, true},
        {Movement::InPlace, {0, 100}, 0, false, true},
        {Movement::Dive, {100, 30}, 1.22f, false, false},
        {Movement::StraightAndLinger, {100, 100}, 1, true, true},
        {Movement::ToTargetPoint, {100, 25}, 1.25f, true, true},
        {Movement::Aura, {300, 25 + 0.3f * 52}, 1, true, true},
        {Movement::Spreading, {100, 100}, 1, false, true},
        {Movement::Harmless, {100, 100}, 1, false, false},
    };
    OVCharacter* attacker = spawn({300, 25});
    // A fixed box keeps the aura's expected height independent of the minion's artwork.
    attacker->setAttackableRect({0, 0, 40, 52});
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.movement));
        AttackStat stat = bareStat(each.movement);
        stat.startDelay = 0.2f;
        OVAttack* shot = launch(stat, {0, 100}, ViewSide::Right, attacker);
        wait(0.1f);
        EXPECT_EQ(shot->isActivatedAndEffective(), each.armedInDelay);
        // This is 0.15 s plus nine tenths of the flight after launch, so a path of 1 s is seen at
        // 1.05 s and ends at 1.2 s. A path of 0 s is still in its delay, which is why the flight
        // check below skips it.
        wait(0.05f + each.seconds * 0.9f);
        EXPECT_NE(shot->getPhase(), AttackPhase::Finish);
        if (each.seconds > 0) {
            EXPECT_EQ(shot->isActivatedAndEffective(), each.armedInFlight);
        }
        // Brings the total to 0.27 s plus the flight, 0.07 s past the expected end.
        wait(0.12f + each.seconds * 0.1f);
        EXPECT_TRUE(shot->isFinished());
        EXPECT_LT(shot->getPosition().distanceTo(each.end), 0.01f);
        // Once finished, even the paths that were unarmed in flight can hit; Harmless is the
        // exception.
        EXPECT_EQ(shot->isActivatedAndEffective(), each.movement != Movement::Harmless);
    }
}

TEST_F(AttackTest, OnlyThePathsThatAimTheHitBoxAllowForItsPlaceInTheSprite) {
    struct Case {
        Movement movement;
        ViewSide side;
        Point hitBoxEnd; ///< Where the move sprite would end if the path aimed its hit box.
        bool aimsHitBox;
    };
    // From (200, 100), 100 points ahead and, for the boomerang, back again.
    const std::vector<Case> cases{
        {Movement::Straight, ViewSide::Right, {300, 100}, true},
        {Movement::Boomerang, ViewSide::Right, {200, 100}, false},
        {Movement::Boomerang, ViewSide::Left, {200, 100}, false},
        {Movement::StraightAndLinger, ViewSide::Right, {300, 100}, false},
        {Movement::StraightAndLinger, ViewSide::Left, {100, 100}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.movement) * 10 + static_cast<int>(each.side));
        AttackStat stat = bareStat(each.movement);
        stat.typeId = kHazardKind;
        kinds().prepare(stat, m_arena, false, -1);
        OVAttack* shot = launch(stat, {200, 100}, each.side);
        // Where the sprite has to stand for its hit box to be centred on hitBoxEnd. The assertion
        // below demands a gap of more than 5 points, or both kinds of path would pass the same
        // check.
        const Point shifted = shot->spritePositionForAttackPosition(each.hitBoxEnd, AttackPhase::Move, each.side);
        ASSERT_GT(shifted.distanceTo(each.hitBoxEnd), 5) << "the hit box lies off the sprite's centre";
        // Outlasts the longest path here, the boomerang's 2 s.
        wait(2.2f);
        ASSERT_EQ(shot->getPhase(), AttackPhase::Finish);
        EXPECT_THAT(shot->getLook(AttackPhase::Move).sprite->getPosition(),
                    support::IsAt(each.aimsHitBox ? shifted.x : each.hitBoxEnd.x,
                                  each.aimsHitBox ? shifted.y : each.hitBoxEnd.y));
    }
}

TEST_F(AttackTest, AnUnknownMovementStillFinishes) {
    // The value matches no movement in the enum. The attack must report that and finish, or it
    // would stay in the scene for good.
    OVAttack* shot = launch(bareStat(static_cast<Movement>(15)), {});
    wait(0.1f);
    EXPECT_TRUE(shot->isFinished());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("No such attack type.")));
}

TEST_F(AttackTest, SweepsFromItsLastBoxButNotFromTheScreenIntoTheWorld) {
    OVAttack* shot = launch(bareStat(Movement::Straight), {50, 50});
    shot->updateEffectiveRect({5000, 0});
    // The first update has no earlier box to join, so the result is just the box around the shot:
    // 50 + 5000 - 10 = 5040. Joining it to the launch position would sweep across the whole world.
    EXPECT_EQ(shot->getEffectiveRect(), Rect(5040, 45, 20, 10));
    shot->updateEffectiveRect({5100, 20});
    // The new box spans 5140 to 5160 and 65 to 75. Joined with the last one, it covers 5040 to
    // 5160 and 45 to 75, so a fast shot can't skip a target between two ticks.
    EXPECT_EQ(shot->getEffectiveRect(), Rect(5040, 45, 120, 30));
    // The contact height is 60, the middle of the swept 45 to 75, but it is held to the target's
    // top when that is lower, as with 30 in the next check.
    EXPECT_EQ(shot->getContactPoint({5100, 0}, {5090, 0, 20, 100}), Point(5100, 60));
    EXPECT_EQ(shot->getContactPoint({5100, 0}, {5090, 0, 20, 30}), Point(5100, 30));

    OVAttack* wave = launch(bareStat(Movement::Spreading), {50, 50});
    wave->updateEffectiveRect({});
    EXPECT_EQ(wave->getEffectiveRect(), Rect(20, 45, 40, 10));
    wave->updateEffectiveRect({7, 0});
    // A spreading wave grows both ways: an offset of 7 moves the right edge from 60 to 67 and the
    // left from 20 to 13.
    EXPECT_EQ(wave->getEffectiveRect(), Rect(13, 45, 54, 10));
}

TEST_F(AttackTest, AHazardFliesMirroredInTheWorld) {
    const AttackStat stat = AttackStat::attackStatWithKeyPathPrefix("randomAttack.stat");
    kinds().prepare(stat, m_arena, false, -1);
    OVAttack* hazard = launch(stat, {400, 100}, ViewSide::Left);
    wait(0.5f);

    const PhaseLook& look = hazard->getLook(AttackPhase::Move);
    EXPECT_EQ(look.sprite->getParent()->getParent(), m_arena->getForegroundNode());
    EXPECT_TRUE(look.sprite->isFlipX());
    EXPECT_NEAR(look.sprite->getPositionX(), 300, 5);
    // How far the hit box lies ahead of the sprite's centre. The flipped sprite faces left, so
    // ahead means a smaller x and the distance is subtracted.
    const float ahead = stat.effectiveRect.midX() - look.spriteSize().width / 2;
    EXPECT_FLOAT_EQ(hazard->getAttackPosition().x, look.sprite->getPositionX() - ahead);
}

TEST_F(AttackTest, CountsHitsAndFinishesOnce) {
    OVAttack* shot = launch(bareStat(Movement::Straight), {});
    int finishes = 0;
    shot->setFinishTarget([&] { ++finishes; });
    wait(0.3f);
    // A stat built in code starts with one hit. One more makes 2, and two decreases spend them;
    // the later addition of 3 must not revive a spent attack.
    shot->addEffectCount(1);
    shot->decreaseEffectCount();
    EXPECT_TRUE(shot->isEffectAlive());
    shot->decreaseEffectCount();
    shot->addEffectCount(3);
    EXPECT_FALSE(shot->isEffectAlive());

    shot->runFinishMotion();
    shot->runFinishMotion();
    wait(1);
    EXPECT_EQ(finishes, 1);
    // It flew for 0.3 s at 100 points a second and must stay where it was finished during the
    // extra second.
    EXPECT_NEAR(shot->getPositionX(), 30, 2);

    AttackStat endless = bareStat(Movement::None);
    endless.effectCount = AttackStat::kUnlimited;
    OVAttack* aura = OVAttack::attackWithAttackStat(endless);
    aura->decreaseEffectCount();
    EXPECT_TRUE(aura->isEffectAlive());
}

TEST_F(AttackTest, ShakesItsParent) {
    launch(bareStat(Movement::Straight), {})->shakeParent(0.05f);
    // The first nudge happens inside the call, before time has passed.
    EXPECT_EQ(m_arena->getPosition(), Point(1, 1));
    wait(0.2f);
    EXPECT_EQ(m_arena->getPosition(), Point(-1, -1));
}

TEST_F(AttackTest, ContactsAndEmittersGrowOnlyWhenAllAreBusy) {
    const AttackStat stat(kSpellKind);
    kinds().prepare(stat, m_arena, true, 7);
    AttackSpriteInfo& kind = *kinds().getSpriteInfo(kSpellKind);
    for (int round = 0; round < 2; ++round) {
        // Six contacts at once need six sprites. After the wait they are free again, so the second
        // round must not add more.
        for (int i = 0; i < 6; ++i)
            kind.runContact({100, 100}, 7);
        EXPECT_EQ(kind.getContactInfo()->getContactCount(), 6);
        wait(0.5f);
    }

    const int nodes = countNodes(m_arena);
    // Each attack is handed back before the next is launched, so ten in a row can share the same
    // sprites.
    for (int i = 0; i < 10; ++i)
        kinds().removeAttackSprite(launch(stat, {}));
    EXPECT_EQ(countNodes(m_arena), nodes);

    // A set of pointers: five attacks in flight must hold five different emitters, as a shared one
    // would be counted once.
    std::set<AttackEmitter*> emitters;
    for (int i = 0; i < 5; ++i)
        emitters.insert(launch(stat, {})->getLook(AttackPhase::Move).emitter);
    EXPECT_EQ(emitters.size(), 5u);
}

TEST_F(AttackTest, AnAttackThatIsDroppedTakesItsSpritesAlong) {
    AttackStat stat = bareStat(Movement::Straight);
    stat.typeId = kHazardKind;
    kinds().prepare(stat, m_arena, false, -1);
    const int nodes = countNodes(m_arena);
    launch(stat, {})->removeFromParent();
    // Longer than the 1 s flight, so sprites still tied to the dropped attack would have shown up
    // by then.
    wait(1.5f);
    EXPECT_EQ(countNodes(m_arena), nodes);
}
