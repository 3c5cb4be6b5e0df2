/*
 * Builds up one run's bonuses in m_state, starting from the values that reset() puts there. The
 * steps depend on one another: applyLoadout fills the stats that updateAttackPower, applyMaxCombo
 * and applyAtStartOfPlay then read. applyDifficulty and applyAtStartOfPlay add to the factors
 * instead of assigning them, so running either twice without a reset would count its bonus twice.
 * When the vehicle is lost, dismount takes back what the vehicle itself had added.
 */
#include "Scene/Run/Player/RunBonuses.h"

#include "Scene/Run/RunSystems.h"

namespace {

struct DifficultyBonus {
    float gems;
    float longCoins;
};
// The row is the difficulty's enum value, with no range check here; RunnersScene clamps the mode
// before applyDifficulty runs. The first row leaves gems at 1 and brings long coins from 1 down to
// 0.8.
constexpr DifficultyBonus kBonusByDifficulty[] = {{0, -0.2f}, {0.4f, 0.2f}, {0.8f, 0.8f}};

constexpr int kMaxComboItemBonus = 2;
constexpr int kBlessedFlightMetres = 150;
constexpr float kInitialFlightMetresPerSecond = 20;

ItemUseStat useStatOf(StoreItem item) {
    switch (item) {
    case StoreItem::GoddessBless: return ItemUseStat::GoddessBless;
    case StoreItem::EmergencyJump: return ItemUseStat::EmergencyJump;
    case StoreItem::MaxCombo: return ItemUseStat::MaxCombo;
    case StoreItem::PhoenixProtect: return ItemUseStat::PhoenixProtect;
    // Leaves the switch for the last return. With no default case, a compiler can still warn about
    // an item that has no case of its own.
    case StoreItem::EmergencyEjection: break;
    }
    return ItemUseStat::EmergencyEjection;
}

} // namespace

// Callers may add these values without asking whether she rides. The static object keeps the
// returned reference valid on foot.
const VehicleStats& RunBonuses::ridden() const {
    static constexpr VehicleStats kOnFoot;
    return player().isRiding() ? player().vehicle : kOnFoot;
}

bool RunBonuses::useStoreItem(StoreItem item) const {
    const int owned = userData().getItemNumber(item);
    if (owned < 1)
        return false;
    userData().setItemNumber(item, owned - 1);
    userData().addItemUseStat(1, useStatOf(item));
    return true;
}

void RunBonuses::applyDifficulty() {
    const DifficultyBonus& bonus = kBonusByDifficulty[static_cast<int>(difficulty())];
    m_state.gemFactor += bonus.gems;
    m_state.longCoinFactor += bonus.longCoins;
}

void RunBonuses::applyLoadout() {
    const OurBoss& hero = player();
    if (hero.isRiding()) {
        const int type = userData().getVehicleType(hero.vehicle.index);
        m_state.stats =
            RunStats::riding(hero.skin, hero.vehicle, type, ov::config().cstringForKey("vehicle[%d].coreStat", type));
    } else {
        m_state.stats = RunStats::onFoot(hero.skin, hero.vehicle);
    }
    m_run.speed.setTarget(m_run.speed.getDefaultSpeedAt(0));
    // Reads the stats chosen just above, so it has to come after them.
    updateAttackPower();
    hud().setBaseCombo(stats().baseCombo + ridden().baseComboCount);
    if (stats().permanentMagnet)
        m_run.powers.runMagnet(true);
}

void RunBonuses::updateAttackPower() {
    const OurBoss& hero = player();
    // The riding formula gives a value for any level; the lookup by team is the one that can come
    // back empty.
    const std::optional<float> power = hero.isRiding() ? stats().attackPowerRiding(hero.vehicle)
                                                       : stats().attackPowerOnFoot(hero.getTeam(), hero.getLevel());
    engine::verify(power.has_value(), "ourBoss->team is wrong");
    m_state.attackPower = power.value_or(m_state.attackPower * stats().power);
}

