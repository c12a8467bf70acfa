#pragma once

#include <string>
#include <string_view>

namespace engine::gl {

// A linked shader program. Built from the bodies of a vertex and a fragment shader (the version line
// is added here). Needs a current GL context for its whole life.
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // False, with the compiler's log in `error`, when a shader does not compile or link.
    bool Build(std::string_view vertexBody, std::string_view fragmentBody, std::string& error);
    void Use() const;
    // -1 for a uniform the shader does not use (setting it is then harmless).
    int Uniform(const char* name) const;
    unsigned id() const { return _id; }

private:
    unsigned _id = 0;
};

}  // namespace engine::gl
