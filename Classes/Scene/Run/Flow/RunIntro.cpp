/*
 * Stages the opening scene, from the strolling crowd to the moment the player takes control.
 * placeCast sets everyone up and starts a timer for the chase; beginChase then scatters the crowd
 * and sends in the player and the prince on fixed delays, and the end of the prince's run calls
 * the scene's next step. The remaining functions are single beats: the swing, the fright, the
 * landing, the clearing and the start of play. The crowd list is filled by placeCrowd, used by
 * scatterCrowd and emptied by clearStage, so they must run in that order.
 */
#include "Scene/Run/Flow/RunIntro.h"

#include "Layer/Common/LoadingLayer.h"
#include "Scene/Run/RunSystems.h"

namespace act = engine::act;
using ov::rnd::randBetween;

namespace {

constexpr std::size_t kCrowdSize = 5;
constexpr float kCrowdStart = 0.6f; ///< Of the screen's width.
constexpr float kStrollShare = 0.2f;
constexpr float kGroundSearchStep = 10;

constexpr float kPlayerEntranceX = -100;
constexpr float kPrinceEntranceX = -50;
constexpr float kPrinceLead = 100;

// The timetable, in seconds; from the fright on, it counts from the start of the chase.
constexpr float kLoadingHiddenAt = 0.01f;
constexpr float kChaseAt = 0.5f;
constexpr float kFrightSeconds = 0.6f;
constexpr float kEscapeSeconds = 0.7f;
constexpr float kPrinceEntersAt = 0.35f;
constexpr float kPrinceRunSeconds = 0.6f;
constexpr float kPlayerEntersAt = 0.6f;
constexpr float kPlayerLeapSeconds = 0.3f;
constexpr float kSwingAt = 0.8f;
constexpr float kSwingSeconds = 0.1f;

} // namespace

engine::Point RunIntro::getPlayerMark() const {
    return {run::anchorX(), m_run.track.getGroundOrNextLedge(run::anchorX())};
}

void RunIntro::placeCast() {
    placeCrowd();
    const float ground = getPlayerMark().y;
    m_run.units.placeInWorld(player(), {kPlayerEntranceX, ground});

    OurBoss& prince = m_run.story.getPrince();
    m_run.units.placeInWorld(prince, {kPrinceEntranceX, ground});
    prince.setVisible();
    prince.setHPBarVisible(false);
    prince.runRunAnimation();

    // Counted from the placing of the cast; the loading layer is gone well before, so the crowd is
    // seen strolling for almost half a second.
    after(kChaseAt, [this] { m_run.scene.intro1(); });
    after(kLoadingHiddenAt, [] { LoadingLayer::sharedLoadingLayer()->hide(); });
}

void RunIntro::placeCrowd() {
    m_crowd.clear();
    const Substage* substage = stage().getCurrentSubstage();
    // An empty list would make the remainder below a division by zero. The crowd then stays empty
    // and the scattering has nobody to move.
    if (!substage || substage->getMinions().empty())
        return;
    for (std::size_t i = 0; i < kCrowdSize; ++i) {
        // Goes round the kinds of the substage: with two kinds the five places take 0, 1, 0, 1, 0.
        OVCharacter* unit = m_run.units.addMinion(substage->getMinions()[i % substage->getMinions().size()]);
        // A unit that could not be made still takes its place, so the crowd's users have to check
        // for null.
        m_crowd.emplace_back(unit);
        if (!unit)
            continue;
        // The random step is multiplied by the index: the first unit stands exactly at 0.6 of the
        // width, the fourth between 120 and 180 beyond it.
        const float x = kCrowdStart * run::screenWidth() + static_cast<float>(i) * randBetween(40.f, 60.f);
        m_run.units.placeInWorld(*unit, m_run.track.findGround(x, -kGroundSearchStep));
        unit->runWalkAnimation();
        unit->setHPBarVisible(false);
        unit->turn(i == 2 || i == 4 ? ViewSide::Left : ViewSide::Right);
        // The sign follows the side the unit faces, so nobody strolls backwards.
        unit->body.speed.x = signOf(unit->getViewSide()) * kStrollShare * unit->getWalkSpeed();
    }
}

