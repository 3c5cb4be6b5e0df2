/*
 * Turns the bytes of a font into glyph numbers, advances, kerning and grey pictures by way of
 * FreeType. Measures are read in font units and divided into ems, so they need no pixel size.
 * Pictures do: image() looks in its cache and calls render() for what is not there. Both lookups
 * fill caches, and render() also changes the size set on the shared face, so neither is const.
 */
#include "text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

namespace engine::text {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int kFixedOne = 64;
/// Dragging the window's corner asks for every size on the way; the cache starts afresh rather than keep them all.
constexpr std::size_t kMaxImageBytes = 4 << 20;

} // namespace

std::unique_ptr<Typeface> Typeface::fromBytes(std::string bytes) {
    std::unique_ptr<Typeface> typeface(new Typeface);
    // FreeType reads from this memory for as long as the face lives, so the bytes move into the
    // object before their address is taken.
    typeface->m_bytes = std::move(bytes);
    const auto* data = reinterpret_cast<const FT_Byte*>(typeface->m_bytes.data());
    if (FT_Init_FreeType(&typeface->m_library) != 0 ||
        FT_New_Memory_Face(typeface->m_library, data, FT_Long(typeface->m_bytes.size()), 0, &typeface->m_face) != 0 ||
        !FT_IS_SCALABLE(typeface->m_face))
        return nullptr;
    return typeface;
}

Typeface::~Typeface() {
    // Closing the library also closes its face, while m_bytes still exists.
    FT_Done_FreeType(m_library);
}

float Typeface::toEms(long fontUnits) const {
    return float(fontUnits) / m_face->units_per_EM;
}

Typeface::Glyph Typeface::glyph(char32_t character) {
    // A character that the font lacks is remembered too, with index 0 and the advance of that
    // glyph.
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    if (isNew) {
        const unsigned index = FT_Get_Char_Index(m_face, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(m_face, index, FT_LOAD_NO_SCALE, &advance);
        entry->second = {index, toEms(advance)};
    }
    return entry->second;
}

float Typeface::kerning(unsigned leftIndex, unsigned rightIndex) const {
    FT_Vector shift{};
    FT_Get_Kerning(m_face, leftIndex, rightIndex, FT_KERNING_UNSCALED, &shift);
    return toEms(shift.x);
}

const GlyphImage& Typeface::image(unsigned index, float pixelsPerEm, int subpixelStep) {
    const long size = std::max(1L, std::lround(pixelsPerEm * kFixedOne));
    // The size in 64ths fills the upper half and glyph and step share the lower: 12.5 pixels,
    // glyph 5 and step 2 give 800 and 22.
    const std::uint64_t key = std::uint64_t(size) << 32 | (index * kSubpixelSteps + subpixelStep);
    if (const auto found = m_images.find(key); found != m_images.end())
        return found->second;

    // Checked before adding, so the total can pass the limit by the last picture. Clearing ends
    // every reference handed out earlier.
    if (m_imageBytes > kMaxImageBytes) {
        m_images.clear();
        m_imageBytes = 0;
    }
    const GlyphImage& image = m_images[key] = render(index, size, subpixelStep);
    m_imageBytes += image.coverage.size();
    return image;
}

GlyphImage Typeface::render(unsigned index, long size, int subpixelStep) {
    // The size is set only when it differs from the last one. Width 0 means the same as the
    // height.
    if (size != m_currentSize && FT_Set_Char_Size(m_face, 0, size, 0, 0) != 0)
        return {};
    m_currentSize = size;

    // Light hinting sharpens horizontal strokes and leaves the widths alone.
    FT_GlyphSlot slot = m_face->glyph;
    if (FT_Load_Glyph(m_face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // Moves the hinted outline right by a part of a pixel before it is drawn: step 3 gives 3 * 64
    // / 4 = 48 sixty-fourths, three quarters.
    FT_Outline_Translate(&slot->outline, subpixelStep * kFixedOne / kSubpixelSteps, 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    GlyphImage image{slot->bitmap_left, slot->bitmap_top, int(slot->bitmap.width), int(slot->bitmap.rows)};
    image.coverage.resize(std::size_t(image.width) * image.height);
    // FreeType's rows may be padded, so the source advances by pitch while the copy is packed to
    // the width.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(slot->bitmap.buffer + y * slot->bitmap.pitch, image.width, image.coverage.data() + y * image.width);
    return image;
}

} // namespace engine::text
