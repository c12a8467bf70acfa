/*
 * Keeps a tube's points and shape and builds its mesh lazily: the setters only mark it dirty, and
 * mesh() rebuilds it once for however many changes came before. bounds() goes through mesh(), so
 * asking for the box can trigger the rebuild too.
 */
#include "engine/render/TubeRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Primitives.h"

namespace engine {

void TubeRenderer::SetPoints(const std::vector<glm::vec3>& points, float radius, const Color& color) {
    _points.assign(points.begin(), points.end());  // keeps the capacity it has
    _radius = std::max(radius, 0.0f);
    _color = color;
    _dirty = true;
}

void TubeRenderer::SetCrossSegments(int count) {
    count = std::max(count, 3);
    // An unchanged count must not cost a rebuild.
    if (count == _crossSegments) return;
    _crossSegments = count;
    _dirty = true;
}

const Mesh& TubeRenderer::mesh() const {
    if (_dirty) {
        _mesh.name = "Tube";
        Primitives::BuildTube(_points, _radius, _crossSegments, _mesh);
        _dirty = false;
    }
    return _mesh;
}

Bounds TubeRenderer::bounds() const { return TransformBounds(mesh().bounds(), transform().localToWorldMatrix()); }

}  // namespace engine
