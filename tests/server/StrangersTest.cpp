// The stand-alone program against clients that are slow, greedy or odd on purpose. Each plays from addresses of its
// own in the loopback range, as players on a network would.

#include "support/Process.h"
#include "support/RawSocket.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <atomic>
#include <fstream>
#include <latch>
#include <optional>
#include <thread>

using namespace std::chrono_literals;
using testing::StartsWith;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kHello = "POST /platform/hello HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n";
constexpr const char* kAnswered = "HTTP/1.1 200 OK\r\n";
/// How long the server gives a request to arrive whole, and how many connections of one address it reads at once.
constexpr auto kRequestDeadline = 10s;
constexpr int kServedPerAddress = 16;
/// Enough for the largest crowd below.
constexpr rlim_t kOwnDescriptors = 2'500;

/// The crowds below open more sockets than a shell's usual limit allows.
bool raiseOwnDescriptorLimit(rlim_t wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_max < wanted)
        return false;
    limit.rlim_cur = std::max(limit.rlim_cur, wanted);
    return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

std::string statusLine(const std::string& reply) {
    return reply.substr(0, reply.find("\r\n"));
}

class StrangersTest : public testing::Test {
protected:
    void SetUp() override { startProgram(); }

    /// The words of `before` come first, so that a test can start the program through another.
    void startProgram(const support::Process::Command& before = {}) {
        m_program.reset();
        port = 0;
        support::Process::Command command = before;
        command.insert(command.end(),
                       {QUENFALL_SERVER_PROGRAM, "--db", m_folder.getPath() / "server.db", "--port", "0"});
        m_program.emplace(command);
        for (const auto end = Clock::now() + 30s; port == 0 && Clock::now() < end; std::this_thread::sleep_for(5ms)) {
            const std::string output = m_program->getOutput();
            if (output.ends_with('\n'))
                port = std::atoi(output.c_str() + output.rfind(':') + 1);
        }
        ASSERT_GT(port, 0) << m_program->getOutput();
    }

    /// Under a limit of descriptors so low that a crowd of strangers can hold them all.
    void startUnderLimit(int descriptors) {
        startProgram({"sh", "-c", fmt::format("ulimit -n {} && exec \"$0\" \"$@\"", descriptors)});
    }

    /// Connections that have sent the start of a request and nothing more, from addresses of 127.`net`.0.0/16.
    std::vector<std::unique_ptr<RawSocket>> idleCrowd(int net, int addresses, int connectionsEach) const {
        std::vector<std::unique_ptr<RawSocket>> idle;
        for (int address = 0; address < addresses; ++address) {
            const std::string from = fmt::format("127.{}.{}.{}", net, address / 200, address % 200 + 1);
            for (int count = 0; count < connectionsEach; ++count) {
                idle.push_back(std::make_unique<RawSocket>(port, from.c_str()));
                idle.back()->send("POST /open HTTP/1.1\r\n");
            }
        }
        return idle;
    }

    long residentKilobytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", m_program->getPid()));
        for (std::string word; status >> word;) {
            if (word == "VmRSS:" && status >> word)
                return std::stol(word);
        }
        return -1;
    }

    support::TempFolder m_folder;
    std::optional<support::Process> m_program;
    int port = 0;
};

