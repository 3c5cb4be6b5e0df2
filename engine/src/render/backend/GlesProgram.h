#pragma once

#include "engine/render/DrawCall.h"

#include <GLES2/gl2.h>

#include <optional>

namespace engine::gfx {

/// The shader that draws tinted, textured quads.
class GlesProgram {
public:
    enum Attribute : GLuint { kPosition, kTexCoord, kColour };

    /// OpenGL ES 2 need not repeat a texture whose sides are not powers of two; the shader can do it instead.
    enum class Wrapping { ByDevice, ByShader };

    /// Nothing, with the reason logged, when the driver refuses it.
    static std::optional<GlesProgram> build(Wrapping wrapping);

    void use(const DrawState& state) const;

private:
    GLuint m_name = 0;
    GLint m_projection = -1;
    GLint m_repeat = -1;
};

} // namespace engine::gfx
