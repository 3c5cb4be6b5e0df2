/*
 * Turns a blow into a throw: a base speed for the kind of blow, then a factor for the run's scale
 * and for chance, applied at once or left pending on the unit. Pending blows compete, and the
 * stronger speed wins on each axis separately. The speed that results also decides whether the
 * unit falls over and how far a home run counts.
 */
#include "Scene/Run/Units/KnockBack.h"

#include "Scene/Run/RunSystems.h"

using ov::rnd::randBetween;
using Motion = OVCharacter::Motion;

namespace {

constexpr float kHitPush = 120;
constexpr float kHitPushAtFullDamage = 240;
/// A unit that is thrown this much faster than the run falls over.
constexpr float kTopplingSpeed = 180;
constexpr float kStoryRecoil = 15;

// An empty slot takes any speed. A filled one compares the signed speed with the stored size, so
// -50 gives way to 60 but not to 40, and a negative speed never replaces anything.
bool takeIfStronger(std::optional<float>& pending, float speed) {
    const bool isStronger = !pending || speed > std::abs(*pending);
    if (isStronger)
        pending = speed;
    return isStronger;
}

} // namespace

engine::Point KnockBack::throwSpeed(const OVCharacter& unit, KnockedOutState state, float damage) const {
    const float pace = m_run.speed.getTarget();
    const float own = unit.body.speed.x;

    // A unit that was coming at the player takes some of the blow's force away.
    const auto hit = [&](float chargeAgainstPush, float chargeAgainstLift) {
        // Damage of a quarter of the full health adds 240 * 0.5 = 120 to the push, and full damage
        // adds 240. Overkill is damped: a share of 4 counts as about 1.74. Without a maximum the
        // share is 1, which avoids a division by zero.
        float share = unit.getMaxHP() > 0 ? damage / unit.getMaxHP() : 1;
        if (share > 1)
            share = std::pow(share, 0.4f);
        const float charge = std::min(0.f, own);
        return engine::Point(
            std::max(own, pace + kHitPush + chargeAgainstPush * charge + kHitPushAtFullDamage * std::sqrt(share)),
            std::max(0.f, chargeAgainstLift * charge + kHitPush + kHitPushAtFullDamage * std::pow(share, 0.3f)));
    };

    switch (state) {
    case KnockedOutState::Hit: return hit(2.5f, 1);
    case KnockedOutState::CriticalHit: return hit(1, 0.5f);
    case KnockedOutState::StoryBumped:
        if (player().isRiding() || run::shoots(player().getTeam()))
            return engine::Point{pace + randBetween(20.f, 80.f), randBetween(40.f, 80.f)};
        return engine::Point{pace + randBetween(40.f, 100.f), randBetween(50.f, 100.f)};
    case KnockedOutState::Kicked: return {std::max(pace, m_run.speed.getDefaultSpeedAt(0)) + 1400, 900};
    case KnockedOutState::BumpedAside: return {200, 150};
    case KnockedOutState::PushedBack:
        // An enemy that charged at -200 bounces off with 60 forwards and 200 upwards.
        return &unit == &player() ? engine::Point(-50, 300) : engine::Point(-0.3f * own, std::abs(own));
    case KnockedOutState::KilledByHit: return {pace + 450, 350};
    case KnockedOutState::Trodden: return {0.3f * own, std::abs(own) + 100};
    }
    return {};
}

float KnockBack::throwFactor(const OVCharacter& unit, KnockedOutState state) const {
    const float scale = m_run.speed.getScale();
    if (state != KnockedOutState::Hit && state != KnockedOutState::CriticalHit && state != KnockedOutState::KilledByHit)
        return scale;
    // Squaring gives 0.81 to 1.21 for a survivor. The dead fly further, with up to 1.44 before the
    // bonuses.
    if (!unit.isDead())
        return scale * run::squared(randBetween(0.9f, 1.1f));
    return scale * run::squared(randBetween(0.9f, 1.2f)) * (state == KnockedOutState::CriticalHit ? 1.5f : 1) *
           (player().getTeam() == Team::Second ? 1.25f : 1);
}

bool KnockBack::setCharacterKnockedOutSpeed(OVCharacter& unit, KnockedOutState state, bool pending,
                                            float damage) const {
    engine::Point speed = throwSpeed(unit, state, damage);
    const float factor = throwFactor(unit, state);
    // Only the part above the run's pace is scaled: at pace 300, a speed of 660 and a factor of
    // 1.5 give 300 + 540 = 840. A slower unit keeps its x speed.
    if (const float pace = m_run.speed.getTarget(); speed.x > pace)
        speed.x = pace + (speed.x - pace) * factor;
    speed.y *= factor;

    if (!pending) {
        unit.body.speed = speed;
        return true;
    }
    takeIfStronger(unit.body.pendingSpeedX, speed.x);
    // The result speaks for the lift alone; the push may have been taken or refused independently.
    return takeIfStronger(unit.body.pendingSpeedY, speed.y);
}

void KnockBack::makeCharacterKnockedByAttack(OVCharacter& unit, float damage, bool critical, bool trodden) const {
    if (m_run.story.isCurrent(unit)) {
        unit.setPositionX(unit.getPositionX() - kStoryRecoil);
        setCharacterKnockedOutSpeed(unit, KnockedOutState::StoryBumped, true);
        unit.body.isInAir = true;
        unit.runHitAnimation();
        m_run.scene.setCoinPattern(&unit, true);
        return;
    }
    if (trodden) {
        setCharacterKnockedOutSpeed(unit, KnockedOutState::Trodden, false);
        unit.runKnockedOutMotion(Motion::FallBack);
        return;
    }

    setCharacterKnockedOutSpeed(unit, critical ? KnockedOutState::CriticalHit : KnockedOutState::Hit, true, damage);
    // A second bid on top of the first, so a killing blow throws at least as hard as the same hit
    // on its own.
    if (unit.isDead())
        setCharacterKnockedOutSpeed(unit, KnockedOutState::KilledByHit, true, damage);
    // Both values are present here, because the call above fills any empty slot.
    const engine::Point speed{*unit.body.pendingSpeedX, *unit.body.pendingSpeedY};
    // For a survivor that was not charging, a sixteenth of its health gives a push of 120 + 60 =
    // 180, right at the limit, so there the random factor decides.
    if (speed.x > m_run.speed.getScale() * kTopplingSpeed + m_run.speed.getTarget()) {
        unit.runKnockedOutMotion(Motion::FallBack);
        measureHomeRun(speed);
    } else {
        unit.body.isInAir = true;
    }
}

void KnockBack::measureHomeRun(engine::Point speed) const {
    if (hud().getQuestType() != InGameQuestType::HomeRun)
        return;
    // Forward speed times the flight time of 2 * v / g is the distance, taken over level ground;
    // the cast drops the fraction of a metre.
    const int metres =
        static_cast<int>(std::abs(speed.x * speed.y) * 2 / m_run.speed.getGravity() / run::kPointsPerMetre);
    hud().addQuestValue(InGameQuestType::HomeRun, metres);
    hud().showHomerunSpot(metres);
}

void KnockBack::makeCharacterKicked(OVCharacter& unit) const {
    // Not pending, so the kick replaces the unit's speed at once, whatever it was.
    setCharacterKnockedOutSpeed(unit, KnockedOutState::Kicked, false);
    unit.runKnockedOutMotion(Motion::FallBack);
    unit.addDamageEffect();
}
