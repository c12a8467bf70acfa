/*
 * Finds an engine's enabled cameras and converts points between world and screen for a perspective
 * view along local +z. A screen point becomes a viewport point (0 to 1 across the screen), then a
 * camera-space direction that the transform carries into the world. The way back applies
 * worldToCameraMatrix and divides by depth. Both ways share TanHalfFov and the aspect ratio, so
 * they must change together.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// A zero-sized screen (a minimised window) maps everything to its centre instead of dividing by 0.
float AspectOf(const glm::vec2& size) { return size.x > 0.0f && size.y > 0.0f ? size.x / size.y : 1.0f; }
glm::vec2 ViewportOf(const glm::vec2& screen, const glm::vec2& size) {
    return size.x > 0.0f && size.y > 0.0f ? screen / size : glm::vec2(0.5f);
}

}  // namespace

Camera* Camera::main(const Engine& engine) {
    for (Camera* c : engine.FindObjectsOfType<Camera>())
        if (c->enabled() && c->gameObject().tag() == kMainCameraTag) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras(const Engine& engine) {
    std::vector<Camera*> out;
    for (Camera* c : engine.FindObjectsOfType<Camera>())
        if (c->enabled()) out.push_back(c);
    // Lowest depth first; cameras of equal depth keep the order in which they were found.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

float Camera::TanHalfFov() const {
    // Keeps the tangent above zero, since WorldToViewportPoint divides by it, and short of 180
    // degrees, where it grows without bound.
    const float fov = std::clamp(fieldOfView, 1e-3f, 179.0f);
    return std::tan(glm::radians(fov) * 0.5f);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The conjugate is the inverse only for a unit quaternion. Scale plays no part.
    return glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(glm::mat4(1.0f), -t.position());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1e-3f, 179.0f)), aspect, nearClipPlane,
                                 farClipPlane);
}

glm::vec3 Camera::ViewDirection(const glm::vec2& viewport, float aspect) const {
    const float tanHalf = TanHalfFov();
    // With z at 1, multiplying by a depth lands at exactly that depth. A 90 degree view at aspect
    // 2 turns viewport (1, 0.5) into (2, 0, 1).
    return {(viewport.x * 2.0f - 1.0f) * tanHalf * aspect, (viewport.y * 2.0f - 1.0f) * tanHalf, 1.0f};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint, const glm::vec2& screenSize) const {
    const glm::vec3 dir = ViewDirection(ViewportOf(screenPoint, screenSize), AspectOf(screenSize));
    const Transform& t = transform();
    const glm::quat rot = t.rotation();
    return Ray(t.position() + rot * (dir * nearClipPlane), rot * dir);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world, float aspect) const {
    const glm::vec3 v = glm::vec3(worldToCameraMatrix() * glm::vec4(world, 1.0f));
    // A point in the camera's own plane has no projection; keep it finite.
    const float z = std::abs(v.z) < 1e-6f ? std::copysign(1e-6f, v.z) : v.z;
    const float tanHalf = TanHalfFov();
    const float x = v.x / (z * tanHalf * aspect);
    const float y = v.y / (z * tanHalf);
    // The third value is the signed depth, not the adjusted z: negative means behind the camera,
    // where x and y come out mirrored.
    return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, v.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const {
    const glm::vec3 vp = WorldToViewportPoint(world, AspectOf(screenSize));
    return {vp.x * screenSize.x, vp.y * screenSize.y, vp.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen, const glm::vec2& screenSize) const {
    const glm::vec3 dir = ViewDirection(ViewportOf(glm::vec2(screen), screenSize), AspectOf(screenSize));
    const Transform& t = transform();
    // screen.z is depth along the view axis, not distance from the camera.
    return t.position() + t.rotation() * (dir * screen.z);
}

}  // namespace engine
