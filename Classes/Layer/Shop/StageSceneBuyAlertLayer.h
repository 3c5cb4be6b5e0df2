#pragma once

#include "Layer/Common/AlertLayer.h"
#include "Layer/Shop/CurrencyLayerType.h"

/// Tells the player that they lack hammers, gold or gems, and offers the currency shop. The caller's close callback
/// runs when that shop closes, so that it can refresh; after a no it does not run at all.
class StageSceneBuyAlertLayer : public AlertLayer {
public:
    /// Null for the gift tab, which nobody can be short of.
    static StageSceneBuyAlertLayer* create(CurrencyLayerType lacking) {
        return engine::createAndInit<StageSceneBuyAlertLayer>(lacking);
    }

    bool init(CurrencyLayerType lacking);

    using AlertLayer::show;
    void show(CloseCallback onShopClosed = {}) override;
    void hide(engine::Object* result = nullptr) override;

private:
    CurrencyLayerType m_lacking = CurrencyLayerType::Hammer;
};
