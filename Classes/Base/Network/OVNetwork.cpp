/*
 * Builds the one network object and forwards its bare transport calls to Android. The constructor
 * gives the same Client to the request families it initialises, so they work with one pipeline and
 * one cache. The network and its Client are never deleted, so m_client stays valid for the whole
 * run.
 */
#include "Base/Network/OVNetwork.h"

#include "Android/OVNetworkForAndroid.h"
#include "Base/Core/OVObjectManager.h"

namespace ov {
namespace {

OVNetworkForAndroid& transport() {
    return *OVNetworkForAndroid::sharedNetworkForAndroid();
}

} // namespace

OVNetwork* OVNetwork::sharedNetwork() {
    static auto* const instance = new OVNetwork(*new Client);
    return instance;
}

OVNetwork::OVNetwork(Client& client)
    : Handshake(client), CachedReads(client), RunRequests(client), ShopRequests(client), VehicleRequests(client),
      SocialRequests(client), AccountRequests(client), m_client(client) {
    // Being in the registry lets the network itself be the requester of a result, with no screen
    // involved.
    OVObjectManager::sharedObjectManager()->addObject(this);
    client.self = this;
}

void OVNetwork::addChecksumToParams(std::string_view name, engine::Dictionary* params) const {
    // Null is skipped here because the pipeline takes a reference.
    if (params)
        m_client.pipeline.sign(name, *params);
}

void OVNetwork::requestFormData(std::string_view url, const engine::Dictionary* params, DictionaryCallback callback) {
    transport().requestFormData(url, params, std::move(callback));
}

void OVNetwork::request(std::string_view url, DictionaryCallback callback) {
    transport().request(url, std::move(callback));
}

void OVNetwork::requestRaw(std::string_view url, std::function<void(std::string)> callback) {
    transport().requestRaw(url, std::move(callback));
}

void OVNetwork::download(std::string_view url, std::string_view filePath, std::function<void(bool)> callback) {
    transport().download(url, filePath, std::move(callback));
}

} // namespace ov
