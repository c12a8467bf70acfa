/*
 * Builds a single-tooth scene for the chipping tests and records the events it raises as text.
 * SetUp binds the settings and subscribes the log. A test may then adjust the settings, and calls
 * Load, which registers a scene callback, runs it, puts the issue on the tooth and steps one
 * frame. The callback fills the fixture's pointers, so they are usable only after Load. Pieces are
 * not ready to clean until the test calls Ready, and time moves only through Step.
 */
#pragma once

// One tooth (11) in a headless game stepped at the physics step, whose sharpening or destruction view
// the test lays out piece by piece, with the mechanics' settings bound. Plain static spheres on the
// Default layer stand in for whatever else holds a piece up.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/core/TemplateLibrary.h"
#include "game/core/Tooth.h"
#include "game/issues/destruction/Destruction.h"
#include "game/issues/destruction/DestructionConfig.h"
#include "game/issues/destruction/DestructionFragment.h"
#include "game/issues/sharpening/Sharpening.h"
#include "game/issues/sharpening/SharpeningConfig.h"
#include "game/issues/sharpening/SharpeningFragment.h"

namespace chipping_test {

using Kind = ToothIssueDefinition;

// The reports as text, in the order they came.
struct ChipLog {
    // Reports are kept in arrival order, so a test can check sequence as well as number.
    std::vector<std::string> lines;
    void OnSharpRemoved(bool should) { lines.push_back(should ? "Fragment.Removed right" : "Fragment.Removed wrong"); }
    void OnSharpened() { lines.push_back("Sharpening.Removed"); }
    void OnPieceRemoved() { lines.push_back("Piece.Removed"); }
    void OnDestroyed() { lines.push_back("Destruction.Removed"); }
    void OnIssueFixed(Tooth*, Kind k) { lines.push_back("IssueFixed " + std::string(engine::EnumToString(k))); }
    void Subscribe() {
        SharpeningFragment::Removed.Subscribe(this, &ChipLog::OnSharpRemoved);
        Sharpening::Removed.Subscribe(this, &ChipLog::OnSharpened);
        DestructionFragment::Removed.Subscribe(this, &ChipLog::OnPieceRemoved);
        Destruction::Removed.Subscribe(this, &ChipLog::OnDestroyed);
        Tooth::IssueFixed.Subscribe(this, &ChipLog::OnIssueFixed);
    }
    // Must mirror Subscribe pair for pair: TearDown expects no static event to have a subscriber
    // left.
    void Unsubscribe() {
        SharpeningFragment::Removed.Unsubscribe(this, &ChipLog::OnSharpRemoved);
        Sharpening::Removed.Unsubscribe(this, &ChipLog::OnSharpened);
        DestructionFragment::Removed.Unsubscribe(this, &ChipLog::OnPieceRemoved);
        Destruction::Removed.Unsubscribe(this, &ChipLog::OnDestroyed);
        Tooth::IssueFixed.Unsubscribe(this, &ChipLog::OnIssueFixed);
    }
    int Count(const std::string& line) const {
        int n = 0;
        // Matches whole lines, each adding 0 or 1. "Fragment.Removed" alone therefore counts
        // nothing, because the logged text ends in "right" or "wrong".
        for (const auto& l : lines) n += l == line;
        return n;
    }
    // The lines other than the pieces' own reports.
    std::vector<std::string> Milestones() const {
        // A sharpening piece's line is dropped by its shared "Fragment.Removed" text, whichever
        // ending it has. "Piece.Removed" does not contain that text and needs its own comparison.
        // "Sharpening.Removed" and "Destruction.Removed" pass both tests and stay.
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.find("Fragment.Removed") == std::string::npos && l != "Piece.Removed") out.push_back(l);
        return out;
    }
};

// The one material the blink copies.
class BlinkLibrary : public TemplateLibrary {
public:
    engine::MaterialPtr blink = engine::Material::Create("blink");
    engine::Template FindTemplate(std::string_view) const override { return {}; }
    // Any name other than "blink" gives null.
    engine::MaterialPtr FindMaterial(std::string_view name) const override { return name == "blink" ? blink : nullptr; }
};

// A piece's place in the view's space. `toRemove` sorts pieces only in a sharpening view; a
// destruction view uses the position alone.
struct Spot {
    glm::vec3 position{0.0f};
    bool toRemove = true;
};

