#pragma once

#include "Base/Network/Requests/RequestFamily.h"

namespace ov {

/// What the player has picked in the shop since it was last settled with the server.
struct ItemOrder {
    int characterIndex = 0;
    int upgradeAmount = 0;
    int goddessBlessAmount = 0;
    int maxComboItemAmount = 0;
    int phoenixProtectAmount = 0;
    int emergencyEjectionAmount = 0;
    int emergencyJumpAmount = 0;
    int mapSelectAmount = 0;
};

/// Purchases. The server knows the prices and answers with the new totals; the indexes are those of the configured
/// product lists.
class ShopRequests : protected RequestFamily {
public:
    /// Redeems the store's receipt. Refused means that it will never be accepted.
    void buyGem(int gemIndex, std::string_view receipt, Requester owner, ResultCallback callback);
    void buyGemForGift(int gemIndex, std::string_view receipt, std::string_view accountId, Requester owner,
                       ResultCallback callback);

    void buyLife(Requester owner, ResultCallback callback);
    void buyGold(int goldIndex, Requester owner, ResultCallback callback);
    void buyHammer(int hammerIndex, Requester owner, ResultCallback callback);

    /// A screen that may be gone before the reply asks to have its spinner hidden in that case.
    void buyItems(const ItemOrder& order, Requester owner, ResultCallback callback, bool hideSpinnerWhenDropped);
    void buyItem(StoreItem item, Requester owner, ResultCallback callback);
    void buyUpgrade(int characterIndex, Requester owner, ResultCallback callback);

    void buySkin(int characterIndex, int skinIndex, CurrencyType currency, Requester owner, ResultCallback callback);
    void buyCharacter(int characterIndex, Requester owner, ResultCallback callback);

    void addGold(int gold, Requester owner, ResultCallback callback);

protected:
    explicit ShopRequests(Client& client) : RequestFamily(client) {}
};

} // namespace ov
