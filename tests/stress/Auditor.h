#pragma once

#include "stress/Books.h"

#include <filesystem>

namespace stress {

/// Reads the server's books before and after each request, and fails the launch when something is paid twice.
///
/// Nothing may be paid while the game has not accepted the answer to the last payment, since the player, told that it
/// failed, will try again. A receipt of the store is owed from the sale, whether or not the game heard of it, until the
/// server has credited it; it is kept as a file, as that may be in a later launch.
class Auditor {
public:
    Auditor(server::TestHooks& server, std::filesystem::path receiptFolder);

    /// Call after each frame.
    void watchGame();

    void beforeRequest();
    /// `receipt` is the one that the request redeems, if any.
    void afterRequest(const std::string& name, const std::string& receipt, bool hasSucceeded);
    void noteSale(const std::string& receipt) const;

    void requireNothingOwed() const;

private:
    std::filesystem::path receiptsOfPlayer() const;

    server::TestHooks& m_server;
    std::filesystem::path m_receiptFolder;
    std::int64_t m_account = 0;
    int m_gameRevision = 0;
    Books m_before;
    /// The request that last changed the goods, while the game does not know that it did.
    std::string m_unheardPayment;
    int m_unheardRevision = 0;
};

} // namespace stress
