/*
 * Carries the numbers of a server reply into the player's data, where the screens read them. Plain
 * counts go through applyTotals, which pairs a reply key with a setter of the purse; the wrappers
 * around it differ in which pairs they pass. Hammers, character levels and vehicles have functions
 * of their own, because they need a second value or a slot besides the count.
 */
#include "Base/Network/Requests/ReplyValues.h"

#include "Base/Util/Time.h"

namespace ov::reply_values {
namespace {

// Gifts use other keys than the shop for the same consumables: "goddess_number" here and
// "goddess_bless_number" in kItems both end in setGoddessBlessNumber. Hammers have no entry, since
// their count travels with a period start, and both callers handle them through applyHammerSync.
constexpr auto kGiftTotals = std::to_array<std::pair<GiftType, Total>>({
    {GiftType::Gold, kGold},
    {GiftType::Gem, kGems},
    {GiftType::GoddessBless, {"goddess_number", &Purse::setGoddessBlessNumber}},
    {GiftType::MaxCombo, {"combo_number", &Purse::setMaxComboItemNumber}},
    {GiftType::PhoenixProtect, {"phoenix_number", &Purse::setPhoenixProtectNumber}},
    {GiftType::EmergencyEjection, {"ejection_number", &Purse::setEmergencyEjectionNumber}},
    {GiftType::EmergencyJump, {"jump_number", &Purse::setEmergencyJumpNumber}},
});

} // namespace

void applyTotals(const Record& reply, std::initializer_list<Total> totals) {
    for (const Total& total : totals)
        if (reply.has(total.key))
            (userData().*total.set)(reply.integer(total.key));
}

void applyAllItems(const Record& reply) {
    for (const Total& item : kItems)
        applyTotals(reply, {item});
}

void applyGiftTotal(const Record& reply, GiftType type) {
    if (type == GiftType::Hammer)
        applyHammerSync(reply);
    for (const auto& [giftType, total] : kGiftTotals)
        if (giftType == type)
            applyTotals(reply, {total});
}

void applyAllGiftTotals(const Record& reply) {
    applyHammerSync(reply);
    for (const auto& [giftType, total] : kGiftTotals)
        applyTotals(reply, {total});
    applyTotals(reply, {kEggPoints});
}

// Keeps the age of the moment and moves it to the device's clock. With a server time of 1000, a
// timestamp of 1060 and a device clock of 5000, the result is "4940", again 60 seconds ago. The
// sum is unsigned and 32 bits wide, so it wraps instead of overflowing.
std::string toDeviceTime(std::int64_t serverSeconds, const Record& reply) {
    const auto low = [](std::int64_t seconds) { return static_cast<std::uint32_t>(seconds); };
    return std::to_string(low(serverSeconds) + low(getUtcSeconds()) - low(reply.integer64("timestamp")));
}

void applyHammerSync(const Record& reply) {
    if (!reply.has("hammer_number"))
        return;
    userData().setIntegerForKey(Purse::kHammerNumberKey, reply.integer("hammer_number"));
    // Without the timestamp the two clocks can't be compared, so the count is stored and the old
    // period start stays.
    if (reply.has("hammer_number_updated_at") && reply.has("timestamp"))
        userData().setStringForKey(Purse::kHammerPeriodStartKey,
                                   toDeviceTime(reply.integer64("hammer_number_updated_at"), reply));
}

void applyCharacterLevel(const Record& reply, int character) {
    if (reply.has("character_level"))
        userData().setLevel(character, reply.integer("character_level"));
}

void applyVehicleGrowth(const Record& reply, int slot) {
    // A negative slot stands for no vehicle, so nothing is written.
    if (slot < 0)
        return;
    if (reply.has("vehicle_level"))
        userData().setVehicleLevel(slot, reply.integer("vehicle_level"));
    if (reply.has("vehicle_exp"))
        userData().setVehicleExp(slot, reply.integer("vehicle_exp"));
}

int storeNewVehicle(const Record& reply, NewVehicle kind) {
    const int slot = reply.integer("vehicle_index");
    if (!reply.has("vehicle_index") || slot < 0)
        return -1;
    for (const VehicleStatInfo& perk : kVehicleStats)
        if (const std::string key = std::string("vehicle_").append(perk.suffix); reply.has(key))
            userData().setVehicleStat(slot, perk.stat, reply.number(key));
    if (reply.has("max_vehicle_index"))
        userData().setMaxVehicleIndex(reply.integer("max_vehicle_index"));
    userData().setVehicleRank(slot, reply.integer("vehicle_rank"));
    userData().setVehicleType(slot, reply.integer("vehicle_type"));
    // An egg is stored in its slot like a hatched vehicle, but without the mark.
    if (kind == NewVehicle::Hatched)
        userData().markVehicleCreated(slot);
    return slot;
}

} // namespace ov::reply_values
