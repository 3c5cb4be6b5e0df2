#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace engine {

class Texture;
class View;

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

    /// A plain rectangle of the window.
    void fillRect(const Rect& windowRect, Color3 color, std::uint8_t opacity);

    /// Of the last frame.
    Statistics getStatistics() const;

    /// What the last frame drew; call before the swap.
    Screenshot readPixels();
    bool saveScreenshot(const std::string& pngPath);
};

} // namespace engine
