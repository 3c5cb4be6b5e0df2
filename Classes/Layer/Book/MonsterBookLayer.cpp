/*
 * Lists monsters 0 to 36 in number order, then shows card 0 once the grid has buttons to mark.
 */
#include "Layer/Book/MonsterBookLayer.h"

#include <numeric>

bool MonsterBookLayer::init() {
    if (!initBook("monsterBook", "monster"))
        return false;
    updateMonsters();
    changeCard(0);
    return true;
}

void MonsterBookLayer::updateMonsters() {
    std::vector<int> monsters(kMonsterCount);
    std::iota(monsters.begin(), monsters.end(), 0);
    addGrid(monsters, kMonsterCount);
}
