#include "DataManager/UserData/Garage.h"

#include "Base/Config/OVConfig.h"
#include "Base/Util/Time.h"
#include "DataManager/UserData/DeviceSettings.h"
#include "DataManager/UserData/RangeCheck.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view kSelectedKey = "i.vehicleIndex";
constexpr std::string_view kMaxIndexKey = "i.vehicle.maxIndex";
constexpr std::string_view kStartedAtKey = "s.breed.startedAt";
constexpr std::string_view kBornAtKey = "s.breed.bornAt";
constexpr std::string_view kTotalSecKey = "i.breed.totalSec";
constexpr std::string_view kEggKey = "i.breed.vehicleIndex";
constexpr std::string_view kParent1Key = "i.breed.parent1";
constexpr std::string_view kParent2Key = "i.breed.parent2";

std::string vehicleKey(char type, int slot, std::string_view field) {
    return fmt::format("{}.vehicle{}.{}", type, slot, field);
}

std::string createdAtKey(int slot) {
    return vehicleKey('s', slot, "createdAt");
}

const VehicleStatInfo& infoOf(VehicleStat stat) {
    return kVehicleStats[static_cast<std::size_t>(stat)];
}

} // namespace

int Garage::vehicleIndex() const {
    if (m_store.getIsGuestMode())
        return -1;
    const int slot = deviceStore().getIntegerForKey(kSelectedKey, -1);
    return getVehicleType(slot) == -1 ? -1 : slot;
}

void Garage::setVehicleIndex(int slot) {
    if (m_store.getIsGuestMode())
        return;
    verifyAtLeast(-1, slot, "vehicle slot");
    deviceStore().setIntegerForKey(kSelectedKey, slot);
}

int Garage::getMaxVehicleIndex() const {
    // The slots are walked one by one, so a damaged reply must not make them endless. A full garage has far fewer.
    constexpr int kHighestSlot = 999;
    return std::clamp(m_store.getIntegerForKey(kMaxIndexKey, -1), -1, kHighestSlot);
}

void Garage::setMaxVehicleIndex(int slot) {
    m_store.setIntegerForKey(kMaxIndexKey, slot);
}

int Garage::getField(int slot, std::string_view field, int fallback) const {
    return m_store.getIntegerForKey(vehicleKey('i', slot, field), fallback);
}

void Garage::setField(int slot, std::string_view field, int value) {
    m_store.setIntegerForKey(vehicleKey('i', slot, field), value);
}

std::int64_t Garage::getVehicleCreatedAt(int slot) const {
    return engine::parseInt64(deviceStore().getStringForKey(createdAtKey(slot), ""));
}

void Garage::markVehicleCreated(int slot, int secondsAgo) {
    deviceStore().setStringForKey(createdAtKey(slot), std::to_string(ov::getUtcSeconds() - secondsAgo));
}

void Garage::forgetVehicleCreated(int slot) {
    deviceStore().removeObjectForKey(createdAtKey(slot));
}

void Garage::deleteVehicle(int slot) {
    int highest = getMaxVehicleIndex();
    if (slot > highest)
        return;
    if (slot == vehicleIndex())
        setVehicleIndex(-1);
    forgetVehicleCreated(slot);
    for (const char type : {'i', 'b', 'f', 's'})
        m_store.removeKeys(
            [prefix = vehicleKey(type, slot, "")](std::string_view key) { return key.starts_with(prefix); });

    if (slot != highest)
        return;
    while (highest >= 0 && getVehicleType(highest) == -1)
        --highest;
    if (highest >= 0)
        setMaxVehicleIndex(highest);
    else
        m_store.removeKey(kMaxIndexKey);
}

float Garage::getVehicleStat(int slot, VehicleStat stat) const {
    return m_store.getFloatForKey(vehicleKey('f', slot, infoOf(stat).suffix), infoOf(stat).neutral);
}

void Garage::setVehicleStat(int slot, VehicleStat stat, float value) {
    m_store.setFloatForKey(vehicleKey('f', slot, infoOf(stat).suffix), value);
}

int Garage::countByRank(int slot, Stat stat, int countAtRank0) const {
    return getVehicleStat(slot, stat) > 0 ? getVehicleRank(slot) + countAtRank0 : 0;
}

int Garage::getVehicleAttackCount(int slot) const {
    const int count = countByRank(slot, Stat::AttackCountValue, 1);
    const bool isCoreStat = ov::config().stdStringForKey("vehicle[%d].coreStat", getVehicleType(slot)) == "attackCount";
    return isCoreStat ? count : std::min(count, 1);
}

int Garage::getVehicleBaseComboCount(int slot) const {
    constexpr float kMostCombo = 1'000'000;
    return static_cast<int>(std::ceil(std::clamp(getVehicleBaseComboValue(slot), 0.0f, kMostCombo)));
}

bool Garage::isBorn() const {
    return !m_store.getStringForKey(kBornAtKey).empty();
}

int Garage::breedingVehicleIndex() const {
    return isBorn() ? -1 : getBreedVehicleIndex();
}

int Garage::breedingTotalSec() const {
    return isBorn() ? -1 : m_store.getIntegerForKey(kTotalSecKey, -1);
}

int Garage::breedingRemainingSec() const {
    const std::string startedAt = m_store.getStringForKey(kStartedAtKey);
    const int total = breedingTotalSec();
    if (startedAt.empty() || total < 0)
        return -1;
    const std::int64_t start = static_cast<std::uint32_t>(engine::parseInt64(startedAt));
    return static_cast<int>(std::max<std::int64_t>(0, start + total - ov::getUtcSeconds()));
}

int Garage::getBreedVehicleIndex() const {
    return m_store.getIntegerForKey(kEggKey, -1);
}

int Garage::getBreedVehicleIndexParent1() const {
    return m_store.getIntegerForKey(kParent1Key, -1);
}

int Garage::getBreedVehicleIndexParent2() const {
    return m_store.getIntegerForKey(kParent2Key, -1);
}

void Garage::setBreedVehicleIndex(int slot) {
    m_store.setIntegerForKey(kEggKey, slot);
}

void Garage::setBreedVehicleIndexParent1(int slot) {
    m_store.setIntegerForKey(kParent1Key, slot);
}

void Garage::setBreedVehicleIndexParent2(int slot) {
    m_store.setIntegerForKey(kParent2Key, slot);
}

void Garage::setBreedTotalSec(int seconds) {
    m_store.setIntegerForKey(kTotalSecKey, seconds);
}

void Garage::setBreedStartedAt(std::string_view utcSeconds) {
    m_store.setStringForKey(kStartedAtKey, utcSeconds);
}

void Garage::setBreedBornAt(std::string_view utcSeconds) {
    m_store.setStringForKey(kBornAtKey, utcSeconds);
}

void Garage::resetBreedBornAt() {
    m_store.removeKey(kBornAtKey);
}

void Garage::endBreeding() {
    for (const std::string_view key : {kStartedAtKey, kTotalSecKey, kEggKey, kParent1Key, kParent2Key})
        m_store.removeKey(key);
}
