// Checks the smoke test's screenshots: each must decode and show something (not one flat colour), and
// no two may look alike. Prints one line per problem; exits 1 when there is one.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "PngReader.h"

namespace {

// A picture counts as blank when nearly every pixel has the colour of its first pixel.
constexpr double kMinShowing = 0.002;
// Two pictures count as alike when hardly any pixel differs by more than a few levels.
constexpr double kMinDiffering = 0.005;
constexpr int kLevels = 8;

bool Close(const std::uint8_t* a, const std::uint8_t* b, int channels) {
    for (int c = 0; c < channels && c < 3; ++c)
        if (std::abs(static_cast<int>(a[c]) - static_cast<int>(b[c])) > kLevels) return false;
    return true;
}

double ShareShowing(const engine::PixelImage& image) {
    const std::size_t n = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    const auto step = static_cast<std::size_t>(image.channels);
    std::size_t other = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (!Close(&image.pixels[i * step], image.pixels.data(), image.channels)) ++other;
    return static_cast<double>(other) / static_cast<double>(n);
}

double ShareDiffering(const engine::PixelImage& a, const engine::PixelImage& b) {
    if (a.width != b.width || a.height != b.height || a.channels != b.channels) return 1.0;
    const std::size_t n = static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height);
    const auto step = static_cast<std::size_t>(a.channels);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (!Close(&a.pixels[i * step], &b.pixels[i * step], a.channels)) ++differing;
    return static_cast<double>(differing) / static_cast<double>(n);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: desktop_png_check PICTURE.png...\n");
        return 2;
    }
    bool ok = true;
    std::vector<engine::PixelImage> images(static_cast<std::size_t>(argc - 1));
    for (int i = 1; i < argc; ++i) {
        std::string error;
        engine::PixelImage& image = images[static_cast<std::size_t>(i - 1)];
        if (!desktop_test::ReadPng(argv[i], image, error)) {
            std::printf("FAIL %s\n", error.c_str());
            ok = false;
            continue;
        }
        const double showing = ShareShowing(image);
        std::printf("%s: %dx%d, %.1f%% of the pixels away from the first one's colour\n", argv[i], image.width,
                    image.height, showing * 100.0);
        if (showing < kMinShowing) {
            std::printf("FAIL %s is blank\n", argv[i]);
            ok = false;
        }
    }
    for (int i = 1; i < argc; ++i)
        for (int j = i + 1; j < argc; ++j) {
            const auto& a = images[static_cast<std::size_t>(i - 1)];
            const auto& b = images[static_cast<std::size_t>(j - 1)];
            if (!a.valid() || !b.valid()) continue;
            const double differing = ShareDiffering(a, b);
            std::printf("%s vs %s: %.1f%% of the pixels differ\n", argv[i], argv[j], differing * 100.0);
            if (differing < kMinDiffering) {
                std::printf("FAIL %s and %s are alike\n", argv[i], argv[j]);
                ok = false;
            }
        }
    return ok ? 0 : 1;
}
