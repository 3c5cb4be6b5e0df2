#pragma once

#include "engine/render/Texture.h"
#include "text/TextLayout.h"

namespace engine::text {

/// The picture of a laid-out text. Its size in design units is fixed, while its pixels are made only when it is first
/// seen, and again whenever the window's density changes; so text is sharp in a window of any size.
class TextTexture : public Texture {
public:
    explicit TextTexture(TextLayout layout);

    const TextLayout& layout() const { return m_layout; }
    void setPixelsPerUnit(float pixelsPerUnit) override;

private:
    gfx::Bitmap render() const;

    TextLayout m_layout;
    float m_wantedPixelsPerUnit = 0;
    float m_pixelsPerUnit = 0; ///< Less than wanted for a text too large for the device.
};

} // namespace engine::text
