/*
 * Checks the state of minions and the player: hit points, cooldowns, facing, walking, knock-out,
 * death, emoticons and riding. Tests place one unit, ask for motions or effects that overlap, and
 * step time to either side of the moment when a timer should fire. Many cases turn on which
 * request wins, since a running walk, knock-out or death refuses or outlasts later ones.
 * resetCharacter() is what brings a dead unit or a thrown rider back to its starting state.
 */
#include "ArenaTest.h"

#include "engine/actions/Actions.h"

namespace act = engine::act;
using engine::Point;
using Motion = OVCharacter::Motion;
using Animation = OVCharacter::AnimationState;

class CharacterTest : public ArenaTest {};

TEST_F(CharacterTest, HitPointsAreClampedScaledAndShown) {
    OVCharacter* unit = spawn({200, 90});
    unit->setMaxHP(100);
    unit->setHP(150);
    EXPECT_EQ(unit->getHP(), 100);
    // A fraction above zero still counts as alive.
    unit->setHP(0.4f);
    EXPECT_FALSE(unit->isDead());
    unit->setLevel(2);
    // Rising a level also fills the hit points, from 0.4 to the new maximum of 100 * 1.05 = 105.
    // The growth compounds, so level 5 gives 100 * 1.05^4 = 121.55, rounded to 122.
    EXPECT_EQ(unit->getHP(), 105);
    unit->setLevel(5);
    EXPECT_EQ(unit->getMaxHP(), 122);
    unit->setHP(61);
    unit->setLevel(1);
    // 61 of 122 is half, and the bar still reads half after the drop to level 1.
    EXPECT_EQ(unit->getDecorations().hpBar->getPercentage(), 50);

    // With a maximum of 0 the bar must read 0 and not the result of a division by zero.
    unit->setMaxHP(0);
    EXPECT_TRUE(unit->isDead());
    EXPECT_EQ(unit->getDecorations().hpBar->getPercentage(), 0);
}

TEST_F(CharacterTest, AnAttackNeedsReachLevelAndRest) {
    OVCharacter* unit = spawn({200, 90});
    // With no attacks at all there is nothing ready, so this is true.
    EXPECT_TRUE(unit->isAllDefaultSkillsInCooltime());
    AttackStat jab;
    jab.maxDistance = 50;
    jab.coolTime = 0.5f;
    unit->addAttack(jab);
    jab.requiredLevel = 5;
    unit->addAttack(jab);

    // The reach is inclusive: 50 is in range and 51 is not. The second attack differs only in its
    // required level, which a unit at level 1 doesn't meet at any distance.
    EXPECT_TRUE(unit->isAttackExecutableNow(0, 50));
    EXPECT_FALSE(unit->isAttackExecutableNow(0, 51));
    EXPECT_FALSE(unit->isAttackExecutableNow(1, 0));

    unit->createAttack(0);
    // The locked second attack isn't counted, or this could not be true while that attack has no
    // cooldown running.
    EXPECT_TRUE(unit->isAllDefaultSkillsInCooltime());
    wait(0.4f);
    unit->resetAllAttackInCooltime();
    unit->createAttack(0);
    // Now 0.8 s in: the first timer would have ended at 0.5 s, while the second cooldown runs from
    // 0.4 s to 0.9 s.
    wait(0.4f);
    EXPECT_FALSE(unit->isAttackExecutableNow(0)) << "the first timer must not end the second cooldown";
    wait(0.15f);
    EXPECT_TRUE(unit->isAttackExecutableNow(0));

    // Like the air attack, which is spent once a jump; a touch that lands and two that jump can bring it back at once.
    const int swoop = unit->addAttack(AttackStat());
    unit->createAttack(swoop);
    unit->createAttack(swoop);
    EXPECT_FALSE(unit->isAttackInCooltime(swoop));

    // Indices 0 to 2 are taken, so 3 is the first unknown one. It gives null and one reported
    // problem.
    EXPECT_EQ(unit->createAttack(3), nullptr);
    EXPECT_EQ(takeProblems().size(), 1u);
}

TEST_F(CharacterTest, ItsVisualAndBoxFollowItAndKeepTheirFacing) {
    OVCharacter* unit = spawn({200, 90});
    const engine::Size size = unit->getAttackableRect().size;
    unit->setFloatingHeight(30);
    unit->setPosition({250, 90});
    unit->updateAttackableRect({1000, 0});
    // The box is centred on x, 250 + 1000, and its foot is at 90 plus the floating height of 30.
    // The update keeps the box from place() as the previous one, still centred on 200.
    EXPECT_EQ(unit->getAttackableRect(), engine::Rect({1250 - size.width / 2, 120}, size));
    EXPECT_EQ(unit->getPreviousAttackableRect().midX(), 200);

    unit->turnLeft();
    unit->setSpriteScale(2, true);
    // Facing left is stored as a negative x scale, so a new scale has to keep the sign.
    EXPECT_EQ(unit->getSprite()->getScaleX(), -2);
    unit->turnOppositeSide();
    EXPECT_EQ(unit->getSprite()->getScaleX(), 2);
}

