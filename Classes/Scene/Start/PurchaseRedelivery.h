#pragma once

#include "Base/Core/Requester.h"

#include <functional>

enum class Redelivery {
    NothingPending,
    /// The server has answered. A purchase that it neither accepted nor refused stays on the device.
    Answered,
    /// The purchase stays on the device for the next login.
    Unreachable,
};

/// Sends the server, newest first, the receipts of gems that were paid for but never confirmed. A friend to whom gems
/// were given is told so, and the player hears whether that message went out.
void redeliverPurchases(ov::Requester owner, std::function<void(Redelivery)> done);
