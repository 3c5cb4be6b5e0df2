/*
 * Remembers which one receiver has the focus, through a pointer that does not own it.
 */
#include "engine/ui/TextInput.h"

namespace engine {
namespace {

TextReceiver* g_focused = nullptr;

} // namespace

TextReceiver* TextReceiver::focused() {
    return g_focused;
}

void TextReceiver::takeFocus() {
    g_focused = this;
}

void TextReceiver::dropFocus() {
    // A receiver without the focus must not take it from another.
    if (hasFocus())
        g_focused = nullptr;
}

} // namespace engine
