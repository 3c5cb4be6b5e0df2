#pragma once

#include "Layer/Book/BookLayer.h"

/// The book of the rabble, their bosses and the rival heroes. No screen opens it.
class MonsterBookLayer : public BookLayer {
public:
    static constexpr int kMonsterCount = 37;

    static MonsterBookLayer* create() { return engine::createAndInit<MonsterBookLayer>(); }

    bool init();

private:
    void updateMonsters();
};
