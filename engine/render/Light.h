#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Engine;

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

// A light source at the object's transform. Directional lights shine along the object's forward
// (+Z) axis and ignore position and range.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = colors::white;
    float intensity = 1.0f;
    float range = 10.0f;      // point and spot
    float spotAngle = 30.0f;  // spot, full cone angle in degrees
    LightShadows shadows = LightShadows::None;

    bool directional() const { return type == LightType::Directional; }
    // The colour times the intensity, what the shaders add up.
    Color finalColor() const { return Color(glm::vec3(color) * intensity, color.a); }

    // Every enabled light on an active object, in creation order.
    static std::vector<Light*> allLights(const Engine& engine);
};

}  // namespace engine
