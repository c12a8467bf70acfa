/*
 * Shared base for the physics tests: builds an engine, a scene and its physics world, and advances
 * the world only when a test calls Step. Objects made by Object() or Sphere() carry a TriggerLog,
 * which writes into the fixture's log; Take() hands that log over and empties it.
 */
#pragma once

// A scene with a physics world, stepped by hand, and a component that logs the trigger reports its
// object hears as "<object>.<Phase>(<other object>)".

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::test {

inline constexpr float kStep = 0.02f;

class TriggerLog : public Component {
public:
    explicit TriggerLog(std::vector<std::string>& log) : _log(&log) {}
    // Runs after the report is logged.
    std::function<void(TriggerPhase, Collider&)> onReport;

protected:
    void OnTriggerEnter(Collider& other) override { Report(TriggerPhase::Enter, "Enter", other); }
    void OnTriggerStay(Collider& other) override { Report(TriggerPhase::Stay, "Stay", other); }
    void OnTriggerExit(Collider& other) override { Report(TriggerPhase::Exit, "Exit", other); }

private:
    void Report(TriggerPhase phase, const char* name, Collider& other) {
        _log->push_back(gameObject().name() + "." + name + "(" + other.gameObject().name() + ")");
        if (onReport) onReport(phase, other);
    }
    // Not owned: the vector must outlive the component, which holds for the fixture's log.
    std::vector<std::string>* _log;
};

class PhysicsTest : public ::testing::Test {
protected:
    // The layer table is global to the process, so it is reset before and after each test to keep
    // names and collision settings from leaking.
    PhysicsTest() { PhysicsLayers::Global().Reset(); }
    ~PhysicsTest() override { PhysicsLayers::Global().Reset(); }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) world.FixedStep(kStep);
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    GameObject& Object(const std::string& name, const glm::vec3& position = glm::vec3(0.0f),
                       Transform* parent = nullptr) {
        GameObject& go = scene.CreateObject(name, parent);
        // Set after the parent is attached, and as a world position, so children are placed in
        // scene coordinates.
        go.transform().SetPosition(position);
        go.AddComponent<TriggerLog>(log);
        return go;
    }
    SphereCollider& Sphere(const std::string& name, const glm::vec3& position, float radius, bool trigger = false) {
        auto& c = Object(name, position).AddComponent<SphereCollider>();
        c.SetRadius(radius);
        c.SetIsTrigger(trigger);
        return c;
    }
    Rigidbody& Body(GameObject& go, bool kinematic, bool gravity = true) {
        auto& rb = go.AddComponent<Rigidbody>();
        rb.SetIsKinematic(kinematic);
        rb.SetUseGravity(gravity);
        return rb;
    }

    // Declared before the engine and the scene, so it is destroyed after them and the components'
    // pointers to it stay valid.
    std::vector<std::string> log;
    Engine engine;
    Scene scene{engine, "physics"};
    PhysicsWorld& world = scene.System<PhysicsWorld>();
};

using Log = std::vector<std::string>;

}  // namespace engine::test
