/*
 * Writes purchases into the player's data at once and remembers the earlier figures, so that
 * toOrder can send them or rollBack can undo them. add does not ask accepts itself; the caller has
 * to.
 */
#include "Layer/Shop/Basket.h"

#include "DataManager/UserData.h"

// With 100 gold, two purchases at 30 keep confirmed at 100 while shown goes to 70 and then 40. If
// a reply sets 90 in between, the second starts from confirmed 90.
int Basket::Tentative::changed(int current, int change) {
    confirmed = restored(current);
    shown = current + change;
    return *shown;
}

bool Basket::accepts(Ware ware) const {
    return ware != Ware::Upgrade || amountOf(ware) == 0 ||
           m_character == UserData::sharedUserData()->getCharacterIndex();
}

void Basket::add(Ware ware, int price) {
    UserData* userData = UserData::sharedUserData();
    // The first upgrade fixes the character, which must be settled before the stock below is read
    // and written.
    if (amountOf(Ware::Upgrade) == 0)
        m_character = userData->getCharacterIndex();
    userData->setGold(m_gold.changed(userData->gold(), -price));
    Line& line = m_lines[ware];
    ++line.amount;
    setStockOf(ware, m_character, line.stock.changed(stockOf(ware, m_character), 1));
}

ov::ItemOrder Basket::toOrder() const {
    return {.characterIndex = m_character,
            .upgradeAmount = amountOf(Ware::Upgrade),
            .goddessBlessAmount = amountOf(Ware::GoddessBless),
            .maxComboItemAmount = amountOf(Ware::MaxCombo),
            .phoenixProtectAmount = amountOf(Ware::PhoenixProtect),
            .emergencyEjectionAmount = amountOf(Ware::EmergencyEjection),
            .emergencyJumpAmount = amountOf(Ware::EmergencyJump),
            .mapSelectAmount = amountOf(Ware::MapSelect)};
}

void Basket::rollBack() {
    UserData* userData = UserData::sharedUserData();
    userData->setGold(m_gold.restored(userData->gold()));
    for (const auto& [ware, line] : m_lines)
        setStockOf(ware, m_character, line.stock.restored(stockOf(ware, m_character)));
    *this = {};
}

int Basket::amountOf(Ware ware) const {
    const auto line = m_lines.find(ware);
    return line == m_lines.end() ? 0 : line->second.amount;
}
