// Every tooth of both jaws, back molars included, can be reached by the tool and seen by the player: the
// tool is walked across the arch to each tooth, the camera follows it there, and the tooth must then show
// on the screen, between the top row of buttons and the task's line, not hidden by the face (lips,
// cheeks, jaw).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>
#include <string>
#include <vector>

#include "content/ContentPaths.h"
#include "content/GameAssets.h"
#include "content/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/AssetStore.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/CameraController.h"
#include "game/core/Face.h"
#include "game/core/Tooth.h"
#include "game/issues/plaque/DecayFragment.h"
#include "game/services/RemoteConfigHelper.h"
#include "game/tools/ToolMover.h"
#include "game/tools/ToolsConfig.h"
#include "sdk/NKPSdk.h"

namespace {

struct Triangle {
    glm::vec3 a, b, c;
};

// Möller-Trumbore: the ray from `from` toward `to` crosses the triangle strictly between the two.
bool Blocks(const Triangle& t, const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 dir = to - from;
    const glm::vec3 e1 = t.b - t.a, e2 = t.c - t.a;
    const glm::vec3 p = glm::cross(dir, e2);
    const float det = glm::dot(e1, p);
    if (std::abs(det) < 1e-9f) return false;
    const float inv = 1.0f / det;
    const glm::vec3 s = from - t.a;
    const float u = glm::dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return false;
    const glm::vec3 q = glm::cross(s, e1);
    const float v = glm::dot(dir, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return false;
    const float k = glm::dot(e2, q) * inv;
    return k > 1e-4f && k < 0.999f;
}

void AddTriangles(const engine::MeshRenderer& renderer, std::vector<Triangle>& out) {
    const glm::mat4& m = renderer.transform().localToWorldMatrix();
    const auto& v = renderer.mesh->vertices;
    const auto& idx = renderer.mesh->indices;
    auto world = [&](std::uint32_t i) { return glm::vec3(m * glm::vec4(v[i], 1.0f)); };
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) out.push_back({world(idx[i]), world(idx[i + 1]), world(idx[i + 2])});
}

class CameraView : public ::testing::Test {
protected:
    engine::MemoryPrefs prefs;
    engine::di::AssetStore store{DefaultAssetsDir()};
    std::optional<GameAssets> assets;
    engine::Platform platform;
    engine::LogCapture quiet;
    engine::Engine engine;

    void SetUp() override {
        RemoteConfigHelper::ResetForTests();
        assets.emplace(store);
        ASSERT_TRUE(store.ok()) << store.Report();
        platform.ConfigureHeadless(1);
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        NKPSettings settings;
        settings.fetchCompletesAfter = 0.2;
        NKPSdk::Install(engine, settings);
        GameScenes::Register(engine, *assets);
        engine.LoadScene(GameScenes::kLoading, true);
        Run(3.0);  // the first stage spawns and starts by itself on a first run
    }
    void TearDown() override {
        engine.Shutdown();
        NKPSdk::Reset();
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Frame(1.0 / 60);
    }
};

TEST_F(CameraView, EveryToothIsInViewWhereTheToolReachesIt) {
    const std::vector<Tooth*> teeth = engine.FindObjectsOfType<Tooth>();
    ASSERT_EQ(teeth.size(), 32u);
    ToolMover* drill = nullptr;
    for (ToolMover* mover : engine.FindObjectsOfType<ToolMover>())
        if (mover->fixedIssue == ToothIssueDefinition::Plaque) drill = mover;
    ASSERT_TRUE(drill && drill->GetCurrentConfig());
    const float bound = drill->GetCurrentConfig()->horizontalBounds;
    const engine::Camera* camera = engine::Camera::main(engine);
    ASSERT_TRUE(camera);
    const glm::vec2 screen = platform.screen.size();

    for (const Tooth* tooth : teeth) {
        SCOPED_TRACE("tooth " + std::to_string(tooth->toothId));
        const auto* crown = tooth->gameObject().GetComponentInChildren<engine::MeshRenderer>();
        ASSERT_TRUE(crown && crown->mesh);
        const glm::vec3 centre = crown->bounds().center();
        // The turn of the tool that brings its tip nearest the tooth, at the tooth's jaw.
        const float height = Tooth::IsUpperJaw(tooth->toothId) ? 0.5f : -0.5f;
        float bestYaw = 0.0f, bestDistance = 1e9f;
        for (float yaw = -bound; yaw <= bound; yaw += 1.0f) {
            drill->UnlockMovement(yaw, height);
            const glm::vec3 tip = drill->toolTeethPivot->position();
            const float d = glm::length(glm::vec2(tip.x - centre.x, tip.z - centre.z));
            if (d < bestDistance) bestDistance = d, bestYaw = yaw;
        }
        EXPECT_LT(bestDistance, 0.6f) << "the tool cannot reach it";
        drill->UnlockMovement(bestYaw, height);
        Run(3.0);  // the camera follows

        // The skin: the head with the lips, the jaw and the neck.
        std::vector<Triangle> face;
        const std::vector<Face*> faces = engine.FindObjectsOfType<Face>();
        ASSERT_EQ(faces.size(), 1u);
        for (const engine::MeshRenderer* part : faces[0]->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
            const std::string& name = part->gameObject().name();
            if (name == "Head" || name == "Jaw" || name == "Neck") AddTriangles(*part, face);
        }
        ASSERT_FALSE(face.empty());
        const glm::vec3 eye = camera->transform().position();
        const glm::mat4& m = crown->transform().localToWorldMatrix();
        int shown = 0, sampled = 0;
        const auto& vertices = crown->mesh->vertices;
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            const glm::vec3 p(m * glm::vec4(vertices[i], 1.0f));
            ++sampled;
            const glm::vec3 s = camera->WorldToScreenPoint(p, screen);
            // Between the top row of buttons and the task's line near the bottom.
            if (s.z <= 0.0f || s.x < 0.0f || s.x > screen.x || s.y < 0.25f * screen.y || s.y > 0.88f * screen.y)
                continue;
            if (std::none_of(face.begin(), face.end(), [&](const Triangle& t) { return Blocks(t, eye, p); })) ++shown;
        }
        // A fifth of the crown in view: enough to see what is on it (from straight in front, without the
        // camera's turn, the upper back molars show next to nothing).
        EXPECT_GE(shown * 5, sampled) << shown << " of " << sampled << " points in view at yaw " << bestYaw;
    }
}

// Pieces that come off fall out of the picture within about two seconds, so a cleaned tooth looks clean.
TEST_F(CameraView, PiecesThatComeOffLeaveThePictureWithinTwoSeconds) {
    std::vector<DecayFragment*> pieces = engine.FindObjectsOfType<DecayFragment>();
    ASSERT_FALSE(pieces.empty());
    for (DecayFragment* piece : pieces) piece->PeelOff();
    Run(2.0);
    const engine::Camera* camera = engine::Camera::main(engine);
    const glm::vec2 screen = platform.screen.size();
    int inView = 0;
    for (const DecayFragment* piece : pieces) {
        const glm::vec3 s = camera->WorldToScreenPoint(piece->transform().position(), screen);
        // Above the task's line near the bottom and inside the screen.
        inView += s.z > 0.0f && s.x >= 0.0f && s.x <= screen.x && s.y >= 0.12f * screen.y && s.y <= screen.y;
    }
    EXPECT_LE(inView * 50, static_cast<int>(pieces.size())) << inView << " of " << pieces.size() << " still in view";
}

}  // namespace
