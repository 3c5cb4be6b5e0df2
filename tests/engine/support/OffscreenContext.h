#pragma once

struct SDL_Window;

/// An OpenGL ES 2 context and a surface for it, with no display. The driver is held to version 2.0, so that nothing
/// newer can creep into the engine.
class OffscreenContext {
public:
    OffscreenContext(int width, int height);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    bool isOpen() const { return m_context != nullptr; }

    /// Destroys the context with all that it holds and makes a new one, as a phone does to a paused app.
    void recreate();

private:
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};
