#include "render/backend/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine::gfx {
namespace {

using namespace std::string_view_literals;

/// How every whole PNG file begins, up to its width and height, and how it ends.
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
constexpr std::string_view kPngEnd = "IEND\xAE\x42\x60\x82"sv;

/// A few bytes of header may claim any size.
constexpr unsigned kLongestSidePixels = 8192;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

void premultiply(Bitmap& bitmap) {
    std::uint8_t* const end = bitmap.rgba.data() + bitmap.rgba.size();
    for (std::uint8_t* pixel = bitmap.rgba.data(); pixel != end; pixel += Bitmap::kBytesPerPixel) {
        const unsigned alpha = pixel[3];
        if (alpha == 0)
            std::memset(pixel, 0, Bitmap::kBytesPerPixel);
        else if (alpha < 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = std::uint8_t((pixel[channel] * alpha + 127) / 255);
    }
}

/// Straight into the bitmap: touching a second buffer of a sheet's size would take about as long as the decoding.
std::optional<Bitmap> decodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) ||
        std::max(image.width, image.height) > kLongestSidePixels)
        return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.rgba.data(), 0, nullptr))
        return std::nullopt;
    premultiply(bitmap);
    return bitmap;
}

/// The longer side that a JPEG's frame header claims, read from the segments before it; nothing when none comes before
/// the picture's data.
std::optional<unsigned> jpegLongestSide(std::string_view bytes) {
    const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const auto numberAt = [&](std::size_t at) { return unsigned(byteAt(at)) << 8 | byteAt(at + 1); };
    constexpr std::size_t kFrameSidesEnd = 9; // Marker, length, precision, height, width.
    if (!bytes.starts_with("\xFF\xD8"sv))
        return std::nullopt;
    for (std::size_t at = 2; at + kFrameSidesEnd <= bytes.size();) {
        if (byteAt(at) != 0xFF)
            return std::nullopt;
        const unsigned marker = byteAt(at + 1);
        if (marker == 0xFF) { // A byte of filling before the marker.
            ++at;
            continue;
        }
        // The frame headers: all of 0xC0 to 0xCF but the tables and the extensions.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return std::max(numberAt(at + 5), numberAt(at + 7));
        if (marker == 0xDA || marker == 0xD9)
            return std::nullopt;
        at += 2 + numberAt(at + 2);
    }
    return std::nullopt;
}

std::optional<Bitmap> decodeJpeg(std::string_view bytes) {
    // The decoder would make room for whatever size the header claims before it reads a single pixel.
    if (jpegLongestSide(bytes).value_or(kLongestSidePixels + 1) > kLongestSidePixels)
        return std::nullopt;
    // Done once up front: the decoder's own lazy start is not safe on the loading thread.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_JPG);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream)
        return std::nullopt;
    const SurfacePtr surface = own(IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr);
    SDL_RWclose(stream);
    if (!surface || surface->w <= 0 || surface->h <= 0)
        return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), surface->w * Bitmap::kBytesPerPixel) != 0)
        return std::nullopt;
    premultiply(bitmap);
    return bitmap;
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), rgba(std::size_t(width) * height * kBytesPerPixel) {}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    // Only the two formats the game uses are tried, because friends' photos are downloaded from outside.
    return bytes.starts_with(kPngStart) ? decodePng(bytes) : decodeJpeg(bytes);
}

std::optional<Bitmap> Bitmap::measure(std::string_view bytes) {
    if (!bytes.starts_with(kPngStart) || !bytes.ends_with(kPngEnd))
        return decode(bytes);
    std::int32_t sides[2];
    std::memcpy(sides, bytes.data() + kPngStart.size(), sizeof sides);
    Bitmap bitmap;
    bitmap.width = std::int32_t(SDL_SwapBE32(sides[0]));
    bitmap.height = std::int32_t(SDL_SwapBE32(sides[1]));
    return bitmap.width > 0 && bitmap.height > 0 ? std::optional(bitmap) : std::nullopt;
}

void Bitmap::flipRows() {
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(at(0, y), at(0, y) + width * kBytesPerPixel, at(0, height - 1 - y));
}

std::vector<std::uint16_t> Bitmap::toRgba4444() const {
    const auto nibble = [](unsigned value) { return (value + 8) / 17; };
    std::vector<std::uint16_t> packed(rgba.size() / kBytesPerPixel);
    const std::uint8_t* from = rgba.data();
    for (std::uint16_t& pixel : packed) {
        pixel = std::uint16_t(nibble(from[0]) << 12 | nibble(from[1]) << 8 | nibble(from[2]) << 4 | nibble(from[3]));
        from += kBytesPerPixel;
    }
    return packed;
}

bool Bitmap::writePng(const std::string& path) const {
    std::vector<std::uint8_t> straight = rgba;
    for (std::size_t i = 0; i < straight.size(); i += kBytesPerPixel) {
        const int alpha = straight[i + 3];
        if (alpha == 0 || alpha == 255)
            continue;
        for (std::size_t channel = i; channel < i + 3; ++channel)
            straight[channel] = std::uint8_t(std::min(255, (straight[channel] * 255 + alpha / 2) / alpha));
    }
    const SurfacePtr surface = own(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32,
                                                                      width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine::gfx
