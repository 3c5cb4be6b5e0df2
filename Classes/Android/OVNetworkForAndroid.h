#pragma once

#include "Android/OVJniCallbackArg.h"
#include "Android/OVLambda.h"

#include <array>

namespace ov {

/// The bridge to the Java part's HTTP client; the game never opens a socket itself. Each request parks its callback
/// in a ring and sends the index along, and the answer comes back with it. Timeouts are the Java part's business,
/// which answers every request, if only with an empty text.
class OVNetworkForAndroid {
public:
    static constexpr int kRingSize = 2000;

    enum class ReplyKind { Text = 0, Json = 1, Download = 2 };

    static OVNetworkForAndroid* sharedNetworkForAndroid();

    /// The callback gets null unless the reply is a JSON object.
    void requestFormData(std::string_view url, const engine::Dictionary* params, OVLambdaDictionary::Lambda callback);
    void request(std::string_view url, OVLambdaDictionary::Lambda callback);
    void requestRaw(std::string_view url, OVLambdaStdString::Lambda callback);
    void download(std::string_view url, std::string_view filePath, OVLambdaBool::Lambda callback);

    /// Sent beside the next form, so that the server can tell a repeated write from a new one.
    void setRevision(int revision) const;

    std::string getDeviceId() const;
    /// The Java part cannot cancel.
    void stopAllHttpRequest() {}

    /// The ring index that the next request will take.
    int getNextIndex() const { return m_nextIndex; }

    void requestCallback(const OVJniCallbackArg& arg);
    void callRequestLambda(const std::string& text, ReplyKind kind, int index);

    /// A key or value as the form carries it. The form has no escapes, so a run of "&" or "=" that would read as a
    /// separator is cut short.
    static std::string asSent(std::string_view text);
    /// The form as the Java part takes it.
    static std::string formBody(const engine::Dictionary* params);

private:
    template <class Holder>
    using Ring = std::array<typename Holder::Lambda, kRingSize>;

    template <class Slots>
    void park(Slots& ring, typename Slots::value_type callback);

    int m_nextIndex = 0;
    Ring<OVLambdaStdString> m_textRing;
    Ring<OVLambdaDictionary> m_dictionaryRing;
    Ring<OVLambdaBool> m_downloadRing;
};

} // namespace ov
