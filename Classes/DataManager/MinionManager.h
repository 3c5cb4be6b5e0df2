#pragma once

#include "DataManager/GameTypes.h"
#include "OVClasses/Effects/DustEffects.h"
#include "OVClasses/Effects/ItemEffects.h"
#include "OVClasses/OVCharacterInfo.h"
#include "OVClasses/Units/StoryCast.h"

/// The unit factory. It keeps every team's templates and makes enemies from them, keeps the player and the story
/// characters from one run to the next, and plays the effects that all units share.
class MinionManager {
public:
    static MinionManager* sharedMinionManager();

    /// Why the last run ended, for the shop's tip and the challenges.
    DeathReason lastDeathReason = DeathReason::None;

    // Templates. A team's are read when first needed; `init1` to `init5` let the launch do that a step at a time.

    void init1() { initMinionInfos(Team::First); }
    void init2() { initMinionInfos(Team::Second); }
    void init3() { initMinionInfos(Team::Third); }
    void init4() { initMinionInfos(Team::Prince); }
    void init5() { initMinionInfos(Team::Fourth); }
    void initMinionInfos(Team team);
    /// Null when there is no such unit.
    OVCharacterInfo* getHeroInfo(Team team, int index) { return getInfo(true, team, index); }
    OVCharacterInfo* getMinionInfo(Team team, int index) { return getInfo(false, team, index); }
    int nMinionForOur();

    // The scene.

    /// Begins a new scene, forgetting what was prepared for the last.
    void setInitNeeded(engine::Node* parent);
    void setParentOfAuxSpriteSheet(engine::Node* parent) { m_layers.setParent(parent); }
    void clear();
    int getMapId() const { return m_mapId; }
    void setMapId(int map) { m_mapId = map; }

    // Enemies.

    /// Prepares a template's sheet, and releases it again. False when there is no such unit.
    bool createSpriteBatchNodeWithTeamIndex(bool isHero, Team team, int index, engine::Node* parent);
    void clearSpriteBatchNodeWithTeamIndex(bool isHero, Team team, int index);
    /// Loads the pictures of a unit and of its attacks ahead of need.
    void preloadUnit(Team team, bool isHero, int index, bool async);

    /// Decorated, and without a parent. Null when there is no such unit or its template is not prepared.
    OVCharacter* createMinionWithTeamIndex(bool ourSide, bool isHero, Team team, int index, UnitType unitType);

    /// Units with a batch of their own, which need no prepared template. The first is decorated and has every
    /// animation; the simple ones are bare, with the listed animations or none.
    OVCharacter* createUnitWithOneBatchNode(bool ourSide, bool isHero, Team team, int index, engine::Node* parent);
    OVCharacter* createSimpleUnit(bool isHero, Team team, int index, std::span<const UnitMotionType> motions);
    OVCharacter* createSimpleUnitWithoutAnim(bool isHero, Team team, int index) {
        return createSimpleUnit(isHero, team, index, {});
    }

    // The player.

    /// Builds her anew from the chosen character, skin and vehicle.
    void setPlayer();
    void setMountOfPlayer();
    void resetVehicleLevel();
    /// Puts her into the parent, reset and with her attacks, decorations and effects.
    OurBoss* getPlayer(engine::Node* parent);
    /// As she is; null before `setPlayer`.
    OurBoss* peekPlayer() const { return m_player; }

    // The story characters.

    void setPrince(bool rebuild);
    void resetPrincesses();
    void setPrinceName(std::string_view name) { m_cast.setPrinceName(name); }
    /// Puts the prince (0) or a princess (1, 2) into the parent, decorated and reset.
    OurBoss* getPrince(engine::Node* parent, int index);
    /// No run has a boss of its own.
    void setRealBoss() {}
    OurBoss* getRealBoss() const { return nullptr; }

    // Decorations and effects. Points are in world coordinates.

    bool createAuxSprite(OVCharacter* unit, bool ourSide) { return unit && m_layers.decorate(*unit, ourSide); }
    void removeAuxSprite(OVCharacter* unit);

    void runDieAction(engine::Point point, DieType type, ViewSide side);
    void runSlashAction(engine::Point point, engine::Node* parent, float radians, engine::Color3 color);

    void runDustAction(engine::Point point, DustType type);
    /// The trail at the player's heels, which `runDustAction` shows while she runs.
    void setVisibleRunningDust(bool visible) { m_dust.setVisibleTrail(visible); }
    /// The circles of the double jump.
    void setParentOfCircle(engine::Node* node);
    void setVisibleCircle(bool visible) { m_dust.setVisibleCircle(visible); }

    /// See ItemEffects::run for the seconds.
    void runItemEffectAction(ItemEffect effect, float seconds = 0) { m_itemEffects.run(effect, seconds); }
    void finishItemEffectAction(ItemEffect effect) { m_itemEffects.finish(effect); }
    void finishAllItemEffectAction() { m_itemEffects.finishAll(); }
    bool isItemEffectShowing(ItemEffect effect) const { return m_itemEffects.isShowing(effect); }

private:
    using Templates = std::vector<engine::Ref<OVCharacterInfo>>;

    struct TeamTemplates {
        Templates heroes;
        Templates minions;
    };

    MinionManager();
    /// The death puff and the slash.
    void initPlayAndRemoveObjectInfo();
    OVCharacterInfo* getInfo(bool isHero, Team team, int index);
    void forEachTemplate(const std::function<void(OVCharacterInfo&)>& visit);

    std::array<std::optional<TeamTemplates>, static_cast<int>(Team::None) + 1> m_teams;
    int m_mapId = 0;

    engine::Ref<OurBoss> m_player;
    StoryCast m_cast;

    AuxLayers m_layers; ///< First of the effects: it loads the sheet that the others use.
    DustEffects m_dust;
    ItemEffects m_itemEffects;
    engine::Ref<PlayAndRemoveObjectInfo> m_dieEffect;
    engine::Ref<PlayAndRemoveObjectInfo> m_cutEffect;
};
