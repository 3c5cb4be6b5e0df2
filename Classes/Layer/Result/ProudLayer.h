#pragma once

#include "DataManager/RankingManager.h"
#include "Layer/Common/ModalScreen.h"

/// The list from which the player brags to friends about a score. Each message is confirmed first, and turning one
/// down brings up the next of the configured texts. A friend hears one brag until the ranking is loaded anew.
class ProudLayer : public ModalScreen {
public:
    enum class Tag { Close = 1, Brag, List, TopShadow, BottomShadow, ScrollBar, Nobody };

    static ProudLayer* create() { return engine::createAndInit<ProudLayer>(); }
    bool init();
    /// Creates, fills and shows it.
    static void open(const RankingManager::Rows& ranking, int ownScore);

    /// Lists everyone in the ranking but the player.
    void setRankingArray(const RankingManager::Rows& ranking, int ownScore);

private:
    struct ProudEntry;

    Input onButton(int tag, engine::MenuItem* item) override;
    void buildProudEntry(ProudEntry& entry, int index);
    void resetProudEntry(ProudEntry& entry, int index);

    std::string message() const;
    void confirmBrag(RankingUserData* friendRow);
    void sendBrag(RankingUserData& friendRow);

    RankingManager::Rows m_rows;
    int m_ownScore = 0;
    int m_messageVariant = 0;
};
