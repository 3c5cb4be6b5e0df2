/*
 * Reads one kind of unit from the configuration and builds units from it. The constructor takes in
 * the figures and the two attack lists once; createSpriteBatchNode then loads a sheet that the
 * units share, and counts its users. createCharacter works only while there is a user, and clear
 * counts down until the sheet and the animations are released. The setters called by
 * createCharacter can also fill a unit made elsewhere, and for the player they choose attacks by
 * level and vehicle.
 */
#include "OVClasses/OVCharacterInfo.h"

#include "Base/Config/OVConfig.h"
#include "Base/Sprite/ResourceManager.h"
#include "Base/Util/Random.h"
#include "DataManager/UserData.h"
#include "OVClasses/Battlefield.h"
#include "OVClasses/OurBoss.h"
#include "engine/core/Log.h"

using ov::config;

namespace {

constexpr int kBatchDepth = 2;
constexpr float kSlowestWalkShare = 0.8333333f;
constexpr float kFastestWalkShare = 1.2f;

/// Which of her normal attacks the player has at a level. The shooters go through their first ten again and again.
int groundAttackIndex(Team team, int level) {
    // The first two teams get a new attack every second level: levels 1 and 2 give 0, level 3
    // gives 1. For Third, levels 1 to 10 and 11 to 20 both run through 0 to 9, and level 21 goes
    // on with 10. Fourth makes three such rounds and reaches 10 at level 31.
    switch (team) {
    case Team::First:
    case Team::Second: return (level - 1) / 2;
    case Team::Third: return level < 21 ? (level - 1) % 10 : level - 11;
    case Team::Fourth: return level < 31 ? (level - 1) % 10 : level - 21;
    default: return 0;
    }
}

/// The nearest that there is; an attack of no kind for an empty list, so that the later ones keep their places.
AttackStat pick(const std::vector<AttackStat>& attacks, std::ptrdiff_t index) {
    // The index is signed because callers count back from the end: the second to last of a single
    // attack is -1 and becomes 0. An empty list is handled first, as clamp needs a lower bound no
    // greater than the upper.
    return attacks.empty() ? AttackStat() : attacks[std::clamp<std::ptrdiff_t>(index, 0, std::ssize(attacks) - 1)];
}

/// A vehicle may bring its own look for each of the two attacks from the saddle.
AttackStat withVehicleLook(AttackStat stat, std::string_view move) {
    const UserData& user = *UserData::sharedUserData();
    int type = user.getVehicleType(user.vehicleIndex());
    // An unknown vehicle type falls back to the first.
    if (type < 0 || type >= config().countForKey("vehicle"))
        type = 0;

    const auto replace = [&](int& kind, std::string_view key) {
        // For type 2 and the normal move this reads "vehicle[2].attack.normal.typeId". A number
        // outside the list of attacks leaves the attack's own kind in place.
        const int wanted = config().intForKey("vehicle[%d].attack.%s.%s", type, move, key);
        if (wanted >= 0 && wanted < config().countForKey("Attack"))
            kind = wanted;
    };
    replace(stat.typeId, "typeId");
    replace(stat.overlayAttackType, "overlay");
    return stat;
}

} // namespace

OVCharacterInfo* OVCharacterInfo::characterInfoWithKeyPathPrefix(std::string_view prefix, bool isHero) {
    return engine::create<OVCharacterInfo>(prefix, isHero);
}

OVCharacterInfo::OVCharacterInfo(std::string_view prefix, bool isHero)
    : m_keyPrefix(prefix), m_isHero(isHero), m_name(config().stdStringForKey("%s.Name", prefix)),
      m_imagePrefix(config().stdStringForKey("%s.Sprite.Image File Prefix", prefix)),
      m_frameDelays(app::conf::getDelayPerActionFrameStruct(prefix)),
      m_spriteScale(config().floatForKey("%s.Sprite.Scale", prefix)),
      m_attackableRect(config().rectForKey("%s.Sprite.Attackable Rect", prefix)),
      m_floatingHeight(config().floatForKey("%s.Sprite.Floating Height", prefix)),
      m_maxHP(config().floatForKey("%s.Max HP", prefix)), m_walkSpeed(config().floatForKey("%s.Walk Speed", prefix)),
      m_voiceId(config().intForKey("%s.Voice ID", prefix)) {
    // A scale of 0 would shrink the sprite to nothing.
    if (m_spriteScale == 0)
        m_spriteScale = 1;
    for (const bool vehicle : {false, true}) {
        const std::string_view list = vehicle ? "Attack (vehicle)" : "Attack";
        for (int i = 0; i < config().countForKey("%s.%s", prefix, list); ++i)
            addAttackStat(AttackStat::attackStatWithKeyPathPrefix(ov::KeyPath("%s.%s[%d]", prefix, list, i)), vehicle);
    }
}

