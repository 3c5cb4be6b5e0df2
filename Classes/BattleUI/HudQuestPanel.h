#pragma once

#include "BattleUI/HudCanvas.h"
#include "DataManager/InGameQuestManager.h"

/// Shows the quest that InGameQuestManager holds, starts the next when told, and is the way by which the run's figures
/// reach it. A finished quest turns the panel green and calls the player on to the prince.
class HudQuestPanel {
public:
    explicit HudQuestPanel(const HudCanvas& canvas);
    /// Starts the first quest of a run.
    void reset();
    void createNewQuest(DifficultyMode mode, int startMetres, int rankingCount, bool forceEnemy, int score, int combo);

    void setValue(InGameQuestType type, int value);
    void addValue(InGameQuestType type, int amount);
    void resetValue(InGameQuestType type);
    void stopCounting() { m_isCounting = false; }
    void checkQuestDone();

private:
    void showNewQuest();
    void showProgress();

    InGameQuestManager& m_quests = *InGameQuestManager::sharedInGameQuestManager();
    engine::Sprite* m_runningPanel;
    engine::Sprite* m_completePanel;
    engine::Sprite* m_kickPrince;
    ov::OVLabelTTF* m_description;
    engine::BitmapLabel* m_status;
    int m_questCount = 0;
    bool m_isCounting = true;
};
