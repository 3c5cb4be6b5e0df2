#pragma once

#include "support/Process.h"

#include <optional>

namespace support {

/// The stand-alone quenfall-server on a free port. It runs on the real clock, and no test can steer it.
class ServerProgram : public Process {
public:
    /// Returns once it listens, or has had ample time to.
    explicit ServerProgram(const std::filesystem::path& databaseFile);

    /// Empty when it did not start.
    const std::string& getUrl() const { return m_url; }

private:
    std::string m_url;
};

/// The ids of the accounts that the platform has given to people, whether or not they have entered the game yet, as a
/// server keeps them in its database. It only reads, so a server may run on the same database meanwhile. Nothing where
/// the database cannot be read, which is not the same as a database without accounts.
std::optional<std::vector<std::string>> platformAccountsIn(const std::filesystem::path& databaseFile);

} // namespace support
