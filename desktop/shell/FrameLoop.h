#pragma once

#include "shell/Input.h"

#include <chrono>

namespace desktop {

class Phone;
class Window;

/// Drives the game in a window, at the display's rate. Without the focus, or minimised, the game is in the background
/// and the loop sleeps until something happens.
class FrameLoop {
public:
    FrameLoop(Window& window, Phone& phone) : m_window(window), m_phone(phone) {}

    /// Returns when the window is closed or the game ends itself.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void playFrame();
    void waitInBackground();
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void setInBackground(bool inBackground);
    void fitToWindow();
    void followTextFocus();
    void show();

    Window& m_window;
    Phone& m_phone;
    Input m_input;
    Clock::time_point m_lastFrame;
    bool m_inBackground = false;
    bool m_closed = false;
};

} // namespace desktop
