/*
 * Keeps the slots of vehicles that count as new, ordered from the oldest to the newest.
 * checkVehicleBirthday rebuilds the list from the creation times in the user data, add appends a
 * fresh arrival, and listNewFirst reads the list backwards to sort the garage.
 */
#include "Layer/Garage/NewVehicleMarks.h"

#include "Base/Util/Time.h"
#include "DataManager/UserData.h"

#include <algorithm>

namespace {

constexpr int kNewSeconds = 12 * 60 * 60;
/// The age given to the vehicles that a device finds at its first look, so that none of them is new.
constexpr int kFirstLookAgeSeconds = 90000;

} // namespace

void NewVehicleMarks::checkVehicleBirthday() {
    UserData& user = *UserData::sharedUserData();
    m_newVehicleIndexes.clear();
    // On the first look every vehicle gets an age of 90000 seconds, beyond the 43200 that count as
    // new, so the list stays empty.
    if (!user.getIsVehicleBirthdayChecked()) {
        for (const OwnedVehicle vehicle : OwnedVehicle::listAll())
            user.markVehicleCreated(vehicle.slot(), kFirstLookAgeSeconds);
        user.setIsVehicleBirthdayChecked(true);
        return;
    }
    for (int slot = 0; slot <= user.getMaxVehicleIndex(); ++slot) {
        if (!OwnedVehicle(slot).exists()) {
            // Clears the time of an empty slot, so that a later vehicle there does not inherit it.
            user.forgetVehicleCreated(slot);
        } else if (slot != user.breedingVehicleIndex()) {
            // Zero stands for no recorded time; such a vehicle counts as created now.
            if (user.getVehicleCreatedAt(slot) == 0)
                user.markVehicleCreated(slot);
            if (ov::getElapsedSeconds(user.getVehicleCreatedAt(slot)) < kNewSeconds)
                m_newVehicleIndexes.push_back(slot);
        }
    }
    std::ranges::stable_sort(m_newVehicleIndexes, compareVehicleBirthday);
}

bool NewVehicleMarks::compareVehicleBirthday(int a, int b) {
    const UserData& user = *UserData::sharedUserData();
    return user.getVehicleCreatedAt(a) < user.getVehicleCreatedAt(b);
}

void NewVehicleMarks::add(int slot) {
    // A slot must appear once only, and at the end, where the newest belongs.
    remove(slot);
    m_newVehicleIndexes.push_back(slot);
}

bool NewVehicleMarks::contains(int slot) const {
    return std::ranges::find(m_newVehicleIndexes, slot) != m_newVehicleIndexes.end();
}

std::vector<OwnedVehicle> NewVehicleMarks::listNewFirst() const {
    std::vector<OwnedVehicle> vehicles = OwnedVehicle::listAll();
    std::ranges::stable_sort(vehicles, {}, [this](OwnedVehicle vehicle) {
        // The sort key is the position from the back. With slots 4 and 9 in the list, 9 comes
        // first, then 4; all others share the end position and keep their order.
        return std::find(m_newVehicleIndexes.rbegin(), m_newVehicleIndexes.rend(), vehicle.slot());
    });
    return vehicles;
}
