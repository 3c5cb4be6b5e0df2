/*
 * Gives the game one clipboard object and passes its text on to the Android implementation
 * unchanged.
 */
#include "Base/Device/OVClipBoard.h"

#include "Android/OVClipBoardForAndroid.h"

namespace ov {

OVClipBoard* OVClipBoard::sharedClipBoard() {
    static OVClipBoard clipBoard;
    return &clipBoard;
}

void OVClipBoard::addString(std::string_view text) {
    OVClipBoardForAndroid::sharedClipBoardForAndroid()->addString(text);
}

} // namespace ov
