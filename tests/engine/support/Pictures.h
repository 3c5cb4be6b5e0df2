#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// The colour at a column and a row (from the top), as 0xRRGGBBAA with straight alpha.
using Painter = std::function<std::uint32_t(int x, int y)>;

/// Makes up a picture file: a JPEG when the path ends in ".jpg", and otherwise a PNG.
void writePicture(const std::string& path, int width, int height, const Painter& painter);
