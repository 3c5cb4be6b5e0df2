#pragma once

#include "stress/Auditor.h"
#include "stress/Dice.h"
#include "support/Harness.h"

#include <jni.h>

#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace stress {

/// Stands between the game and its server. As a relay it loses requests and replies, cuts replies short and garbles
/// them; as Java's callback it keeps replies back, so that they come late and out of order. An auditor sees all that
/// passes. Make it before the game is launched.
///
/// Its threads work only while the game's thread waits for Java, so it needs no lock and its luck is repeatable.
class BadNetwork {
public:
    enum class Fault { RequestLost, ReplyLost, BrokenOff, CutShort, Garbled, Late, None };
    static constexpr std::array kFaultNames{"requests lost", "replies lost", "broken off", "cut short",
                                            "garbled",       "late",         "unharmed"};
    using Counts = std::array<int, kFaultNames.size()>;

    struct Setup {
        std::uint32_t seed = 1;
        float faultPercent = 0;
        bool garbles = false;
        bool isTraced = false;
    };

    BadNetwork(support::Harness& game, const Setup& setup, Counts& counts);
    ~BadNetwork();

    /// Call after each frame.
    void update();
    /// While it is whole, no new fault begins.
    void setWhole(bool isWhole) { m_isWhole = isWhole; }

    bool isKeepingBack() const { return !m_lateReplies.empty(); }
    /// From then on the game may believe anything.
    bool hasGarbled() const { return m_hasGarbled; }
    Auditor& getAuditor() { return m_auditor; }

private:
    struct LateReply {
        jstring text;
        jint kind;
        jint index;
        float secondsLeft;
    };

    Fault rollFault();
    void relay(const httplib::Request& request, httplib::Response& response);
    static void JNICALL onReply(JNIEnv* env, jclass, jstring text, jint kind, jint index);

    support::Harness& m_game;
    Setup m_setup;
    Counts& m_counts;
    Dice m_dice;
    Auditor m_auditor;
    std::unique_ptr<httplib::Server> m_relay;
    std::thread m_thread;
    std::vector<LateReply> m_lateReplies;
    float m_stallSeconds = 0;
    Fault m_lastFault = Fault::None;
    bool m_isWhole = false;
    bool m_hasGarbled = false;
};

} // namespace stress
