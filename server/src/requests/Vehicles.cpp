/*
 * Handles getting, combining, feeding and removing vehicles. Handlers check the slots first, then
 * take the payment, and change the garage last, so a refusal leaves the vehicles as they were.
 * Hybrids use up both parents and give a new vehicle at once, while breeding keeps the parents and
 * starts a timer that hatch_breeded ends, for gems if time is left. Values that depend on a
 * vehicle, such as pedigree and egg points, are read before its slot is emptied.
 */
#include "requests/Progress.h"
#include "service/Endpoint.h"

namespace server {

namespace {

/// Hybrids and breeding are paid in gold (0) or gems (1).
Good currencyOf(int payment) {
    return payment == 0 ? Good::Gold : Good::Gem;
}

struct Parents {
    int first;
    int second;
};

// Shared by hybrids and breeding. The slots have to differ, or one vehicle could serve as both
// parents.
std::optional<Parents> idleParents(const Call& call) {
    const Parents parents{call.form.integer("vehicle_index1"), call.form.integer("vehicle_index2")};
    const bool usable =
        parents.first != parents.second && call.garage.isIdle(parents.first) && call.garage.isIdle(parents.second);
    return usable ? std::optional(parents) : std::nullopt;
}

Reply buyVehicle(Call& call) {
    const int eggIndex = call.form.integer("egg_index");
    const Json::Value& price = call.economy["egg"][eggIndex]["price"];
    if (price.isNull())
        return invalid("no such egg");
    if (!storeProgress(call))
        return invalid("bad progress");
    if (call.garage.isFull())
        return Code::Unavailable;
    // A price maps names of goods to amounts, and every part is paid: two entries mean two
    // payments. A name that matches no good is answered like a lack of funds.
    for (auto part = price.begin(); part != price.end(); ++part) {
        const auto currency = goodNamed(part.name());
        if (!currency || !call.purse.pay(*currency, part->asInt()))
            return Code::NotEnough;
    }
    return ok().add(call.garage.add(call.garage.rollEgg(eggIndex)));
}

Reply hybridVehicle(Call& call) {
    const auto parents = idleParents(call);
    if (!parents)
        return invalid("not two idle vehicles");
    Garage& garage = call.garage;
    const int payment = call.form.integer("hybrid_index");
    // Kept as copies because both slots are empty by the time rollHybrid needs the pedigrees.
    const Pedigree first = garage.pedigree(parents->first);
    const Pedigree second = garage.pedigree(parents->second);
    const Json::Value& rules = call.realm.config["vehicleHybrid"];
    const Json::Value& prices = rules[namesOf(currencyOf(payment)).config];
    // Each parent adds the price of its own rank: ranks 1 and 3 cost prices[1] + prices[3].
    if (!call.purse.pay(currencyOf(payment), prices[first.rank].asInt() + prices[second.rank].asInt()))
        return Code::NotEnough;

    const int worth = garage.eggPointWorth(parents->first) + garage.eggPointWorth(parents->second);
    // Halves the sum and rounds up to a ten in whole numbers. Worths of 30 and 45 make 75, and (75
    // + 19) / 20 is 4, so 40; a sum of 80 gives exactly 40 as well. The factor for the chosen
    // payment follows, and the cast drops any fraction: 40 at 1.5 gives 60.
    const int meanRoundedUpToTens = (worth + 19) / 20 * 10;
    call.purse.give(Good::EggPoint, int(meanRoundedUpToTens * rules["eggPointFactor"][payment].asDouble()));
    // Two slots are freed before one is filled, which is why a full garage needs no check here,
    // unlike in breedVehicle.
    garage.remove(parents->first);
    garage.remove(parents->second);
    return ok().add(garage.add(garage.rollHybrid(first, second, payment)));
}

Reply breedVehicle(Call& call) {
    Garage& garage = call.garage;
    const auto parents = idleParents(call);
    if (!parents)
        return invalid("not two idle vehicles");
    const Pedigree first = garage.pedigree(parents->first);
    const Pedigree second = garage.pedigree(parents->second);
    // Parents need different types, one breeding runs at a time, and the child needs a free slot
    // right away, not just when it hatches.
    if (first.type == second.type || garage.breeding() || garage.isFull())
        return Code::Unavailable;
    const int payment = call.form.integer("breed_index");
    const Json::Value& rules = call.realm.config["vehicleBreed"];
    if (!call.purse.pay(currencyOf(payment), rules[namesOf(currencyOf(payment)).config].asInt()))
        return Code::NotEnough;

    const Pedigree child = garage.rollChild(first, second, payment);
    // The child is added first because startBreeding needs its slot, which the returned record
    // holds. The duration follows from the child's rareness, not from that of its parents.
    const Json::Value record = garage.add(child);
    const int seconds = rules["secondsByRareness"][garage.rareness(child.type)].asInt();
    garage.startBreeding({record["vehicle_index"].asInt(), parents->first, parents->second, call.now, seconds});
    return ok({{"breed_total_sec", seconds}, {"breed_started_at", std::to_string(call.now)}}).add(record);
}

Reply hatchBreeded(Call& call) {
    const auto breeding = call.garage.breeding();
    if (!breeding)
        return invalid("nothing is being bred");
    // Clamped at 0, so a breeding whose time is up costs nothing.
    const std::int64_t secondsLeft = std::max<std::int64_t>(breeding->startedAt + breeding->totalSeconds - call.now, 0);
    // Every hour begun counts in full: 5400 seconds left make 2 hours, 3600 make 1.
    const std::int64_t hoursBegun = (secondsLeft + calendar::kHourSeconds - 1) / calendar::kHourSeconds;
    // Computed from the server's clock. If the player agreed to 20 gems and an hour has since run
    // out, the lower price is charged; a price above the agreed number is refused.
    const std::int64_t price = hoursBegun * call.realm.config["vehicleBreed"]["gemPerHour"].asInt();
    // The number sent is only what the player has agreed to.
    if (price > call.form.integer("required_gem_number"))
        return Code::Unavailable;
    if (!call.purse.pay(Good::Gem, price))
        return Code::NotEnough;
    call.garage.endBreeding(call.now);
    return ok({{"born_at", std::to_string(call.now)}});
}

Reply feedVehicle(Call& call) {
    Garage& garage = call.garage;
    const int slot = call.form.integer("vehicle_index");
    if (!garage.isIdle(slot))
        return invalid("not an idle vehicle");
    if (garage.isAtMaxLevel(slot))
        return Code::Unavailable;
    if (!call.purse.pay(Good::Gold, garage.feedPrice(slot)))
        return Code::NotEnough;
    // Adds just what is missing for the level: with 500 needed and 320 present, 180. Experience
    // already earned on runs therefore counts.
    garage.addExperience(slot, garage.levelExperience(slot) - garage.experience(slot));
    return ok({{"vehicle_level", garage.level(slot)}, {"vehicle_exp", garage.experience(slot)}});
}

Reply deleteVehicle(Call& call) {
    const int slot = call.form.integer("vehicle_index");
    // Tested before idleness, so repeating a deletion that went through is answered as done, not
    // as an invalid request.
    if (!call.garage.has(slot))
        return Code::AlreadyDone;
    if (!call.garage.isIdle(slot))
        return invalid("not an idle vehicle");
    // The worth has to be read while the vehicle is still in its slot.
    call.purse.give(Good::EggPoint, call.garage.eggPointWorth(slot));
    call.garage.remove(slot);
    return ok();
}

} // namespace

// The 0 to 1 bounds on hybrid_index and breed_index match the two payments that currencyOf tells
// apart; hybrid_index also picks the egg point factor.
Endpoints vehicleEndpoints() {
    const Field slot = integerField("vehicle_index");
    const Field first = integerField("vehicle_index1");
    const Field second = integerField("vehicle_index2");
    return {
        {"buy_vehicle", buyVehicle, Access::Signed, Write::Revised, {integerField("egg_index")}},
        {"hybrid_vehicle",
         hybridVehicle,
         Access::Signed,
         Write::Revised,
         {integerField("hybrid_index", 0, 1), first, second}},
        {"breed_vehicle",
         breedVehicle,
         Access::Signed,
         Write::Revised,
         {integerField("breed_index", 0, 1), first, second}},
        {"hatch_breeded", hatchBreeded, Access::Signed, Write::Revised, {integerField("required_gem_number")}},
        {"feed_vehicle", feedVehicle, Access::Signed, Write::Revised, {slot}},
        {"delete_vehicle", deleteVehicle, Access::Signed, Write::Revised, {slot}},
    };
}

} // namespace server
