#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// A picture cut out of a texture, in design units. A packed picture has lost its transparent margins: `rect` is what
/// is left of it, and `offset` is where that lies within the original `sourceSize`. Both count from the top left.
class SpriteFrame : public Object {
public:
    SpriteFrame(Texture* texture, Rect rect) : SpriteFrame(texture, rect, {}, rect.size) {}
    SpriteFrame(Texture* texture, Rect rect, Point offset, Size sourceSize)
        : m_texture(texture), m_rect(rect), m_offset(offset), m_sourceSize(sourceSize) {}

    Texture* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    Point getOffset() const { return m_offset; }
    Size getSourceSize() const { return m_sourceSize; }

private:
    Ref<Texture> m_texture;
    Rect m_rect;
    Point m_offset;
    Size m_sourceSize;
};

} // namespace engine
