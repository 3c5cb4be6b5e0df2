/*
 * Decides whether this is the moment to jump or to strike, judging from one glimpse of the
 * surroundings. For jumps, a Rehearsal plays a plan forward in small steps and rates it by its
 * narrowest margin less its costs; isTimeToJump compares staying on the ground, jumping now and
 * jumping later. A Rehearsal changes as it runs, so every plan gets a fresh one. Strikes need no
 * rehearsal: the positions at the moment of the blow are enough.
 */
#include "support/bot/Foresight.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <utility>

namespace support::foresight {
namespace {

using engine::Point;
using engine::Rect;

// At 40 steps a second, the horizon of 28 steps is 0.7 seconds and the longest rehearsal of 90
// steps is 2.25 seconds.
constexpr float kStepSeconds = 1.0f / 40;
constexpr int kHorizonSteps = 28;
constexpr int kLongestSteps = 90;
constexpr int kLatestFirstJump = 30;
constexpr int kLatestSecondJump = 44;
constexpr int kNever = -1;

/// A margin of this many points is as good as any wider one.
constexpr float kComfort = 45;
constexpr float kJumpCost = 4;
// Far below any ordinary rating. Failing at step 10 gives -990 and at step 50 gives -950, so the
// later failure wins.
constexpr float kDisaster = -1000;
/// Missing a missile by a hair's breadth in height is safer than missing a ledge by as much in length.
constexpr float kMissileMarginWeight = 3;
constexpr float kDeepestPit = 120;
constexpr float kShortestIsland = 250;
constexpr float kLedgeGrace = 15;
constexpr float kStrikeShareOfReach = 0.85f;
constexpr float kSwingSeconds = 0.16f;
/// A blow is not counted on unless the weapon has been ready for this long.
constexpr float kSlackSeconds = 0.05f;
constexpr int kVictimsOfAnAirAttack = 4;
constexpr float kEnemyLeap = 60;
constexpr float kTreadMargin = 30;
/// Twice this with no jump left to mend a wrong guess.
constexpr float kBlindLandingCost = 16;
/// Margins along the ground are really margins of time, and count as they would at this speed.
constexpr float kUsualSpeed = 380;

/// The steps at which to jump.
struct Plan {
    // Steps count from 0, so kNever matches none of them.
    int first = kNever;
    int second = kNever;
};

Rect bodyAt(const Glimpse& seen, Point feet) {
    return {feet.x + seen.body.minX(), feet.y, seen.body.size.width, seen.body.size.height};
}

Rect walkerAt(const Glimpse& seen, const Glimpse::Mover& walker, float seconds) {
    Rect box = walker.box;
    box.origin.x += walker.speed.x * seconds;
    const Glimpse::Island* island = seen.islandAt(box.midX());
    // Free fall from the start, then held up by the island below if the walker began at its height
    // or above. A walker whose speed carries it over a gap therefore falls.
    box.origin.y += (walker.speed.y - seen.gravity / 2 * seconds) * seconds;
    if (island && walker.box.minY() >= island->height - kLedgeGrace)
        box.origin.y = std::max(box.origin.y, island->height);
    return box;
}

/// Negative when they overlap.
float distanceBetween(const Rect& a, const Rect& b) {
    // The widest gap along either axis, not the diagonal: boxes 10 apart in length and 30 in
    // height are 30 apart.
    return std::max({a.minX() - b.maxX(), b.minX() - a.maxX(), a.minY() - b.maxY(), b.minY() - a.maxY()});
}

bool isWithinReach(const Glimpse& seen, Point feet, const Rect& target) {
    const Rect body = bodyAt(seen, feet);
    // The target's middle must be ahead of the feet and its near edge within 85% of the reach, so
    // with a reach of 100 it must start less than 85 ahead. The heights must overlap by more than
    // kLedgeGrace.
    return target.midX() > feet.x && target.minX() < feet.x + seen.reach * kStrikeShareOfReach &&
           target.minY() < body.maxY() - kLedgeGrace && target.maxY() > body.minY() + kLedgeGrace;
}

/// One imagined future.
class Rehearsal {
public:
    explicit Rehearsal(const Glimpse& seen)
        : m_seen(seen), m_feet(seen.feet), m_rise(seen.speed.y), m_jumpsLeft(seen.jumpsLeft),
          m_weaponReadyAt(seen.weaponWaitSeconds), m_hasAirAttack(seen.hasAirAttack),
          m_victimsLeft(seen.isSwinging ? seen.victimsOfABlow : 0) {
        // The glimpse does not say whether she stands, so it is told from her height and from her
        // not rising.
        const Glimpse::Island* island = seen.islandAt(m_feet.x);
        m_isStanding = island && m_rise <= 0 && m_feet.y <= island->height;
    }