TEST_F(StrangersTest, TricklingClientsDelayNoOneElse) {
    constexpr int kTricklers = 40;
    std::atomic<bool> isDone = false;
    std::latch started(kTricklers);
    std::vector<std::jthread> tricklers;
    for (int index = 0; index < kTricklers; ++index) {
        tricklers.emplace_back([&, index] {
            RawSocket socket(port, fmt::format("127.0.1.{}", index + 1).c_str());
            // Half stop within the header, half within a body that never comes whole.
            socket.send(index % 2 ? "POST /open HTTP/1.1\r\nHost: 127.0.0.1\r\nX-"
                                  : "POST /open HTTP/1.1\r\nContent-Length: 1000\r\n\r\nuuid=");
            started.count_down();
            for (const auto end = Clock::now() + 15s; !isDone && Clock::now() < end;) {
                if (socket.trickle("x", 1s, 1s).closed)
                    break;
            }
        });
    }
    started.wait();
    std::this_thread::sleep_for(300ms);

    Clock::duration slowest{};
    for (int request = 0; request < 10; ++request) {
        const Clock::time_point start = Clock::now();
        EXPECT_THAT(exchangeBytes(port, kHello), StartsWith(kAnswered));
        slowest = std::max(slowest, Clock::now() - start);
        std::this_thread::sleep_for(100ms);
    }
    isDone = true;
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count();
    RecordProperty("slowestHonestMilliseconds", int(milliseconds));
    std::printf("the slowest of 10 honest answers beside %d trickling clients: %ld ms\n", kTricklers,
                long(milliseconds));
    // The aim is 2 s; the bound is loose for a loaded machine, and still far below a stall for the whole trickle.
    EXPECT_LT(slowest, 5s);
}

TEST_F(StrangersTest, ARequestThatIsNotWholeInTimeIsHungUpOn) {
    struct Stall {
        const char* what;
        const char* start;
        const char* drip;
    };
    const std::vector<Stall> stalls{
        {"a header that trickles", "POST /open HTTP/1.1\r\nHost: 127.0.0.1\r\nX-", "x"},
        {"a body that trickles", "POST /open HTTP/1.1\r\nContent-Length: 1000\r\n\r\nuuid=", "x"},
        {"a body shorter than its length", "POST /open HTTP/1.1\r\nContent-Length: 100\r\n\r\nuuid=1", ""},
        {"a connection that says nothing", "", ""},
    };
    std::vector<std::pair<RawSocket::Heard, Clock::duration>> outcomes(stalls.size());
    {
        std::vector<std::jthread> clients;
        for (std::size_t index = 0; index < stalls.size(); ++index) {
            clients.emplace_back([&, index] {
                const Clock::time_point start = Clock::now();
                RawSocket socket(port, fmt::format("127.0.2.{}", index + 1).c_str());
                socket.send(stalls[index].start);
                outcomes[index].first = socket.trickle(stalls[index].drip, 500ms, kRequestDeadline + 10s);
                outcomes[index].second = Clock::now() - start;
            });
        }
    }
    for (std::size_t index = 0; index < stalls.size(); ++index) {
        SCOPED_TRACE(stalls[index].what);
        const auto& [heard, lasted] = outcomes[index];
        EXPECT_TRUE(heard.closed);
        EXPECT_EQ(heard.bytes, "");
        EXPECT_GE(lasted, kRequestDeadline - 500ms);
        EXPECT_LT(lasted, kRequestDeadline + 5s);
    }
}

TEST_F(StrangersTest, AnAddressIsServedAFewConnectionsAtATime) {
    std::vector<std::unique_ptr<RawSocket>> idle;
    for (int count = 0; count < kServedPerAddress; ++count) {
        idle.push_back(std::make_unique<RawSocket>(port, "127.0.3.1"));
        idle.back()->send("POST /open HTTP/1.1\r\n");
    }
    RawSocket waiting(port, "127.0.3.1");
    waiting.send(kHello);

    EXPECT_THAT(exchangeBytes(port, kHello, "127.0.3.2"), StartsWith(kAnswered)) << "another address is not held up";
    EXPECT_EQ(waiting.listen(500ms).bytes, "") << "this address has all its turns";
    idle.front()->hangUp();
    EXPECT_THAT(waiting.listen(10s).bytes, StartsWith(kAnswered)) << "a turn comes free";
}

