#pragma once

#include "OVClasses/OVCharacter.h"
#include "Scene/Run/RunSystem.h"

/// What stands between the player and the end of her run. A blow first costs a protection (or the phoenix, if it is a
/// missile), then her vehicle, and only then her life; a pit knows no such mercy.
class PlayerLife : public RunSystem {
public:
    using RunSystem::RunSystem;

    int getProtections() const { return m_state.protections; }
    void grantProtections(int count);
    /// False when there is none left.
    bool spendProtection(float flashSeconds);

    bool hasPhoenix() const { return m_state.hasPhoenix; }
    void grantPhoenix();
    void spendPhoenix();

    /// On foot she is lost as soon as no jump can save her.
    void checkFall();
    /// A rider falls on, to where her ejection may fire.
    void checkPit();

    /// Unless the blow is fatal, a rider only loses her vehicle.
    void makeOurBossDied(bool fatal, OVCharacter::Motion motion);

    void reset() { m_state = {}; }

private:
    struct State {
        int protections = 0;
        bool hasPhoenix = false;
        bool isDying = false;
    };

    void dieInPit(OVCharacter::Motion motion);
    void loseVehicle();
    void die(OVCharacter::Motion motion);
    void wreckVehicle() const;

    State m_state;
};
