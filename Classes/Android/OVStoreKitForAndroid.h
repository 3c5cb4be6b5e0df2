#pragma once

#include "Android/OVJniCallbackArg.h"
#include "Base/Network/Delivery.h"

#include <string_view>

namespace ov {

/// The bridge to the in-app store. It tells the buying screen how a purchase ended, if that screen is still there. A
/// paid purchase also becomes the pending purchase in UserData, so that it is redeemed even if the screen is not.
class OVStoreKitForAndroid {
public:
    using Callback = std::function<void(const std::string& text)>;

    static OVStoreKitForAndroid* sharedStoreKitForAndroid();

    void purchaseItem(std::string_view productId);

    /// The first gets the store's receipt, the second its message. Each stays until it is replaced.
    void setCallbackPurchaseSucceeded(Requester target, Callback callback) { m_succeeded = {target, callback}; }
    void setCallbackPurchaseFailed(Requester target, Callback callback) { m_failed = {target, callback}; }

    void purchaseItemCallbackSucceeded(const OVJniCallbackArg& arg);
    void purchaseItemCallbackFailed(const OVJniCallbackArg& arg);

private:
    Delivery<const std::string&> m_succeeded;
    Delivery<const std::string&> m_failed;
};

} // namespace ov
