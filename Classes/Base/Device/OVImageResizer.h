#pragma once

#include <functional>
#include <string_view>

namespace ov {

/// Writes scaled copies of picture files, one at a time, whatever the platform.
class OVImageResizer {
public:
    static OVImageResizer* sharedImageResizer();

    /// `done` is told, in a later frame, whether the target was written.
    void resizeImage(std::string_view source, std::string_view target, float scale, std::function<void(bool)> done);
};

} // namespace ov
