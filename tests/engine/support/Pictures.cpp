/*
 * Paints the pixels row by row into memory and has SDL_image save them.
 */
#include "support/Pictures.h"

#include <SDL_image.h>

#include <vector>

void writePicture(const std::string& path, int width, int height, const Painter& painter) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(painter(x, y));
    // The surface borrows the vector's memory without copying it, so `pixels` must stay unchanged
    // until the surface is freed.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA8888);
    if (path.ends_with(".jpg"))
        IMG_SaveJPG(surface, path.c_str(), 100);
    else
        IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}
