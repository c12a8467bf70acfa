/*
 * Gives common colours as compile-time constants shared by every file that includes them; they are
 * all opaque except `clear`, whose channels are all 0.
 */
#pragma once

#include <glm/vec4.hpp>

namespace engine {

// Linear RGBA, each channel 0..1.
using Color = glm::vec4;

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color blue{0, 0, 1, 1};
inline constexpr Color yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color gray{0.5f, 0.5f, 0.5f, 1};
}  // namespace colors

}  // namespace engine
