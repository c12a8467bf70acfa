#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <map>
#include <tuple>

namespace engine {
namespace {

// One point of a profile turned around the Y axis: its distance from the axis, its height and the
// normal in the (radial, up) plane.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;
};

void AddTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m.indices.insert(m.indices.end(), {a, b, c});
}

// Quads between consecutive rings of `ringSize` vertices, ring `first` onward. A ring of radius 0
// (a pole, a cap's centre) gets one triangle per quad instead of two.
void StitchRings(Mesh& m, std::uint32_t firstVertex, std::size_t ring, int around, bool upperIsPoint,
                 bool lowerIsPoint) {
    const auto stride = static_cast<std::uint32_t>(around + 1);
    const std::uint32_t upper = firstVertex + static_cast<std::uint32_t>(ring) * stride;
    const std::uint32_t lower = upper + stride;
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(around); ++j) {
        const std::uint32_t a = upper + j, b = upper + j + 1, c = lower + j, d = lower + j + 1;
        if (!upperIsPoint) AddTriangle(m, a, b, c);
        if (!lowerIsPoint) AddTriangle(m, b, d, c);
    }
}

// Turns the profile (listed from top to bottom) around Y. Neighbouring points at the same place
// only switch the normal, which keeps edges such as a cylinder's rim sharp.
MeshPtr Lathe(std::string name, const std::vector<ProfilePoint>& profile, int around) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    const std::size_t n = profile.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ProfilePoint& p = profile[i];
        const float v = n > 1 ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        for (int j = 0; j <= around; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(around);
            const float angle = u * glm::two_pi<float>();
            const float c = std::cos(angle), s = std::sin(angle);
            mesh->vertices.emplace_back(p.radius * c, p.y, p.radius * s);
            mesh->normals.push_back(glm::normalize(glm::vec3(p.normal.x * c, p.normal.y, p.normal.x * s)));
            mesh->uvs.emplace_back(u, v);
        }
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const ProfilePoint& a = profile[i];
        const ProfilePoint& b = profile[i + 1];
        if (a.radius == b.radius && a.y == b.y) continue;
        StitchRings(*mesh, 0, i, around, a.radius == 0.0f, b.radius == 0.0f);
    }
    return mesh;
}

// A quarter circle of `rings` + 1 points from the pole (angle 0) to the equator (pi/2), as
// (sin, cos) pairs; the hemispheres of spheres and capsules are made of these.
std::vector<glm::vec2> QuarterArc(int rings) {
    std::vector<glm::vec2> out;
    for (int i = 0; i <= rings; ++i) {
        const float a = glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(rings);
        out.emplace_back(std::sin(a), std::cos(a));
    }
    // Exact pole and equator, so that caps close and the halves of a capsule meet.
    out.front() = {0.0f, 1.0f};
    out.back() = {1.0f, 0.0f};
    return out;
}

}  // namespace

MeshPtr Primitives::Sphere(float radius, int longitude, int latitude) {
    longitude = std::max(longitude, 3);
    latitude = std::max(latitude, 2);
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= latitude; ++i) {
        const float phi = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(latitude);
        float s = std::sin(phi), c = std::cos(phi);
        if (i == 0 || i == latitude) s = 0.0f;  // exact poles
        profile.push_back({radius * s, radius * c, {s, c}});
    }
    return Lathe("Sphere", profile, longitude);
}

MeshPtr Primitives::Capsule(float radius, float height, int longitude, int capRings) {
    longitude = std::max(longitude, 3);
    capRings = std::max(capRings, 1);
    const float half = std::max(height * 0.5f - radius, 0.0f);  // half the straight part
    const std::vector<glm::vec2> arc = QuarterArc(capRings);
    std::vector<ProfilePoint> profile;
    for (const glm::vec2& sc : arc) profile.push_back({radius * sc.x, half + radius * sc.y, {sc.x, sc.y}});
    for (auto it = arc.rbegin(); it != arc.rend(); ++it)
        profile.push_back({radius * it->x, -half - radius * it->y, {it->x, -it->y}});
    return Lathe("Capsule", profile, longitude);
}

