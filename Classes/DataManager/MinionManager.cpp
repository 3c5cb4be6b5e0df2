/*
 * Builds the units of a run from the configuration and hands them out, decorated for the scene.
 * Unit lookups go through getInfo, which reads a team's templates on first use and gives null for
 * an unknown unit; the factories pass that null on to their callers. The player and the story
 * characters are built apart from the templates, kept, and put into a parent again on request.
 * Units and effects share m_layers, so a new scene starts with setInitNeeded, which points the
 * layers at its parent.
 */
#include "DataManager/MinionManager.h"

#include "Base/Config/OVConfig.h"
#include "DataManager/AttackSpriteManager.h"
#include "DataManager/SharedData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"

#include <set>

using ov::config;

namespace {

constexpr int kSlashDepth = 10;

Team playerTeam() {
    return static_cast<Team>(userData().teamIndex());
}

ObjectType objectTypeOf(bool isHero) {
    return isHero ? ObjectType::Hero : ObjectType::Minion;
}

// The key paths carry the team's number, so for team 1 the second minion comes from
// "Team[1].Minion[1]". A count of zero or less gives an empty list.
std::vector<engine::Ref<OVCharacterInfo>> readTemplates(Team team, bool isHero) {
    const std::string_view list = isHero ? "Hero" : "Minion";
    std::vector<engine::Ref<OVCharacterInfo>> templates;
    for (int i = 0; i < config().countForKey("Team[%d].%s", team, list); ++i)
        templates.emplace_back(
            OVCharacterInfo::characterInfoWithKeyPathPrefix(ov::KeyPath("Team[%d].%s[%d]", team, list, i), isHero));
    return templates;
}

engine::Color3 colorOfVehicle(int type) {
    // A missing channel reads as -1, which is full.
    const auto channel = [type](std::string_view name) {
        // The cast keeps the low eight bits, which turns -1 into 255.
        return static_cast<std::uint8_t>(config().intForKey("vehicle[%d].color.%s", type, name));
    };
    return {channel("red"), channel("green"), channel("blue")};
}

void preloadPicture(const std::string& sheet, bool async) {
    const std::string file = sheet + ".png";
    // An empty path means that no such picture was found, and the preload then does nothing.
    if (engine::Files::instance().fullPath(file).empty())
        return;
    if (async)
        engine::TextureCache::instance().addImageAsync(file, {}, engine::PixelFormat::RGBA4444);
    else
        engine::TextureCache::instance().addImage(file, engine::PixelFormat::RGBA4444);
}

} // namespace

MinionManager* MinionManager::sharedMinionManager() {
    static auto* const manager = new MinionManager;
    return manager;
}

MinionManager::MinionManager() : m_dust(m_layers) {
    initPlayAndRemoveObjectInfo();
}

void MinionManager::initPlayAndRemoveObjectInfo() {
    // The minimum duration of -1 is below the length of any animation, so the puff is not
    // repeated. No pause follows it, and ten sprites are made up front.
    m_dieEffect = PlayAndRemoveObjectInfo::create(
        config().cstringForKey("extra.dieEffect.prefix"), config().cstringForKey("extra.dieEffect.postfix"),
        config().floatForKey("extra.dieEffect.frameDelay"), {0.5f, 0.2f}, -1, 0, 10);
    m_cutEffect = PlayAndRemoveObjectInfo::createWithSpriteFrame(config().cstringForKey("extra.cutEffect.frameName"),
                                                                 engine::act::scaleTo(0.08f, 0.7f), {0.5f, 0.5f}, 0, 5);
}

// Templates

void MinionManager::initMinionInfos(Team team) {
    const auto index = static_cast<std::size_t>(team);
    // An entry that is set is left alone, even if its lists are empty. A team is therefore read
    // once, and pointers to its templates stay valid from then on.
    if (index < m_teams.size() && !m_teams[index])
        m_teams[index] = {readTemplates(team, true), readTemplates(team, false)};
}

OVCharacterInfo* MinionManager::getInfo(bool isHero, Team team, int index) {
    // This test has to come before the dereference below: initMinionInfos skips a team outside the
    // array, which would leave no entry to read. A negative team turns into a huge number in the
    // cast and fails here too.
    if (static_cast<std::size_t>(team) >= m_teams.size())
        return nullptr;
    initMinionInfos(team);
    const TeamTemplates& templates = *m_teams[static_cast<int>(team)];
    const Templates& list = isHero ? templates.heroes : templates.minions;
    return index >= 0 && index < std::ssize(list) ? list[index].get() : nullptr;
}

int MinionManager::nMinionForOur() {
    // Counts in the configuration without reading the templates; a negative count is given as 0.
    return std::max(config().countForKey("Team[%d].Minion", playerTeam()), 0);
}

