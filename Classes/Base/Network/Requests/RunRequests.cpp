/*
 * Reports a run to the server in three steps and brings the device's data in line with each reply.
 * startStage and checkStage refresh the hammers, also when the server refuses. finishStage sends
 * what the run earned and used, takes over the new totals and then lets recordScore update the
 * friends ranking in the cache, so that it shows the new score without being read again.
 * setSkardeScore stands apart and posts to another service, past the pipeline.
 */
#include "Base/Network/Requests/RunRequests.h"

#include "Android/OVNetworkForAndroid.h"
#include "Base/Account/OVSkarde.h"
#include "Base/Config/OVConfig.h"
#include "Base/Network/Protocol.h"
#include "Base/Network/Requests/CachedReads.h"
#include "Base/Network/Requests/ReplyValues.h"

#include <algorithm>

namespace ov {

using namespace reply_values;

namespace {

// Refills the same array object, because the cached reply refers to it. The rows are copied out
// before the array is emptied, and equal scores keep their order.
void sortByScore(engine::Array& users) {
    std::vector<Record> rows = Record::rowsOf(&users);
    std::ranges::stable_sort(rows, CachedReads::compareUserScore);
    users.clear();
    for (const Record& row : rows)
        users.add(row.dictionary());
}

} // namespace

void RunRequests::startStage(Requester owner, ResultCallback callback) {
    // It has no revision, but waits in line: overtaking a purchase, it would look like a device that missed the reply.
    pipeline().write({.name = "start_stage", .revision = Request::Revision::Anything},
                     [deliver = Delivery(owner, std::move(callback))](ResultCode result, const Record& reply) {
                         // Only a refusal updates the hammers here; after Ok the count is left to
                         // the later steps.
                         if (result == ResultCode::Refused)
                             applyHammerSync(reply);
                         deliver(result);
                     });
}

void RunRequests::checkStage(Requester owner, ResultCallback callback) {
    pipeline().write({"check_stage"},
                     [deliver = Delivery(owner, std::move(callback))](ResultCode result, const Record& reply) {
                         // Both answers bring the stored counts up to date; after other results
                         // the old ones stay.
                         if (result == ResultCode::Ok || result == ResultCode::Refused) {
                             applyHammerSync(reply);
                             applyTotals(reply, {kMapSelects});
                         }
                         deliver(result);
                     });
}

void RunRequests::finishStage(const RunReport& run, Requester owner, ResultCallback callback) {
    // Taken once, when the request is made. The player may select something else before the reply
    // comes, and the vehicle's growth and the ranking must still go to what was used in the run.
    const Loadout loadout{userData().getCharacterIndex(), userData().getSkinIndex(), userData().vehicleIndex()};
    Form form{{"score", run.score},
              {"vehicle_exp_amount", run.vehicleExpAmount},
              {"gold_amount", run.goldAmount},
              {"gem_amount", run.gemAmount},
              {"goddess_bless_amount", run.goddessBlessAmount},
              {"max_combo_item_amount", run.maxComboItemAmount},
              {"phoenix_protect_amount", run.phoenixProtectAmount},
              {"emergency_ejection_amount", run.emergencyEjectionAmount},
              {"emergency_jump_amount", run.emergencyJumpAmount},
              {"character_index", loadout.character},
              {"skin_index", loadout.skin},
              {"vehicle_index", loadout.vehicle}};
    form.with(userData().getStatistics()).with(userData().getChallenges());

    const auto apply = [this, loadout, score = run.score](const Record& reply) {
        applyHammerSync(reply);
        applyTotals(reply, {kGold, kGems});
        applyAllItems(reply);
        applyVehicleGrowth(reply, loadout.vehicle);
        // The vehicle's level comes from the reply, while recordScore reads the character's level
        // from the player's data.
        recordScore(score, loadout, reply.integer("vehicle_level"));
    };
    pipeline().write({"finish_stage", form}, apply, {owner, std::move(callback)});
}

// Works on two scores in the cached row: its own and the one under "best". With 500 in the row,
// 900 in "best" and a run of 700, the row is rewritten and "best" stays; a run of 1000 replaces
// both. A run of 500 changes nothing, since an equal score is no improvement.
void RunRequests::recordScore(int score, Loadout loadout, int vehicleLevel) const {
    const Record row = ownRankingRow();
    if (!row || row.integer("score") >= score)
        return;
    const auto describeRun = [&](const Record& target) {
        target.set("character_index", loadout.character);
        target.set("character_level", userData().level(loadout.character));
        target.set("skin_index", loadout.skin);
        target.set("vehicle_index", loadout.vehicle);
        target.set("vehicle_level", vehicleLevel);
        target.set("score", score);
    };
    describeRun(row);
    if (row.child("best").integer("score") < score) {
        const Record best = Record::create();
        describeRun(best);
        best.set("vehicle_type", userData().getVehicleType(loadout.vehicle));
        row.setObject("best", best.dictionary());
    }
    // The row was found in this list, so the list exists. It is sorted last, once the row holds
    // its new score.
    sortByScore(*cache().record(cached::kUsers).list("users"));
}

// Goes straight to the platform's request function, so only the connection is checked here, and
// the empty callback means that no result is reported.
void RunRequests::setSkardeScore(int score) {
    if (!pipeline().isConnected())
        return;
    const Form form{{"access_token", OVSkarde::sharedSkarde()->getAccessToken()},
                    {"gameId", config().intForKey("network.scoreService.gameId")},
                    {"score", score}};
    OVNetworkForAndroid::sharedNetworkForAndroid()->requestFormData(protocol::scoreServiceUrl(), form.dictionary(), {});
}

} // namespace ov
