#pragma once

#include "support/TempFolder.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace support {

/// Another program, whose output is kept. It is ended, if it still runs, when this object goes.
class Process {
public:
    using Command = std::vector<std::string>;

    /// The first word is looked for on the path. To change the environment, start with `env`.
    explicit Process(const Command& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Waits for the end. Gives the exit code, or 128 plus the signal that ended it.
    int wait();
    /// Asks it to end, and waits.
    int terminate();
    /// Ends it without warning, and waits.
    int kill();

    /// Standard output and standard error so far, as one text.
    std::string getOutput() const;
    pid_t getPid() const { return m_pid; }

private:
    TempFolder m_folder;
    pid_t m_pid = 0;
    std::optional<int> m_exitCode;
};

} // namespace support
