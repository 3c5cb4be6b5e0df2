#pragma once

#include "Layer/Garage/OwnedVehicle.h"

/// Knows which vehicles the garage shows as new: those that this device first saw within the last twelve hours, and
/// those that are made while the garage is open.
class NewVehicleMarks {
public:
    /// Reads, and brings up to date, the device's record of when it first saw each vehicle.
    void checkVehicleBirthday();
    /// Whether the first slot's vehicle is the older. One without a record is older than any with one.
    static bool compareVehicleBirthday(int a, int b);

    void add(int slot);
    void remove(int slot) { std::erase(m_newVehicleIndexes, slot); }
    bool contains(int slot) const;

    /// The vehicles in the grid's order: the new ones first, the newest leading.
    std::vector<OwnedVehicle> listNewFirst() const;

private:
    std::vector<int> m_newVehicleIndexes; ///< Oldest first.
};
