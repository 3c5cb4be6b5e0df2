#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Keeps the sprites of one sheet together in the drawing order, so that they go out as one draw call, and holds the
/// sheet's texture. Its sprites are drawn with the batch's blending, not their own.
class SpriteBatch : public Node {
public:
    /// Never null; a missing picture is reported.
    static SpriteBatch* create(std::string_view pictureFile);

    Texture* getTexture() const;

    Blend getBlend() const;
    void setBlend(Blend blend);
};

} // namespace engine
