#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

/// The texture of a RenderTexture. It keeps the quads that were painted rather than their pixels, and draws them when
/// it is first seen. So nothing is ever read back from the device, and it can be drawn again after a lost context or
/// for a denser window.
class PaintedTexture : public Texture {
public:
    explicit PaintedTexture(Size size);

    void paint(Node& node);
    void setPixelsPerUnit(float pixelsPerUnit) override;

private:
    void redraw();

    std::vector<Renderer::Stroke> m_strokes;
    float m_pixelsPerUnit = 0;
};

} // namespace engine
