#include "support/ServerProgram.h"

#include "shell/Phone.h"

#include <thread>

namespace support {

using namespace std::chrono_literals;

ServerProgram::ServerProgram(const std::filesystem::path& databaseFile)
    : Process({desktop::getInstallFolder() / "quenfall-server", "--db", databaseFile, "--port", "0"}) {
    for (const auto deadline = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < deadline;) {
        const std::string output = getOutput();
        if (const std::size_t url = output.find("http://"); url != std::string::npos && output.ends_with('\n')) {
            m_url = output.substr(url, output.find('\n', url) - url);
            return;
        }
        std::this_thread::sleep_for(2ms);
    }
}

} // namespace support
