#include "engine/render/Renderer.h"

#include <glm/common.hpp>

namespace engine {

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    _materials = std::move(materials);
    _owned.assign(_materials.size(), false);
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
        _owned.push_back(false);
    } else {
        _materials.front() = std::move(material);
        _owned.front() = false;
    }
}

MaterialPtr& Renderer::OwnInstance(std::size_t i) {
    MaterialPtr& slot = _materials[i];
    if (slot && !_owned[i]) {
        slot = slot->Clone();
        _owned[i] = true;
    }
    return slot;
}

Material* Renderer::material() {
    if (_materials.empty()) return nullptr;
    return OwnInstance(0).get();
}

const std::vector<MaterialPtr>& Renderer::materials() {
    for (std::size_t i = 0; i < _materials.size(); ++i) OwnInstance(i);
    return _materials;
}

Bounds Renderer::TransformBounds(const Bounds& local, const glm::mat4& m) {
    if (local.empty()) return {};
    // Centre and half-extents through the matrix: the new half-extent on each axis is the sum of
    // the absolute contributions of the old ones (exact for the box of the eight corners).
    const glm::vec3 c = local.center();
    const glm::vec3 e = local.extents();
    const glm::vec3 center = glm::vec3(m * glm::vec4(c, 1.0f));
    glm::vec3 extent(0.0f);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) extent[row] += glm::abs(m[col][row]) * e[col];
    Bounds out;
    out.min = center - extent;
    out.max = center + extent;
    return out;
}

}  // namespace engine
