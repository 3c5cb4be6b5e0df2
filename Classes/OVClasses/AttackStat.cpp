/*
 * Builds the numbers of one attack from a section of the configuration. Nearly all values come
 * from the section at the given prefix; the hit box alone comes from the attack's kind, so the
 * type ID has to be read before it.
 */
#include "OVClasses/AttackStat.h"

#include "Base/Config/Dict.h"
#include "Base/Config/OVConfig.h"

namespace dict = ov::nodeutil::dict;

AttackStat AttackStat::attackStatWithKeyPathPrefix(std::string_view prefix) {
    const engine::Dictionary* section = ov::config().dictionaryForKey(prefix);
    // For "Start" this reads "Start.dX" and "Start.dY".
    const auto offset = [section](std::string_view phase) {
        return engine::Point(dict::floatForKey(section, "%s.dX", phase), dict::floatForKey(section, "%s.dY", phase));
    };

    AttackStat stat(dict::intForKey(section, "Type ID"));
    stat.overlayAttackType = dict::intForKey(section, "overlayAttackType");
    stat.name = dict::stdStringForKey(section, "Name");
    stat.isNameShown = dict::boolForKey(section, "Name Shown");

    stat.movementType = static_cast<AttackMovementType>(dict::int0ForKey(section, "Movement Type"));
    stat.goWithAttacker = dict::boolForKey(section, "Go With Attacker");
    stat.isTargetingMaxDistance = dict::boolForKey(section, "Is Targeting Max Distance");
    stat.maxDistance = dict::floatForKey(section, "Max Distance");
    // Flight times are distances divided by this speed, so it must not be zero. A configured 0
    // becomes 0.01, and 300 points then take 30000 seconds.
    stat.projectileSpeed = std::max(dict::floatForKey(section, "Projectile Speed"), kMinProjectileSpeed);

    stat.coolTime = dict::floatForKey(section, "Cool Time");
    stat.startDelay = dict::floatForKey(section, "Start Delay");
    // A negative duration counts as 0.
    stat.finishDuration = std::max(dict::floatForKey(section, "Finish Duration"), 0.f);

    // Attacks of the same kind share this box. Without the key the rectangle keeps its default.
    if (const ov::KeyPath rectKey("Attack[%d].Effective Rect", stat.typeId); ov::config().hasKey(rectKey))
        stat.effectiveRect = ov::config().rectForKey(rectKey);
    stat.effectCount = dict::intForKey(section, "Effect Count");
    stat.requiredLevel = dict::intForKey(section, "Required Level");

    stat.startOffset = offset("Start");
    stat.moveOffset = offset("Move");
    stat.finishOffset = offset("Finish");
    stat.contactOffset = offset("Contact");

    stat.fightAnimType = dict::intForKey(section, "Fight Anim Type");
    stat.fightAnimSoundId = dict::intForKey(section, "Fight Anim Sound ID");
    stat.auxEffect = static_cast<AuxEffect>(dict::int0ForKey(section, "Aux Effect"));
    return stat;
}
