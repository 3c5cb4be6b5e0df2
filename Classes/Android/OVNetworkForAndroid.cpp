/*
 * Sends HTTP requests through the Java part and matches each answer to its callback by ring index.
 * A request passes the current index to Java and, if the call succeeded, parks its callback there.
 * The answer is queued on the Java thread, and callRequestLambda later picks the ring by reply
 * kind, empties the slot and calls what was in it.
 */
#include "Android/OVNetworkForAndroid.h"

#include "Android/JavaClass.h"
#include "Android/JavaText.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <utility>

namespace ov {
namespace {

constexpr JavaClass kNetwork("com/orvane/quenfall/OVNetwork", "OVNetworkForAndroid");

constexpr std::string_view kFieldSeparator = "&&&&&&&&";
constexpr std::string_view kValueSeparator = "========";

constexpr int kTextKind = static_cast<int>(OVNetworkForAndroid::ReplyKind::Text);
constexpr int kJsonKind = static_cast<int>(OVNetworkForAndroid::ReplyKind::Json);

// Gives null for text that does not parse and for JSON of another shape, such as a list. The local
// Ref keeps the object alive until the returned one holds it.
engine::Ref<engine::Dictionary> parseReply(const std::string& text) {
    const engine::Ref<engine::Object> value = engine::parseJson(text);
    auto* reply = dynamic_cast<engine::Dictionary*>(value.get());
    if (!reply)
        engine::log("[OVNetworkForAndroid] response is not json : %s", text.c_str());
    return reply;
}

} // namespace

OVNetworkForAndroid* OVNetworkForAndroid::sharedNetworkForAndroid() {
    static auto* const bridge = new OVNetworkForAndroid;
    return bridge;
}

std::string OVNetworkForAndroid::asSent(std::string_view text) {
    std::string sent;
    char previous = 0;
    std::size_t run = 0;
    for (const char c : text) {
        run = c == previous ? run + 1 : 1;
        previous = c;
        // Drops the eighth and later characters of a run: nine "&" in a row leave seven, one short
        // of a separator. Long runs of other characters pass whole.
        if (run < kFieldSeparator.size() || (c != '&' && c != '='))
            sent += c;
    }
    return sent;
}

std::string OVNetworkForAndroid::formBody(const engine::Dictionary* params) {
    std::string body;
    if (!params)
        return body;
    for (const std::string& key : params->keys()) {
        // Works even if the first key and value are empty, because the value separator already
        // fills the body. The pairs a=1 and b=2 give "a========1&&&&&&&&b========2".
        if (!body.empty())
            body += kFieldSeparator;
        body += asSent(key);
        body += kValueSeparator;
        body += asSent(params->text(key));
    }
    return body;
}

// Parking after the call is safe: an answer reaches this thread no sooner than the next frame.
template <class Slots>
void OVNetworkForAndroid::park(Slots& ring, typename Slots::value_type callback) {
    ring[m_nextIndex] = std::move(callback);
    // One counter serves all three rings, so an index belongs to one request at a time. After 1999
    // it returns to 0, and a callback still parked in a reused slot is overwritten.
    m_nextIndex = (m_nextIndex + 1) % kRingSize;
}

void OVNetworkForAndroid::requestFormData(std::string_view url, const engine::Dictionary* params,
                                          OVLambdaDictionary::Lambda callback) {
    // The index goes out before park() advances it, so both sides use the same one. If the call
    // fails, the index stays free and the callback is dropped uncalled.
    if (kNetwork.call("requestFormData", {url, formBody(params), kJsonKind, m_nextIndex}))
        park(m_dictionaryRing, std::move(callback));
}

void OVNetworkForAndroid::request(std::string_view url, OVLambdaDictionary::Lambda callback) {
    if (kNetwork.call("request", {url, kJsonKind, m_nextIndex}))
        park(m_dictionaryRing, std::move(callback));
}

void OVNetworkForAndroid::requestRaw(std::string_view url, OVLambdaStdString::Lambda callback) {
    // The same Java method as request(); the kind that comes back decides which ring is searched.
    if (kNetwork.call("request", {url, kTextKind, m_nextIndex}))
        park(m_textRing, std::move(callback));
}

void OVNetworkForAndroid::download(std::string_view url, std::string_view filePath, OVLambdaBool::Lambda callback) {
    if (kNetwork.call("download", {url, filePath, m_nextIndex}))
        park(m_downloadRing, std::move(callback));
}

void OVNetworkForAndroid::setRevision(int revision) const {
    kNetwork.call("setRevision", {revision});
}

std::string OVNetworkForAndroid::getDeviceId() const {
    return kNetwork.callText("getDeviceId").value_or("");
}

void OVNetworkForAndroid::requestCallback(const OVJniCallbackArg& arg) {
    callRequestLambda(arg.text, ReplyKind{arg.value}, arg.secondValue);
}

void OVNetworkForAndroid::callRequestLambda(const std::string& text, ReplyKind kind, int index) {
    // The index comes from Java, and one outside the ring would reach past the arrays.
    if (index < 0 || index >= kRingSize)
        return;
    // An empty slot spares the parsing. Each branch empties its slot before the call, so a
    // repeated answer finds no callback. A download counts as done only if the text is exactly
    // "1".
    if (kind == ReplyKind::Json && m_dictionaryRing[index])
        OVLambdaDictionary(std::exchange(m_dictionaryRing[index], {}), parseReply(text)).callLambda();
    else if (kind == ReplyKind::Download)
        OVLambdaBool(std::exchange(m_downloadRing[index], {}), text == "1").callLambda();
    else if (kind == ReplyKind::Text)
        OVLambdaStdString(std::exchange(m_textRing[index], {}), text).callLambda();
}

extern "C" JNIEXPORT void JNICALL Java_com_orvane_quenfall_OVNetwork_requestCallback(JNIEnv* env, jclass, jstring reply,
                                                                                     jint kind, jint index) {
    // The text is copied out now because the jstring is valid only until this function returns.
    OVJniCallbackArg::runCallback(
        [](const OVJniCallbackArg& arg) { OVNetworkForAndroid::sharedNetworkForAndroid()->requestCallback(arg); },
        {.text = fromJavaText(env, reply), .value = kind, .secondValue = index});
}

} // namespace ov
