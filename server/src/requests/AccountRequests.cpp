/*
 * Answers the requests about reviewing the game and about deleting the account; the table at the
 * end ties the handlers to their request names and access.
 */
#include "requests/Mail.h"
#include "service/Endpoint.h"

namespace server {

namespace {

Reply tryReview(Call& call) {
    // The deed is recorded before the gift is mailed, so a repeated request ends here without a
    // second gift.
    if (!call.deeds().recordOnce(Deed::GameReviewed, "", call.now))
        return Code::AlreadyDone;
    mailGoods(call, call.economy["reviewGift"], {.receiver = call.account.id, .message = call.text("review")});
    return ok();
}

Reply saveReviewStatus(Call& call) {
    // The status never falls: 5 saved and 3 sent leaves 5, which the reply reports.
    const int status = std::max(call.save.integer("i.review"), call.form.integer("review_status"));
    call.save.setNumber("i.review", status);
    return ok({{"review_status", status}});
}

Reply unregister(Call& call) {
    call.realm.accounts.remove(call.account.id);
    return ok();
}

} // namespace

Endpoints accountEndpoints() {
    return {
        {"try_review", tryReview, Access::Signed, Write::Revised},
        {"save_review_status",
         saveReviewStatus,
         Access::Signed,
         Write::Uncounted,
         {integerField("review_status", 0, 9)}},
        {"unregister", unregister, Access::Signed},
    };
}

} // namespace server
