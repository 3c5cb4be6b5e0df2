#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace server {

/// The store's secret, from which it derives the receipt of each sale, so that it can hand a buyer the receipts of
/// the sales that the game has not credited, though the database holds only their digests. It lives in a file of
/// its own beside the database, readable by the server alone: a copy of the database gives no receipt away.
///
/// The first start makes it. A database kept in memory gets a key that ends with it. Nothing, with the reason, when
/// the file cannot be made or does not hold a key: a new key would list no sale made under the old one.
std::optional<std::string> loadStoreKey(const std::filesystem::path& databaseFile, std::string& error);

} // namespace server
