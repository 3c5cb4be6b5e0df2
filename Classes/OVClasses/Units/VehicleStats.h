#pragma once

/// What the chosen vehicle changes in a run. The initial values are those of going on foot.
struct VehicleStats {
    /// From the player's garage.
    static VehicleStats read(int slot);

    int index = -1; ///< Its slot in the garage.
    int level = -1;

    float speed = 1;
    float scoreBonus = 0;
    float power = 1;
    float goldBonus = 0;
    float magnetBonus = 0;
    float powerUpBonus = 0;
    float hyperFlightBonus = 0;
    float phoenixProtectRate = 0;
    float comboMissProtectRate = 0;
    float princeTimeBonus = 0;
    float gemRateBonus = 0;
    float hyperFlightRate = 1;
    float powerUpRate = 1;
    float princePowerUpRate = 0;
    float princeMagnetRate = 0;

    int collisionProtectCount = 0;
    int baseComboCount = 0;
    int attackCount = 0;
    int maxComboBonus = 0;
    int treadGem = 0;
};
