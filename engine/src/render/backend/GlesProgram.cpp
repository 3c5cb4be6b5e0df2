/*
 * Compiles and links the shader pair for tinted quads and feeds it the uniforms of each draw.
 * Attribute slots are bound before the link and uniform locations are read after it. `use` then
 * makes the program current and derives the projection and the repeat switches from the draw
 * state. All of this needs a current GL context.
 */
#include "render/backend/GlesProgram.h"

#include "engine/core/Log.h"

namespace engine::gfx {
namespace {

constexpr const char* kVertexSource = R"(
uniform vec4 projection;
attribute vec2 position;
attribute vec2 texCoord;
attribute vec4 colour;
varying vec2 place;
varying vec4 tint;
void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    place = texCoord;
    tint = colour;
})";

/// A tint without alpha is a glow: it hides nothing, and its light is weighted by the picture's alpha.
constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform vec2 repeat;
varying vec2 place;
varying vec4 tint;
void main() {
#ifdef WRAP
    vec4 texel = texture2D(picture, mix(place, fract(place), repeat));
#else
    vec4 texel = texture2D(picture, place);
#endif
    gl_FragColor = tint * texel * (tint.a > 0.0 ? 1.0 : texel.a);
})";

// The two strings are joined by GL. The raw string literals begin with a line break, which is what
// ends a `#define` line passed as definitions.
void attach(GLuint program, GLenum kind, const char* definitions, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const char* parts[] = {definitions, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on as long as it is attached to the
    // program.
    glDeleteShader(shader);
}

} // namespace

std::optional<GlesProgram> GlesProgram::build(Wrapping wrapping) {
    const GLuint name = glCreateProgram();
    attach(name, GL_VERTEX_SHADER, "", kVertexSource);
    attach(name, GL_FRAGMENT_SHADER, wrapping == Wrapping::ByShader ? "#define WRAP" : "", kFragmentSource);
    // Bindings take effect at the next link, so they must come before it.
    glBindAttribLocation(name, kPosition, "position");
    glBindAttribLocation(name, kTexCoord, "texCoord");
    glBindAttribLocation(name, kColour, "colour");
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(name, sizeof reason, nullptr, reason);
        log(LogLevel::Error, "Renderer", "The sprite shader cannot be built: %s", reason);
        glDeleteProgram(name);
        return std::nullopt;
    }

    GlesProgram program;
    program.m_name = name;
    program.m_projection = glGetUniformLocation(name, "projection");
    // Without WRAP the shader never reads `repeat`, so the location may be -1, which glUniform2f
    // silently ignores.
    program.m_repeat = glGetUniformLocation(name, "repeat");
    return program;
}

void GlesProgram::use(const DrawState& state) const {
    const float up = state.surface.topDown ? -1.f : 1.f;
    glUseProgram(m_name);
    // Scale goes in xy and offset in zw. On an 800 by 600 surface x = 400 gives 400 * 2 / 800 - 1
    // = 0. With `topDown`, y = 0 lands at 1 and y = 600 at -1. Uniforms go to the current program,
    // hence glUseProgram first.
    glUniform4f(m_projection, 2 / state.surface.width, 2 * up / state.surface.height, -1, -up);
    glUniform2f(m_repeat, state.material.repeatX, state.material.repeatY);
}

} // namespace engine::gfx
