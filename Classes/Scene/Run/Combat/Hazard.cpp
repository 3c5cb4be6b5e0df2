/*
 * Warns of a pattern of missiles at the start of a zone and launches each after its warning.
 * Arming allows one warning, which picks a pattern by distance and map and schedules the launches
 * as actions of the scene. Those are kept by weak reference, so that stopRandomAttack can cancel
 * the ones still waiting. Speed, warning time and intervals all follow the scale of the run's
 * speed.
 */
#include "Scene/Run/Combat/Hazard.h"

#include "DataManager/AttackSpriteManager.h"
#include "Scene/Run/RunSystems.h"

namespace {

/// The warning is given within this share of the zone.
constexpr float kWarningShare = 0.05f;
constexpr float kPatternSeconds = 2;
constexpr std::uint8_t kMissileOpacity = 220;
constexpr int kLastGentleMap = 3;

enum PatternGroup { kEasy, kMedium, kHard };

} // namespace

void Hazard::initRandomAttack() {
    m_stat = AttackStat::attackStatWithKeyPathPrefix("randomAttack.stat");
    AttackSpriteManager::sharedAttackSpriteManager()->prepare(m_stat, &m_run.scene, false, -1);
}

float Hazard::getRandomAttackSpeed() const {
    const float pace = m_run.speed.getCurrent();
    // Scales the speed at which missile and player close in, then takes her own pace off again.
    // With projectile speed 300, pace 500 and scale 1.44, it is 800 * 1.728 - 500, about 882; at
    // scale 1 it stays 300.
    const float speed = (m_stat.projectileSpeed + pace) * std::pow(m_run.speed.getScale(), 1.5f) - pace;
    return std::max(speed, AttackStat::kMinProjectileSpeed);
}

float Hazard::getWarningSeconds() const {
    // At scale 1.44 the divisor is about 2.49, so a warning of 2 seconds shrinks to about 0.8.
    return ov::config().floatForKey("randomAttack.warning.duration") / std::pow(m_run.speed.getScale(), 2.5f);
}

float Hazard::getZoneSeconds() const {
    // Flight time counts for a quarter and adds at most a second: with a warning of 1 second, a
    // flight of 2 gives 3.5 and one of 6 gives 4.
    return getWarningSeconds() + kPatternSeconds + std::min(0.25f * getRandomAttackFlyingDuration(), 1.f);
}

bool Hazard::isSuspended() const {
    return m_run.flight.isFlying() || m_run.story.isPrincePhase();
}

void Hazard::warnIfZoneBegins() {
    const ZoneRange zone = m_run.zones[SpecialZone::RandomAttack];
    // In a zone from 1000 to 3000 the warning can only start between 1000 and 1100.
    const ZoneRange opening{zone.start, zone.start + kWarningShare * (zone.end - zone.start)};
    if (!m_isArmed || m_run.flight.isFlying() || !opening.contains(playerX()))
        return;
    warnRandomAttack();
    m_isArmed = false;
}

int Hazard::choosePatternGroup() const {
    const float metres = m_run.score.getMetres();
    const bool isGentle = difficulty() == DifficultyMode::Normal && stage().getMapIndex() <= kLastGentleMap;
    if (isGentle && metres < 500 && m_warningsGiven < 2)
        return kEasy;
    // The count covers earlier warnings only, so the first of a run is never hard. On a gentle
    // map, 400 metres with two warnings behind her gives medium, and so does 1200 metres with
    // none.
    return metres > (isGentle ? 1000 : 500) && m_warningsGiven > 0 ? kHard : kMedium;
}

void Hazard::warnRandomAttack() {
    if (isSuspended())
        return;
    const ov::OVConfig& config = ov::config();
    const int group = choosePatternGroup();
    ++m_warningsGiven;
    const int pattern = run::randomIndex(config.countForKey("randomAttack.pattern[%d]", group));

    const float warningSeconds = getWarningSeconds();
    // Heights are measured from the ground where she should be when the warning ends, not from
    // where she is now.
    const float ground = m_run.track.getGroundOrNextLedge(playerX() + m_run.speed.getTarget() * warningSeconds);
    // Launches that are over leave null references, which would otherwise pile up.
    std::erase_if(m_pending, [](const engine::Action* missile) { return !missile; });
    for (int i = 0; i < config.countForKey("randomAttack.pattern[%d].[%d]", group, pattern); ++i) {
        const float delay = config.floatForKey("randomAttack.pattern[%d].[%d].[%d].interval", group, pattern, i) /
                            std::sqrt(m_run.speed.getScale());
        const float height =
            ground + config.floatForKey("randomAttack.pattern[%d].[%d].[%d].height", group, pattern, i);
        hud().runWarning(i, height, delay, warningSeconds);
        m_pending.emplace_back(after(warningSeconds + delay, [this, height] { runRandomAttack(height); }));
    }
}

void Hazard::runRandomAttack(float height) {
    // Asked again at launch, since a flight or a prince phase may have begun after the warning.
    if (isSuspended())
        return;
    // Works on a copy, so the scaled speed does not get into the next calculation.
    AttackStat stat = m_stat;
    stat.projectileSpeed = getRandomAttackSpeed();
    OVAttack* attack = OVAttack::attackWithAttackStat(stat);
    attack->setSpriteOpacity(kMissileOpacity);
    attack->setViewSide(ViewSide::Left);
    if (stat.movementType == AttackMovementType::Drop)
        attack->setTargetPoint({0, run::screenHeight()});

    const auto facingLeft = [&](engine::Point offset) {
        // Offsets are mirrored, as the missile flies left. With the player at 2000, a screen 1000
        // wide and an offset of 50, it starts at 2950.
        return engine::Point(playerX() + run::screenWidth() - offset.x, height + offset.y);
    };
    m_run.attacks.attackToOurStarted(nullptr, *attack, facingLeft(stat.startOffset), facingLeft(stat.moveOffset),
                                     nullptr);
    userData().addBasicStat(1, BasicStat::RandomAttacks);
}

void Hazard::stopRandomAttack() {
    hud().stopWarning();
    for (const engine::Action* missile : std::exchange(m_pending, {}))
        m_run.scene.stopAction(missile);
}

void Hazard::reset() {
    // This only forgets the launches; cancelling them takes stopRandomAttack.
    m_pending.clear();
    m_warningsGiven = 0;
    m_isArmed = false;
}
