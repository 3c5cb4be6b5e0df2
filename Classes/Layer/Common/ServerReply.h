#pragma once

#include "Base/Network/ResultCode.h"

#include <functional>
#include <string>

// How a screen calls the game server:
//
//     showSpinner();
//     network->receiveGift(..., this, [this](ov::ResultCode code) {
//         if (acceptReply(code, {.refused = ov::text("lang.MailLayer.onMenuItemTouch.receiveFail")}))
//             ...
//     });

/// Shows the busy spinner at the window's centre. Screens take no input until it is hidden.
void showSpinner();
void hideSpinner();

/// What a screen adds to the usual answers to a failed request.
struct ReplyOptions {
    /// The messages for the request's two refusals. A refusal without one counts as unknown.
    std::string refused;
    std::string refusedOther;
    /// Runs when an alert that leaves the player on the screen is closed.
    std::function<void()> onStay;
};

/// Hides the spinner and returns whether the request succeeded. If not, an alert tells the player: after a refusal or
/// no connection they stay; after a demand to log in, or an unknown code, closing it leads to the start scene.
bool acceptReply(ov::ResultCode code, const ReplyOptions& options = {});

/// An alert with a shared text such as "message.disconnect"; closing it leads to the start scene.
void alertAndReturnToStart(std::string_view messageKey);

/// Asks whether to try again after a lost connection; "no" leads to the start scene.
void offerRetry(std::function<void()> retry);

/// Ends the session. The application says how, so that the shared layers need not know any scene.
void returnToStart();
void setReturnToStart(std::function<void()> way);