    /// The narrowest margin by which the plan comes through; of two disasters, the later is the better.
    float rate(Plan plan) {
        for (int step = 0; step < kLongestSteps; ++step) {
            if (step == plan.first || step == plan.second) {
                if (m_jumpsLeft == 0)
                    return 2 * kDisaster;
                jump();
                m_cost += kJumpCost;
            }
            m_seconds += kStepSeconds;
            if (!move() || !dodgeMissiles() || !meetEnemies())
                return kDisaster + static_cast<float>(step);
            if (m_isStanding && step >= std::max({kHorizonSteps, plan.first, plan.second}))
                break;
            // Back on her feet with nothing in her way, or at the next ledge, she can think again.
            if (m_isStanding && m_hasLanded && step > std::max(plan.first, plan.second) &&
                (isAtLedge() || (m_seen.missiles.empty() && m_beaten.count() == m_enemyCount)))
                break;
        }
        // A hop that only puts off a gap is no answer to it.
        const Glimpse::Island* island = m_seen.islandAt(m_feet.x);
        if (m_hasLanded && m_seen.speed.y == 0 && island == m_seen.islandAt(m_seen.feet.x) && island &&
            island->right < m_seen.edge && m_seen.enemies.empty() && m_seen.missiles.empty())
            return kDisaster;
        // The margin starts at kComfort, so an untroubled plan gives 45 without a jump, 41 with
        // one and 37 with two. The limits in rateBestFrom and isTimeToJump build on these numbers.
        return m_margin - m_cost;
    }

private:
    void note(float margin) { m_margin = std::min(m_margin, margin); }
    // At a speed of 760, a margin of 40 points counts as 20, as it passes in half the time. Speeds
    // below the usual one change nothing.
    void noteLength(float margin) { note(margin * kUsualSpeed / std::max(m_seen.speed.x, kUsualSpeed)); }

    bool isAtLedge() const { return !m_seen.islandAt(m_feet.x + m_seen.speed.x * kStepSeconds); }

    void jump() {
        if (const Glimpse::Island* island = m_seen.islandAt(m_feet.x); island && m_isStanding)
            noteLength(island->right - m_feet.x + kLedgeGrace);
        m_isStanding = false;
        m_hasAirAttack = true;
        m_rise = m_seen.jumpSpeed;
        --m_jumpsLeft;
    }

    bool move() {
        const float before = m_feet.y;
        m_feet.x += m_seen.speed.x * kStepSeconds;
        // Taking off half a step's gravity makes the height exact for constant gravity, whatever
        // the length of the step.
        m_feet.y += (m_rise - m_seen.gravity / 2 * kStepSeconds) * kStepSeconds;
        m_rise -= m_seen.gravity * kStepSeconds;

        const Glimpse::Island* island = m_seen.islandAt(m_feet.x);
        // Also holds her on the ground while she runs, since gravity pulls her down a little at
        // every step. The height before the step must be near the top, or she would be lifted out
        // of a pit onto the next island.
        if (island && m_rise <= 0 && m_feet.y <= island->height && before >= island->height - kLedgeGrace) {
            if (!m_isStanding) {
                noteLength(std::min(m_feet.x - island->left + kLedgeGrace, island->right - m_feet.x));
                // Past the edge of the view an island is trusted for its first 250 points; landing
                // further on is a guess and costs 16, or 32 without a jump in hand. This must read
                // m_jumpsLeft before the landing resets it.
                if (m_feet.x > std::max(m_seen.edge, island->left + kShortestIsland))
                    m_cost += m_jumpsLeft > 0 ? kBlindLandingCost : 2 * kBlindLandingCost;
                m_hasLanded = true;
            }
            m_feet.y = island->height;
            m_rise = 0;
            m_jumpsLeft = 2;
            m_isStanding = true;
            return true;
        }
        // She has run off a ledge without jumping: the jump from the ground is lost, one in the
        // air remains, and the margin can be no better than 0.
        if (std::exchange(m_isStanding, false)) {
            m_jumpsLeft = 1;
            note(0);
        }
        const auto next = std::ranges::find_if(m_seen.islands, [&](const auto& it) { return it.right >= m_feet.x; });
        if (next == m_seen.islands.end())
            return false;
        // Being 15 points below the next island still leaves the full 45, 100 below gives -40, and
        // from 120 below there is no way back.
        note(m_feet.y - next->height + kDeepestPit / 2);
        return m_feet.y > next->height - kDeepestPit;
    }

    bool dodgeMissiles() {
        for (const Glimpse::Mover& missile : m_seen.missiles) {
            Rect swept = missile.box;
            swept.origin.x += missile.speed.x * m_seconds;
            // Widened by how far the two approach each other within a step, so that a fast missile
            // cannot slip through between steps. At speeds of 380 and -600 that is 24.5 points.
            swept.size.width += (m_seen.speed.x - missile.speed.x) * kStepSeconds;
            const float distance = distanceBetween(bodyAt(m_seen, m_feet), swept);
            if (distance < 0)
                return false;
            note(distance * kMissileMarginWeight);
        }
        return true;
    }

