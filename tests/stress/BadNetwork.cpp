#include "stress/BadNetwork.h"

#include "Android/JavaVm.h"
#include "shell/JavaPart.h"
#include "stress/Garble.h"

#include <fmt/format.h>
#include <httplib.h>

extern "C" void JNICALL Java_com_orvane_quenfall_OVNetwork_requestCallback(JNIEnv*, jclass, jstring, jint, jint);

namespace stress {
namespace {

constexpr auto deliver = Java_com_orvane_quenfall_OVNetwork_requestCallback;
constexpr float kLongestDelaySeconds = 4;
constexpr const char* kJsonType = "application/json";

BadNetwork* g_network = nullptr;

JNIEnv* javaEnv() {
    void* env = nullptr;
    ov::getJavaVm()->GetEnv(&env, JNI_VERSION_1_6);
    return static_cast<JNIEnv*>(env);
}

void bindReplyCallback(decltype(deliver) callback) {
    char name[] = "requestCallback";
    char signature[] = "(Ljava/lang/String;II)V";
    const JNINativeMethod method{name, signature, reinterpret_cast<void*>(callback)};
    javaEnv()->RegisterNatives(javaEnv()->FindClass("com/orvane/quenfall/OVNetwork"), &method, 1);
}

void setServerUrl(const std::string& url) {
    setenv("QUENFALL_SERVER_URL", url.c_str(), 1);
    JNIEnv* env = javaEnv();
    jclass system = env->FindClass("java/lang/System");
    env->CallStaticObjectMethod(
        system,
        env->GetStaticMethodID(system, "setProperty", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"),
        env->NewStringUTF("quenfall.server"), env->NewStringUTF(url.c_str()));
    env->ExceptionClear();
}

/// Promises more than it sends, and hangs up.
void breakOff(httplib::Response& response, const std::string& beginning) {
    response.set_content_provider(beginning.size() + 1, kJsonType,
                                  [=](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(beginning.data(), beginning.size());
                                      return false;
                                  });
}

std::string receiptIn(const std::string& reply) {
    constexpr std::string_view kKey = R"("receipt":")";
    const std::size_t key = reply.find(kKey);
    const std::string rest = key == std::string::npos ? "" : reply.substr(key + kKey.size());
    return rest.substr(0, rest.find('"'));
}

bool isSuccess(const std::string& reply) {
    return reply.find(R"("code":1,)") != std::string::npos;
}

} // namespace

BadNetwork::BadNetwork(support::Harness& game, const Setup& setup, Counts& counts)
    : m_game(game), m_setup(setup), m_counts(counts), m_dice(setup.seed),
      m_auditor(*game.getServerHooks(), game.getPhone().getDataFolder() / "receipts-owed"),
      m_relay(std::make_unique<httplib::Server>()) {
    m_relay->set_tcp_nodelay(true);
    m_relay->set_keep_alive_max_count(1);
    m_relay->Get(".*",
                 [this](const httplib::Request& request, httplib::Response& response) { relay(request, response); });
    m_relay->Post(
        ".*", [this](const httplib::Request& head, httplib::Response& response, const httplib::ContentReader& reader) {
            std::string body;
            reader([&](const char* bytes, std::size_t size) { return !body.append(bytes, size).empty(); });
            httplib::Request request = head;
            request.body = body;
            httplib::detail::parse_query_text(body, request.params);
            relay(request, response);
        });
    setServerUrl(fmt::format("http://127.0.0.1:{}", m_relay->bind_to_any_port("127.0.0.1")));
    m_thread = std::thread([this] { m_relay->listen_after_bind(); });
    while (!m_relay->is_running())
        std::this_thread::yield();

    g_network = this;
    bindReplyCallback(onReply);
}

BadNetwork::~BadNetwork() {
    m_isWhole = true;
    m_game.getPhone().getJava().settle();
    bindReplyCallback(deliver);
    m_relay->stop();
    m_thread.join();
}

void BadNetwork::update() {
    m_auditor.watchGame();
    const float seconds = m_game.getFrameSeconds();
    std::erase_if(m_lateReplies, [&](LateReply& reply) {
        if ((reply.secondsLeft -= seconds) > 0)
            return false;
        deliver(javaEnv(), nullptr, reply.text, reply.kind, reply.index);
        javaEnv()->DeleteGlobalRef(reply.text);
        return true;
    });

    // A stall also delays the platform and the store, which have callbacks of their own.
    m_stallSeconds -= seconds;
    if (!m_isWhole && m_stallSeconds <= 0 && m_dice.percent(m_setup.faultPercent * seconds / 10))
        m_stallSeconds = m_dice.upTo(kLongestDelaySeconds);
    m_game.holdJava(m_stallSeconds > 0);
}

BadNetwork::Fault BadNetwork::rollFault() {
    if (m_isWhole)
        return Fault::None;
    if (m_setup.garbles && m_dice.percent(m_setup.faultPercent))
        return Fault::Garbled;
    constexpr Fault kFaults[] = {Fault::RequestLost, Fault::ReplyLost, Fault::BrokenOff, Fault::CutShort,
                                 Fault::Late,        Fault::Late,      Fault::Late};
    return m_dice.percent(m_setup.faultPercent) ? m_dice.pick(kFaults) : Fault::None;
}

void BadNetwork::relay(const httplib::Request& request, httplib::Response& response) {
    const std::string name = request.path.substr(1);
    const Fault fault = m_lastFault = rollFault();
    ++m_counts[static_cast<std::size_t>(fault)];
    if (m_setup.isTraced)
        fmt::print("    {}: {}\n", name, kFaultNames[static_cast<std::size_t>(fault)]);
    if (fault == Fault::RequestLost)
        return breakOff(response, "");

    httplib::Headers headers;
    for (const char* header : {"Authorization", "Cookie", "Host"})
        if (request.has_header(header))
            headers.emplace(header, request.get_header_value(header));
    httplib::Client client(m_game.getPhone().getServer()->baseUrl());
    client.set_tcp_nodelay(true);
    client.set_read_timeout(std::chrono::minutes(1));
    m_auditor.beforeRequest();
    const httplib::Result answer =
        request.method == "GET" ? client.Get(request.path, headers)
                                : client.Post(request.path, headers, request.body, "application/x-www-form-urlencoded");
    if (!answer)
        return breakOff(response, "");
    std::string body = answer->body;
    m_auditor.afterRequest(name, request.get_param_value("receipt_info"), isSuccess(body));
    // The store owes what it sold, whether or not the device hears of it.
    if (name == "store/purchase" && isSuccess(body))
        m_auditor.noteSale(receiptIn(body));
    if (fault == Fault::ReplyLost)
        return breakOff(response, "");

    response.status = answer->status;
    for (const auto& [header, value] : answer->headers)
        if (header == "Set-Cookie")
            response.set_header(header, value);
    if (fault == Fault::BrokenOff || fault == Fault::CutShort)
        body.resize(m_dice.below(std::max<std::size_t>(body.size(), 1)));
    if (fault == Fault::BrokenOff)
        return breakOff(response, body);
    if (fault == Fault::Garbled && body.starts_with('{')) {
        body = garble(body, m_dice);
        m_hasGarbled = true;
        if (m_setup.isTraced)
            fmt::print("    {}\n", body);
    }
    response.set_content(body, answer->get_header_value("Content-Type"));
}

void BadNetwork::onReply(JNIEnv* env, jclass, jstring text, jint kind, jint index) {
    BadNetwork& self = *g_network;
    if (std::exchange(self.m_lastFault, Fault::None) != Fault::Late)
        return deliver(env, nullptr, text, kind, index);
    self.m_lateReplies.push_back(
        {static_cast<jstring>(env->NewGlobalRef(text)), kind, index, self.m_dice.upTo(kLongestDelaySeconds)});
}

} // namespace stress