TEST_F(CharacterTest, FlashesRedAndGetsItsColourBack) {
    OVCharacter* unit = spawn({200, 90});
    unit->setColor({10, 20, 30});
    // The second flash starts while the first is still showing. Taking the current red as the
    // colour to restore would leave the unit tinted.
    for (int i = 0; i < 2; ++i) {
        unit->addDamageEffect();
        unit->runDamageEffect();
        wait(0.07f);
        EXPECT_EQ(unit->getColor(), (engine::Color3{255, 128, 128}));
    }
    wait(0.1f);
    EXPECT_EQ(unit->getColor(), (engine::Color3{10, 20, 30}));
}

TEST_F(CharacterTest, WalksOnceAndThenCarriesOn) {
    OVCharacter* unit = spawn({200, 90});
    unit->setWalkSpeed(100);
    bool arrived = false;
    ASSERT_TRUE(unit->runWalkMotion({150, 90}, ViewSide::Left, act::call([&] { arrived = true; })));
    // A walk in progress refuses another and keeps its direction, so the unit still arrives after
    // 50 points at speed 100, which is 0.5 s.
    EXPECT_FALSE(unit->runWalkMotion({300, 90}, ViewSide::Right));
    EXPECT_EQ(unit->body.speed.x, -40);
    wait(0.55f);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(unit->body.speed.x, 0);
    EXPECT_EQ(unit->getActionStatus(), ActionStatus::None);
}

TEST_F(CharacterTest, AGaitThatIsAskedForEveryTickPlaysThrough) {
    OVCharacter* unit = spawn({200, 90});
    std::set<engine::SpriteFrame*> frames;
    for (int tick = 0; tick < 6; ++tick) {
        // Asking for a gait that is already playing must not restart it, or the set would hold
        // little more than the opening frame.
        unit->runWalkAnimation();
        wait(0.1f);
        frames.insert(unit->getSprite()->getPart(0)->getSpriteFrame());
    }
    EXPECT_GT(frames.size(), 2u);
}

TEST_F(CharacterTest, GetsUpFromAKnockOutOnlyWhileAlive) {
    OVCharacter* unit = spawn({200, 90});
    unit->runKnockedOutMotion(Motion::FallBack);
    EXPECT_FALSE(unit->runWalkMotion({}, ViewSide::Left));
    unit->finishKnockedOutMotion();
    EXPECT_EQ(unit->getAnimationState(), Animation::Run);

    // Without hit points neither finishing the knock-out nor stopping the animation may put the
    // unit back on its feet.
    unit->setHP(0);
    unit->runKnockedOutMotion(Motion::FallBack);
    unit->finishKnockedOutMotion();
    unit->stopCurrentAnimation();
    EXPECT_EQ(unit->getAnimationState(), Animation::Knocked);
}

TEST_F(CharacterTest, DiesOnceWhateverHitsItMeanwhile) {
    OVCharacter* unit = spawn({200, 90});
    std::string calls;
    unit->runDieMotion(act::call([&] { calls += "a"; }), act::call([&] { calls += "b"; }));
    // Ignored because the unit is already dying, as is the knock-out after it. The first call's
    // two actions run once, in the order given.
    unit->runDieMotion(act::call([&] { calls += "x"; }));
    unit->runKnockedOutMotion(Motion::FallBack);
    wait(0.1f);
    EXPECT_EQ(calls, "ab");
    EXPECT_EQ(unit->getActionStatus(), ActionStatus::Dying);
    EXPECT_FALSE(unit->getSprite()->isVisible());
    EXPECT_FALSE(unit->getDecorations().hpBar->isVisible());

    // Speed waiting for the next tick must be dropped by the reset, or the revived unit would
    // start off moving.
    unit->body.pendingSpeedX = 5;
    unit->resetCharacter();
    unit->setSpeedWithNextSpeed();
    EXPECT_EQ(unit->body.speed, Point());
    EXPECT_EQ(unit->getActionStatus(), ActionStatus::None);
    EXPECT_TRUE(unit->getSprite()->isVisible());
}

