#pragma once

#include "DataManager/RankingManager.h"
#include "Layer/Common/ModalScreen.h"

/// Shown after a run whose score overtook a friend: the player's card slides past the friend's, and the two swap
/// their ranks. Only then do the buttons appear. It closes without a result.
class StageSceneRankingChangeLayer : public ModalScreen {
public:
    enum class Tag { Ok = 1, Brag };

    /// The indexes are the player's and the friend's before the change; null if either is outside the ranking.
    static StageSceneRankingChangeLayer* create(const RankingManager::Rows& ranking, int winnerIndex, int loserIndex,
                                                bool unranked) {
        return engine::createAndInit<StageSceneRankingChangeLayer>(ranking, winnerIndex, loserIndex, unranked);
    }
    bool init(const RankingManager::Rows& ranking, int winnerIndex, int loserIndex, bool unranked);

    void loadConfig() override { bindSection(kStageLayers); }

private:
    struct Card {
        engine::Node* node = nullptr;
        engine::BitmapLabel* rank = nullptr;
    };

    /// Shades the window by "background.opacity".
    void loadBackgroundShadow() override;
    Input onButton(int tag, engine::MenuItem* item) override;

    Card addCard(std::string_view side, const RankingUserData& user, engine::Color3 textColor, int zOrder);
    void showChange();
    void swapRanks();

    RankingManager::Rows m_ranking;
    Card m_loser;
    Card m_winner;
    engine::Sprite* m_shine = nullptr;
    int m_loserIndex = 0;
    int m_winnerScore = 0;
};