TEST_F(StrangersTest, StrangersWhoHoldEveryDescriptorDelayNoOneElse) {
    constexpr int kHonest = 10;
    struct Crowd {
        const char* what;
        int descriptors;
        int addresses;
        int connectionsEach;
    };
    const std::vector<Crowd> crowds{
        {"a few addresses, each with all its waiting turns", 256, 2, 256},
        {"many addresses, each read in full", 256, 24, kServedPerAddress},
        {"more addresses than descriptors, each with one connection", 256, 1'000, 1},
        {"more addresses than descriptors, each with one connection, under the usual limit", 1'024, 2'000, 1},
        {"more addresses than descriptors, under a limit below what the process keeps for itself", 100, 1'000, 1},
    };
    ASSERT_TRUE(raiseOwnDescriptorLimit(kOwnDescriptors));
    for (std::size_t index = 0; index < crowds.size(); ++index) {
        const Crowd& crowd = crowds[index];
        SCOPED_TRACE(crowd.what);
        ASSERT_NO_FATAL_FAILURE(startUnderLimit(crowd.descriptors));
        const int net = 7 + int(index);
        const auto idle = idleCrowd(net, crowd.addresses, crowd.connectionsEach);
        // Each from an address of its own, one after another, while the strangers still hold on.
        std::vector<Clock::duration> answers;
        for (int honest = 0; honest < kHonest; ++honest) {
            RawSocket socket(port, fmt::format("127.{}.250.{}", net, honest + 1).c_str());
            const Clock::time_point start = Clock::now();
            socket.send(kHello);
            const std::string reply = socket.listen(3s).bytes;
            EXPECT_THAT(reply, StartsWith(kAnswered)) << "honest request " << honest;
            if (reply.starts_with(kAnswered))
                answers.push_back(Clock::now() - start);
        }
        std::ranges::sort(answers);
        const auto milliseconds = [&](std::size_t rank) {
            return rank < answers.size()
                       ? long(std::chrono::duration_cast<std::chrono::milliseconds>(answers[rank]).count())
                       : -1L;
        };
        std::printf("%zu of %d honest requests answered beside %zu idle connections of %d addresses under a limit of "
                    "%d: median %ld ms, slowest %ld ms\n",
                    answers.size(), kHonest, idle.size(), crowd.addresses, crowd.descriptors,
                    milliseconds(answers.size() / 2), milliseconds(answers.size() - 1));
    }
}

TEST_F(StrangersTest, AnAddressThatKeepsOpeningConnectionsPushesOutNoOneWhoHoldsFewer) {
    constexpr int kHonest = 10;
    ASSERT_TRUE(raiseOwnDescriptorLimit(kOwnDescriptors));
    ASSERT_NO_FATAL_FAILURE(startUnderLimit(256));
    // Midway through their requests, as on a slow network: the oldest of all still on their way in.
    std::vector<std::unique_ptr<RawSocket>> honest;
    for (int index = 0; index < kHonest; ++index) {
        honest.push_back(std::make_unique<RawSocket>(port, fmt::format("127.20.250.{}", index + 1).c_str()));
        honest.back()->send("POST /platform/hello HTTP/1.1\r\n");
    }
    const auto greedy = idleCrowd(20, 1, 1'000);
    for (int index = 0; index < kHonest; ++index) {
        SCOPED_TRACE(index);
        honest[index]->send("Host: 127.0.0.1\r\nContent-Length: 0\r\n\r\n");
        EXPECT_THAT(honest[index]->listen(3s).bytes, StartsWith(kAnswered));
    }
}

TEST_F(StrangersTest, AClientWithTwoRequestsAtOnceGetsInBesideStrangersOnAnAddressEach) {
    constexpr int kHonest = 5;
    ASSERT_TRUE(raiseOwnDescriptorLimit(kOwnDescriptors));
    ASSERT_NO_FATAL_FAILURE(startUnderLimit(256));
    const auto idle = idleCrowd(21, 1'000, 1);
    int answered = 0;
    for (int index = 0; index < kHonest; ++index) {
        SCOPED_TRACE(index);
        // A screen asks for a list while its first request is still on the way in, as on a slow network.
        const std::string from = fmt::format("127.21.250.{}", index + 1);
        RawSocket first(port, from.c_str());
        first.send("POST /platform/hello HTTP/1.1\r\n");
        RawSocket second(port, from.c_str());
        second.send(kHello);
        const std::string secondReply = second.listen(3s).bytes;
        first.send("Host: 127.0.0.1\r\nContent-Length: 0\r\n\r\n");
        const std::string firstReply = first.listen(3s).bytes;
        EXPECT_THAT(firstReply, StartsWith(kAnswered));
        EXPECT_THAT(secondReply, StartsWith(kAnswered));
        answered += int(firstReply.starts_with(kAnswered)) + int(secondReply.starts_with(kAnswered));
    }
    std::printf("%d of %d honest requests, two at once from each address, answered beside %zu idle connections of an "
                "address each\n",
                answered, 2 * kHonest, idle.size());
}

TEST_F(StrangersTest, HeaderFloodsAreRefusedAndCostLittleMemory) {
    constexpr int kFloods = 8;
    constexpr int kHeaders = 400'000;
    ASSERT_THAT(exchangeBytes(port, kHello), StartsWith(kAnswered));
    const long before = residentKilobytes();

    std::string flood = "POST /open HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (int header = 0; header < kHeaders; ++header)
        flood += "a: b\r\n";
    flood += "Content-Length: 0\r\n\r\n";
    std::vector<std::string> replies(kFloods);
    {
        std::vector<std::jthread> floods;
        for (int index = 0; index < kFloods; ++index) {
            floods.emplace_back([&, index] {
                RawSocket socket(port, fmt::format("127.0.4.{}", index + 1).c_str());
                socket.send(flood);
                replies[index] = socket.listen(20s).bytes;
            });
        }
    }
    ASSERT_THAT(exchangeBytes(port, kHello), StartsWith(kAnswered));
    const long after = residentKilobytes();

    RecordProperty("residentKilobytesBefore", int(before));
    RecordProperty("residentKilobytesAfter", int(after));
    std::printf("resident memory before and after %d floods of %d headers: %ld and %ld KB\n", kFloods, kHeaders, before,
                after);
    EXPECT_LT(after - before, 64 * 1024);
    for (const std::string& reply : replies)
        EXPECT_EQ(statusLine(reply), "HTTP/1.1 431 Request Header Fields Too Large");
}

TEST_F(StrangersTest, AMalformedLengthOrAnOversizedHeaderIsRefused) {
    const auto fields = [](int count) {
        std::string lines;
        for (int field = 0; field < count; ++field)
            lines += fmt::format("X-{}: {}\r\n", field, field);
        return lines;
    };
    const std::string request = "POST /open HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::vector<std::pair<std::string, std::string>> heads{
        {"Content-Length: 6\r\nContent-Length: 6\r\n", "400 Bad Request"},
        {"Content-Length: 0\r\nContent-Length: 6\r\n", "400 Bad Request"},
        {"Content-Length: 6, 6\r\n", "400 Bad Request"},
        {"Content-Length: six\r\n", "400 Bad Request"},
        {"Content-Length: +6\r\n", "400 Bad Request"},
        {"Content-Length: -1\r\n", "400 Bad Request"},
        {"Content-Length: 99999999999999999999999\r\n", "400 Bad Request"},
        {"Content-Length: 6\r\n" + fields(99), "431 Request Header Fields Too Large"},
        {"Content-Length: 6\r\nX-Long: " + std::string(17'000, 'a') + "\r\n", "431 Request Header Fields Too Large"},
        {"Content-Length: 6\r\n" + fields(98), "200 OK"},
        {"Content-Length: 6\r\nX-Long: " + std::string(15'000, 'a') + "\r\n", "200 OK"},
    };
    for (const auto& [head, status] : heads) {
        SCOPED_TRACE(head.substr(0, 100));
        EXPECT_EQ(statusLine(exchangeBytes(port, request + head + "\r\nuuid=1")), "HTTP/1.1 " + status);
    }
}

} // namespace
