#pragma once

#include "DataManager/RankingManager.h"
#include "Layer/Common/ModalScreen.h"

/// The list of friends from which the player picks who gets a gift of gems. It hands the choice to the currency shop
/// that it covers.
class GiftLayer : public ModalScreen {
public:
    enum class Tag { Close = 1, Choose, List, TopShadow, BottomShadow, ScrollBar };

    struct GiftEntry : RowEntry {
        ProfilePhoto* photo = nullptr;
        ov::OVLabelTTF* name = nullptr;
        engine::MenuItem* choose = nullptr;
    };

    static GiftLayer* create() { return engine::createAndInit<GiftLayer>(); }

    bool init();

    /// Lists everyone in the ranking but the player. Call it before `show`.
    void setRankingArray(const RankingManager::Rows& ranking);

private:
    Input onButton(int tag, engine::MenuItem* item) override;

    void buildGiftEntry(GiftEntry& entry, int row);
    void resetGiftEntry(GiftEntry& entry, int row, std::string_view nameKey);

    RankingManager::Rows m_friends;
};
