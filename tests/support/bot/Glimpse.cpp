/*
 * Boils one frame of the running scene down to a Glimpse, or to nothing while the player cannot
 * act. Nothing that begins beyond the right edge of the screen is taken in, so the ground there is
 * guessed from the last island in sight.
 */
#include "support/bot/Glimpse.h"

#include "Scene/Run/RunSystems.h"

namespace support {
namespace {

constexpr float kFarAway = 1e9f;
/// A gap whose end is out of sight is taken to be this many single jumps wide.
constexpr float kUnseenGapInJumps = 1.7f;
constexpr float kWidestSeam = 2;
constexpr int kJumpsInARow = 2;

// Tiles must come from left to right, as the first one beyond the edge ends the search. An island
// keeps the height at which its first tile starts.
std::vector<Glimpse::Island> islandsUpTo(const Track& track, float edge, float jumpLength) {
    std::vector<Glimpse::Island> islands;
    for (const MapTileLoadingInfo& tile : track.getTiles()) {
        if (tile.getPathLeftX() > edge)
            break;
        // With an island ending at 100, a tile from 102 extends it and one from 103 starts the
        // next.
        if (islands.empty() || tile.getPathLeftX() > islands.back().right + kWidestSeam)
            islands.push_back({tile.getPathLeftX(), 0, tile.getPathPointPosition(0).y});
        islands.back().right = tile.getPathRightX();
    }
    if (islands.empty())
        return islands;
    // Ground that reaches the edge is taken to go on. Otherwise, with jumps of 200 and ground
    // ending at 900, the next island starts at 1240; the edge is the least it can be, since ground
    // before it would have been seen.
    if (islands.back().right >= edge)
        islands.back().right = kFarAway;
    else
        islands.push_back(
            {std::max(edge, islands.back().right + kUnseenGapInJumps * jumpLength), kFarAway, islands.back().height});
    return islands;
}

void feelWeapon(Glimpse& seen, const OurBoss& hero) {
    const int slot = hero.isRiding() ? PlayerAttack::kRidingGround : PlayerAttack::kGround;
    const AttackStat& weapon = hero.getAttackStat(slot);
    seen.isWeaponReady = hero.isAttackExecutableNow(slot);
    seen.victimsOfABlow = weapon.effectCount;
    seen.coolSeconds = weapon.coolTime;
    seen.windUpSeconds = weapon.startDelay;
    seen.reach = seen.body.maxX() + OVAttack::effectiveDistanceWithAttackStat(weapon);
}

} // namespace

std::optional<Glimpse> Glimpse::of(const RunnersScene& scene) {
    const RunSystems& run = scene.systems();
    if (!scene.isTouchEnabled() || !run.controls.canPlayerAct() || run.flight.isFlying())
        return std::nullopt;

    const OurBoss& hero = *run.units.getPlayer();
    Glimpse seen;
    seen.feet = run.units.worldPositionOf(hero);
    const engine::Size size = hero.getAttackableRect().size;
    seen.body = {hero.getAttackableRect().minX() - seen.feet.x, 0, size.width, size.height};
    seen.speed = {run.speed.getCurrent(), hero.body.speed.y};
    seen.jumpsLeft = kJumpsInARow - run.jumps.getJumpCount();
    seen.gravity = run.speed.getGravity();
    seen.jumpSpeed = run.speed.getJumpSpeed();
    // Needs the body set above, as the reach is measured from its front.
    feelWeapon(seen, hero);
    seen.isSwinging = std::ranges::any_of(run.attacks.getOurAttacks(), [](const OVAttack* blow) {
        return blow->getPhase() != AttackPhase::Finish && blow->getHitListCount() == 0;
    });

    const float edge = run.world.getBackgroundNode()->convertToNodeSpace({run::screenWidth(), 0}).x;
    // Keeps a box until it is wholly behind the hero's back, not just past the feet.
    const auto isAhead = [&](const engine::Rect& box) {
        return box.minX() < edge && box.maxX() > seen.feet.x + seen.body.minX();
    };
    seen.edge = edge;
    // A jump lasts twice the jump speed over gravity: 600 and 1200 give one second, so 300 wide at
    // a speed of 300.
    seen.islands = islandsUpTo(run.track, edge, seen.speed.x * 2 * seen.jumpSpeed / seen.gravity);
    for (const OVCharacter* unit : run.units.getEnemies()) {
        const Mover mover{unit->getAttackableRect(), unit->body.speed};
        if (!unit->isVisible() || unit->isDead() || unit->isDyingOrKnockedOut() || !isAhead(mover.box))
            continue;
        if (run.story.isCurrent(*unit))
            seen.quarry = mover;
        else if (!run.story.isPrince(*unit))
            seen.enemies.push_back(mover);
    }
    std::ranges::sort(seen.enemies, {}, [](const Mover& enemy) { return enemy.box.minX(); });
    for (const OVAttack* missile : run.attacks.getEnemyAttacks())
        if (missile->isActivatedAndEffective() && isAhead(missile->getHitBox()))
            seen.missiles.push_back({missile->getHitBox(), {-missile->getStat().projectileSpeed, 0}});
    return seen;
}

// Relies on the order of the islands: the first that does not end before x settles the answer.
// Both ends count as ground.
const Glimpse::Island* Glimpse::islandAt(float x) const {
    for (const Island& island : islands)
        if (x <= island.right)
            return x >= island.left ? &island : nullptr;
    return nullptr;
}

} // namespace support
