/*
 * Compiles two shader bodies behind a common header and links them into one program object. Build
 * does the work through Compile, and either step reports failure through InfoLog in the caller's
 * error string. The program is replaced only after a successful link, so a failed Build leaves the
 * earlier one usable.
 */
#include "engine/render/desktop/GlProgram.h"

#include <vector>

#include "engine/render/desktop/Gl.h"

namespace engine::gl {
namespace {

// The length GL reports includes the terminator. With no log the buffer is a single zero byte,
// which gives an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

// Returns 0 on failure, a name GL does not give to a shader, and leaves nothing to delete.
GLuint Compile(GLenum kind, std::string_view body, std::string& error) {
    // The copy also supplies the terminating zero that glShaderSource relies on when no lengths
    // are passed; a string_view need not have one.
    const std::string source = std::string(kShaderHeader) + std::string(body);
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (_id) glDeleteProgram(_id);
}

bool GlProgram::Build(std::string_view vertexBody, std::string_view fragmentBody, std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexBody, error);
    if (!vs) return false;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentBody, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go away together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "shader link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    // Uniform locations belong to one linked program, so they must be looked up again after a
    // rebuild.
    if (_id) glDeleteProgram(_id);
    _id = program;
    return true;
}

void GlProgram::Use() const { glUseProgram(_id); }

int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

}  // namespace engine::gl
