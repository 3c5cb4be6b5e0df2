/*
 * Sends what concerns the account itself. Challenge rewards and the review go out as writes and so
 * wait in the pipeline's queue, while the review status and the week are plain sends that report
 * to no caller. Unregistering asks the platform first and tells the server only after it agrees.
 */
#include "Base/Network/Requests/AccountRequests.h"

#include "Base/Account/OVAccount.h"
#include "Base/Network/Requests/ReplyValues.h"
#include "Base/Util/Files.h"
#include "DataManager/RankingManager.h"

#include <algorithm>

namespace ov {

using namespace reply_values;

void AccountRequests::rewardChallenge(int skipType, GiftType giftType, int giftAmount, Requester owner,
                                      ResultCallback callback) {
    Form form{{"skip_type", skipType}, {"gift_type", static_cast<int>(giftType)}, {"gift_amount", giftAmount}};
    form.with(userData().getChallenges());
    const auto apply = [=](const Record& reply) {
        // Only a skip costs gems, so for kNotSkipped (-1) the gem total is left alone and just the
        // gift's total is taken over.
        if (skipType >= 0)
            applyTotals(reply, {kGems});
        applyGiftTotal(reply, giftType);
    };
    pipeline().write({.name = "reward_challenge", .form = form, .keepsNegativeCode = true}, apply, {owner, callback});
}

void AccountRequests::saveChallenges(Requester owner, ResultCallback callback) {
    uploadChallenges({owner, std::move(callback)});
}

void AccountRequests::tryReview(Requester owner, ResultCallback callback) {
    const Delivery deliver(owner, std::move(callback));
    // A refusal only says that the reward was paid before; the player may still write a review.
    pipeline().write({"try_review"}, [=](ResultCode result, const Record&) {
        deliver(result == ResultCode::Refused ? ResultCode::Ok : result);
    });
}

void AccountRequests::saveReviewStatus() {
    const UserDataReviewStatus status = userData().getReviewStatus();
    pipeline().send({"save_review_status", {{"review_status", static_cast<int>(status)}}}, [=](const Record& reply) {
        // The higher of the status sent and the one received wins, so the reply cannot set the
        // player back.
        if (reply.code() == ResultCode::Ok && reply.has("review_status"))
            userData().setReviewStatus(std::max(status, UserDataReviewStatus{reply.integer("review_status")}));
    });
}

void AccountRequests::confirmWeek() {
    pipeline().send({"confirm_week"});
}

void AccountRequests::unregister(Requester owner, ResultCallback callback) {
    const Delivery deliver(owner, std::move(callback));
    if (!pipeline().isConnected())
        return deliver(ResultCode::Failed);

    // Signed now, because the account id is gone once the platform has answered.
    const Request request{.name = "unregister", .isSigned = false};
    // With isSigned false, post does not sign again later, when the id is missing.
    pipeline().sign(request.name, *request.form.dictionary());

    const auto finish = [=, this](const Record& reply) {
        // Done whatever the server replied, since the platform has already let the account go. The
        // device's data is wiped only on Ok.
        client().leaveAccount();
        if (reply.code() == ResultCode::Ok) {
            userData().reset(true);
            RankingManager::sharedRankingManager()->reset();
            clearAccountProfilePhotos();
        }
        deliver(request.resultOf(reply));
    };
    OVAccount::sharedAccount()->unregister(client().self, [=, this](bool ok) {
        // This must be post: once the account id is gone isConnected() is false, and send would
        // drop the request.
        if (ok)
            pipeline().post(request, finish);
        else
            deliver(ResultCode::Failed);
    });
}

} // namespace ov
