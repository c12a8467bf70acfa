#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Ray.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// A perspective view from the object's transform, looking along its forward (+Z) axis with +Y up.
// Screen points are in pixels with the origin at the bottom left, like the pointer; the screen size
// is passed in because the camera does not know the window (game code passes Screen::size()).
class Camera : public Component {
public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    int depth = 0;  // cameras draw in increasing depth; later ones draw over earlier ones

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main(const Engine& engine);
    // Every enabled camera on an active object, by depth (creation order among equal depths).
    static std::vector<Camera*> allCameras(const Engine& engine);

    // World to view space. View space keeps the scene's left-handed axes: +X right, +Y up, +Z
    // forward, so points in front of the camera have positive z.
    glm::mat4 worldToCameraMatrix() const;
    // View to clip space for a screen of that width / height; clip w is the view-space depth.
    glm::mat4 projectionMatrix(float aspect) const;

    // The ray from the camera through the screen point, starting on the near plane.
    Ray ScreenPointToRay(const glm::vec2& screenPoint, const glm::vec2& screenSize) const;
    // Pixels (x, y) and the distance in front of the camera along its forward axis (z; negative
    // behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const;
    // The inverse: screen (x, y) in pixels and z the distance in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen, const glm::vec2& screenSize) const;
    // Like WorldToScreenPoint with x and y from 0 to 1 across the screen.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world, float aspect) const;

private:
    // Direction in view space through a viewport point (0..1), with z = 1.
    glm::vec3 ViewDirection(const glm::vec2& viewport, float aspect) const;
    float TanHalfFov() const;
};

}  // namespace engine