TEST_F(CharacterTest, AnEmoticonLeadsToItsActionUnlessItIsCutShort) {
    OVCharacter* unit = spawn({200, 90});
    std::string calls;
    unit->runAuxEffectAnimation(AuxEffect::Angry, act::call([&] { calls += "angry"; }));
    step();
    // Replaces the first emoticon before it ends, which also cancels the action that was to follow
    // it. Asking for None does not interrupt the new one.
    unit->runAuxEffectAnimation(AuxEffect::Hammer, act::call([&] { calls += "dodge"; }));
    unit->runAuxEffectAnimation(AuxEffect::None);
    EXPECT_EQ(unit->getCurrentAuxEffect(), AuxEffect::Hammer);
    wait(unit->getAuxEffectDuration(AuxEffect::Hammer) + 0.05f);
    EXPECT_EQ(unit->getCurrentAuxEffect(), AuxEffect::None);
    EXPECT_FALSE(unit->getDecorations().emoticon->isVisible());
    // Leaves time for the cancelled action to turn up if it were merely delayed.
    wait(2);
    EXPECT_EQ(calls, "dodge");
}

TEST_F(CharacterTest, InvincibilityRestarts) {
    OVCharacter* unit = spawn({200, 90});
    unit->runInvincible(0.5f);
    wait(0.4f);
    unit->runInvincible(0.5f);
    // At 0.8 s the first period would be over, but the restart at 0.4 s extends it to 0.9 s.
    wait(0.4f);
    EXPECT_TRUE(unit->isInvincible());
    wait(0.2f);
    EXPECT_FALSE(unit->isInvincible());
}

TEST_F(CharacterTest, ThePlayerFightsJumpsAndFalls) {
    OurBoss* player = enterPlayer();
    const ov::OVJointSpriteNode& sprite = *player->getJointSprite();
    attack(player, PlayerAttack::kGround);
    EXPECT_EQ(sprite.getMotion(), Motion::Attack);
    EXPECT_FALSE(player->isSkillExecutable());
    wait(sprite.getMotionDuration(Motion::Attack) + 0.05f);
    EXPECT_EQ(sprite.getMotion(), Motion::Run);
    EXPECT_TRUE(player->isSkillExecutable());

    player->runJointSpriteMotion(Motion::JumpDouble);
    // Decides what follows the double jump: in the air it goes over to Jump, on the ground it
    // would be Run.
    player->body.isInAir = true;
    wait(sprite.getMotionDuration(Motion::JumpDouble) + 0.05f);
    EXPECT_EQ(sprite.getMotion(), Motion::Jump);
    attack(player, PlayerAttack::kAir);
    EXPECT_EQ(sprite.getMotion(), Motion::JumpAttack);

    player->runKnockedOutMotion(Motion::FallFront);
    // A knocked-out player ignores further motions, so even after a second the fall is still the
    // current one.
    player->runJointSpriteMotion(Motion::Jump);
    wait(1);
    EXPECT_EQ(sprite.getMotion(), Motion::FallFront);
    EXPECT_EQ(player->getActionStatus(), ActionStatus::KnockedOut);
}

TEST_F(CharacterTest, RiderAndMountShareEachMotionUntilSheIsThrown) {
    // Must come before enterPlayer(), since the mount is made along with the player.
    chooseVehicle(0);
    OurBoss* player = enterPlayer();
    ASSERT_TRUE(player->isRiding());
    const ov::OVJointSpriteNode& rider = *player->getJointSprite();
    const ov::OVJointSpriteNode& mount = *player->getMount().getBack();
    EXPECT_EQ(mount.getPosition(), kPlayerPlace);
    EXPECT_LT(mount.getZOrder(), rider.getZOrder());

    // The rider has few motions of her own in the saddle, so flying and landing both leave her in
    // plain Ride while the mount acts them out.
    const std::vector<std::array<Motion, 3>> askedRiderMount{
        {Motion::Attack, Motion::RideAttack, Motion::Attack},
        {Motion::JumpDouble, Motion::RideJumpDouble, Motion::JumpDouble},
        {Motion::Fly, Motion::Ride, Motion::JumpBegin},
        {Motion::JumpEnd, Motion::Ride, Motion::JumpEnd},
    };
    for (const auto& [asked, ofRider, ofMount] : askedRiderMount) {
        player->runJointSpriteMotion(asked);
        step();
        EXPECT_EQ(rider.getMotion(), ofRider);
        EXPECT_EQ(mount.getMotion(), ofMount);
    }

    // Off the mount, the rider uses the ordinary motions again. The mount is just hidden, which
    // lets the reset bring it back.
    player->endRiding();
    EXPECT_EQ(rider.getMotion(), Motion::Run);
    EXPECT_FALSE(mount.isVisible());
    player->resetCharacter();
    EXPECT_TRUE(player->isRiding() && mount.isVisible());
}
