/*
 * Turns PNG files into pixel images for the screenshot checks. ReadPng loads the whole file and
 * hands its bytes to DecodePng, which walks the chunks, checks their checksums, gathers the
 * compressed pixel data and inflates it with zlib. Unfilter then rebuilds the rows in the caller's
 * image. The first failure ends the work with a reason, and the image may by then have its size
 * but no pixels, so the return value decides whether to use it.
 */
#include "PngReader.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace desktop_test {
namespace {

// Reads four bytes, highest first, as PNG stores its numbers: 00 00 02 1C is 540. The caller makes
// sure that four bytes are there. Going through unsigned char matters where char is signed: a byte
// such as 0x89 would otherwise extend its sign over the higher bytes.
std::uint32_t U32(const std::string& b, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

// Picks whichever neighbour is nearest to a + b - c. For a = 10, b = 20, c = 12 the estimate is
// 18, the distances are 8, 2 and 6, and b wins. Ties go to a, then b; the encoder used the same
// order, so changing it would corrupt pixels.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

bool Unfilter(const std::vector<std::uint8_t>& raw, engine::PixelImage& image, std::string& error) {
    const std::size_t row = image.rowBytes();
    const std::size_t bpp = static_cast<std::size_t>(image.channels);
    // Each row is one filter byte followed by its pixel bytes. This exact size is what keeps the
    // indexing below within bounds.
    if (raw.size() != (row + 1) * static_cast<std::size_t>(image.height)) {
        error = "pixel data of the wrong size";
        return false;
    }
    image.pixels.assign(row * static_cast<std::size_t>(image.height), 0);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t filter = raw[(row + 1) * static_cast<std::size_t>(y)];
        const std::uint8_t* in = &raw[(row + 1) * static_cast<std::size_t>(y) + 1];
        std::uint8_t* out = &image.pixels[row * static_cast<std::size_t>(y)];
        const std::uint8_t* up = y > 0 ? out - row : nullptr;
        for (std::size_t i = 0; i < row; ++i) {
            // The same channel of the left, upper and upper-left pixels, with 0 outside the
            // picture. They come from finished output, not from the input, so rows must go
            // downwards and bytes left to right.
            const int a = i >= bpp ? out[i - bpp] : 0;
            const int b = up ? up[i] : 0;
            const int c = up && i >= bpp ? up[i - bpp] : 0;
            int predicted = 0;
            switch (filter) {
                case 0:
                    break;
                case 1:
                    predicted = a;
                    break;
                case 2:
                    predicted = b;
                    break;
                case 3:
                    predicted = (a + b) / 2;
                    break;
                case 4:
                    predicted = Paeth(a, b, c);
                    break;
                default:
                    error = "unknown row filter " + std::to_string(filter);
                    return false;
            }
            // The sum wraps at 256 by design of the format: 250 + 10 gives 4.
            out[i] = static_cast<std::uint8_t>(in[i] + predicted);
        }
    }
    return true;
}

}  // namespace

bool DecodePng(const std::string& b, engine::PixelImage& image, std::string& error) {
    static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
    if (b.compare(0, 8, kSignature) != 0) {
        error = "not a PNG file";
        return false;
    }
    std::string packed;
    bool header = false;
    for (std::size_t at = 8; at + 12 <= b.size();) {
        const std::uint32_t length = U32(b, at);
        // A chunk takes 12 bytes besides its data: length, type and checksum. One that runs past
        // the end stops the walk; a lost header or lost pixel data then fails further down.
        if (at + 12 + length > b.size()) break;
        const std::string type = b.substr(at + 4, 4);
        const std::string data = b.substr(at + 8, length);
        // The checksum covers the type and the data but not the length field, hence the start at +
        // 4 and length + 4 bytes.
        const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(b.data() + at + 4), length + 4);
        if (crc != U32(b, at + 8 + length)) {
            error = "damaged " + type + " chunk";
            return false;
        }
        if (type == "IHDR" && length == 13) {
            image.width = static_cast<int>(U32(data, 0));
            image.height = static_cast<int>(U32(data, 4));
            const int depth = static_cast<unsigned char>(data[8]), kind = static_cast<unsigned char>(data[9]);
            if (depth != 8 || (kind != 2 && kind != 6) || data[12] != 0) {
                error = "only 8-bit RGB or RGBA pictures without interlacing are read";
                return false;
            }
            image.channels = kind == 6 ? 4 : 3;
            header = true;
        } else if (type == "IDAT") {
            // The chunks are pieces of a single zlib stream, cut at arbitrary places, so they are
            // joined before inflating.
            packed += data;
        } else if (type == "IEND") {
            break;
        }
        at += 12 + length;
    }
    // Sizes of 2^31 and more have become negative in the conversion to int and are turned away
    // here too.
    if (!header || image.width <= 0 || image.height <= 0) {
        error = "no picture header";
        return false;
    }
    std::vector<std::uint8_t> raw((image.rowBytes() + 1) * static_cast<std::size_t>(image.height));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // The buffer has exactly the expected size, so a longer stream fails here. A shorter one
    // succeeds with a smaller rawSize, and Unfilter refuses it by its size.
    if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK) {
        error = "pixel data do not inflate";
        return false;
    }
    raw.resize(rawSize);
    return Unfilter(raw, image, error);
}

bool ReadPng(const std::string& path, engine::PixelImage& image, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream bytes;
    // An empty file leaves an empty string, which DecodePng reports as not being a PNG.
    bytes << file.rdbuf();
    if (!DecodePng(bytes.str(), image, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace desktop_test
