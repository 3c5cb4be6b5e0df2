#pragma once

#include "support/ServerProgram.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

namespace support {

/// The server's own program, killed outright after every request and started anew for the next, on one database. The
/// game talks to a relay, which keeps its address and can lose what passes through it.
class MortalServer {
public:
    enum class Loss { None, Request, Reply };

    MortalServer();
    ~MortalServer();

    std::string getUrl() const { return m_url; }
    /// What is lost of the next exchange.
    void lose(Loss loss) { m_loss = loss; }
    int getDeathCount() const { return m_deathCount; }

private:
    TempFolder m_folder;
    std::unique_ptr<httplib::Server> m_relay;
    std::thread m_thread;
    std::string m_url;
    /// Held for the life of one process.
    std::mutex m_mutex;
    std::atomic<Loss> m_loss = Loss::None;
    std::atomic<int> m_deathCount = 0;
};

} // namespace support
