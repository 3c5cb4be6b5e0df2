#pragma once

#include "DataManager/UserData/AccountData.h"
#include "DataManager/UserData/ChallengeProgress.h"
#include "DataManager/UserData/DataCipher.h"
#include "DataManager/UserData/DeviceSettings.h"
#include "DataManager/UserData/Garage.h"
#include "DataManager/UserData/PendingPurchases.h"
#include "DataManager/UserData/PlayerStore.h"
#include "DataManager/UserData/Purse.h"
#include "DataManager/UserData/Roster.h"
#include "DataManager/UserData/RunFigures.h"

/// The one owner of the player's data on the device. What the game server owns lives in memory only and is loaded at
/// each login; choices and options live in the device's settings; the figures of the current run are plain fields.
///
/// Each base is one topic with its accessors and rules. A guest has no account: reads give fixed values and most
/// writes do nothing.
class UserData final : public PlayerStore,
                       public DataCipher,
                       public Purse,
                       public Roster,
                       public Garage,
                       public ChallengeProgress,
                       public AccountData,
                       public DeviceSettings,
                       public PendingPurchases,
                       public RunFigures {
public:
    static UserData* sharedUserData();

    /// Starts empty, in guest mode.
    UserData();

    /// Takes over the typed entries of the server's "user_data". Entries it does not name stay.
    void update(const engine::Dictionary* userData);

    /// Forgets the account's data; with `all`, the device's settings too. A pending purchase survives both.
    void reset(bool all);

    /// Whether the home hub opens on the ranking rather than on the challenges.
    bool getIsHomeLastRanking() const { return m_isHomeLastRanking; }
    void setIsHomeLastRanking(bool value) { m_isHomeLastRanking = value; }

private:
    bool m_isHomeLastRanking = true;
};
