#include "engine/platform/PerlinNoise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// The reference permutation of improved noise; indices wrap at 256.
constexpr std::array<std::uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

std::uint8_t Perm(int i) { return kPermutation[static_cast<std::size_t>(i & 255)]; }

// Quintic fade: the first and second derivatives vanish at the lattice, so the noise has no creases.
double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }
double Lerp(double a, double b, double t) { return a + t * (b - a); }

// Dot product with one of eight gradients: the four diagonals (±1, ±1) and the four axes scaled to
// the same reach. Chosen so that the result stays within [-1, 1].
double Grad(std::uint8_t hash, double x, double y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

}  // namespace

float PerlinNoise(float xf, float yf) {
    const double x = xf;
    const double y = yf;
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    // Large coordinates would overflow int; the lattice repeats every 256 cells anyway.
    const int xi = static_cast<int>(std::fmod(fx, 256.0) + 256.0) & 255;
    const int yi = static_cast<int>(std::fmod(fy, 256.0) + 256.0) & 255;
    const double dx = x - fx;
    const double dy = y - fy;
    const double u = Fade(dx);
    const double v = Fade(dy);

    const int a = Perm(xi) + yi;
    const int b = Perm(xi + 1) + yi;
    const double n = Lerp(Lerp(Grad(Perm(a), dx, dy), Grad(Perm(b), dx - 1.0, dy), u),
                          Lerp(Grad(Perm(a + 1), dx, dy - 1.0), Grad(Perm(b + 1), dx - 1.0, dy - 1.0), u), v);
    return static_cast<float>(std::clamp(0.5 * (n + 1.0), 0.0, 1.0));
}

}  // namespace engine
