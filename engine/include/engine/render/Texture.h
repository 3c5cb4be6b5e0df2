#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

enum class PixelFormat { RGBA8888, RGBA4444 };
enum class TextureWrap { Clamp, Repeat };

/// A picture on the GPU, with premultiplied alpha and smooth filtering. Get one from the TextureCache.
class Texture : public Object {
public:
    Size getPixelSize() const;

    /// In design units: the pixel size over the content scale factor.
    Size getContentSize() const;

    PixelFormat getPixelFormat() const;

    /// What a texture rectangle shows beyond the picture's edges. Any size of picture can repeat.
    void setWrap(TextureWrap horizontal, TextureWrap vertical);
};

} // namespace engine
