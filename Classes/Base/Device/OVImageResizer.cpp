/*
 * Forwards each resize to the Android implementation and moves the callback along with it; the
 * shared object keeps no state of its own.
 */
#include "Base/Device/OVImageResizer.h"

#include "Android/OVImageResizerForAndroid.h"

namespace ov {

OVImageResizer* OVImageResizer::sharedImageResizer() {
    static OVImageResizer resizer;
    return &resizer;
}

void OVImageResizer::resizeImage(std::string_view source, std::string_view target, float scale,
                                 std::function<void(bool)> done) {
    OVImageResizerForAndroid::sharedImageResizerForAndroid()->resizeImage(source, target, scale, std::move(done));
}

} // namespace ov
