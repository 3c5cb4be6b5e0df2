#pragma once

#include <string_view>

namespace ov {

/// The bridge to the Java part's clipboard.
class OVClipBoardForAndroid {
public:
    static OVClipBoardForAndroid* sharedClipBoardForAndroid();

    void addString(std::string_view text);
};

} // namespace ov
