#include "support/bot/Foresight.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <utility>

namespace support::foresight {
namespace {

using engine::Point;
using engine::Rect;

constexpr float kStepSeconds = 1.0f / 40;
constexpr int kHorizonSteps = 28;
constexpr int kLongestSteps = 90;
constexpr int kLatestFirstJump = 22;
constexpr int kLatestSecondJump = 44;
constexpr int kNever = -1;

/// A margin of this many points is as good as any wider one.
constexpr float kComfort = 45;
constexpr float kJumpCost = 4;
constexpr float kDisaster = -1000;
/// Missing a missile by a hair's breadth in height is safer than missing a ledge by as much in length.
constexpr float kMissileMarginWeight = 3;
constexpr float kDeepestPit = 120;
constexpr float kLedgeGrace = 15;
constexpr float kStrikeShareOfReach = 0.85f;

/// The steps at which to jump.
struct Plan {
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
    box.origin.y += (walker.speed.y - seen.gravity / 2 * seconds) * seconds;
    if (island && walker.box.minY() >= island->height - kLedgeGrace)
        box.origin.y = std::max(box.origin.y, island->height);
    return box;
}

/// Negative when they overlap.
float distanceBetween(const Rect& a, const Rect& b) {
    return std::max({a.minX() - b.maxX(), b.minX() - a.maxX(), a.minY() - b.maxY(), b.minY() - a.maxY()});
}

bool isWithinReach(const Glimpse& seen, Point feet, const Rect& target) {
    const Rect body = bodyAt(seen, feet);
    return target.midX() > feet.x && target.minX() < feet.x + seen.reach * kStrikeShareOfReach &&
           target.minY() < body.maxY() - kLedgeGrace && target.maxY() > body.minY() + kLedgeGrace;
}

/// One imagined future.
class Rehearsal {
public:
    Rehearsal(const Glimpse& seen, float weaponWait)
        : m_seen(seen), m_feet(seen.feet), m_rise(seen.speed.y), m_jumpsLeft(seen.jumpsLeft),
          m_weaponReadyAt(weaponWait) {
        const Glimpse::Island* island = seen.islandAt(m_feet.x);
        m_isStanding = island && m_rise <= 0 && m_feet.y <= island->height;
    }

    /// The narrowest margin by which the plan comes through; of two disasters, the later is the better.
    float rate(Plan plan) {
        int jumps = 0;
        for (int step = 0; step < kLongestSteps; ++step) {
            if (step == plan.first || step == plan.second) {
                if (m_jumpsLeft == 0)
                    return 2 * kDisaster;
                jump();
                ++jumps;
            }
            m_seconds += kStepSeconds;
            if (!move() || !dodgeMissiles() || !meetEnemies())
                return kDisaster + static_cast<float>(step);
            if (m_isStanding && step >= std::max({kHorizonSteps, plan.first, plan.second}))
                break;
            // Back on her feet after a jump, she can think again.
            if (m_isStanding && m_hasLanded && step > std::max(plan.first, plan.second) && m_seen.missiles.empty())
                break;
        }
        return m_margin - kJumpCost * static_cast<float>(jumps);
    }

private:
    void note(float margin) { m_margin = std::min(m_margin, margin); }

    void jump() {
        if (const Glimpse::Island* island = m_seen.islandAt(m_feet.x); island && m_isStanding)
            note(island->right - m_feet.x + kLedgeGrace);
        m_isStanding = false;
        m_rise = m_seen.jumpSpeed;
        --m_jumpsLeft;
    }

    bool move() {
        const float before = m_feet.y;
        m_feet.x += m_seen.speed.x * kStepSeconds;
        m_feet.y += (m_rise - m_seen.gravity / 2 * kStepSeconds) * kStepSeconds;
        m_rise -= m_seen.gravity * kStepSeconds;

        const Glimpse::Island* island = m_seen.islandAt(m_feet.x);
        if (island && m_rise <= 0 && m_feet.y <= island->height && before >= island->height - kLedgeGrace) {
            if (!m_isStanding) {
                note(std::min(m_feet.x - island->left, island->right - m_feet.x));
                m_hasLanded = true;
            }
            m_feet.y = island->height;
            m_rise = 0;
            m_jumpsLeft = 2;
            m_isStanding = true;
            return true;
        }
        if (std::exchange(m_isStanding, false)) {
            m_jumpsLeft = 1;
            note(0);
        }
        const auto next = std::ranges::find_if(m_seen.islands, [&](const auto& it) { return it.right >= m_feet.x; });
        if (next == m_seen.islands.end())
            return false;
        note(m_feet.y - next->height + kDeepestPit / 2);
        return m_feet.y > next->height - kDeepestPit;
    }

    bool dodgeMissiles() {
        for (const Glimpse::Mover& missile : m_seen.missiles) {
            Rect swept = missile.box;
            swept.origin.x += missile.speed.x * m_seconds;
            swept.size.width += (m_seen.speed.x - missile.speed.x) * kStepSeconds;
            const float distance = distanceBetween(bodyAt(m_seen, m_feet), swept);
            if (distance < 0)
                return false;
            note(distance * kMissileMarginWeight);
        }
        return true;
    }

    bool meetEnemies() {
        for (std::size_t i = 0; i < std::min(m_seen.enemies.size(), m_beaten.size()); ++i) {
            if (m_beaten[i])
                continue;
            const Rect box = walkerAt(m_seen, m_seen.enemies[i], m_seconds);
            const Rect body = bodyAt(m_seen, m_feet);
            if (m_seconds >= m_weaponReadyAt + m_seen.windUpSeconds && isWithinReach(m_seen, m_feet, box)) {
                m_weaponReadyAt = m_seconds + m_seen.coolSeconds;
                m_beaten[i] = true;
            } else if (body.intersects(box)) {
                if (m_isStanding || m_rise >= 0 || m_feet.y < box.midY())
                    return false;
                m_beaten[i] = true;
                m_jumpsLeft = 2;
                jump();
            }
        }
        return true;
    }

    const Glimpse& m_seen;
    Point m_feet;
    float m_rise;
    int m_jumpsLeft;
    float m_weaponReadyAt;
    bool m_isStanding = false;
    bool m_hasLanded = false;
    float m_seconds = 0;
    float m_margin = kComfort;
    std::bitset<32> m_beaten;
};

float rateBestFrom(const Glimpse& seen, float weaponWait, int first) {
    float best = Rehearsal(seen, weaponWait).rate({first});
    for (int wait = 4; wait <= kLatestSecondJump && best < kComfort - 2 * kJumpCost; wait += 3)
        best = std::max(best, Rehearsal(seen, weaponWait).rate({first, first + wait}));
    return best;
}

} // namespace

bool isTimeToJump(const Glimpse& seen, float delay, float weaponWait, bool eager) {
    const float staying = Rehearsal(seen, weaponWait).rate({});
    if (staying >= kComfort && !eager)
        return false;
    const int soonest = static_cast<int>(std::lround(delay / kStepSeconds));
    const float now = rateBestFrom(seen, weaponWait, soonest);
    if (staying >= kComfort)
        return now >= kComfort - kJumpCost;
    if (now <= staying)
        return false;
    for (int later = soonest + 2; later <= kLatestFirstJump; later += 2)
        if (rateBestFrom(seen, weaponWait, later) >= now)
            return false;
    return true;
}

bool isTimeToStrike(const Glimpse& seen, float delay) {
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
