#pragma once

#include "support/Process.h"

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

} // namespace support