void RunBonuses::applyMaxCombo() {
    // The HUD is told this sum as well as the total, so the item's 2 must stay out of it.
    const int own = stats().maxCombo + stats().maxComboBonus + ridden().maxComboBonus;
    const bool hasItem = useStoreItem(StoreItem::MaxCombo);
    setMaxCombo(own + (hasItem ? kMaxComboItemBonus : 0), own);
    if (hasItem) {
        hud().showMessage(ItemMessage::MaxCombo);
        hud().setVisibleIcon(ItemIcon::MaxCombo, true);
    }
}

void RunBonuses::setMaxCombo(int count, int countWithoutItem) {
    m_state.maxCombo = count;
    hud().setMaxCombo(count);
    hud().setMaxComboExceptItem(countWithoutItem);
}

void RunBonuses::applyAtStartOfPlay() {
    const int blessedMetres = useStoreItem(StoreItem::GoddessBless) ? applyGoddessBless() : 0;

    m_state.gemFactor += stats().gemRateBonus + ridden().gemRateBonus;
    // itemRate is a factor around 1, so a skin with 1.2 adds 0.2 to the item factor.
    m_state.itemFactor += stats().itemRate - 1;
    m_state.comboMissRate += stats().comboMissProtectRate + ridden().comboMissProtectRate;
    m_run.life.grantProtections(stats().collisionProtectCount + ridden().collisionProtectCount);
    m_run.rescues.equip();

    const float freePhoenixChance = stats().phoenixProtectRate + ridden().phoenixProtectRate;
    // The free chance is tried first, and when it succeeds the short circuit leaves the bought
    // item in her purse.
    if ((freePhoenixChance > 0 && ov::rnd::boolWithProbability(freePhoenixChance)) ||
        useStoreItem(StoreItem::PhoenixProtect))
        m_run.life.grantPhoenix();

    userData().addBasicStat(stats().initialGold, BasicStat::Gold);
    launchInitialFlight(blessedMetres);
}

int RunBonuses::applyGoddessBless() {
    // Relies on the effects being numbered from 0 without gaps. Four of them add to a factor and
    // last for the run; HyperFlight changes no factor and hands its metres to launchInitialFlight.
    const auto effect = static_cast<GoddessBlessEffectType>(run::randomIndex(kGoddessBlessEffectCount));
    factory().runItemEffectAction(ItemEffect::PickUp);
    hud().showStoreItemEffect(effect);
    hud().setVisibleIcon(ItemIcon::GoddessBless, true, effect);
    switch (effect) {
    case GoddessBlessEffectType::Gem: m_state.gemFactor += 0.8f; break;
    case GoddessBlessEffectType::Item: m_state.itemFactor += 0.5f; break;
    case GoddessBlessEffectType::LongCoin: m_state.longCoinFactor += 1.3f; break;
    case GoddessBlessEffectType::ComboMiss: m_state.comboMissRate += 0.3f; break;
    case GoddessBlessEffectType::HyperFlight: return kBlessedFlightMetres;
    }
    return 0;
}

void RunBonuses::launchInitialFlight(int blessedMetres) const {
    const auto metres = static_cast<float>(stats().initialFlight + blessedMetres);
    if (metres <= 0)
        return;
    // The blessing's 150 metres alone take 7.5 seconds and end 7500 points ahead of her.
    const float seconds = metres / kInitialFlightMetresPerSecond;
    m_run.flight.runHyperFlight(playerX() + metres * run::kPointsPerMetre, seconds);
    after(seconds, [this] { hud().setInvisibleIconGoddessBlessWing(); });
}

// Undoes the additions that applyAtStartOfPlay made through ridden(), so it belongs after that
// call, once per lost vehicle. The stats are not rebuilt, which is why a core-stat gain stays.
void RunBonuses::dismount() {
    updateAttackPower();
    m_state.gemFactor -= player().vehicle.gemRateBonus;
    m_state.comboMissRate -= player().vehicle.comboMissProtectRate;
}
