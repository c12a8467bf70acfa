#pragma once

// The one place the desktop backends get their GL declarations from. The declarations are those of
// OpenGL ES 3.0, so that nothing beyond what a phone offers creeps in; on the desktop the same entry
// points come from a GL 3.3 core context (libOpenGL resolves them for the current context).
#include <GLES3/gl3.h>

#include <string_view>

namespace engine::gl {

// The first line of every shader: GLSL 3.30 on the desktop. The shader bodies keep to what GLSL ES
// 3.00 accepts, so a phone build only swaps this line for "#version 300 es" plus a precision line.
inline constexpr std::string_view kShaderHeader = "#version 330 core\n";

}  // namespace engine::gl
