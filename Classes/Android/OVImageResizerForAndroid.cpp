/*
 * Sends a resize request to Java and later passes the outcome to the stored callback. The answer
 * enters on a Java thread, travels through OVJniCallbackArg's queue and reaches finishLambda on
 * the engine's thread.
 */
#include "Android/OVImageResizerForAndroid.h"

#include "Android/JavaClass.h"

#include <jni.h>

namespace ov {
namespace {

constexpr JavaClass kResizer("com/orvane/quenfall/OVImageResizer", "OVImageResizerForAndroid");

} // namespace

OVImageResizerForAndroid* OVImageResizerForAndroid::sharedImageResizerForAndroid() {
    static auto* bridge = new OVImageResizerForAndroid;
    return bridge;
}

void OVImageResizerForAndroid::resizeImage(std::string_view source, std::string_view target, float scale,
                                           std::function<void(bool)> done) {
    // A request that could not be started leaves the earlier callback in place. Storing after the
    // call loses no answer when this runs on the engine's thread, since deliveries wait for a
    // later frame.
    if (kResizer.call("resizeImage", {source, target, scale}))
        m_done = std::move(done);
}

void OVImageResizerForAndroid::finishLambda(const OVJniCallbackArg& arg) {
    // A copy, because the callback may ask for the next picture.
    if (const auto done = m_done)
        done(arg.value != 0);
}

extern "C" JNIEXPORT void JNICALL Java_com_orvane_quenfall_OVImageResizer_finishLambda(JNIEnv*, jclass, jint ok) {
    OVJniCallbackArg::runCallback(
        [](const OVJniCallbackArg& arg) {
            OVImageResizerForAndroid::sharedImageResizerForAndroid()->finishLambda(arg);
        },
        {.value = ok});
}

} // namespace ov
