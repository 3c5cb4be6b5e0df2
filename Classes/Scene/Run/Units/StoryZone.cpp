/*
 * Runs the story chase from the flight towards it to the kick that ends it. beginZone brings the
 * characters on and sends the player flying to them; from then on keepAhead and choosePace set how
 * they move, until checkZoneEnd finds the player past the finish line. The cast is kept for the
 * whole run and m_current says whom the zone is about. The characters are registered as enemies,
 * so their positions are world positions, and their speeds are carried out by the unit motion.
 */
#include "Scene/Run/Units/StoryZone.h"

#include "Scene/Run/RunSystems.h"

using ov::rnd::boolWithProbability;

namespace {

constexpr float kChaseSeconds = 5;
constexpr float kFlightSeconds = 1.5f;
/// The ground that is left beyond the finish line.
constexpr float kRunOut = 500;
constexpr float kHeadStart = 100;
constexpr float kGroundSearchStep = 20;

constexpr float kWaitingSpeed = 140;
constexpr float kChasedSpeed = 150;
constexpr float kAlarmDistance = 300;
constexpr float kGaitChangeChance = 0.13f;

void setGait(OVCharacter& unit, bool runs, float speed) {
    unit.body.speed.x = speed;
    if (runs)
        unit.runRunAnimation();
    else
        unit.runWalkAnimation();
}

} // namespace

// m_cast and the enemy list share these units, so code that walks the enemies has to ask isPrince
// where story characters need other treatment.
void StoryZone::initPrince() {
    for (int i = 0; i < StoryCast::kSize; ++i) {
        OurBoss* unit = m_cast[i] = factory().getPrince(m_run.world.getForegroundNode(), i);
        m_run.units.placeInWorld(*unit, RunUnits::kOffStage);
        unit->runWalkAnimation();
        unit->turnRight();
        unit->setLevel(player().getLevel());
        m_run.units.addCharacterToArray(unit, false);
        m_run.units.updateBodyBox(*unit);
    }
    m_current = 0;
}

bool StoryZone::isPrince(const OVAttackableObject& unit) const {
    return std::ranges::any_of(m_cast, [&](const OurBoss* member) { return member == &unit; });
}

// Looks at the zone's end alone, so it already holds while the player is still on the way to the
// start.
bool StoryZone::isPrincePhase() const {
    return m_run.scene.getState() == RunState::Running && playerX() < m_run.zones[SpecialZone::Story].end;
}

// Bonuses from the stats and the vehicle add up before they stretch the chase. At a target speed
// of 400 and a joint bonus of 0.2 the length is 400 * 5 * 1.2 + 500 = 2900, of which the last 500
// lie beyond the finish line.
float StoryZone::getZoneLength() const {
    const float bonus = m_run.bonuses.stats().princeTimeBonus + m_run.bonuses.ridden().princeTimeBonus;
    return m_run.speed.getTarget() * kChaseSeconds * (1 + bonus) + kRunOut;
}

float StoryZone::getFinishLine() const {
    return m_run.zones[SpecialZone::Story].end - kRunOut;
}

void StoryZone::beginZone() {
    const float start = m_run.zones[SpecialZone::Story].start;
    m_run.items.clearInGameItems(ComparisonType::Greater, start);
    m_run.zones.resetSpecialPhaseAfterX(0);
    princeAppeared();
    m_run.flight.divertTo(start, kFlightSeconds);
    m_run.world.setShaded(true);

    const RunStats& stats = m_run.bonuses.stats();
    const VehicleStats& vehicle = m_run.bonuses.ridden();
    // The power-ups wait as long as the flight lasts, so none of their time is spent before the
    // chase.
    if (boolWithProbability(stats.princePowerUpRate + vehicle.princePowerUpRate))
        after(kFlightSeconds, [this] { m_run.powers.runAttackPowerUp(); });
    if (boolWithProbability(stats.princeMagnetRate + vehicle.princeMagnetRate))
        after(kFlightSeconds, [this] { m_run.powers.runMagnet(false); });
}

