/*
 * Opens a hidden SDL window with an OpenGL ES context on it. The order matters: the environment
 * and hints come before the video subsystem starts, and the attributes before the window and
 * context that are made from them.
 */
#include "support/OffscreenContext.h"

#include <SDL.h>

#include <initializer_list>

OffscreenContext::OffscreenContext(int width, int height) {
    SDL_setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    m_window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
    // If this fails the pointer stays null, which is what `isOpen` reports.
    m_context = SDL_GL_CreateContext(m_window);
}

OffscreenContext::~OffscreenContext() {
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The window and its attributes stay, so the new context is of the same kind.
void OffscreenContext::recreate() {
    SDL_GL_DeleteContext(m_context);
    m_context = SDL_GL_CreateContext(m_window);
}
