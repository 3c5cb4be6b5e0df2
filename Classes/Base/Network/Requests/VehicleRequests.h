#pragma once

#include "Base/Network/Requests/RequestFamily.h"

namespace ov {

/// The garage's business. Only the server creates vehicles; a reply that brings one carries its whole record.
class VehicleRequests : protected RequestFamily {
public:
    /// The slot is -1 unless the result is Ok.
    using NewVehicleCallback = std::function<void(ResultCode result, int vehicleIndex)>;

    void buyVehicle(int eggIndex, Requester owner, NewVehicleCallback callback);

    /// A hybrid uses its parents up and is there at once; breeding keeps them and gives an egg that takes time.
    /// `index` picks the offer from the configured list of either.
    void hybridOrBreedVehicle(bool isHybrid, int index, int vehicleIndex1, int vehicleIndex2, Requester owner,
                              NewVehicleCallback callback);

    /// Gems buy the time that is left; 0 for an egg that is ready.
    void hatchBreeded(int requiredGemNumber, Requester owner, ResultCallback callback);

    void feedVehicle(int vehicleIndex, Requester owner, ResultCallback callback);
    void deleteVehicle(int vehicleIndex, Requester owner, ResultCallback callback);

protected:
    explicit VehicleRequests(Client& client) : RequestFamily(client) {}

private:
    /// `store` takes over the reply of a success and gives the new slot.
    void requestVehicle(Request request, std::function<int(const Record&)> store, Delivery<ResultCode, int> deliver);
    static int _newVehicleFromResponse(const Record& reply);
};

} // namespace ov
