#pragma once

#include "DataManager/RankingManager.h"
#include "Layer/Common/ModalScreen.h"
#include "Layer/Result/RunResult.h"
#include "Layer/Result/VehicleExpPanel.h"
#include "engine/audio/Audio.h"

/// The dialog that ends a run. It lists the score lines, counts the total up, marks a new record and shows what the
/// vehicle has learnt; a touch skips the show. It sends nothing to the server, and closes without a result.
class StageSceneGameResultLayer : public ModalScreen {
public:
    enum class Tag { Ok = 1, Brag, Total };

    static StageSceneGameResultLayer* create(const RunResult& result) {
        return engine::createAndInit<StageSceneGameResultLayer>(result);
    }
    bool init(const RunResult& result);

    /// The friends to brag to.
    void setRankingArray(RankingManager::Rows ranking) { m_ranking = std::move(ranking); }

    void loadConfig() override { bindSection(kStageLayers); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onExit() override;

private:
    Input onButton(int tag, engine::MenuItem* item) override;

    void addButtons();
    void addCharacter();
    engine::BitmapLabel* addScoreLine(std::string_view name, int value, engine::Tag tag = {});
    void startCountUp();
    void countUp(float dt);
    void setTotalScoreLabel(long long shown);
    void scoreUpdateDone();
    void stopCounterSound();
    static void showHammerChargeAlert();

    RunResult m_result;
    RankingManager::Rows m_ranking;
    engine::BitmapLabel* m_totalLabel = nullptr;
    std::optional<VehicleExpPanel> m_vehiclePanel;
    float m_countedSeconds = 0;
    std::optional<engine::Audio::EffectId> m_counterSound;
};