MeshPtr Primitives::Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    const glm::vec2 up{0, 1}, side{1, 0}, down{0, -1};
    return Lathe(
        "Cylinder",
        {{0, h, up}, {radius, h, up}, {radius, h, side}, {radius, -h, side}, {radius, -h, down}, {0, -h, down}},
        segments);
}

MeshPtr Primitives::Box(const glm::vec3& size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    const glm::vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            glm::vec3 n(0.0f), u(0.0f);
            n[axis] = sign;
            u[(axis + 1) % 3] = 1.0f;
            const glm::vec3 v = glm::cross(n, u);  // cross(u, v) == n: the corners below wind outward
            const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
            const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (const glm::vec2& c : corners) {
                mesh->vertices.push_back((n + u * c.x + v * c.y) * h);
                mesh->normals.push_back(n);
                mesh->uvs.emplace_back((c.x + 1) * 0.5f, (c.y + 1) * 0.5f);
            }
            AddTriangle(*mesh, base, base + 1, base + 2);
            AddTriangle(*mesh, base, base + 2, base + 3);
        }
    }
    return mesh;
}

MeshPtr Primitives::Tooth(const ToothShape& shape) {
    const int cells = std::max(shape.subdivisions, 1);
    const glm::vec3 h = glm::max(shape.size * 0.5f, glm::vec3(1e-4f));
    const float r = std::clamp(shape.cornerRadius, 0.0f, std::min({h.x, h.y, h.z}));
    const glm::vec3 inner = h - r;
    // The cusps fade out over the upper part of the crown.
    const float topBand = std::max(2.0f * r, 0.2f * h.y);

    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Tooth";
    // A grid on each face of a cube, in whole lattice units so that the points on shared edges are
    // recognised exactly and welded into one closed surface.
    std::map<std::tuple<int, int, int>, std::uint32_t> welded;
    auto vertexAt = [&](const glm::ivec3& lattice) {
        const auto key = std::make_tuple(lattice.x, lattice.y, lattice.z);
        if (auto it = welded.find(key); it != welded.end()) return it->second;
        const glm::vec3 onBox = glm::vec3(lattice) / static_cast<float>(cells) * h;
        // Round the box: the nearest point of the inner box, pushed out by the radius.
        const glm::vec3 core = glm::clamp(onBox, -inner, inner);
        const glm::vec3 out = onBox - core;
        const float len = glm::length(out);
        glm::vec3 p = len > 0.0f ? core + out / len * r : onBox;
        // Taper toward the gum, then raise the cusps on the biting surface.
        const float height01 = (p.y + h.y) / (2.0f * h.y);
        const float scale = shape.taper + (1.0f - shape.taper) * height01;
        const float u = (p.x + h.x) / (2.0f * h.x), w = (p.z + h.z) / (2.0f * h.z);
        const float bumpX = std::sin(glm::pi<float>() * static_cast<float>(std::max(shape.cuspsX, 1)) * u);
        const float bumpZ = std::sin(glm::pi<float>() * static_cast<float>(std::max(shape.cuspsZ, 1)) * w);
        const float top = glm::smoothstep(h.y - topBand, h.y, p.y);
        p.x *= scale;
        p.z *= scale;
        p.y += shape.cuspHeight * top * bumpX * bumpX * bumpZ * bumpZ;
        const auto index = static_cast<std::uint32_t>(mesh->vertices.size());
        mesh->vertices.push_back(p);
        mesh->uvs.emplace_back(u, w);
        welded.emplace(key, index);
        return index;
    };
    for (int axis = 0; axis < 3; ++axis) {
        for (int sign : {1, -1}) {
            glm::ivec3 n(0), u(0);
            n[axis] = sign;
            u[(axis + 1) % 3] = 1;
            const glm::ivec3 v(n.y * u.z - n.z * u.y, n.z * u.x - n.x * u.z, n.x * u.y - n.y * u.x);
            // Steps of 2 lattice units keep every grid point on whole numbers.
            auto at = [&](int i, int j) { return vertexAt(n * cells + u * (2 * i - cells) + v * (2 * j - cells)); };
            for (int i = 0; i < cells; ++i)
                for (int j = 0; j < cells; ++j) {
                    const std::uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
                    AddTriangle(*mesh, a, b, c);
                    AddTriangle(*mesh, a, c, d);
                }
        }
    }
    RecalculateNormals(*mesh);
    return mesh;
}

