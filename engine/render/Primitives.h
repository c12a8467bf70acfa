#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// The shape of a tooth crown: a box with rounded edges that narrows toward the gum (bottom, -Y)
// and carries bumps (cusps) on its biting surface (top, +Y). Centred on the origin.
struct ToothShape {
    glm::vec3 size{1.0f, 1.0f, 0.9f};  // width (x), height (y), depth (z) before taper and cusps
    float cornerRadius = 0.2f;         // rounding, at most half the smallest size
    float taper = 0.8f;                // width and depth at the bottom as a fraction of the top
    float cuspHeight = 0.08f;          // how far the cusps rise above the top
    int cuspsX = 2;                    // cusps across the width
    int cuspsZ = 1;                    // cusps across the depth
    int subdivisions = 10;             // grid cells along each edge of the underlying box
};

// Meshes built in code, each with one normal per vertex and uvs. Every triangle (a, b, c) has
// cross(b - a, c - a) pointing out of the shape: clockwise seen from outside in our left-handed
// frame, the winding the backends cull by. Segment counts below the minimum are raised to it.
class Primitives {
public:
    // UV sphere: (longitude + 1) x (latitude + 1) vertices. Minimums: 3 and 2.
    static MeshPtr Sphere(float radius = 0.5f, int longitude = 24, int latitude = 16);
    // Along Y; `height` is the total height, hemispheres included (at least 2 x radius).
    // 2 x (capRings + 1) x (longitude + 1) vertices. Minimums: 3 and 1.
    static MeshPtr Capsule(float radius = 0.5f, float height = 2.0f, int longitude = 24, int capRings = 8);
    // Axis-aligned, centred: 24 vertices (4 per face, so the edges stay sharp), 12 triangles.
    static MeshPtr Box(const glm::vec3& size = glm::vec3(1.0f));
    // Along Y, with flat caps: 6 x (segments + 1) vertices, 4 x segments triangles. Minimum: 3.
    static MeshPtr Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // A closed, smooth tooth crown (see ToothShape).
    static MeshPtr Tooth(const ToothShape& shape = {});
    // An open tube of `radius` through `points` (the ends are not capped): a ring of crossSegments + 1
    // vertices per point, the rings turned as little as possible from one point to the next so that
    // the tube does not twist. Fewer than two distinct points give an empty mesh. Minimum: 3.
    static void BuildTube(const std::vector<glm::vec3>& points, float radius, int crossSegments, Mesh& out);
    // The same with a radius for each point (a lip that is full in the middle and thin at its corners);
    // missing radii take the last one given.
    static void BuildTube(const std::vector<glm::vec3>& points, const std::vector<float>& radii, int crossSegments,
                          Mesh& out);

private:
    template <class RadiusOf>
    static void BuildTubeAlong(const std::vector<glm::vec3>& points, RadiusOf radiusOf, int crossSegments, Mesh& out);

public:
    // Smooth normals from the triangles: each vertex gets the area-weighted mean of the normals of
    // the triangles around it.
    static void RecalculateNormals(Mesh& mesh);
};

}  // namespace engine
