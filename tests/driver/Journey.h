#pragma once

#include "driver/Script.h"
#include "driver/SmallDisk.h"
#include "support/Harness.h"
#include "support/ServerProgram.h"

#include <span>

namespace driver {

/// Plays a script. Each launch of the game is a child process, since a process gets only one Java VM and since `kill`
/// must be real; the script goes on in a new one after `restart`, `kill` and `switch-device`.
class Journey {
public:
    Journey(std::filesystem::path file, support::Harness::Setup setup, std::filesystem::path shotFolder);

    enum class Outcome { Passed, Failed, Skipped };

    /// Failed after a message that names the line; skipped, saying why, when this machine cannot give it what it needs.
    Outcome play();

private:
    using Steps = std::span<const Step>;

    bool read();
    Outcome mountSmallDiskIfAsked();
    bool startServerIfAsked();
    bool playInChild(Steps steps);
    bool playLaunch(Steps steps);
    void report(int line, const std::string& message) const;

    std::filesystem::path m_file;
    support::Harness::Setup m_setup;
    std::filesystem::path m_shotFolder;
    std::vector<Step> m_steps;
    /// The data folder of the device called main.
    std::filesystem::path m_mainDevice;
    std::unique_ptr<SmallDisk> m_smallDisk;
    std::optional<support::ServerProgram> m_server;
};

} // namespace driver
