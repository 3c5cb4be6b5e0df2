/*
 * Sorts the result codes of server requests into success, an alert that leaves the player on the
 * screen, and an alert that ends in the start scene. acceptReply sorts them through messageToStay,
 * and the ways back to the start all run returnToStart, which calls the one function stored by
 * setReturnToStart. That function has to be stored before returnToStart can lead anywhere.
 */
#include "Layer/Common/ServerReply.h"

#include "Base/Config/OVConfig.h"
#include "Base/Device/OVSpinner.h"
#include "Layer/Common/Alerts.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

using ov::ResultCode;

namespace {

// A static inside a function is built on first use, so it is ready even for a caller that runs
// during static initialisation.
std::function<void()>& wayToStart() {
    static std::function<void()> way;
    return way;
}

/// Empty for a code that ends the session.
std::string messageToStay(ResultCode code, const ReplyOptions& options) {
    switch (code) {
    case ResultCode::Failed: return ov::text("message.disconnect");
    case ResultCode::Refused: return options.refused;
    case ResultCode::RefusedOther: return options.refusedOther;
    default: return {};
    }
}

} // namespace

void showSpinner() {
    ov::OVSpinner::sharedSpinner()->setPosition(engine::winSize().center());
    ov::OVSpinner::sharedSpinner()->setVisible(true);
}

void hideSpinner() {
    ov::OVSpinner::sharedSpinner()->setVisible(false);
}

bool acceptReply(ResultCode code, const ReplyOptions& options) {
    hideSpinner();
    if (code == ResultCode::Ok)
        return true;
    // An empty message ends the session, so a refusal whose text the caller left out also leads to
    // the start scene.
    if (const std::string message = messageToStay(code, options); !message.empty())
        showAlert(message, options.onStay);
    else
        alertAndReturnToStart(code == ResultCode::LoginRequired ? "message.loginRequired" : "message.disconnect");
    return false;
}

void alertAndReturnToStart(std::string_view messageKey) {
    showAlert(ov::text(messageKey), returnToStart);
}

void offerRetry(std::function<void()> retry) {
    askYesNo(ov::text("message.disconnectRetry"), std::move(retry), returnToStart);
}

void returnToStart() {
    if (engine::verify(wayToStart() != nullptr, "the application has not said how to return to the start scene"))
        wayToStart()();
}

void setReturnToStart(std::function<void()> way) {
    wayToStart() = std::move(way);
}
