#pragma once

#include "engine/render/Sprite.h"

namespace engine {

class PaintedTexture;

/// An off-screen picture, transparent at first, that nodes can be drawn into; as a sprite it shows the result. What
/// was drawn survives a reload of the renderer, and stays sharp when the window grows, because every quad is kept:
/// it is for pictures that are painted once, not in every frame.
class RenderTexture : public Sprite {
public:
    /// The size is in design units.
    explicit RenderTexture(Size size);
    static RenderTexture* create(Size size);

    /// Draws the node as it is now, children included, with its position counted from the picture's bottom left.
    void paint(Node& node);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<PaintedTexture> m_picture;
};

} // namespace engine
