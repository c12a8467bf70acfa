#pragma once

#include <glm/vec2.hpp>

namespace engine {

// The size of the game's surface in pixels and its pixel density. The window backend keeps it
// current; headless runs and tests set it once.
class Screen {
public:
    // Used when the platform cannot tell the density (it reports 0, as X servers without a monitor do).
    static constexpr float kFallbackDpi = 160.0f;

    Screen() = default;
    Screen(int width, int height, float reportedDpi = 0.0f) {
        SetSize(width, height);
        SetReportedDpi(reportedDpi);
    }

    int width() const { return _width; }
    int height() const { return _height; }
    glm::vec2 size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    // Dots per inch, never 0.
    float dpi() const { return _dpi; }

    // Negative sizes count as 0.
    void SetSize(int width, int height);
    // What the platform reported; 0, negative or not-a-number falls back to kFallbackDpi.
    void SetReportedDpi(float dpi);

private:
    int _width = 0;
    int _height = 0;
    float _dpi = kFallbackDpi;
};

}  // namespace engine
