#pragma once

#include "engine/render/Renderer.h"

#include <array>
#include <filesystem>

namespace support {

/// Pixels for a test to look at: RGBA with straight alpha, rows from the top.
using Picture = engine::Screenshot;
using Pixel = std::array<int, 4>;

/// Empty when the file is no picture.
Picture loadPicture(const std::filesystem::path& file);
bool savePicture(const Picture& picture, const std::filesystem::path& pngFile);

Pixel pixelAt(const Picture& picture, int x, int y);

} // namespace support
