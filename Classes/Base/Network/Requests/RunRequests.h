#pragma once

#include "Base/Network/Requests/RequestFamily.h"

namespace ov {

/// What a finished run earned, and the consumables it used up.
struct RunReport {
    int score = 0;
    int vehicleExpAmount = 0;
    int goldAmount = 0;
    int gemAmount = 0;
    int goddessBlessAmount = 0;
    int maxComboItemAmount = 0;
    int phoenixProtectAmount = 0;
    int emergencyEjectionAmount = 0;
    int emergencyJumpAmount = 0;
};

/// A run as the server sees it: asked for, confirmed when it begins, and reported when it ends.
class RunRequests : protected RequestFamily {
public:
    /// Refused, here and in `checkStage`, means that no hammer is left.
    void startStage(Requester owner, ResultCallback callback);
    void checkStage(Requester owner, ResultCallback callback);

    /// The selected character, skin and vehicle, the statistics and the challenges go along.
    void finishStage(const RunReport& run, Requester owner, ResultCallback callback);

    /// Posts a score to the social platform's own ranking.
    void setSkardeScore(int score);

protected:
    explicit RunRequests(Client& client) : RequestFamily(client) {}

private:
    struct Loadout {
        int character;
        int skin;
        int vehicle;
    };

    void recordScore(int score, Loadout loadout, int vehicleLevel) const;
};

} // namespace ov
