/*
 * Keeps the two sides of the field in separate lists, fills the enemy one with minions and empties
 * it again as units die or pass. An enemy enters through addMinion, ends in makeCharacterDead,
 * waits in m_deadEnemies and is dropped from m_enemies by checkDeadObjects, so that the list is
 * not changed while it is being walked. Story characters stand among the enemies but are parked
 * off stage rather than queued. Callers deal in world positions, which are turned into layer
 * positions for our side. The count of live unique enemies also steers how densely new ones spawn.
 */
#include "Scene/Run/Units/RunUnits.h"

#include "Scene/Run/RunSystems.h"

namespace {

constexpr float kFirstSpawnPosition = 450;
constexpr float kUniqueZoneLeadIn = 200;
constexpr float kSpawnBeyondScreen = 250;
constexpr float kSpawnBeyondLedge = 150;
constexpr float kVanishingDepth = 150;
constexpr int kIronMaskIndex = 3;

} // namespace

bool RunUnits::isIronMask(const OVCharacter& unit) {
    return unit.getUnitType() == UnitType::Unique && unit.getTeam() == Team::First &&
           unit.getObjectType() == ObjectType::Hero && unit.getIndex() == kIronMaskIndex;
}

void RunUnits::initOurBoss() {
    m_player = factory().getPlayer(&m_run.scene);
    placeInWorld(*m_player, kOffStage);
    m_player->runRageAnimation();
    m_player->turnRight();
    m_player->setLevel(userData().level());
    addCharacterToArray(m_player, true);
}

engine::Point RunUnits::worldPositionOf(const OVCharacter& unit) const {
    return unit.getPosition() + engine::Point(unit.isOurSide() ? m_run.world.getScrolled() : 0, 0);
}

// The world position is stored along with the node's own, because the next motion step looks up
// the ground the unit stood on from lastWorldPosition; a stale value would make it search at the
// old place.
void RunUnits::placeInWorld(OVCharacter& unit, engine::Point position) const {
    unit.setPosition(unit.isOurSide() ? m_run.world.toLayer(position) : position);
    unit.body.lastWorldPosition = position;
}

void RunUnits::updateBodyBox(OVCharacter& unit) const {
    unit.updateAttackableRect({unit.isOurSide() ? m_run.world.getScrolled() : 0, 0});
}

// The checks run from the strictest to the loosest and the first match wins, so their order
// matters. They compare the screen's right edge, not the player, with the zones, since new units
// come in from beyond that edge.
UnitSpawnDensity RunUnits::getSpawnDensity() const {
    const SpecialZones& zones = m_run.zones;
    const float edge = playerX() + run::screenWidth();
    if (playerX() < kFirstSpawnPosition || edge < zones[SpecialZone::Story].end)
        return UnitSpawnDensity::None;
    if (!m_run.flight.isFlying() && edge < zones[SpecialZone::UniqueEnemy].start + kUniqueZoneLeadIn)
        return UnitSpawnDensity::None;
    if (edge < zones[SpecialZone::RandomAttack].end || edge < zones[SpecialZone::LongJump].end)
        return difficulty() == DifficultyMode::Hell ? UnitSpawnDensity::Sparse : UnitSpawnDensity::None;
    // Once the unique enemy is on the field the crowd thins out to Normal.
    if (edge < zones[SpecialZone::UniqueEnemy].end && !hasLiveUniqueEnemy())
        return UnitSpawnDensity::Dense;
    return UnitSpawnDensity::Normal;
}

// A wanted x of 0 stands for no wish and gives a place just beyond the right edge of the screen.
// Over a gap the spawn moves on to the next tile, a little way in from its left end; with no tile
// ahead it falls back to the end of the track.
float RunUnits::findSpawnX(float wanted) const {
    const Track& track = m_run.track;
    const float x = wanted != 0 ? wanted : playerX() + run::screenWidth() + kSpawnBeyondScreen;
    if (track.hasGroundAt(x))
        return x;
    if (const MapTileLoadingInfo* next = track.getNextMapTileLoadingInfo(x))
        return next->getPathLeftX() + kSpawnBeyondLedge;
    if (!track.getTiles().empty())
        return track.getEndX();
    engine::log("shouldn't be here");
    return x;
}

