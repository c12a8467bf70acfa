#pragma once

#include <cstddef>

namespace engine::gl {

// A vertex buffer refilled every frame. Its storage is kept and only grows, so that a frame's upload
// does not allocate (with a software GL a fresh allocation each frame costs more than the drawing).
class GlStreamBuffer {
public:
    // GL_ARRAY_BUFFER unless told otherwise (GL_ELEMENT_ARRAY_BUFFER for indices).
    explicit GlStreamBuffer(unsigned target = 0x8892);
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;
    ~GlStreamBuffer();

    // Binds the buffer and puts `bytes` of `data` at its start.
    void Upload(const void* data, std::size_t bytes);
    // Binds it to its target (made on first use).
    void Bind();

private:
    unsigned _target;
    unsigned _id = 0;
    std::size_t _capacity = 0;
};

}  // namespace engine::gl
