/*
 * Turns a picture into PNG bytes in memory, then writes them to disk in one go. EncodePng filters
 * the rows, deflates them with zlib and wraps the result in chunks after the signature. An empty
 * vector is its sign of failure, which WritePng turns into an error message before it opens the
 * file, so an existing file is not truncated for a picture that cannot be encoded.
 */
#include "engine/render/desktop/PngWriter.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

// PNG stores its integers with the highest byte first, whatever the machine's own order.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    // The length counts the data alone, without the type or the checksum, so IEND has length 0.
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data.
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(data.size() + 4));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

std::vector<std::uint8_t> FilteredRows(const PixelImage& image) {
    const std::size_t row = image.rowBytes();
    const std::size_t bpp = static_cast<std::size_t>(image.channels);
    std::vector<std::uint8_t> out;
    out.reserve((row + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* src = image.pixels.data() + row * static_cast<std::size_t>(y);
        out.push_back(1);  // Sub: each byte minus the same channel of the pixel to its left
        // The first pixel has no left neighbour and is stored as it is; differences wrap modulo
        // 256. The RGB row 10 20 30, 12 19 30 becomes 10 20 30, 2 255 0.
        for (std::size_t i = 0; i < row; ++i)
            out.push_back(static_cast<std::uint8_t>(src[i] - (i >= bpp ? src[i - bpp] : 0)));
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const PixelImage& image) {
    if (!image.valid()) return {};
    const std::vector<std::uint8_t> raw = FilteredRows(image);
    // compressBound gives the worst case, so the output buffer is large enough; compress2 then
    // replaces packedSize with the length really used, and the vector is cut to it.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return {};
    packed.resize(packedSize);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(image.width));
    PutU32(header, static_cast<std::uint32_t>(image.height));
    header.push_back(8);                            // bits per channel
    header.push_back(image.channels == 4 ? 6 : 2);  // colour type: RGBA or RGB
    header.push_back(0);                            // deflate
    header.push_back(0);                            // adaptive filtering
    header.push_back(0);                            // not interlaced
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

bool WritePng(const std::string& path, const PixelImage& image, std::string& error) {
    const std::vector<std::uint8_t> bytes = EncodePng(image);
    if (bytes.empty()) {
        error = "cannot encode a " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                " picture for " + path;
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a write that fails late, as on a full disk, shows in
    // the check that follows.
    file.close();
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
