/*
 * Keeps one GL buffer object, generated on the first Bind, and refills it from the start,
 * reallocating its storage just when an upload exceeds the capacity.
 */
#include "engine/render/desktop/GlStreamBuffer.h"

#include <algorithm>

#include "engine/render/desktop/Gl.h"

namespace engine::gl {

static_assert(GL_ARRAY_BUFFER == 0x8892);

GlStreamBuffer::GlStreamBuffer(unsigned target) : _target(target) {}

GlStreamBuffer::~GlStreamBuffer() {
    if (_id) glDeleteBuffers(1, &_id);
}

void GlStreamBuffer::Bind() {
    if (!_id) glGenBuffers(1, &_id);
    glBindBuffer(_target, _id);
}

void GlStreamBuffer::Upload(const void* data, std::size_t bytes) {
    Bind();
    if (bytes > _capacity) {
        // At least doubling keeps reallocations rare: from 1000 bytes, an upload of 1001 gives
        // 2000 and one of 5000 gives 5000.
        _capacity = std::max(bytes, _capacity * 2);
        glBufferData(_target, static_cast<GLsizeiptr>(_capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes) glBufferSubData(_target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine::gl
