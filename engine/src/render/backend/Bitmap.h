#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::gfx {

/// Pixels in memory: rows from the top down, four bytes each (red, green, blue, alpha), alpha premultiplied.
struct Bitmap {
    static constexpr int kBytesPerPixel = 4;

    Bitmap() = default;
    /// A fully transparent bitmap.
    Bitmap(int width, int height);

    /// Decodes a PNG or JPEG file's bytes; nothing when they are damaged.
    static std::optional<Bitmap> decode(std::string_view bytes);
    /// The same for when only the size matters: it may come without its pixels, which is far quicker.
    static std::optional<Bitmap> measure(std::string_view bytes);

    std::uint8_t* at(int x, int y) { return &rgba[(std::size_t(y) * width + x) * kBytesPerPixel]; }
    const std::uint8_t* at(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * kBytesPerPixel]; }

    void flipRows();
    std::vector<std::uint16_t> toRgba4444() const;
    bool writePng(const std::string& path) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

} // namespace engine::gfx