class ChippingScene : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;  // one frame is one physics step
    static constexpr float kRadius = 0.05f;

    engine::Engine engine;
    engine::Platform platform;
    engine::di::Container container;
    // Tests change this after SetUp has bound it, and do so before Load builds the pieces.
    SharpeningConfig sharpeningConfig;
    DestructionConfig destructionConfig;
    BlinkLibrary library;
    ChipLog log;
    Tooth* tooth = nullptr;
    // Load sets either this or `destruction` and `stump`, depending on the kind; the others stay
    // null.
    Sharpening* sharpening = nullptr;
    Destruction* destruction = nullptr;
    engine::MeshRenderer* stump = nullptr;
    engine::GameObject* tip = nullptr;

    void SetUp() override {
        platform.ConfigureHeadless(3);
        platform.Install(engine);
        container.Bind(sharpeningConfig);
        container.Bind(destructionConfig);
        container.Bind<TemplateLibrary>(library);
        log.Subscribe();
    }
    void TearDown() override {
        // Order matters: the scene shuts down first, then the log lets go, and only then is the
        // check made. Checked earlier, it would still find the log's own five subscriptions.
        engine.Shutdown();
        log.Unsubscribe();
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }

    // A piece's object: a small look, a kinematic body and a trigger sphere on the fragments' layer.
    template <class Fragment>
    static Fragment& MakePiece(engine::Scene& s, engine::Transform& parent, const glm::vec3& at) {
        engine::GameObject& f = s.CreateObject("Piece", &parent);
        f.SetLayer(LayerFragment::ContactLayer());
        f.transform().SetLocalPosition(at);
        f.AddComponent<engine::Rigidbody>();
        auto& sphere = f.AddComponent<engine::SphereCollider>();
        sphere.SetIsTrigger(true);
        sphere.SetRadius(kRadius);
        f.AddComponent<engine::MeshRenderer>(engine::Primitives::Sphere(kRadius, 6, 4),
                                             engine::Material::Create("authored"));
        // The fragment goes on last, when its body, collider and renderer are already on the
        // object.
        return f.AddComponent<Fragment>();
    }

    // Tooth 11 with a sharpening view of `spots` (or a destruction view of `pieces` pieces in a row),
    // `supports` static spheres at the points given, and a tip far away.
    void Load(Kind kind, const std::vector<Spot>& spots, const std::vector<glm::vec3>& supports = {},
              std::function<void(engine::Scene&)> extra = {}) {
        // The lists and `extra` are captured by value, so the registered callback does not depend
        // on Load's arguments staying alive.
        engine.RegisterScene("Chips", [this, kind, spots, supports, extra](engine::Scene& s) {
            s.SetContainer(&container);
            // Runs before the tooth, views and tip are created, so `extra` cannot use the
            // fixture's pointers to them.
            if (extra) extra(s);
            engine::GameObject& go = s.CreateObject("Tooth_11");
            engine::GameObject& healthy = s.CreateObject("Healthy", &go.transform());
            engine::GameObject& view = s.CreateObject("View", &go.transform());
            if (kind == Kind::ShapeChange) {
                // Each list keeps the order of `spots` but has its own indices. With toRemove
                // true, false, true, toBePeeledFragments[1] is the third spot and
                // toStayFragments[0] the second.
                std::vector<SharpeningFragment*> remove, stay;
                for (const Spot& spot : spots) {
                    auto& f = MakePiece<SharpeningFragment>(s, view.transform(), spot.position);
                    (spot.toRemove ? remove : stay).push_back(&f);
                }
                sharpening = &view.AddComponent<Sharpening>();
                sharpening->toBePeeledFragments = remove;
                sharpening->toStayFragments = stay;
            } else {
                // Every kind other than ShapeChange gets this destruction view.
                engine::GameObject& root = s.CreateObject("Stump", &view.transform());
                stump = &root.AddComponent<engine::MeshRenderer>(engine::Primitives::Box(),
                                                                 engine::Material::Create("stump"));
                std::vector<DestructionFragment*> pieces;
                for (const Spot& spot : spots)
                    pieces.push_back(&MakePiece<DestructionFragment>(s, view.transform(), spot.position));
                destruction = &view.AddComponent<Destruction>();
                destruction->toBePeeledFragments = pieces;
                destruction->rootFragment = stump;
            }
            // Supports have no parent, so their points are world positions. They line up with the
            // spots' local positions because the tooth and view are never moved from where they
            // are created.
            for (const glm::vec3& at : supports) {
                engine::GameObject& support = s.CreateObject("Support");
                support.transform().SetPosition(at);
                support.AddComponent<engine::SphereCollider>().SetRadius(0.01f);
            }
            tip = &s.CreateObject("Tip");
            tip->transform().SetPosition({0.0f, 50.0f, 0.0f});
            tip->AddComponent<engine::Rigidbody>().SetIsKinematic(true);
            auto& sphere = tip->AddComponent<engine::SphereCollider>();
            sphere.SetIsTrigger(true);
            sphere.SetRadius(0.01f);
            tooth = &go.AddComponent<Tooth>();
            tooth->toothId = 11;
            // Sizes the table before slots are written. Slot 0 holds the healthy view, and the
            // kind's enum value is the index of the issue view.
            tooth->issueObjects.assign(kToothIssueKinds, nullptr);
            tooth->issueObjects[0] = &healthy;
            tooth->issueObjects[static_cast<std::size_t>(kind)] = &view;
        });
        engine.LoadScene("Chips", true);
        // Uses the pointer the scene callback has just set, so this has to follow LoadScene.
        tooth->AddIssue(kind, "");
        tooth->WarmUp();
        Step();
    }
    // Steps no frame itself; a test wanting contact afterwards must call Step.
    void Ready(Kind kind) { tooth->MarkIssueAsReadyToClean(kind); }
    void Step(int frames = 1) {
        // Six frames give 0.12 s of game time, just over the 0.1 s of contact that takes off a
        // piece to remove.
        for (int i = 0; i < frames; ++i) engine.Frame(kStep);
    }

public:
    // `n` spots in a row along X, `spacing` apart.
    static std::vector<Spot> Row(int n, float spacing = 1.0f, bool toRemove = true) {
        // Row(3) gives x = 0, 1 and 2. At the default spacing, spheres of radius 0.05 are well
        // clear of each other. An `n` of zero gives an empty list.
        std::vector<Spot> spots;
        for (int i = 0; i < n; ++i) spots.push_back({glm::vec3(spacing * static_cast<float>(i), 0.0f, 0.0f), toRemove});
        return spots;
    }
    // `n` points at the spot `at`, where they hold up whatever is within reach there.
    static std::vector<glm::vec3> Supports(int n, const glm::vec3& at) { return std::vector<glm::vec3>(n, at); }
};

}  // namespace chipping_test
