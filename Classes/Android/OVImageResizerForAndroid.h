#pragma once

#include "Android/OVJniCallbackArg.h"

#include <functional>
#include <string_view>

namespace ov {

/// The bridge to the Java part's picture resizer. It remembers one requester, the latest.
class OVImageResizerForAndroid {
public:
    static OVImageResizerForAndroid* sharedImageResizerForAndroid();

    /// Without the Java method `done` is never called.
    void resizeImage(std::string_view source, std::string_view target, float scale, std::function<void(bool)> done);

    void finishLambda(const OVJniCallbackArg& arg);

private:
    std::function<void(bool)> m_done;
};

} // namespace ov
