#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An 8-bit RGB or RGBA picture, rows from the top, as PNG files store them.
struct PixelImage {
    int width = 0;
    int height = 0;
    int channels = 3;  // 3 (RGB) or 4 (RGBA)
    std::vector<std::uint8_t> pixels;

    std::size_t rowBytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(channels); }
    bool valid() const {
        return width > 0 && height > 0 && (channels == 3 || channels == 4) &&
               pixels.size() == rowBytes() * static_cast<std::size_t>(height);
    }
};

// PNG encoding for screenshots: one IDAT of deflated rows, each row with the "Sub" filter (the one
// that pays off most for flat screen colours at no cost). Empty for an invalid image.
std::vector<std::uint8_t> EncodePng(const PixelImage& image);
// False, with the path and the reason in `error`, when the image is invalid or the file cannot be
// written.
bool WritePng(const std::string& path, const PixelImage& image, std::string& error);

}  // namespace engine
