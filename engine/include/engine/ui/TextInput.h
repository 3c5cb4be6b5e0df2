#pragma once

#include <string_view>

namespace engine {

/// Something that the player can type into. At most one receiver has the focus; the Host sends it the keyboard.
class TextReceiver {
public:
    virtual ~TextReceiver() { dropFocus(); }

    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    /// The return key.
    virtual void confirmText() = 0;

    static TextReceiver* focused();
    bool hasFocus() const { return focused() == this; }
    void takeFocus();
    void dropFocus();
};

} // namespace engine
