#pragma once

#include <string>

namespace desktop {

/// What the Java part asks of the machine around the game. The window does it for real; tests take notes.
class Device {
public:
    virtual ~Device() = default;

    virtual void setClipboardText(const std::string& text) = 0;
    virtual void openInBrowser(const std::string& url) = 0;
};

} // namespace desktop
