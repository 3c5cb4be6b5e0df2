/*
 * Reads and writes the player's spendable counts in a PlayerStore that it only refers to. Hammers
 * are a count and the start of the running period; no timer adds to them, and
 * autoIncreaseHammerNumber works out what has grown since when somebody asks.
 */
#include "DataManager/UserData/Purse.h"

#include "Base/Util/Time.h"
#include "DataManager/UserData/RangeCheck.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <array>

namespace {

// The item's value is the index, so the keys must stand in the order of the StoreItem enumerators.
std::string_view itemKey(StoreItem item) {
    constexpr std::array kKeys{"i.goddessBlessNumber", "i.emergencyJumpNumber", "i.maxComboItemNumber",
                               "i.phoenixProtectNumber", "i.emergencyEjectionNumber"};
    return kKeys[static_cast<std::size_t>(item)];
}

} // namespace

void Purse::setGold(int gold) {
    // A guest's gold reads as 0, so substractGold(50) arrives here as -50. Leaving before the
    // check keeps that from failing the assertion.
    if (m_store.getIsGuestMode())
        return;
    verifyAtLeast(0, gold, "gold");
    m_store.setIntegerForKey("i.gold", gold);
}

void Purse::setGemNumber(int gems) {
    if (m_store.getIsGuestMode())
        return;
    verifyAtLeast(0, gems, "gems");
    m_store.setIntegerForKey("i.gemNumber", gems);
}

void Purse::setEggPoint(int points) {
    verifyAtLeast(0, points, "egg points");
    m_store.setIntegerForKey("i.eggPoint", points);
}

int Purse::getItemNumber(StoreItem item) const {
    return m_store.getIntegerForKey(itemKey(item));
}

void Purse::setItemNumber(StoreItem item, int number) {
    m_store.setIntegerForKey(itemKey(item), number);
}

int Purse::hammerNumber() {
    if (m_store.getIsGuestMode())
        return 0;
    autoIncreaseHammerNumber();
    return m_store.getIntegerForKey(kHammerNumberKey);
}

void Purse::setHammerNumber(int hammers) {
    if (!m_store.getIsGuestMode())
        storeHammers(hammers, ov::getUtcSeconds());
}

void Purse::addHammerNumber(int amount) {
    if (m_store.getIsGuestMode())
        return;
    // Grown hammers are credited first, so that the amount is added to a current count. Below the
    // full stock the period start is kept, and the seconds already waited still count.
    const int hammers = hammerNumber();
    // The clock stands while the stock is full.
    storeHammers(hammers + amount, hammers >= kFullHammerStock ? ov::getUtcSeconds() : hammerPeriodStart());
}

void Purse::autoIncreaseHammerNumber() {
    const std::int64_t now = ov::getUtcSeconds();
    // No period start means that hammers were never stored, so the player begins with a full
    // stock.
    if (m_store.getStringForKey(kHammerPeriodStartKey).empty())
        return storeHammers(kFullHammerStock, now);

    const int hammers = m_store.getIntegerForKey(kHammerNumberKey);
    const std::int64_t start = hammerPeriodStart();
    // A clock that was set back counts as no time passed.
    const std::int64_t periods = (now - start) / kSecondsPerHammer;
    // The start moves by whole periods only, so the remainder is not lost: with 3 hammers, start
    // 1000 and now 1800, two periods have passed, giving 5 hammers and start 1720.
    if (hammers < kFullHammerStock && periods > 0)
        storeHammers(static_cast<int>(std::min<std::int64_t>(hammers + periods, kFullHammerStock)),
                     start + periods * kSecondsPerHammer);
}

int Purse::remainingSecondsForAutoIncreasingHammerNumber() {
    autoIncreaseHammerNumber();
    if (m_store.getIntegerForKey(kHammerNumberKey) >= kFullHammerStock)
        return -1;
    // With start 1720 and now 1800 this gives 280.
    return static_cast<int>(hammerPeriodStart() + kSecondsPerHammer - ov::getUtcSeconds());
}

engine::Dictionary* Purse::getHammers() const {
    auto* hammers = engine::Dictionary::create();
    hammers->setText(kHammerNumberKey, std::to_string(m_store.getIntegerForKey(kHammerNumberKey)));
    hammers->setText(kHammerPeriodStartKey, m_store.getStringForKey(kHammerPeriodStartKey));
    return hammers;
}

void Purse::setHammers(const engine::Dictionary* hammers) {
    if (!hammers)
        return;
    // An empty period start copied from an unused purse stays empty, so the next increase still
    // fills the stock.
    for (const std::string_view key : {kHammerNumberKey, kHammerPeriodStartKey})
        m_store.setStringForKey(key, hammers->text(key));
}

void Purse::storeHammers(int hammers, std::int64_t periodStart) {
    verifyAtLeast(0, hammers, "hammers");
    // Count and start belong together: a new count beside an old start would credit the same
    // periods twice.
    m_store.setIntegerForKey(kHammerNumberKey, hammers);
    m_store.setStringForKey(kHammerPeriodStartKey, std::to_string(periodStart));
}

std::int64_t Purse::hammerPeriodStart() const {
    // The cast confines the start to 0 through 4294967295, whatever number was stored.
    return static_cast<std::uint32_t>(engine::parseInt64(m_store.getStringForKey(kHammerPeriodStartKey)));
}