    /// A blow takes the nearest enemies within reach.
    void strike() {
        // Victims left over from a swing do not carry over to the next one.
        if (m_victimsLeft > 0 && m_seconds > m_swingEndsAt)
            m_victimsLeft = 0;
        const bool isAirAttack = m_jumpsLeft == 0 && m_hasAirAttack;
        if (m_victimsLeft == 0 && !isAirAttack && m_seconds < m_weaponReadyAt + m_seen.windUpSeconds + kSlackSeconds)
            return;
        for (std::size_t i = 0; i < m_enemyCount; ++i) {
            if (m_beaten[i] || !isWithinReach(m_seen, m_feet, walkerAt(m_seen, m_seen.enemies[i], m_seconds)))
                continue;
            // The first enemy hit opens a new blow and sets its number of victims, its end and the
            // next time the weapon is ready. Further enemies use up the same blow. An air attack
            // is then spent until the next jump.
            if (m_victimsLeft == 0) {
                m_victimsLeft = isAirAttack ? kVictimsOfAnAirAttack : m_seen.victimsOfABlow;
                m_swingEndsAt = m_seconds + kSwingSeconds / 2;
                m_weaponReadyAt = m_seconds + m_seen.coolSeconds;
                m_hasAirAttack &= !isAirAttack;
            }
            m_beaten[i] = true;
            if (--m_victimsLeft == 0)
                return;
        }
    }

    bool meetEnemies() {
        // Strikes come before contact, so an enemy beaten in this step can no longer hurt her.
        strike();
        const Rect body = bodyAt(m_seen, m_feet);
        for (std::size_t i = 0; i < m_enemyCount; ++i) {
            if (m_beaten[i])
                continue;
            Rect box = walkerAt(m_seen, m_seen.enemies[i], m_seconds);
            if (body.intersects(box)) {
                // Touching an enemy ends the plan unless she falls onto its upper half. Treading
                // on it refills the jumps and spends one on the bounce, which leaves one.
                if (m_isStanding || m_rise >= 0 || m_feet.y < box.midY())
                    return false;
                note(kTreadMargin);
                m_beaten[i] = true;
                m_jumpsLeft = 2;
                jump();
                continue;
            }
            // One that stands may leap at her.
            if (m_seen.enemies[i].speed.y == 0)
                box.size.height += kEnemyLeap;
            // A distance of 30 already gives the full 45. The cap at -60 keeps the margin from
            // dropping below 0, as being within an enemy's leap is a risk and not yet a hit.
            note(kTreadMargin + std::max(distanceBetween(body, box), -kEnemyLeap) / 2);
        }
        return true;
    }

    const Glimpse& m_seen;
    Point m_feet;
    float m_rise;
    int m_jumpsLeft;
    float m_weaponReadyAt;
    bool m_hasAirAttack;
    int m_victimsLeft;
    float m_swingEndsAt = kSwingSeconds;
    bool m_isStanding = false;
    bool m_hasLanded = false;
    float m_seconds = 0;
    float m_margin = kComfort;
    float m_cost = 0;
    std::bitset<32> m_beaten;
    // Enemies beyond the 32nd are left out. The field must stay below m_seen, which its
    // initializer reads.
    std::size_t m_enemyCount = std::min(m_seen.enemies.size(), m_beaten.size());
};

float rateBestFrom(const Glimpse& seen, int first) {
    float best = Rehearsal(seen).rate({first});
    // A plan with two jumps rates 37 at most, so the search stops once that is reached. The second
    // jump is tried 4, 7, 10 and so on up to 43 steps after the first.
    for (int wait = 4; wait <= kLatestSecondJump && best < kComfort - 2 * kJumpCost; wait += 3)
        best = std::max(best, Rehearsal(seen).rate({first, first + wait}));
    return best;
}

} // namespace

bool isTimeToJump(const Glimpse& seen, float delay, bool eager) {
    const float staying = Rehearsal(seen).rate({});
    if (staying >= kComfort && !eager)
        return false;
    const int soonest = static_cast<int>(std::lround(delay / kStepSeconds));
    const float now = rateBestFrom(seen, soonest);
    // Staying is fine here and she is merely eager, so a single jump has to come through with its
    // full rating of 41.
    if (staying >= kComfort)
        return now >= kComfort - kJumpCost;
    if (now <= staying)
        return false;
    // Waits as long as a later jump rates at least as well, so ties go to waiting. With a delay of
    // 0.05 seconds the soonest jump is step 2, and steps 4, 6 and on to 30 are compared with it.
    for (int later = soonest + 2; later <= kLatestFirstJump; later += 2)
        if (rateBestFrom(seen, later) >= now)
            return false;
    return true;
}

bool isTimeToStrike(const Glimpse& seen, float delay) {
    // The blow lands after the delay and the wind-up, so both sides are moved on to that moment
    // before the reach is measured.
    const float seconds = delay + seen.windUpSeconds;
    Point feet = seen.feet + seen.speed * seconds - Point(0, seen.gravity / 2 * seconds * seconds);
    if (const Glimpse::Island* island = seen.islandAt(feet.x))
        feet.y = std::max(feet.y, island->height);
    const auto isHit = [&](const Glimpse::Mover& unit) {
        return isWithinReach(seen, feet, walkerAt(seen, unit, seconds));
    };
    return std::ranges::any_of(seen.enemies, isHit) || (seen.quarry && isHit(*seen.quarry));
}

} // namespace support::foresight
