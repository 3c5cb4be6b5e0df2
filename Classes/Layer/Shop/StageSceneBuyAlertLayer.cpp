/*
 * Asks whether to open the currency shop at the tab of what is lacking. `show` wraps the caller's
 * callback so that only a yes hands it on, and `hide` settles the input of the layer underneath.
 */
#include "Layer/Shop/StageSceneBuyAlertLayer.h"

#include "Base/Config/OVConfig.h"
#include "Layer/Shop/CurrencyLayer.h"

#include <array>

bool StageSceneBuyAlertLayer::init(CurrencyLayerType lacking) {
    // In the order of `CurrencyLayerType`, whose value is the index. Gift is 3, beyond the end, so
    // `init` fails for it.
    static constexpr std::array kMessageKeys{"lang.StageSceneBuyAlertLayer.init.hammer",
                                             "lang.StageSceneBuyAlertLayer.init.gold",
                                             "lang.StageSceneBuyAlertLayer.init.gem"};
    m_lacking = lacking;
    const auto index = static_cast<std::size_t>(lacking);
    return index < kMessageKeys.size() && AlertLayer::init(AlertType::YesNo, ov::text(kMessageKeys[index]), "alert");
}

void StageSceneBuyAlertLayer::show(CloseCallback onShopClosed) {
    AlertLayer::show([this, onShopClosed](engine::Object* result) {
        if (!ov::isYes(result))
            return;
        CurrencyLayer* shop = CurrencyLayer::create(m_lacking);
        shop->show(onShopClosed);
        shop->setDisabledLayer(getDisabledLayer());
    });
}

void StageSceneBuyAlertLayer::hide(engine::Object* result) {
    engine::Layer* covered = getDisabledLayer();
    AlertLayer::hide(result);
    // The currency shop covers it now.
    if (covered && ov::isYes(result)) {
        // Comes after `AlertLayer::hide`, so that the layer ends up switched off whatever that
        // call did to its input.
        covered->setTouchEnabled(false);
        covered->setKeypadEnabled(false);
    }
}
