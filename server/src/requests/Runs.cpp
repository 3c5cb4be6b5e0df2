/*
 * Takes a run from payment to result through a state kept in the save: start_stage moves it to
 * Paid, check_stage to Begun, and finish_stage back to None. Because the state outlives the
 * request, a repeated or lost request neither charges twice nor pays out twice. finishStage checks
 * the reported result against limits and possessions, then books earnings, used items and vehicle
 * experience, and records the score with the loadout.
 */
#include "requests/Progress.h"
#include "service/WriteLog.h"

#include <fmt/format.h>

namespace server {

namespace {

/// Stored in the save: append only.
enum class RunState { None, Paid, Begun };

constexpr const char* kRunStateKey = "run.state";
// Drives both the fields that finish_stage declares and the items it uses up, so an item added
// here is covered in both places.
constexpr std::array kRunItems{Good::GoddessBless, Good::MaxComboItem, Good::PhoenixProtect, Good::EmergencyEjection,
                               Good::EmergencyJump};

RunState runState(const Call& call) {
    return RunState(call.save.integer(kRunStateKey));
}

void setRunState(Call& call, RunState state) {
    call.save.setNumber(kRunStateKey, int(state));
}

std::string usedField(Good item) {
    return fmt::format("{}_amount", namesOf(item).shop);
}

/// By now the client has chosen its map, which uses up a map selection.
void beginRun(Call& call) {
    // check_stage and finish_stage both come through here; the test for Begun keeps the second
    // from using up another map selection.
    if (runState(call) != RunState::Begun && call.purse.count(Good::MapSelect) > 0)
        call.purse.useUp(Good::MapSelect, 1);
    setRunState(call, RunState::Begun);
}

// From Paid no hammer is taken. From Begun a new one is, and the earlier run is given up, since
// its state is overwritten.
Reply startStage(Call& call) {
    // Better to send the player to the login now than to refuse the run's result.
    if (WriteLog(call).isDeviceStale())
        return Code::LoginRequired;
    // A run that was paid for and never began is still owed, which also makes this request safe to repeat.
    if (runState(call) != RunState::Paid && !call.purse.pay(Good::Hammer, 1))
        return Reply(Code::NotEnough).add(call.purse.totals());
    setRunState(call, RunState::Paid);
    return ok();
}

Reply checkStage(Call& call) {
    if (runState(call) == RunState::None)
        return Reply(Code::NotFound).add(call.purse.totals());
    beginRun(call);
    return ok();
}

// A value equal to its limit still passes: with a limit of 5000, 5000 is accepted and 5001
// refused.
bool exceedsLimits(const Call& call) {
    const auto exceeds = [&](const char* field, const char* limit) {
        return call.form.integer(field) > call.economy["runLimit"][limit].asInt();
    };
    return exceeds("score", "score") || exceeds("gold_amount", "gold") || exceeds("gem_amount", "gem") ||
           exceeds("vehicle_exp_amount", "vehicleExp");
}

Reply finishStage(Call& call) {
    const Form& form = call.form;
    Loadout loadout{.character = form.integer("character_index"),
                    .skin = form.integer("skin_index"),
                    .vehicleSlot = form.integer("vehicle_index")};
    // A negative vehicle index stands for a run without a vehicle. The ownership test and all
    // garage steps are then skipped, and the loadout keeps its default vehicle type and level.
    const bool rode = loadout.vehicleSlot >= 0;
    if (runState(call) == RunState::None)
        return invalid("no run was started");
    if (exceedsLimits(call))
        return invalid("no run earns that much");
    if (!call.wardrobe.ownsSkin(loadout.character, loadout.skin) || (rode && !call.garage.has(loadout.vehicleSlot)))
        return invalid("not the player's character, skin or vehicle");
    // Last of the checks because it writes to the save; purse, garage and run state are touched
    // after it.
    if (!storeProgress(call))
        return invalid("bad progress");

    // The run's own check may never have arrived.
    beginRun(call);
    // Has to follow beginRun, which leaves the state at Begun. With None stored, a second result
    // for the same run is refused.
    setRunState(call, RunState::None);
    call.purse.give(Good::Gold, form.integer("gold_amount"));
    call.purse.give(Good::Gem, form.integer("gem_amount"));
    for (const Good item : kRunItems)
        call.purse.useUp(item, form.integer(usedField(item)));

    Reply reply = ok();
    loadout.level = call.wardrobe.level(loadout.character);
    if (rode) {
        // Experience is added before type and level are read, so the reply and the recorded
        // loadout show the level after the run.
        call.garage.addExperience(loadout.vehicleSlot, form.integer("vehicle_exp_amount"));
        loadout.vehicleType = call.garage.pedigree(loadout.vehicleSlot).type;
        loadout.vehicleLevel = call.garage.level(loadout.vehicleSlot);
        reply =
            ok({{"vehicle_level", loadout.vehicleLevel}, {"vehicle_exp", call.garage.experience(loadout.vehicleSlot)}});
    }
    // The score counts for the week in which the result arrives, even if the run was started in
    // the week before.
    call.account.recordRun(call.thisWeek(), form.integer("score"), loadout);
    call.account.seenAt = call.now;
    return reply;
}

} // namespace

Endpoints runEndpoints() {
    constexpr int kMostItemsInARun = 99;
    // vehicle_index gets -1 as its lower bound to let runs without a vehicle through.
    std::vector<Field> result{integerField("score"),
                              integerField("vehicle_exp_amount"),
                              integerField("gold_amount"),
                              integerField("gem_amount"),
                              integerField("character_index"),
                              integerField("skin_index"),
                              integerField("vehicle_index", -1)};
    for (const Good item : kRunItems)
        result.push_back(integerField(usedField(item), 0, kMostItemsInARun));
    return {
        {"start_stage", startStage, Access::Signed},
        {"check_stage", checkStage, Access::Signed, Write::Missable},
        {"finish_stage", finishStage, Access::Signed, Write::Revised, result},
    };
}

} // namespace server
