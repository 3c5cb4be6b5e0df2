#pragma once

#include "DataManager/RankingManager.h"
#include "Layer/Common/ModalScreen.h"
#include "Layer/Result/RunResult.h"
#include "engine/audio/Audio.h"

class VehicleExpPanel;

/// The dialog that ends a run. It lists the score lines, counts the total up, marks a new record and shows what the
/// vehicle has learnt; a touch skips the show. It sends nothing to the server, and closes without a result.
class StageSceneGameResultLayer : public ModalScreen {
public:
    enum class Tag { Ok = 1, Brag, Total, VehicleLevel, LevelUp, ExpBar };

    static StageSceneGameResultLayer* create(const RunResult& result);

    /// The friends to brag to.
    void setRankingArray(RankingManager::Rows ranking) { m_ranking = std::move(ranking); }

    void loadConfig() override { bindSection(kStageLayers); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onExit() override;

private:
    bool init(const RunResult& result);
    Input onButton(int tag, engine::MenuItem* item) override;

    void addCharacter();
    engine::BitmapLabel* addScoreLine(std::string_view name, int value, engine::Tag tag = {});
    void startCountUp();
    void countUp(float digits);
    void setTotalScoreLabel(int shown);
    void scoreUpdateDone();
    void stopCounterSound();
    void showNewRecord();

    RunResult m_result;
    RankingManager::Rows m_ranking;
    engine::BitmapLabel* m_totalLabel = nullptr;
    VehicleExpPanel* m_vehiclePanel = nullptr;
    float m_digitsShown = 0;
    std::optional<engine::Audio::EffectId> m_counterSound;
};
