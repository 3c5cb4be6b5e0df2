#pragma once

#include "Base/Network/Requests/AccountRequests.h"
#include "Base/Network/Requests/CachedReads.h"
#include "Base/Network/Requests/Handshake.h"
#include "Base/Network/Requests/RunRequests.h"
#include "Base/Network/Requests/ShopRequests.h"
#include "Base/Network/Requests/SocialRequests.h"
#include "Base/Network/Requests/VehicleRequests.h"
#include "Base/Network/UrlPictures.h"

namespace ov {

/// The game's one client of the game server, which owns the player's data. Each base is a family of requests. A
/// request writes the values of its reply into UserData, and then hands a small result to its callback, provided that
/// the owner is still on the screen. While not connected nothing is sent, and the failure is delivered at once.
class OVNetwork final : public engine::Object,
                        public Handshake,
                        public CachedReads,
                        public RunRequests,
                        public ShopRequests,
                        public VehicleRequests,
                        public SocialRequests,
                        public AccountRequests,
                        public UrlPictures {
public:
    /// The reply, or null when there was none.
    using DictionaryCallback = std::function<void(engine::Dictionary*)>;

    static OVNetwork* sharedNetwork();

    bool isConnected() const { return m_client.pipeline.isConnected(); }
    bool isAuthenticated() const { return m_client.pipeline.isAuthenticated(); }

    /// For whoever leaves the account: ends the login and empties the server's and the platform's cached replies.
    void removeCachedData() { m_client.leaveAccount(); }

    /// The cached replies, and the UTC seconds at which each was stored, by request name.
    engine::Dictionary* getCachedResponse() const { return m_client.cache.getCachedResponse(); }
    void setCachedResponse(engine::Dictionary& replies) { m_client.cache.setCachedResponse(replies); }
    engine::Dictionary* getCachedAt() const { return m_client.cache.getCachedAt(); }
    void setCachedAt(engine::Dictionary& times) { m_client.cache.setCachedAt(times); }

    std::string getAPIUrl(std::string_view name) const { return RequestPipeline::urlOf(name); }
    void addChecksumToParams(std::string_view name, engine::Dictionary* params) const;

    // The bare transport. Its callbacks are called whether their maker still lives or not.
    void requestFormData(std::string_view url, const engine::Dictionary* params, DictionaryCallback callback);
    void request(std::string_view url, DictionaryCallback callback);
    void requestRaw(std::string_view url, std::function<void(std::string)> callback);
    void download(std::string_view url, std::string_view filePath, std::function<void(bool)> callback);
    /// The transport cannot cancel.
    void stopAllHttpRequests() {}

private:
    explicit OVNetwork(Client& client);

    Client& m_client;
};

} // namespace ov
