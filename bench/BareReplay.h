#pragma once

#include "engine/render/DrawCall.h"

#include <GLES2/gl2.h>

/// The yardstick for drawing: one frame's draw calls, recorded from the engine and sent again by a bare OpenGL loop.
/// It shares no code with the engine, only the textures, and does the least it can: its vertices are uploaded once.
class BareReplay {
public:
    /// Has the engine draw a frame, and records it. The scene must keep its textures while the replay is in use.
    BareReplay();
    BareReplay(const BareReplay&) = delete;
    BareReplay& operator=(const BareReplay&) = delete;
    ~BareReplay();

    /// Draws the frame, and waits until it is done.
    void draw() const;

private:
    void drawCall(const engine::gfx::DrawCall& call, std::size_t firstQuad) const;

    std::vector<engine::gfx::DrawCall> m_calls;
    GLuint m_program = 0;
    GLint m_scale = 0;
    GLuint m_vertices = 0;
    GLuint m_indices = 0;
};
