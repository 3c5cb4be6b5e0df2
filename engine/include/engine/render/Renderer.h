#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Brush.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class View;

namespace gfx {
class QuadBatcher;
struct DrawCall;
struct Surface;
} // namespace gfx

/// Pixels read back: RGBA, rows from the top.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Collects the quads of a frame and sends them to the GPU. Consecutive quads with one texture and blending go out as
/// one draw call, whatever their nodes; those off screen are dropped.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
        int culledQuads = 0;
    };

    /// One call of `drawQuad`, kept for later.
    struct Stroke {
        Ref<Texture> texture;
        Tint tint;
        Blend blend;
        Transform toWorld;
        Rect place, source, clip;
    };

    static Renderer& instance();

    /// Chooses the back end: OpenGL ES 2 in the current context, or none.
    void open(bool drawing);
    void close();

    /// For a context that was created anew: builds the shaders and every texture again.
    void reload();

    void beginFrame(const View& view);
    void endFrame();

    /// Clips to a rectangle of the window, within the clip that is already in force.
    void pushClip(const Rect& windowRect);
    void popClip();

    /// Draws the part `source` of the brush's texture (design units from its top left; a negative side mirrors it) over
    /// the rectangle `place` of a node.
    void drawQuad(const Brush& brush, const Transform& toWorld, const Rect& place, const Rect& source);

    /// A plain rectangle of the window.
    void fillRect(const Rect& windowRect, Color3 color, std::uint8_t opacity);

    /// The quads that the node would draw on the surface, without drawing them; and the drawing of them later.
    std::vector<Stroke> capture(Node& node, const gfx::Surface& surface);
    void replay(const std::vector<Stroke>& strokes, const gfx::Surface& surface);

    /// Sets a blending that overrules that of every brush, or none; returns what was set before.
    std::optional<Blend> forceBlend(std::optional<Blend> blend);

    /// How many pixels of the window make one design unit.
    float getPixelsPerUnit() const;
    /// The transform, if it neither scales nor turns, nudged so that the local point falls on the corner of a pixel.
    Transform snappedToPixels(Transform toWorld, Point local) const;

    /// Of the last frame.
    Statistics getStatistics() const { return m_statistics; }
    /// Copies every draw call into the list as well, until called with null; for benchmarks to replay.
    void recordInto(std::vector<gfx::DrawCall>* calls);

    /// What the last frame drew; call before the swap.
    Screenshot readPixels();
    bool saveScreenshot(const std::string& pngPath);

private:
    Renderer();

    gfx::QuadBatcher& m_batcher;
    bool m_drawing = false;
    Size m_frameSize;
    std::optional<Blend> m_forcedBlend;
    std::vector<Stroke>* m_captured = nullptr;
    Statistics m_statistics;
    Ref<Texture> m_white;
};

} // namespace engine