OVCharacter* RunUnits::addMinion(const MinionAppearance& appearance) {
    OVCharacter* unit = factory().createMinionWithTeamIndex(appearance.isOurSide, appearance.isHero, appearance.team,
                                                            appearance.index, appearance.unitType);
    if (!unit)
        return nullptr;
    unit->setParentToAttackableObject(&m_run.scene);
    const float x = findSpawnX(appearance.x);
    placeInWorld(*unit, {x, m_run.track.getGroundOrNextLedge(x)});
    updateBodyBox(*unit);
    addCharacterToArray(unit, appearance.isOurSide);
    // The first unique enemy turns the empty count into 1. Empty and zero differ: zero means that
    // one was met and is gone, which isNoMoreUniqueEnemy reports.
    if (!appearance.isOurSide && appearance.unitType == UnitType::Unique)
        m_count.liveUniqueEnemies = m_count.liveUniqueEnemies.value_or(0) + 1;
    unit->turnRight();

    // Once the stage repeats, its last boss comes back stronger each time.
    if (const int left = stage().getNSubstagesLeft(); left < 1 && isIronMask(*unit)) {
        // The factor grows by a half for each substage past the end: 0.5 with 0 left, 1 with -1
        // and 1.5 with -2. The life is then filled up to the new maximum.
        unit->setMaxHP(std::trunc(unit->getMaxHP() * (1 - static_cast<float>(left + 1) * 0.5f)));
        unit->setHP(unit->getMaxHP());
    }
    unit->mind.dodgesLeft = progress() / 2;
    unit->setLevel(appearance.level < 0 ? 1 : appearance.level);
    unit->runRunAnimation();
    return unit;
}

// Answers true once per fight. An empty count is read as 1 and gives false, a count of zero gives
// true and is emptied, so a second call gives false until another unique enemy has come and gone.
bool RunUnits::isNoMoreUniqueEnemy() {
    if (m_count.liveUniqueEnemies.value_or(1) > 0)
        return false;
    m_count.liveUniqueEnemies.reset();
    return true;
}

void RunUnits::makeCharacterNormal(OVCharacter& unit) const {
    unit.setHP(unit.getMaxHP());
    unit.setActionStatus(ActionStatus::None);
    unit.setVisible();
}

void RunUnits::makeCharacterDead(OVCharacter& unit) {
    // A dying enemy stays in m_enemies until its motion ends, and checkDeadObjects may pass it
    // here again; this check keeps it from being ended and counted twice.
    if (unit.getActionStatus() == ActionStatus::Dying)
        return;
    // Must be read before the life is set to 0, as it tells a beaten unit from one that fell or
    // was left behind.
    const bool wasBeaten = unit.isDead();
    unit.setHP(0);
    if (unit.getUnitType() == UnitType::Unique && hasLiveUniqueEnemy())
        --*m_count.liveUniqueEnemies;
    if (unit.isOurSide())
        return;

    // The unit is only queued here, not erased, because checkDeadObjects calls this method while
    // it walks m_enemies. Its entry there keeps it alive until the queue is worked off.
    const auto retire = [this, &unit] {
        enemyDiedResult(unit);
        enemyDied(unit);
    };
    // Story characters are used again in later zones, so they go back off stage and add nothing to
    // the kills.
    if (m_run.story.isPrince(unit))
        unit.runDieMotion(nullptr, engine::act::call([this, &unit] { characterDisappeared(unit); }));
    else if (wasBeaten)
        unit.runDieMotion(nullptr, engine::act::call(retire));
    else
        retire();
}

