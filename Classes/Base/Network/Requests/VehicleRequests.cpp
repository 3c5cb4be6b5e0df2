/*
 * Sends the garage's requests and carries the replies over into the local user data. Buying,
 * hybrids and breeding pass through requestVehicle, which takes over the totals, lets a `store`
 * function put the vehicle in a slot and hands that slot to the caller. Hatching, feeding and
 * deleting bring no new slot, so they give the pipeline an apply step and a plain result callback.
 */
#include "Base/Network/Requests/VehicleRequests.h"

#include "Base/Network/Requests/ReplyValues.h"
#include "DataManager/ChallengeManager.h"

namespace ov {

using namespace reply_values;

namespace {

int storeHybrid(const Record& reply, int parent1, int parent2) {
    // First, because the hybrid may get one of their slots.
    userData().deleteVehicle(parent1);
    userData().deleteVehicle(parent2);
    return storeNewVehicle(reply, NewVehicle::Hatched);
}

// The parents stay in the garage, so only their slots are noted, next to the egg's own slot and
// its times. The birth time is reset here and set by hatchBreeded.
int storeBredEgg(const Record& reply, int parent1, int parent2) {
    const int slot = storeNewVehicle(reply, NewVehicle::Egg);
    userData().setBreedVehicleIndex(slot);
    userData().setBreedTotalSec(reply.integer("breed_total_sec"));
    userData().setBreedStartedAt(reply.text("breed_started_at"));
    userData().setBreedVehicleIndexParent1(parent1);
    userData().setBreedVehicleIndexParent2(parent2);
    userData().resetBreedBornAt();
    return slot;
}

} // namespace

void VehicleRequests::requestVehicle(Request request, std::function<int(const Record&)> store,
                                     Delivery<ResultCode, int> deliver) {
    pipeline().write(std::move(request), [=](ResultCode result, const Record& reply) {
        // A failure delivers its code with slot -1 and touches neither the totals nor the garage.
        // After Ok, `store` runs before the callback, so the caller finds the vehicle already in
        // its slot.
        if (result != ResultCode::Ok)
            return deliver(result, -1);
        applyTotals(reply, {kGold, kGems, kEggPoints});
        deliver(result, store(reply));
    });
}

void VehicleRequests::buyVehicle(int eggIndex, Requester owner, NewVehicleCallback callback) {
    // The server saves the challenge together with the purchase; here it counts once the egg is really bought.
    Form form{{"egg_index", eggIndex}};
    form.with(ChallengeManager::sharedChallengeManager()->previewChallenges(ChallengeEvent::VehicleBought));
    requestVehicle({"buy_vehicle", form}, _newVehicleFromResponse, {owner, callback});
}

// Serves as the `store` of buyVehicle, hence runs only after Ok.
int VehicleRequests::_newVehicleFromResponse(const Record& reply) {
    ChallengeManager::sharedChallengeManager()->setChallengeValue(ChallengeEvent::VehicleBought);
    return storeNewVehicle(reply, NewVehicle::Hatched);
}

void VehicleRequests::hybridOrBreedVehicle(bool isHybrid, int index, int vehicleIndex1, int vehicleIndex2,
                                           Requester owner, NewVehicleCallback callback) {
    // Only the first key differs between the two requests: a hybrid of offer 2 from slots 5 and 7
    // sends hybrid_index 2, vehicle_index1 5 and vehicle_index2 7.
    const Form form{{isHybrid ? "hybrid_index" : "breed_index", index},
                    {"vehicle_index1", vehicleIndex1},
                    {"vehicle_index2", vehicleIndex2}};
    const auto store = [=](const Record& reply) {
        return (isHybrid ? storeHybrid : storeBredEgg)(reply, vehicleIndex1, vehicleIndex2);
    };
    requestVehicle({isHybrid ? "hybrid_vehicle" : "breed_vehicle", form}, store, {owner, callback});
}

void VehicleRequests::hatchBreeded(int requiredGemNumber, Requester owner, ResultCallback callback) {
    const auto apply = [=](const Record& reply) {
        // With 0 no gems were spent, and the gem total is left alone.
        if (requiredGemNumber > 0)
            applyTotals(reply, {kGems});
        userData().setBreedBornAt(reply.text("born_at"));
        userData().endBreeding();
    };
    pipeline().write({"hatch_breeded", {{"required_gem_number", requiredGemNumber}}}, apply, {owner, callback});
}

void VehicleRequests::feedVehicle(int vehicleIndex, Requester owner, ResultCallback callback) {
    const auto apply = [=](const Record& reply) {
        applyTotals(reply, {kGold});
        applyVehicleGrowth(reply, vehicleIndex);
    };
    pipeline().write({"feed_vehicle", {{"vehicle_index", vehicleIndex}}}, apply, {owner, callback});
}

void VehicleRequests::deleteVehicle(int vehicleIndex, Requester owner, ResultCallback callback) {
    const auto apply = [=](const Record& reply) {
        userData().deleteVehicle(vehicleIndex);
        applyTotals(reply, {kEggPoints});
    };
    pipeline().write({"delete_vehicle", {{"vehicle_index", vehicleIndex}}}, apply, {owner, callback});
}

} // namespace ov
