/*
 * Holds the resolution mode for the whole process, High until it is set.
 */
#include "Base/Device/ResolutionMode.h"

namespace {

ResolutionMode currentMode = ResolutionMode::High;

} // namespace

ResolutionMode getResolutionMode() {
    return currentMode;
}

void setResolutionMode(ResolutionMode mode) {
    currentMode = mode;
}