void Primitives::BuildTube(const std::vector<glm::vec3>& input, float radius, int crossSegments, Mesh& out) {
    BuildTubeAlong(input, [radius](std::size_t) { return radius; }, crossSegments, out);
}

void Primitives::BuildTube(const std::vector<glm::vec3>& input, const std::vector<float>& radii, int crossSegments,
                           Mesh& out) {
    BuildTubeAlong(
        input,
        [&radii](std::size_t i) { return radii.empty() ? 0.0f : radii[std::min(i, radii.size() - 1)]; },
        crossSegments, out);
}

template <class RadiusOf>
void Primitives::BuildTubeAlong(const std::vector<glm::vec3>& input, RadiusOf radiusOf, int crossSegments, Mesh& out) {
    out.vertices.clear();
    out.normals.clear();
    out.uvs.clear();
    out.indices.clear();
    out.subMeshes.clear();
    out.MarkChanged();
    crossSegments = std::max(crossSegments, 3);
    // Repeated points carry no direction: the tube runs through the points that differ from the one
    // kept before them. Walked in place, so a tube rebuilt every frame allocates nothing.
    auto nextKept = [&input](std::size_t i) {
        std::size_t j = i + 1;
        while (j < input.size() && glm::length(input[j] - input[i]) <= 1e-6f) ++j;
        return j;
    };
    std::size_t n = 0;
    for (std::size_t i = 0; i < input.size(); i = nextKept(i)) ++n;
    if (n < 2) return;

    // prev, here and next kept input indices as the rings advance.
    std::size_t prev = 0, here = 0, next = nextKept(0);
    auto tangentAt = [&](std::size_t i) {
        const glm::vec3 before = input[i == 0 ? here : prev];
        const glm::vec3 after = input[i + 1 == n ? here : next];
        const glm::vec3 t = after - before;
        // A path that doubles back exactly has no mean direction here; use the incoming one.
        return glm::length(t) > 1e-6f ? glm::normalize(t) : glm::normalize(input[here] - input[prev]);
    };
    glm::vec3 tangent = tangentAt(0);
    // Any direction across the first tangent starts the frame.
    glm::vec3 across = std::abs(tangent.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    glm::vec3 normal = glm::normalize(across - tangent * glm::dot(across, tangent));
    float length = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) {
            prev = here;
            here = next;
            next = nextKept(here);
            tangent = tangentAt(i);
            length += glm::length(input[here] - input[prev]);
            // Carry the previous ring's normal over: the least rotation that keeps it across the
            // new tangent.
            const glm::vec3 carried = normal - tangent * glm::dot(normal, tangent);
            if (glm::length(carried) > 1e-6f) normal = glm::normalize(carried);
        }
        const glm::vec3 binormal = glm::cross(tangent, normal);
        const float radius = radiusOf(here);
        for (int j = 0; j <= crossSegments; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(crossSegments);
            const float angle = u * glm::two_pi<float>();
            const glm::vec3 dir = normal * std::cos(angle) + binormal * std::sin(angle);
            out.vertices.push_back(input[here] + dir * radius);
            out.normals.push_back(dir);
            out.uvs.emplace_back(u, length);
        }
    }
    for (std::size_t i = 0; i + 1 < n; ++i) StitchRings(out, 0, i, crossSegments, false, false);
}

void Primitives::RecalculateNormals(Mesh& mesh) {
    mesh.normals.assign(mesh.vertices.size(), glm::vec3(0.0f));
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        if (a >= mesh.vertices.size() || b >= mesh.vertices.size() || c >= mesh.vertices.size()) continue;
        // The cross product's length is twice the area, which weights big triangles more.
        const glm::vec3 n = glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        mesh.normals[a] += n;
        mesh.normals[b] += n;
        mesh.normals[c] += n;
    }
    for (glm::vec3& n : mesh.normals) {
        const float len = glm::length(n);
        n = len > 0.0f ? n / len : glm::vec3(0, 1, 0);
    }
}

}  // namespace engine
