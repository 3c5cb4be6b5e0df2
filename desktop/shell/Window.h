#pragma once

#include "shell/Options.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace desktop {

/// A window with a current OpenGL ES 2 context.
class Window {
public:
    enum class Kind {
        Resizable,
        Fullscreen,
        /// Needs no display, and draws the same pixels as the others.
        Offscreen,
    };

    /// Connects to the display, which `open` does too if it has not been done. On X11 this sets the process's locale
    /// for a moment, so it must not overlap the start of Java. False, with the reason in one line, when there is no
    /// display.
    static bool connect(Kind kind, std::string& error);
    /// Loads the GL driver for the next window, which `open` does too if it has not been done. It neither sets the
    /// locale nor changes the environment, so it can go on beside the start of Java. False, with the reason in one
    /// line, when there is nothing to draw with.
    static bool loadDriver(std::string& error);
    /// Null, with the reason in one line, when there is no display or it cannot draw.
    static std::unique_ptr<Window> open(Kind kind, PixelSize size, std::string& error);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In the units of mouse events.
    PixelSize getSize() const;
    /// In pixels, of which a HiDPI screen has more.
    PixelSize getSurfaceSize() const;
    int getRefreshRateHertz() const;

    void swap();

private:
    Window() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace desktop
