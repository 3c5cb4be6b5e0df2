/*
 * Implements Device on OpenGL ES 2, drawing quads as indexed triangles from one index buffer built
 * at the start. makeGlesDevice() builds two shader programs first, one that leaves repeating to
 * the device and one that does it itself. createTexture() notes in m_canRepeat whether the device
 * can repeat a texture, and draw() picks the program by that note. A draw sets surface and clip,
 * then material, then vertices, and only then issues the call. The context must be current
 * throughout, the constructor included.
 */
#include "render/backend/Device.h"
#include "render/backend/GlesProgram.h"

#include <bit>
#include <cstddef>
#include <unordered_map>

namespace engine::gfx {
namespace {

// Two triangles sharing the edge between corners 1 and 2, so a quad's vertices run in a zigzag and
// not around its outline.
constexpr GLushort kQuadIndices[] = {0, 1, 2, 2, 1, 3};

bool hasExtension(std::string_view name) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // glGetString() gives null when it fails, which counts as not having the extension.
    return extensions && std::string_view(extensions).find(name) != std::string_view::npos;
}

GLuint makeIndexBuffer() {
    std::vector<GLushort> indices;
    indices.reserve(Device::kMaxQuads * std::size(kQuadIndices));
    // Quad 1 gets 4, 5, 6, 6, 5, 7. The last quad, 16383, ends at index 65535, the largest that 16
    // bits hold, so kMaxQuads cannot grow with this index type.
    for (std::size_t quad = 0; quad < Device::kMaxQuads; ++quad)
        for (const GLushort corner : kQuadIndices)
            indices.push_back(GLushort(quad * 4 + corner));

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    return buffer;
}

/// Every call sets all the state it depends on. A frame is a few dozen calls and drivers skip what has not changed, so
/// a cache of our own would save nothing, and could only fall out of step with other users of the context.
class GlesDevice final : public Device {
public:
    GlesDevice(GlesProgram plain, GlesProgram wrapping, Extensions extensions)
        : m_plain(plain), m_wrapping(wrapping), m_indices(makeIndexBuffer()),
          m_repeatsAnySize(extensions == Extensions::Use && hasExtension("GL_OES_texture_npot")) {
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxTextureSide);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_DITHER);
        // Blending stays on for good; useMaterial() only chooses the factors.
        glEnable(GL_BLEND);
    }

    bool showsPixels() const override { return true; }
    int maxTextureSide() const override { return m_maxTextureSide; }

    unsigned createTexture(const Bitmap& bitmap, Depth depth) override {
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // Rows are tightly packed. Three 16-bit pixels take 6 bytes, where the default alignment
        // of 4 would expect 8; rows of four-byte pixels fit either way.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        const auto upload = [&](GLenum type, const void* pixels) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, type, pixels);
        };
        if (depth == Depth::Bits16)
            upload(GL_UNSIGNED_SHORT_4_4_4_4, bitmap.toRgba4444().data());
        else
            upload(GL_UNSIGNED_BYTE, bitmap.rgba.data());
        // The default filter expects mipmaps. With none supplied the texture would be incomplete
        // and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        setRepeating(false, false);
        // Plain ES 2 repeats only textures whose sides are both powers of two: 256 by 64 can
        // repeat, 300 by 64 cannot unless the extension is there.
        m_canRepeat[name] = m_repeatsAnySize || (std::has_single_bit(unsigned(bitmap.width)) &&
                                                 std::has_single_bit(unsigned(bitmap.height)));
        return name;
    }

    void destroyTexture(unsigned texture) override {
        glDeleteTextures(1, &texture);
        m_canRepeat.erase(texture);
    }

    unsigned createTarget(unsigned texture) override {
        GLuint name = 0;
        glGenFramebuffers(1, &name);
        glBindFramebuffer(GL_FRAMEBUFFER, name);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return name;
    }

    void destroyTarget(unsigned target) override { glDeleteFramebuffers(1, &target); }

    void clearWindow() override {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // glClear() obeys the scissor, so a clip left by the last draw would keep part of the
        // window from being cleared.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // Needs at least one quad, since it takes the address of the first, and at most kMaxQuads,
    // which is as far as the indices reach.
    void draw(const DrawState& state, std::span<const Quad> quads) override {
        const PixelRect& viewport = state.surface.viewport;
        glBindFramebuffer(GL_FRAMEBUFFER, state.surface.target);
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        if (state.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(state.clip.x, state.clip.y, state.clip.width, state.clip.height);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        useMaterial(state);
        useVertices(quads.front().front());
        // Six indices a quad, so 10 quads draw 60. The null pointer is an offset of zero into the
        // index buffer that useVertices() has bound.
        glDrawElements(GL_TRIANGLES, GLsizei(quads.size() * std::size(kQuadIndices)), GL_UNSIGNED_SHORT, nullptr);
    }

    Bitmap readWindow(int width, int height) override {
        Bitmap bitmap(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
        return bitmap;
    }

private:
    static void setRepeating(bool repeatX, bool repeatY) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeatX ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeatY ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }

    void useMaterial(const DrawState& state) {
        const Material& material = state.material;
        // A repeating material on a 300-pixel-wide texture goes to the wrapping program when the
        // device cannot repeat it. GL itself must then clamp on both axes, as asking it to repeat
        // would make the texture incomplete.
        const bool byShader = (material.repeatX || material.repeatY) && !m_canRepeat[material.texture];
        (byShader ? m_wrapping : m_plain).use(state);
        glBindTexture(GL_TEXTURE_2D, material.texture);
        // Wrapping belongs to the texture bound last, so this follows the bind. It is set on every
        // draw because one texture may serve both repeating and clamped materials.
        setRepeating(material.repeatX && !byShader, material.repeatY && !byShader);
        glBlendFunc(material.blendSource, material.blendDestination);
    }

    /// Vertices are new every frame, so they are left in our memory for the driver to stream as suits it best.
    void useVertices(const Vertex& first) const {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
        // With no array buffer bound, the pointers below are addresses in our memory; otherwise
        // they would be taken as offsets. They are read during glDrawElements(), so the quads must
        // stay in place until then.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glVertexAttribPointer(GlesProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
        glVertexAttribPointer(GlesProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
        // GL_TRUE scales the colour bytes, so that 255 reaches the shader as 1.0.
        glVertexAttribPointer(GlesProgram::kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), first.rgba.data());
        for (const GLuint attribute : {GlesProgram::kPosition, GlesProgram::kTexCoord, GlesProgram::kColour})
            glEnableVertexAttribArray(attribute);
    }

    GlesProgram m_plain;
    GlesProgram m_wrapping;
    GLuint m_indices;
    bool m_repeatsAnySize;
    GLint m_maxTextureSide = 0;
    std::unordered_map<GLuint, bool> m_canRepeat;
};

} // namespace

std::unique_ptr<Device> makeGlesDevice(Extensions extensions) {
    const auto plain = GlesProgram::build(GlesProgram::Wrapping::ByDevice);
    const auto wrapping = GlesProgram::build(GlesProgram::Wrapping::ByShader);
    if (!plain || !wrapping)
        return nullptr;
    return std::make_unique<GlesDevice>(*plain, *wrapping, extensions);
}

} // namespace engine::gfx
