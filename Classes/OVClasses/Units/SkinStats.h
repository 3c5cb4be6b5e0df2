#pragma once

#include <array>

/// What a skin changes in a run. The names are the keys under "character[c].skin[s].stat"; the initial values are
/// those of a skin that changes nothing.
struct SkinStats {
    static constexpr int kDefaultMaxCombo = 15;

    /// A vehicle type that makes a set with the skin.
    struct Set {
        int vehicleType = -1;
        bool isVehicleBonus = false;
    };

    static SkinStats read(int character, int skin);

    float goldBonus = 0;
    float scoreBonus = 0;
    float power = 1;
    float doublePower = 1;
    float paceKeeping = 0;
    float magnetBonus = 0;
    float powerUpBonus = 0;
    float hyperFlightBonus = 0;
    float phoenixProtectRate = 0;
    float comboMissProtectRate = 0;
    float treadCriticalRate = 0;
    float vehicleBuff = 1;
    float gemRateBonus = 0;
    float princeTimeBonus = 0;
    float emergencyJumpRegenFrequency = 0;
    float itemRate = 1;
    float criticalPower = 1;
    float bossGemFactor = 1;

    int initialGold = 0;
    int initialFlight = 0;
    int collisionProtectCount = 0;

    bool permanentMagnet = false;
    bool bossFlight = false;
    bool itemToMgnAndPwup = false;
    bool ironMaskQuest = false;
    bool angryCritical = false;
    bool princeMaxCombo = false;
    bool magnetToPowerup = false;
    bool flightToMagnet = false;

    std::array<Set, 2> sets;
    int maxCombo = kDefaultMaxCombo;
};
