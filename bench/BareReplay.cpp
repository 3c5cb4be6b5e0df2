/*
 * Records the draw calls of one engine frame and repeats them with plain OpenGL. The constructor
 * packs the quads of all calls into one vertex buffer and builds one index buffer that the calls
 * share; draw then walks the calls in their recorded order, moving the attribute pointers to each
 * call's first quad. All of it, the destructor included, needs the same OpenGL context to be
 * current.
 */
#include "BareReplay.h"

#include "engine/platform/Host.h"
#include "engine/render/Renderer.h"

#include <cstddef>

using namespace engine::gfx;

namespace {

enum Attribute : GLuint { kPosition, kTexCoord, kColour };

constexpr const char* kVertexShader = R"(
uniform vec2 scale;
attribute vec2 position, texCoord;
attribute vec4 colour;
varying vec2 place;
varying vec4 tint;
void main() { gl_Position = vec4(position * scale - 1.0, 0.0, 1.0); place = texCoord; tint = colour; })";

// A colour with zero alpha is multiplied by the texel's alpha as well, so that transparent parts
// of the picture give black, while the alpha written stays 0.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform highp sampler2D picture;
varying vec2 place;
varying vec4 tint;
void main() {
    vec4 texel = texture2D(picture, place);
    gl_FragColor = tint * texel * (tint.a > 0.0 ? 1.0 : texel.a);
})";

GLuint makeProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), std::pair(GL_FRAGMENT_SHADER, kFragmentShader)}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    // Locations take effect at the next link, so they must be bound before glLinkProgram. drawCall
    // relies on these numbers.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexCoord, "texCoord");
    glBindAttribLocation(program, kColour, "colour");
    glLinkProgram(program);
    return program;
}

template <class T>
GLuint makeBuffer(GLenum kind, const std::vector<T>& content) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(kind, buffer);
    glBufferData(kind, GLsizeiptr(content.size() * sizeof(T)), content.data(), GL_STATIC_DRAW);
    return buffer;
}

} // namespace

// The location can be asked for only once the program is linked, so m_program must stay declared
// before m_scale.
BareReplay::BareReplay() : m_program(makeProgram()), m_scale(glGetUniformLocation(m_program, "scale")) {
    engine::Renderer::instance().recordInto(&m_calls);
    engine::host::draw();
    engine::Renderer::instance().recordInto(nullptr);

    std::vector<Quad> quads;
    std::vector<GLushort> indices;
    for (const DrawCall& call : m_calls) {
        quads.insert(quads.end(), call.quads.begin(), call.quads.end());
        // Indices are added only as far as the largest call needs, since each call starts again
        // from index 0. Calls of 3, 10 and 5 quads leave 18 quads of vertices but 60 indices; quad
        // 1 gives 4, 5, 6, 6, 5, 7. Sixteen bits reach 16,384 quads in one call, whose last corner
        // is 65,535.
        for (std::size_t quad = indices.size() / 6; quad < call.quads.size(); ++quad)
            for (const int corner : {0, 1, 2, 2, 1, 3})
                indices.push_back(GLushort(quad * 4 + corner));
    }
    m_vertices = makeBuffer(GL_ARRAY_BUFFER, quads);
    m_indices = makeBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

BareReplay::~BareReplay() {
    glDeleteBuffers(1, &m_vertices);
    glDeleteBuffers(1, &m_indices);
    glDeleteProgram(m_program);
}

void BareReplay::draw() const {
    glUseProgram(m_program);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    // glClear obeys the scissor test, which the last call of the previous round may have left on.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    std::size_t firstQuad = 0;
    for (const DrawCall& call : m_calls) {
        drawCall(call, firstQuad);
        firstQuad += call.quads.size();
    }
    glFinish();
}

void BareReplay::drawCall(const DrawCall& call, std::size_t firstQuad) const {
    const auto& [surface, clipped, clip, material] = call.state;
    glViewport(surface.viewport.x, surface.viewport.y, surface.viewport.width, surface.viewport.height);
    glUniform2f(m_scale, 2 / surface.width, 2 / surface.height);
    (clipped ? glEnable : glDisable)(GL_SCISSOR_TEST);
    glScissor(clip.x, clip.y, clip.width, clip.height);
    glBindTexture(GL_TEXTURE_2D, material.texture);
    glBlendFunc(material.blendSource, material.blendDestination);

    // With a buffer bound, OpenGL reads the pointer as a byte offset into it. Shifting it by whole
    // quads is what lets a later call use indices that start at 0.
    const auto at = [&](std::size_t field) { return reinterpret_cast<const void*>(firstQuad * sizeof(Quad) + field); };
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
    glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, rgba)));
    glDrawElements(GL_TRIANGLES, GLsizei(call.quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
}