// Units that fell or were left behind count here as well as beaten ones, and a unique enemy raises
// both statistics.
void RunUnits::enemyDiedResult(const OVCharacter& unit) {
    ++m_count.kills;
    ++m_count.killsInSubstage;
    userData().addBasicStat(1, BasicStat::EnemiesRemoved);
    if (unit.getUnitType() == UnitType::Unique)
        userData().addBasicStat(1, BasicStat::BossesRemoved);
}

void RunUnits::characterAppeared(OVCharacter& unit, engine::Point position) const {
    unit.resetCharacter();
    placeInWorld(unit, position);
    updateBodyBox(unit);
    unit.setVisible();
}

void RunUnits::characterDisappeared(OVCharacter& unit) const {
    unit.resetAllAttackInCooltime();
    unit.stopActionSequence();
    unit.stopAllActions();
    unit.setPosition(unit.body.lastWorldPosition = kOffStage);
    unit.setInvisible();
}

// Either far enough below the line that bridges the gaps, or a full body width beyond the right
// edge of the widest view, so that the unit is out of sight.
bool RunUnits::hasFlownOff(const OVCharacter& unit) const {
    const engine::Point at = unit.getPosition();
    return at.y < m_run.track.getConnectedMapYWithX(at.x) - kVanishingDepth ||
           at.x > playerX() + run::widestView() + unit.getAttackableRect().size.width;
}

// Works in three passes: it ends the dead, then the living that fell or dropped behind, and last
// removes what has been queued.
void RunUnits::checkDeadObjects() {
    // A unit killed by a throw is left to fly on until it is out of sight; the other dead are
    // ended at once.
    for (OVCharacter* enemy : m_enemies)
        if (enemy->isDead() && (enemy->getActionStatus() != ActionStatus::KnockedOut || hasFlownOff(*enemy)))
            makeCharacterDead(*enemy);

    for (OVCharacter* enemy : m_enemies) {
        if (enemy->isDead() || m_run.story.isPrince(*enemy))
            continue;
        const engine::Point at = enemy->getPosition();
        // On a screen 1000 wide, an enemy is left behind once it is more than 500 to the left of
        // the scrolled distance.
        const bool isLeftBehind = at.x + run::screenWidth() / 2 < m_run.world.getScrolled();
        if (!isLeftBehind && at.y >= -2 * enemy->getAttackableRect().size.height)
            continue;
        makeCharacterDead(*enemy);
        // An enemy that fell into a pit ahead of the player does not count as left behind. The
        // unit can still be used here, since m_enemies holds it until the last pass.
        if (at.x < playerX())
            m_run.score.setChallengeData(UnitChallengeDataType::LeftBehind, *enemy);
    }

    // The queue is moved out first and its references live until the loop ends, so a unit outlasts
    // its removal from m_enemies and can still be taken off the field.
    for (const engine::Ref<OVCharacter>& enemy : std::exchange(m_deadEnemies, {})) {
        std::erase(m_enemies, enemy.get());
        takeOffField(*enemy);
    }
}

void RunUnits::runDamageEffects() const {
    forEachUnit([](OVCharacter& unit) { unit.runDamageEffect(); });
}

void RunUnits::takeOffField(OVCharacter& unit) const {
    unit.stopActionSequence();
    unit.stopAllActions();
    unit.removeFromParent();
    factory().removeAuxSprite(&unit);
}

// The list is moved out and the story characters to be kept are put back, which avoids erasing
// during the walk. Queued units are still in m_enemies and leave with it, so the queue is simply
// dropped.
void RunUnits::clearEnemies(bool keepStory, bool clearModel) {
    for (OVCharacter* enemy : std::exchange(m_enemies, {})) {
        if (keepStory && m_run.story.isPrince(*enemy))
            m_enemies.emplace_back(enemy);
        else
            takeOffField(*enemy);
    }
    m_deadEnemies.clear();
    if (clearModel)
        stage().clearMinions();
}

void RunUnits::clearOurUnits() {
    for (OVCharacter* unit : std::exchange(m_ours, {}))
        takeOffField(*unit);
}
