/*
 * Copies one vehicle's figures from the garage into a plain struct, with a getter for each field
 * and the same slot passed to all of them. The result is a snapshot: a later change in the garage
 * does not show in it until read is called again.
 */
#include "OVClasses/Units/VehicleStats.h"

#include "DataManager/UserData.h"

VehicleStats VehicleStats::read(int slot) {
    const Garage& garage = *UserData::sharedUserData();
    // Designated initialisers must follow the order in which the header declares the fields. A
    // field left out here would still compile and quietly keep its on-foot value, such as 1 for
    // speed or 0 for goldBonus.
    return {
        .index = slot,
        .level = garage.getVehicleLevel(slot),
        .speed = garage.getVehicleSpeed(slot),
        .scoreBonus = garage.getVehicleScoreBonus(slot),
        .power = garage.getVehiclePower(slot),
        .goldBonus = garage.getVehicleGoldBonus(slot),
        .magnetBonus = garage.getVehicleMagnetBonus(slot),
        .powerUpBonus = garage.getVehiclePowerUpBonus(slot),
        .hyperFlightBonus = garage.getVehicleHyperFlightBonus(slot),
        .phoenixProtectRate = garage.getVehiclePhoenixProtectRate(slot),
        .comboMissProtectRate = garage.getVehicleComboMissProtectRate(slot),
        .princeTimeBonus = garage.getVehiclePrinceTimeBonus(slot),
        .gemRateBonus = garage.getVehicleGemRateBonus(slot),
        .hyperFlightRate = garage.getVehicleHyperFlightRate(slot),
        .powerUpRate = garage.getVehiclePowerUpRate(slot),
        .princePowerUpRate = garage.getVehiclePrincePowerUpRate(slot),
        .princeMagnetRate = garage.getVehiclePrinceMagnetRate(slot),
        .collisionProtectCount = garage.getVehicleCollisionProtectCount(slot),
        .baseComboCount = garage.getVehicleBaseComboCount(slot),
        .attackCount = garage.getVehicleAttackCount(slot),
        .maxComboBonus = garage.getVehicleMaxComboBonus(slot),
        .treadGem = garage.getVehicleTreadGem(slot),
    };
}