void OVCharacterInfo::addAttackStat(const AttackStat& stat, bool vehicle) {
    std::vector<AttackStat>& list = vehicle ? m_vehicleAttacks : m_attacks;
    // A unit holds no more than kMaxAttacks, so what exceeds that in either list is reported and
    // left out.
    if (engine::verify(std::ssize(list) < OVCharacter::kMaxAttacks, "The unit has no room for another attack."))
        list.push_back(stat);
}

void OVCharacterInfo::createSpriteBatchNode(engine::Node* parent) {
    // The order of the tests matters: without a parent or an image no user is counted. The first
    // user goes on to load, and later ones only raise the count.
    if (!parent || m_imagePrefix.empty() || m_users++ > 0)
        return;
    releaseResources();
    ResourceManager::sharedResourceManager()->preloadSpriteSheetToCache(m_imagePrefix, true);
    m_animations.load(m_imagePrefix, m_frameDelays, UnitAnimations::kBasic);
    m_batch = ov::OVMultiSpriteBatchNode::createWithFilename(m_imagePrefix + ".png");
    m_batch->setMultiSpriteBatchNodeParent(Battlefield::foregroundOf(parent), kBatchDepth);
}

void OVCharacterInfo::clear(bool force) {
    // A forced clear forgets all users at once. Otherwise three users need three calls, and one
    // call too many stays at 0.
    m_users = force ? 0 : std::max(m_users - 1, 0);
    if (m_users == 0)
        releaseResources();
}

void OVCharacterInfo::releaseResources() {
    m_animations = {};
    if (m_batch)
        m_batch->removeMultiSpriteBatchNodeFromParent();
    m_batch.reset();
}

OVCharacter* OVCharacterInfo::createCharacter(UnitType unitType, std::optional<Team> heroTeam) const {
    // No users means no batch to draw from. An empty heroTeam differs from both excluded teams and
    // passes.
    if (m_users == 0 ||
        !engine::verify(heroTeam != Team::Vehicles && heroTeam != Team::None, "The team has no heroes."))
        return nullptr;
    // Heroes of any team but Prince are made as OurBoss; Prince and units without a hero team are
    // plain characters.
    OVCharacter* character = heroTeam && heroTeam != Team::Prince ? OurBoss::create() : OVCharacter::create();
    // Comes before setCharacterStat, which checks that the type is decided.
    character->setUnitType(unitType);
    setCharacterStat(character);
    setCharacterAttacks(character, false);
    character->createSpriteWithSpriteBatchNodeWithoutAnimation(m_batch, m_imagePrefix);
    setCharacterAnimActions(character);
    return character;
}

void OVCharacterInfo::setCharacterStat(OVCharacter* character) const {
    if (!engine::verify(character, "Character shouldn't be null."))
        return;
    engine::verify(character->getUnitType() != UnitType::Undecided, "Unit type is not decided yet.");
    character->setName(m_name);
    character->setKeyPrefix(m_keyPrefix);
    character->setImagePrefix(m_imagePrefix);
    character->setSpriteScale(m_spriteScale, false);
    character->setMaxHP(m_maxHP);
    character->setHP(m_maxHP);
    // Each unit gets its own pace, so that a group spreads out: a speed of 60 becomes anything
    // from 50 to 72.
    character->setWalkSpeed(m_walkSpeed * ov::rnd::randBetween(kSlowestWalkShare, kFastestWalkShare));
    character->setAttackableRect(m_attackableRect);
    character->setFloatingHeight(m_floatingHeight);
    character->setVoiceId(m_voiceId);
}

void OVCharacterInfo::setCharacterAttacks(OVCharacter* character, bool player) const {
    // Clearing first allows another call after a change of level or vehicle.
    character->removeAllAttacks();
    if (!player) {
        for (const AttackStat& stat : m_attacks)
            character->addAttack(stat);
        return;
    }
    // The team must be set by now, as it decides both the ground attack and the number of attacks.
    const Team team = character->getTeam();
    // The order is fixed, because attacks are found by index: 0 for the ground attack, 1 for the
    // last of the list, 2 and 3 for the saddle, and 4 for Fourth alone.
    character->addAttack(pick(m_attacks, groundAttackIndex(team, UserData::sharedUserData()->level())));
    character->addAttack(pick(m_attacks, std::ssize(m_attacks) - 1));
    character->addAttack(withVehicleLook(pick(m_vehicleAttacks, 0), "normal"));
    character->addAttack(withVehicleLook(pick(m_vehicleAttacks, 1), "doubleJump"));
    if (team == Team::Fourth)
        character->addAttack(pick(m_attacks, std::ssize(m_attacks) - 2));
}

void OVCharacterInfo::setCharacterAnimActions(OVCharacter* character) const {
    // Before createSpriteBatchNode, or after the last clear, the animations are empty and the unit
    // gets none.
    character->setAnimations(m_animations);
}
