#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Draws a tube of `radius` through a list of points given in the object's local space (a rope or a
// cable), tinted by `color` on top of its material. Switch it off and on with SetEnabled. The mesh is
// rebuilt on demand after the points or the shape change, into the buffers it already has: a rope
// redrawn every frame with the same number of points allocates nothing.
class TubeRenderer : public Renderer {
public:
    void SetPoints(const std::vector<glm::vec3>& points, float radius, const Color& color);
    const std::vector<glm::vec3>& points() const { return _points; }
    float radius() const { return _radius; }
    const Color& color() const { return _color; }

    int crossSegments() const { return _crossSegments; }
    // Vertices around the tube; at least 3.
    void SetCrossSegments(int count);

    // The tube as it stands now, in local space (built here when something changed).
    const Mesh& mesh() const;
    // The tube mesh's box through the transform; empty with fewer than two distinct points.
    Bounds bounds() const override;

private:
    std::vector<glm::vec3> _points;
    float _radius = 0.05f;
    Color _color = colors::white;
    int _crossSegments = 8;
    mutable Mesh _mesh;
    mutable bool _dirty = true;
};

}  // namespace engine
