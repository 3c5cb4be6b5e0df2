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
