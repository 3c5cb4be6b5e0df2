#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine::text {

/// How much ink covers each pixel of one glyph, rows from the top down.
struct GlyphImage {
    int left = 0; ///< From the pen to the first column.
    int top = 0;  ///< From the baseline up to the first row.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// One TrueType font, held in memory. Its measures are in ems and unhinted, so that a text takes the same room at every
/// window size; only the pictures of its glyphs, which it caches, depend on pixels.
class Typeface {
public:
    /// Glyphs are drawn at this many positions within a pixel, which keeps small text evenly spaced.
    static constexpr int kSubpixelSteps = 4;

    struct Glyph {
        unsigned index = 0; ///< 0 when the font lacks the character.
        float advance = 0;
    };

    /// Null when the bytes are not a scalable font.
    static std::unique_ptr<Typeface> fromBytes(std::string bytes);

    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    Glyph glyph(char32_t character);
    float kerning(unsigned leftIndex, unsigned rightIndex) const;

    /// The result is good until the next call.
    const GlyphImage& image(unsigned index, float pixelsPerEm, int subpixelStep);

private:
    Typeface() = default;
    float toEms(long fontUnits) const;
    GlyphImage render(unsigned index, long size, int subpixelStep);

    std::string m_bytes;
    FT_LibraryRec_* m_library = nullptr;
    FT_FaceRec_* m_face = nullptr;
    long m_currentSize = 0;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::unordered_map<std::uint64_t, GlyphImage> m_images;
    std::size_t m_imageBytes = 0;
};

} // namespace engine::text