void StoryZone::princeAppeared() {
    userData().addBasicStat(1, BasicStat::StoryZones);
    // The prince has every other zone; the princesses take turns with the rest.
    const int zone = userData().getBasicStat(BasicStat::StoryZones);
    // The statistic has just been raised, so counting starts at 1: zones 1 to 6 give characters 0,
    // 1, 0, 2, 0, 1.
    m_current = zone % 2 == 1 ? 0 : zone / 2 % 2 == 1 ? 1 : 2;

    const engine::Point at =
        m_run.track.findGround(m_run.zones[SpecialZone::Story].start + kHeadStart, kGroundSearchStep);
    // The prince comes along as escort when a princess is current. When he is current himself, the
    // loop merely sets him up twice in the same way.
    for (OurBoss* unit : {&getCurrent(), &getPrince()}) {
        m_run.units.characterAppeared(*unit, at);
        unit->setHPBarVisible(false);
    }
}

void StoryZone::checkZoneEnd() {
    OurBoss& unit = getCurrent();
    // Taking the character's life below makes this check stop later calls, so the kick and the new
    // quest come once per zone.
    if (unit.isDead() || playerX() <= getFinishLine())
        return;
    unit.setHP(0);
    m_run.knockBack.makeCharacterKicked(unit);
    // A bump of this very tick must not replace the kick.
    unit.body.pendingSpeedX = unit.body.pendingSpeedY = std::nullopt;
    hud().createNewQuest(difficulty(), static_cast<int>(m_run.world.getScrolled() / run::kPointsPerMetre),
                         m_run.overtaking.getRankingIndex() + 1, false);
    m_run.world.setShaded(false);
}

void StoryZone::keepAhead(OVCharacter& unit) const {
    // The limit is 100 ahead of the player but never beyond the finish line. With the player at
    // 2950 and the line at 3000, a character at 3010 is left alone although its lead is just 60.
    if (!isCurrent(unit) || unit.getPositionX() >= std::min(playerX() + kHeadStart, getFinishLine()))
        return;
    m_run.knockBack.setCharacterKnockedOutSpeed(unit, KnockedOutState::Hit, true);
    // Marks the character as no longer standing, so that choosePace does not overwrite the speed
    // of the throw.
    unit.body.isInAir = true;
}

void StoryZone::choosePace(OVCharacter& unit) const {
    if (player().isDead()) {
        const bool ran = unit.getAnimationState() == OVCharacter::AnimationState::Run;
        // The comparison works as a switch: with a chance of 0.13 per call the gait changes,
        // otherwise it stays as it was.
        const bool runs = ran != boolWithProbability(kGaitChangeChance);
        setGait(unit, runs, unit.getWalkSpeed() * (runs ? 1.5f : 1));
    } else if (playerX() < m_run.zones[SpecialZone::Story].start + kHeadStart) {
        setGait(unit, true, kWaitingSpeed);
    } else if (!m_run.motion.isStanding(unit)) {
        return;
    } else if (isCurrent(unit)) {
        // The gait changes after every second catch: walking at 0 and 1, running at 2 and 3,
        // walking again at 4. The speed does not depend on it.
        setGait(unit, m_run.score.counters().catches / 2 % 2 == 1, m_run.speed.getScale() * kChasedSpeed);
    } else {
        // The prince leaves his escort behind.
        const float pace = m_run.speed.getTarget();
        // Speeds up at each call. With a pace of 400 and a slow start it goes 320, 360, 400, 440
        // and on, until he is out of sight and his life is set to 0.
        setGait(unit, true, std::max(unit.body.speed.x, 0.7f * pace) + 0.1f * pace);
        if (unit.getPositionX() > playerX() + run::widestView() + unit.getAttackableRect().size.width)
            unit.setHP(0);
    }
}

void StoryZone::showAlarm() const {
    OurBoss& unit = getCurrent();
    const float lead = unit.getPositionX() - playerX();
    // Testing for a running effect keeps the alarm from being started anew at every tick.
    if (!unit.isDead() && lead > 0 && lead < kAlarmDistance && unit.getCurrentAuxEffect() == AuxEffect::None)
        unit.runAuxEffectAnimation(AuxEffect::Skull);
}

void StoryZone::resetCharacters() {
    for (OurBoss* unit : m_cast)
        unit->resetCharacter();
    m_current = 0;
}

void StoryZone::dismissCharacters() const {
    for (OurBoss* unit : m_cast) {
        m_run.units.characterDisappeared(*unit);
        unit->mind = {};
    }
}
