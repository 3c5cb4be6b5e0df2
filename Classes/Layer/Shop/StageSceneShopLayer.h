#pragma once

#include "Layer/Home/StageScenePage.h"
#include "Layer/Shop/PurchaseBatch.h"
#include "Layer/Shop/Shelves.h"
#include "Layer/Shop/ShopTag.h"
#include "Layer/Shop/WareCard.h"

/// The page of the home scene that sells upgrades and items for the next run. The Shelves and the WareCard show them,
/// and the PurchaseBatch settles them; this class decides what a touch buys, and holds a fight back until everything
/// is paid for. On opening it may give a tip about how the last run ended, or ask once for a review.
class StageSceneShopLayer : public StageScenePage {
public:
    using Tag = ShopTag;

    static StageSceneShopLayer* create() { return engine::createAndInit<StageSceneShopLayer>(); }

    bool init();

    void updateComponents();
    void updateCurrencyStatus();

    void keyBackClicked() override;
    void onExit() override;

private:
    Input onButton(int tag, engine::MenuItem* item) override;
    void onPlayerChanged() override;

    void checkAndShowTip();
    Input buy();
    void explainGoddessBless();
    void turnMap(int step);
    void fightWhenPaid();
    void onBatchSettled(bool isConfirmed);

    ov::OVLabelTTF* m_gold = nullptr;
    ov::OVLabelTTF* m_gems = nullptr;
    std::optional<Shelves> m_shelves;
    std::optional<WareCard> m_card;

    PurchaseBatch m_batch{*this, [this](bool isConfirmed) { onBatchSettled(isConfirmed); }};
    bool m_isFightPending = false;
    /// The level of an upgrade in the batch that opens a map.
    std::optional<int> m_mapOpenedAtLevel;
};
