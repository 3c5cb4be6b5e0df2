/*
 * Hands a text to the Java part's static addString method through JavaClass, which logs a failed
 * call; the caller is not told.
 */
#include "Android/OVClipBoardForAndroid.h"

#include "Android/JavaClass.h"

namespace ov {
namespace {

constexpr JavaClass kClipBoard("com/orvane/quenfall/OVClipBoard", "OVClipBoardForAndroid");

} // namespace

OVClipBoardForAndroid* OVClipBoardForAndroid::sharedClipBoardForAndroid() {
    static OVClipBoardForAndroid bridge;
    return &bridge;
}

void OVClipBoardForAndroid::addString(std::string_view text) {
    kClipBoard.call("addString", {text});
}

} // namespace ov