// Visits the templates of the teams read so far and does not read the others.
void MinionManager::forEachTemplate(const std::function<void(OVCharacterInfo&)>& visit) {
    for (const std::optional<TeamTemplates>& team : m_teams)
        if (team)
            for (const Templates* list : {&team->heroes, &team->minions})
                for (OVCharacterInfo* info : *list)
                    visit(*info);
}

// The scene

void MinionManager::setInitNeeded(engine::Node* parent) {
    forEachTemplate([](OVCharacterInfo& info) { info.setInitNeeded(); });
    // The old layers are cleared before the new parent is set; in the other order the clearing
    // would hit the new scene's setup.
    m_layers.clear();
    setParentOfAuxSpriteSheet(parent);
}

// The template lists, the player and the cast stay in place, so the next scene need not read the
// templates again.
void MinionManager::clear() {
    forEachTemplate([](OVCharacterInfo& info) { info.clear(true); });
    m_layers.clear();
    m_itemEffects.finishAll();
}

// Enemies

bool MinionManager::createSpriteBatchNodeWithTeamIndex(bool isHero, Team team, int index, engine::Node* parent) {
    OVCharacterInfo* info = getInfo(isHero, team, index);
    if (info)
        info->createSpriteBatchNode(parent);
    return info;
}

void MinionManager::clearSpriteBatchNodeWithTeamIndex(bool isHero, Team team, int index) {
    if (OVCharacterInfo* info = getInfo(isHero, team, index))
        info->clear(false);
}

void MinionManager::preloadUnit(Team team, bool isHero, int index, bool async) {
    const OVCharacterInfo* info = getInfo(isHero, team, index);
    if (!info)
        return;
    // A set, because attacks can share a sheet: two attacks of one kind lead to a single load.
    std::set<std::string> sheets{info->getImagePrefix()};
    // An attack can name two sprite kinds, its own and an overlay. An id without a kind is
    // skipped.
    for (const AttackStat& stat : info->getAttackStats())
        for (const int typeId : {stat.typeId, stat.overlayAttackType})
            if (const AttackSpriteInfo* kind = AttackSpriteManager::sharedAttackSpriteManager()->getSpriteInfo(typeId))
                sheets.insert(kind->getSheetPrefix());
    for (const std::string& sheet : sheets)
        preloadPicture(sheet, async);
}

OVCharacter* MinionManager::createMinionWithTeamIndex(bool ourSide, bool isHero, Team team, int index,
                                                      UnitType unitType) {
    const OVCharacterInfo* info = getInfo(isHero, team, index);
    if (!info)
        return nullptr;
    // Only a team's first hero is created with the team passed along.
    OVCharacter* unit = info->createCharacter(unitType, isHero && index == 0 ? std::optional(team) : std::nullopt);
    // createAuxSprite gives false for a null unit as well as for a failed decoration, so this one
    // test guards the use of unit below.
    if (!createAuxSprite(unit, ourSide))
        return nullptr;
    unit->setTeamInfo(ourSide, team, objectTypeOf(isHero), index);
    return unit;
}

OVCharacter* MinionManager::createSimpleUnit(bool isHero, Team team, int index,
                                             std::span<const UnitMotionType> motions) {
    const OVCharacterInfo* info = getInfo(isHero, team, index);
    if (!info)
        return nullptr;
    OVCharacter* unit = OVCharacter::create();
    // The side is false for every simple unit; createUnitWithOneBatchNode sets it again with the
    // side it was given.
    unit->setTeamInfo(false, team, objectTypeOf(isHero), index);
    unit->setUnitType(UnitType::Ordinary);
    info->setCharacterStat(unit);
    unit->createSomeSpriteBatchNode(info->getImagePrefix());
    unit->createSomeSpriteWithSpriteBatchNodeWithoutAnimation(info->getImagePrefix());
    unit->createSomeAnimations(info->getKeyPrefix(), motions);
    return unit;
}

OVCharacter* MinionManager::createUnitWithOneBatchNode(bool ourSide, bool isHero, Team team, int index,
                                                       engine::Node* parent) {
    OVCharacter* unit = createSimpleUnit(isHero, team, index, UnitAnimations::kBasic);
    if (!unit)
        return nullptr;
    unit->setTeamInfo(ourSide, team, objectTypeOf(isHero), index);
    // No null test is needed here, since createSimpleUnit has just found the same template and
    // would otherwise have returned null.
    getInfo(isHero, team, index)->setCharacterAttacks(unit, false);
    unit->setParentToAttackableObject(parent);
    createAuxSprite(unit, ourSide);
    return unit;
}

// The player

