/*
 * Chains a question, a request and its reply through callbacks. The status is set to `Asked`
 * before the question and to `Reviewed` after an accepted reply, and `saveReviewStatus` is called
 * after a no as well as after that reply.
 */
#include "Layer/Common/Review.h"

#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "Base/Util/Device.h"
#include "DataManager/UserData.h"
#include "Layer/Common/Alerts.h"
#include "Layer/Common/ServerReply.h"

namespace {

void remember(UserDataReviewStatus status) {
    UserData::sharedUserData()->setReviewStatus(status);
    UserData::sharedUserData()->flush();
}

} // namespace

void askForReview(std::string_view messageKey, ov::Requester owner, std::function<void()> onReviewed,
                  ReviewLogin login) {
    ov::OVNetwork* network = ov::OVNetwork::sharedNetwork();
    // Captures by value, because the reply can come after `askForReview` has returned. The key
    // "message.review" gives "message.reviewFail".
    const auto onReply = [=, failKey = ov::KeyPath("%sFail", messageKey)](ov::ResultCode code) {
        hideSpinner();
        if (code == ov::ResultCode::Failed) {
            showAlert(ov::text(failKey));
        } else if (code == ov::ResultCode::LoginRequired && login == ReviewLogin::Demanded) {
            alertAndReturnToStart("message.loginRequired");
        } else if (code == ov::ResultCode::Ok) {
            remember(UserDataReviewStatus::Reviewed);
            network->saveReviewStatus();
            ov::openURL(ov::config().cstringForKey("url.forReview"));
            onReviewed();
        }
    };
    const auto onYes = [=] {
        showSpinner();
        network->tryReview(owner, onReply);
    };
    // Stored before the question appears, so a player who never answers it still counts as asked.
    remember(UserDataReviewStatus::Asked);
    askYesNo(ov::text(messageKey), onYes, [=] { network->saveReviewStatus(); });
}