void RunIntro::beginChase() {
    playSound("intro-surprised");
    scatterCrowd();

    const engine::Point mark = getPlayerMark();
    player().runJointSpriteMotion(OVCharacter::Motion::JumpEnd);
    // The leap lasts from 0.6 to 0.9 seconds and the swing comes at 0.8, so she strikes while
    // still in the air.
    player().runAction(act::sequence({act::delay(kPlayerEntersAt), act::jumpTo(kPlayerLeapSeconds, mark, 50)}));
    after(kSwingAt, [this] { ourBossAttackForIntro(); });
    // He arrives 100 to the right of her mark after 0.35 + 0.6 = 0.95 seconds, just after her
    // landing, and only then does the next step begin.
    m_run.story.getCurrent().runAction(act::sequence(
        {act::delay(kPrinceEntersAt), act::moveTo(kPrinceRunSeconds, mark + engine::Point(kPrinceLead, 0)),
         act::call([this] { m_run.scene.intro2(); })}));
}

void RunIntro::scatterCrowd() {
    for (std::size_t i = 0; i < m_crowd.size(); ++i) {
        OVCharacter* unit = m_crowd[i];
        if (!unit)
            continue;
        unit->turnLeft();
        unit->runFrightenedAnimation();
        unit->runHitEffect();
        // Neighbours get different upward speeds, so the crowd does not jump as one.
        unit->body.speed = {0, i % 2 == 1 ? 300.f : 100.f};
        // Beyond the right edge by a random distance, so the units leave the screen at different
        // speeds although each takes the same time.
        const engine::Point exit{run::screenWidth() + randBetween(100.f, 300.f), unit->getPositionY()};
        unit->runAction(act::sequence({act::delay(kFrightSeconds), act::call([unit] {
                                           unit->turnRight();
                                           unit->runRunAnimation();
                                       }),
                                       act::moveTo(kEscapeSeconds, exit)}));
    }
}

void RunIntro::ourBossAttackForIntro() const {
    const engine::Ref<OVAttack> attack =
        player().createAttack(player().isRiding() ? PlayerAttack::kRidingGround : PlayerAttack::kGround);
    if (!attack)
        return;
    // The blow is only for show: it must neither hit him again nor count as a miss.
    attack->addToHitList(&m_run.story.getCurrent());
    m_run.attacks.attackToEnemyStarted(player(), *attack);
    // The callback holds its own reference, so the attack still exists when the sound is due, even
    // if it has been retired by then.
    after(kSwingSeconds, [attack] { attack->runSoundContact(); });
}

void RunIntro::startlePrince() const {
    OurBoss& prince = m_run.story.getCurrent();
    playSound("intro-bump");
    prince.runFrightenedAnimation();
    prince.runHitEffect();
    prince.runAuxEffectAnimation(AuxEffect::Skull);
}

void RunIntro::landBlow() const {
    m_run.world.setShaded(false);
    factory().runDustAction(m_run.units.worldPositionOf(player()), DustType::Landing);
    m_run.camera.shake(2);
}

void RunIntro::clearStage() {
    // Emptied together with the enemies, so that the list keeps no unit that has been cleared
    // away.
    m_crowd.clear();
    m_run.units.clearEnemies(true, false);
}

void RunIntro::beginPlay() const {
    OurBoss& hero = player();
    m_run.speed.start();
    hero.runRunAnimation();
    factory().runDustAction({}, DustType::Running);
    // The leap moved her by an action, so her last position, vertical speed and body box are set
    // afresh, and play starts from where she now stands.
    hero.body.lastWorldPosition = m_run.units.worldPositionOf(hero);
    hero.body.speed.y = 0;
    m_run.units.updateBodyBox(hero);
}