void MinionManager::setPlayer() {
    const int character = userData().getCharacterIndex();
    const int skin = userData().getSkinIndex();
    // Replaces the player kept so far, so a pointer from an earlier getPlayer or peekPlayer no
    // longer means the current one.
    m_player = OurBoss::create();
    m_player->setTeamInfo(true, playerTeam(), ObjectType::Hero, 0);
    m_player->setUnitType(UnitType::Player);
    m_player->createJointSpriteNode(app::conf::getBaseSkin(character, skin));
    engine::log("setPlayer skinIndex:%d", skin);
    // Has to follow the creation above, because without a player it does nothing.
    setMountOfPlayer();
    m_player->skin = SkinStats::read(character, skin);
}

void MinionManager::setMountOfPlayer() {
    if (!m_player)
        return;
    const int slot = userData().vehicleIndex();
    // A negative slot means that no vehicle is chosen. Stats and mount are both emptied, so
    // nothing of an earlier vehicle remains.
    if (slot < 0) {
        m_player->vehicle = {};
        m_player->setMount(Mount::kNone, 0, engine::kWhite);
        return;
    }
    m_player->vehicle.index = slot;
    const int type = userData().getVehicleType(slot);
    if (type < 0 || type >= config().countForKey("vehicle"))
        return;
    // The stats are read by slot, the player's own vehicle, while sprites, skin and color come
    // from the configured type.
    m_player->vehicle = VehicleStats::read(slot);
    m_player->setMount(
        {config().intForKey("vehicle[%d].sprite.back", type), config().intForKey("vehicle[%d].sprite.front", type)},
        config().intForKey("vehicle[%d].skinIndex", type), colorOfVehicle(type));
}

void MinionManager::resetVehicleLevel() {
    // Refreshes the level alone and leaves the mount and the other stats as they are.
    if (m_player && m_player->vehicle.index >= 0)
        m_player->vehicle.level = userData().getVehicleLevel(m_player->vehicle.index);
}

OurBoss* MinionManager::getPlayer(engine::Node* parent) {
    // She is built on the first call and reused after that, so a newly chosen character or skin
    // shows only once setPlayer has run again.
    if (!m_player)
        setPlayer();
    m_player->setStatAndAttacks(true);
    // Before her attacks are prepared, since their particles go by her level.
    m_player->setLevel(userData().level());
    m_player->setParentToAttackableObject(parent);
    m_player->initSpriteSheetOfAttacks(parent, true);
    createAuxSprite(m_player, true);
    m_player->resetCharacter();

    m_dust.follow(*m_player, parent);
    // The circles hang from the back part of the mount if there is one, and otherwise from the
    // player herself.
    engine::Node* back = m_player->getMount().getBack();
    setParentOfCircle(back ? back : m_player.get());
    m_itemEffects.follow(*m_player, parent);
    return m_player;
}

// The story characters

void MinionManager::setPrince(bool rebuild) {
    m_cast.build(playerTeam(), rebuild);
}

void MinionManager::resetPrincesses() {
    m_cast.resetPrincesses(playerTeam());
}

OurBoss* MinionManager::getPrince(engine::Node* parent, int index) {
    // Prepares the cast without forcing a rebuild, so callers need not call setPrince first.
    setPrince(false);
    OurBoss* member = m_cast.get(index);
    if (!member)
        return nullptr;
    member->setParentToAttackableObject(parent);
    createAuxSprite(member, false);
    member->resetCharacter();
    return member;
}

// Decorations and effects

void MinionManager::removeAuxSprite(OVCharacter* unit) {
    // The animation is stopped while the decorations still exist.
    unit->stopAuxEffectAnimation();
    unit->getDecorations().remove();
}

void MinionManager::runDieAction(engine::Point point, DieType type, ViewSide side) {
    // Other kinds of death show nothing here. The puff hangs from the normal layer, and if that is
    // null playAction does nothing.
    if (type == DieType::Puff)
        m_dieEffect->playAction(point, m_layers.getNormal(), 0, side);
}

void MinionManager::runSlashAction(engine::Point point, engine::Node* parent, float radians, engine::Color3 color) {
    // The division turns radians into degrees, so about 1.571 becomes 90. The scales 0.2 and 0.5
    // are set before the action runs, so scaleTo starts from them.
    m_cutEffect->playAction(point, parent, kSlashDepth, ViewSide::Right, 0.2f, 0.5f,
                            radians / engine::kRadiansPerDegree, BlendFunc::Screen, color);
}

void MinionManager::runDustAction(engine::Point point, DustType type) {
    m_dust.run(point, type, m_player && m_player->isRiding());
}

void MinionManager::setParentOfCircle(engine::Node* node) {
    // May be called before there is a player; the half height is then 0.
    m_dust.setParentOfCircle(node, m_player ? m_player->getAttackableRect().size.height / 2 : 0);
}
