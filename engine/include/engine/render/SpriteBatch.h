#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Keeps the sprites of one sheet together in the drawing order, so that they go out as one draw call, and holds the
/// sheet's texture. Its sprites are drawn with the batch's blending, not their own.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(Texture* texture) : m_texture(texture) {}
    /// Never null; a missing picture is reported.
    static SpriteBatch* create(std::string_view pictureFile);

    Texture* getTexture() const { return m_texture; }

    Blend getBlend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    Ref<Texture> m_texture;
    Blend m_blend;
};

} // namespace engine
