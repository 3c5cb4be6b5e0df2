#pragma once

#include <string_view>

namespace ov {

/// The device's clipboard, whatever the platform.
class OVClipBoard {
public:
    static OVClipBoard* sharedClipBoard();

    void addString(std::string_view text);
};

} // namespace ov
