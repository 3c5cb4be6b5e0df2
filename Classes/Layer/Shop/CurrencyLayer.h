#pragma once

#include "DataManager/GemProducts.h"
#include "DataManager/RankingManager.h"
#include "Layer/Common/ModalScreen.h"
#include "Layer/Shop/CurrencyLayerType.h"
#include "Layer/Shop/GemPurchase.h"

/// The currency shop. Hammers and gold are bought with gems from the game server; gems, for oneself or for a friend,
/// come from the platform's store, which is GemPurchase's business. No tab button leads to the gifts.
class CurrencyLayer : public ModalScreen, public GemProducts {
public:
    enum class Tag { Ok = 1, GoldTab = 3, GemTab, HammerTab, Products = 15, Product, FriendButton = 20 };

    static CurrencyLayer* create(CurrencyLayerType tab) { return engine::createAndInit<CurrencyLayer>(tab); }

    bool init(CurrencyLayerType tab);

    CurrencyLayerType getTab() const { return m_tab; }
    /// Who receives a gift.
    void setFriendUserData(RankingUserData* receiver) { m_friend = receiver; }

    void updateComponents();
    /// Also dims the shop.
    void setVisibleSpinner(bool visible);
    /// Locking switches input off, and no closing alert can switch it on again until it is unlocked.
    void setInputLocked(bool locked);

    void setTouchEnabled(bool enabled) override;
    void setKeypadEnabled(bool enabled) override;

private:
    Input onButton(int tag, engine::MenuItem* item) override;

    void addTabs();
    void addFriendChoice();
    void switchTabMenu();
    void rebuildProducts();
    void setTab(CurrencyLayerType tab);

    void chooseFriend();
    void offerProduct(int product);
    void buyWithGems(int product);
    /// A number of a product of the current tab, such as "gem".
    int valueOf(int product, std::string_view name) const;

    CurrencyLayerType m_tab = CurrencyLayerType::Hammer;
    bool m_isInputLocked = false;
    engine::Ref<RankingUserData> m_friend;
    GemPurchase m_gemPurchase{*this};

    std::vector<engine::Node*> m_backgrounds; ///< By tab.
    std::vector<engine::Node*> m_purse;
    ov::OVLabelTTF* m_gold = nullptr;
    ov::OVLabelTTF* m_gems = nullptr;
    engine::Node* m_friendButton = nullptr;
    ov::OVLabelTTF* m_friendName = nullptr;
    engine::Node* m_dimming = nullptr;
};
