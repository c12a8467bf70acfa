#pragma once

#include <string>

#include "engine/render/desktop/PngWriter.h"

namespace desktop_test {

// Reads an 8-bit RGB or RGBA, non-interlaced PNG (what screenshots are), any row filter. False, with
// the reason in `error`, for anything else or a damaged file.
bool ReadPng(const std::string& path, engine::PixelImage& image, std::string& error);
bool DecodePng(const std::string& bytes, engine::PixelImage& image, std::string& error);

}  // namespace desktop_test
