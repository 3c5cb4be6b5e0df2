/*
 * Loads, saves and samples pictures through SDL, as tightly packed rows of four bytes a pixel.
 */
#include "support/Picture.h"

#include <SDL_image.h>

namespace support {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

Picture loadPicture(const std::filesystem::path& file) {
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded)
        return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    // At 32 bits a pixel the pitch is 4 * w, so the copied rows have no gaps, which pixelAt()
    // relies on.
    return {rgba->w, rgba->h, {bytes, bytes + rgba->pitch * rgba->h}};
}

bool savePicture(const Picture& picture, const std::filesystem::path& pngFile) {
    // SDL wants a mutable pointer and borrows the pixels without copying, so the picture must
    // outlive the surface. Saving only reads them.
    auto* bytes = const_cast<std::uint8_t*>(picture.rgba.data());
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bytes, picture.width, picture.height, 32,
                                                             4 * picture.width, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return IMG_SavePNG(surface.get(), pngFile.c_str()) == 0;
}

Pixel pixelAt(const Picture& picture, int x, int y) {
    // With a width of 10, x 2 and y 1 give 4 * 12 = 48. Past the end of the data, at() throws.
    const auto first = 4 * static_cast<std::size_t>(y * picture.width + x);
    const auto& bytes = picture.rgba;
    return {bytes.at(first), bytes.at(first + 1), bytes.at(first + 2), bytes.at(first + 3)};
}

} // namespace support
