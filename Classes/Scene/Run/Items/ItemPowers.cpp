/*
 * Turns an item the player takes into its effect: gold, gems, a present or a timed power.
 * takeInGameItem picks the case; the take functions add the statistics and message of the item
 * itself, while the run functions start a power and can also be chained from another item, without
 * counting a second item. A timed run raises a counter in m_state and schedules the end function
 * that lowers it, so a power lasts while its counter is above zero.
 */
#include "Scene/Run/Items/ItemPowers.h"

#include "DataManager/InGameItemManager.h"
#include "Scene/Run/RunSystems.h"

namespace {

constexpr float kPowerSeconds = 8;
// Passed as the duration of the magnet effect when no end is scheduled for it.
constexpr float kEndless = -1;

constexpr InGameItemType kBoxContents[] = {InGameItemType::Magnet, InGameItemType::PowerUp,
                                           InGameItemType::HyperFlight};

constexpr float kGoldPresentChance = 0.999f;
constexpr int kGoldPerPresent = 20;
constexpr engine::Point kPresentSpotOffset{50, 40};

} // namespace

void ItemPowers::takeInGameItem(InGameItemType type) {
    if (player().isDead() || InGameItemManager::sharedInGameItemManager()->isSlotItem(type))
        return;
    // The box is counted as a box and then becomes one of its contents, so the switch below also
    // counts and announces the power drawn. The contents hold no box, so one draw is enough.
    if (type == InGameItemType::RandomBox) {
        userData().addItemUseStat(1, ItemUseStat::RandomBox);
        type = kBoxContents[run::randomIndex(std::ssize(kBoxContents))];
    }
    switch (type) {
    case InGameItemType::Coin:
        takeGold(1);
        m_run.pickups.playCoinSound();
        break;
    case InGameItemType::Gem:
        takeGold(kGoldPerGem);
        hud().addQuestValue(InGameQuestType::Gems, 1);
        m_run.pickups.playGemSound();
        break;
    case InGameItemType::Magnet: takeMagnet(); break;
    case InGameItemType::HyperFlight: takeWings(); break;
    case InGameItemType::PowerUp: takePowerUp(); break;
    case InGameItemType::Present: runPresent(); break;
    case InGameItemType::RandomBox: break;
    }
}

void ItemPowers::takeGold(int amount) const {
    userData().addBasicStat(amount, BasicStat::Gold);
    hud().addQuestValue(InGameQuestType::Coins, amount);
}

void ItemPowers::takeMagnet() {
    runMagnet(false);
    userData().addItemUseStat(1, ItemUseStat::Magnet);
    hud().showMessage(ItemMessage::Magnet);
    // Starts the power directly, because takePowerUp would count an item that was not taken and,
    // with itemToMgnAndPwup, run a second magnet.
    if (const RunStats& stats = m_run.bonuses.stats(); stats.itemToMgnAndPwup || stats.magnetToPowerup)
        runAttackPowerUp();
}

void ItemPowers::takePowerUp() {
    runAttackPowerUp();
    userData().addItemUseStat(1, ItemUseStat::PowerUp);
    hud().showMessage(ItemMessage::PowerUp);
    if (m_run.bonuses.stats().itemToMgnAndPwup)
        runMagnet(false);
}

void ItemPowers::takeWings() {
    // Wings would carry her past the story zone that she has earned.
    if (m_run.zones[SpecialZone::Story].contains(playerX(), run::kLookAhead) || hud().isQuestCompleted())
        return;
    // Wings refused above leave before this point, so they are neither counted nor announced.
    m_run.flight.runItemFlight();
    userData().addItemUseStat(1, ItemUseStat::HyperFlight);
    hud().showMessage(ItemMessage::HyperFlight);

    const RunStats& stats = m_run.bonuses.stats();
    if (stats.itemToMgnAndPwup)
        runAttackPowerUp();
    // One test covers both bonuses, so a player who has both still gets a single magnet.
    if (stats.itemToMgnAndPwup || stats.flightToMagnet)
        runMagnet(false);
}

void ItemPowers::runMagnet(bool permanent) {
    // Overlapping magnets are counted, not merged. Without bonuses, magnets taken at 0 s and 3 s
    // raise the count to 2; it falls to 1 at 8 s and to 0 at 11 s.
    ++m_state.magnets;
    float seconds = kEndless;
    if (!permanent) {
        seconds = kPowerSeconds + m_run.bonuses.ridden().magnetBonus + m_run.bonuses.stats().magnetBonus;
        after(seconds, [this] { endMagnet(); });
        hud().addQuestValue(InGameQuestType::Magnet, 1);
    }
    if (!m_state.hasPermanentMagnet)
        factory().runItemEffectAction(ItemEffect::Magnet, seconds);
    // Set after the test above, so that the first permanent magnet still starts its own endless
    // effect. Later magnets raise the count but leave that effect alone.
    m_state.hasPermanentMagnet |= permanent;
}

void ItemPowers::endMagnet() {
    // reset() zeroes the count and this method is public, so the floor keeps an end without a
    // running magnet from making it negative.
    m_state.magnets = std::max(m_state.magnets - 1, 0);
}

void ItemPowers::runAttackPowerUp() {
    ++m_state.powerUps;
    const float seconds = kPowerSeconds + m_run.bonuses.ridden().powerUpBonus + m_run.bonuses.stats().powerUpBonus;
    after(seconds, [this] { endAttackPowerUp(); });
    factory().runItemEffectAction(ItemEffect::PowerUp, seconds);
    hud().addQuestValue(InGameQuestType::PowerUp, 1);
}

void ItemPowers::endAttackPowerUp() {
    m_state.powerUps = std::max(m_state.powerUps - 1, 0);
}

void ItemPowers::runPresent() const {
    const engine::Point spot = m_run.world.toWindow(m_run.units.worldPositionOf(player())) + kPresentSpotOffset;
    // The gem needs both a roll outside the 0.999 chance, about one present in a thousand, and a
    // Gems statistic still at zero.
    if (ov::rnd::boolWithProbability(kGoldPresentChance) || userData().getBasicStat(BasicStat::Gems) > 0) {
        userData().addBasicStat(1, BasicStat::GoldPresents);
        userData().addBasicStat(kGoldPerPresent, BasicStat::Gold);
        hud().showPresentSpot(spot, PresentType::Gold, kGoldPerPresent);
    } else {
        userData().addBasicStat(1, BasicStat::Gems);
        hud().showPresentSpot(spot, PresentType::Gem, 1);
    }
    factory().runItemEffectAction(ItemEffect::PickUp);
    m_run.pickups.playCoinSound();
}
