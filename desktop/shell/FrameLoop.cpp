#include "shell/FrameLoop.h"

#include "shell/Phone.h"
#include "shell/Window.h"

#include <SDL.h>

#include <thread>

namespace desktop {
namespace {

namespace host = engine::host;
using Seconds = std::chrono::duration<float>;

/// After a stall the game slows down rather than leaping ahead, into a gap the player never saw.
constexpr Seconds kLongestStep{0.1f};
/// A frame shorter than this share of the display's period cannot have waited for the display.
constexpr float kUnsyncedShare = 0.9f;

} // namespace

void FrameLoop::run() {
    fitToWindow();
    m_lastFrame = Clock::now();
    while (!m_closed && !host::hasEnded()) {
        if (m_inBackground)
            waitInBackground();
        else
            playFrame();
    }
}

void FrameLoop::playFrame() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    // A game that has just gone to the background or been closed plays no further frame.
    if (m_inBackground || m_closed)
        return;

    const Clock::time_point start = Clock::now();
    host::tick(std::min<Seconds>(start - m_lastFrame, kLongestStep).count());
    m_lastFrame = start;
    followTextFocus();
    show();

    const Seconds period(1.0f / static_cast<float>(m_window.getRefreshRateHertz()));
    if (const Seconds spent = Clock::now() - start; spent < period * kUnsyncedShare)
        std::this_thread::sleep_for(period - spent);
}

void FrameLoop::waitInBackground() {
    SDL_Event event;
    if (!SDL_WaitEvent(&event))
        return;
    handle(event);
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        show();
    m_lastFrame = Clock::now();
}

void FrameLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        m_closed = true;
    else if (event.type == SDL_WINDOWEVENT)
        handleWindowEvent(event.window);
    else if (event.type == SDL_RENDER_DEVICE_RESET)
        m_phone.createSurface(m_window.getSurfaceSize());
    else if (!m_inBackground)
        m_input.handle(event);
}

void FrameLoop::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: fitToWindow(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: setInBackground(false); break;
    case SDL_WINDOWEVENT_RESTORED: setInBackground(m_inBackground && !SDL_GetKeyboardFocus()); break;
    default: break;
    }
}

void FrameLoop::setInBackground(bool inBackground) {
    m_inBackground = inBackground;
    if (inBackground) {
        host::enterBackground();
        m_input.forgetFingers();
    } else {
        host::enterForeground();
    }
}

void FrameLoop::fitToWindow() {
    const PixelSize surface = m_window.getSurfaceSize();
    host::resize({static_cast<float>(surface.width), static_cast<float>(surface.height)});
    m_input.setSizes(m_window.getSize(), surface);
}

/// An input method that listened all the time would swallow the keys to jump and to fight.
void FrameLoop::followTextFocus() {
    if (host::wantsText() && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!host::wantsText() && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

void FrameLoop::show() {
    host::draw();
    m_window.swap();
}

} // namespace desktop
