/*
 * Opens an SDL window with an OpenGL ES 2 context in three stages: connect picks a video driver
 * and starts SDL's video part, loadDriver loads GL, and open creates window and context. The first
 * two may be called ahead, in that order, to spread the work; open makes up for what was left out.
 * Destroying a window also ends SDL's video part, so the next one connects anew.
 */
#include "shell/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <utility>

namespace desktop {
namespace {

constexpr int kUsualRefreshRateHertz = 60;

/// Whether `loadDriver` holds the GL driver for a window still to open.
bool driverHeld = false;

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would open an invisible window where there is no display, and play there.
bool chooseVideoDriver(Window::Kind kind) {
    // Override priority is needed because SDL otherwise lets the SDL_VIDEODRIVER variable win over
    // a hint.
    if (kind == Window::Kind::Offscreen)
        return SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (isSet("SDL_VIDEODRIVER"))
        return true;
    // SDL tries the list in order: X11 first, even in a Wayland session, and Wayland itself if
    // that fails.
    if (isSet("WAYLAND_DISPLAY"))
        return SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    // Without DISPLAY this is false, and connect reports that there is no display instead of
    // letting SDL choose.
    return isSet("DISPLAY") && SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

/// Before the driver loads, which this chooses, and before each window.
void askForOpenGlEs2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Asks for no depth buffer, so drawing cannot rely on a depth test.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

} // namespace

bool Window::connect(Kind kind, std::string& error) {
    // Once connected, the hints and the driver of the first call stay in force, whatever kind is
    // asked for now.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    SDL_SetHint(SDL_HINT_APP_NAME, "Quenfall");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Only a window has an event loop to hear Ctrl-C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Offscreen ? "1" : "0");
    if (!chooseVideoDriver(kind) || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = "there is no display to open a window on; run the game from a graphical desktop";
        return false;
    }
    return true;
}

bool Window::loadDriver(std::string& error) {
    if (driverHeld)
        return true;
    askForOpenGlEs2();
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        error = fmt::format("cannot open a window with OpenGL ES 2: {}", SDL_GetError());
        return false;
    }
    // SDL counts the loads of the GL library. This flag stands for one of them, which open gives
    // back once a window has its own.
    driverHeld = true;
    return true;
}

std::unique_ptr<Window> Window::open(Kind kind, PixelSize size, std::string& error) {
    if (!connect(kind, error))
        return nullptr;
    askForOpenGlEs2();

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == Kind::Fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Made before the SDL window, so that on each failure below its destructor destroys what
    // exists and ends the video part.
    std::unique_ptr<Window> window(new Window);
    window->m_window =
        SDL_CreateWindow("Quenfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    // The window holds the driver from now on.
    if (window->m_window && std::exchange(driverHeld, false))
        SDL_GL_UnloadLibrary();
    if (window->m_window)
        window->m_context = SDL_GL_CreateContext(window->m_window);
    // Covers both failures, since the context also stays null when there is no window.
    if (!window->m_context) {
        error = fmt::format("cannot open a window with OpenGL ES 2: {}", SDL_GetError());
        return nullptr;
    }
    // Asks that swap wait for the screen's vertical refresh. A driver may refuse, and the window
    // is then still used.
    SDL_GL_SetSwapInterval(1);
    return window;
}

Window::~Window() {
    // The context goes before the window it was made for, and both before the video part that owns
    // them. Either may be null after a failed open.
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::getSize() const {
    PixelSize size;
    SDL_GetWindowSize(m_window, &size.width, &size.height);
    return size;
}

PixelSize Window::getSurfaceSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
    return size;
}

int Window::getRefreshRateHertz() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode);
    // SDL gives 0 for an unknown rate, and the mode also stays zero when the query fails; both
    // become 60, so callers can divide by the result.
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRateHertz;
}

void Window::swap() {
    SDL_GL_SwapWindow(m_window);
}

} // namespace desktop
