// The golden grill of a tooth: pieces sprayed in only once the tooth is ready, each on its first
// touch and once, the rest following at the configured share, the fix before the layer's Removed, the
// pieces flying into place and the whole tooth taking the skin at the end.
//
// The scene: two teeth (11 and 21), each with a healthy model and a grill view whose pieces the test
// lays out in a row, a tip standing in for the goldener's volume, and a skins controller whose
// selected tooth skin the test changes. One frame is one physics step.
#include "game/issues/grills/GoldenGrills.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/core/TemplateLibrary.h"
#include "game/core/Tooth.h"
#include "game/economy/SkinsConfig.h"
#include "game/economy/SkinsController.h"
#include "game/issues/grills/GoldenGrillsConfig.h"
#include "game/issues/grills/GoldenGrillsFragment.h"

namespace {

using Kind = ToothIssueDefinition;

struct GrillsLog {
    std::vector<std::string> lines;
    int progress = 0;
    int piecesIn = 0;
    void OnRemoved() { lines.push_back("GoldenGrills.Removed"); }
    void OnProgress() { ++progress; }
    void OnPieceIn() { ++piecesIn; }
    void OnIssueFixed(Tooth* t, Kind k) {
        lines.push_back("IssueFixed " + t->gameObject().name() + " " + std::string(engine::EnumToString(k)));
    }
    void Subscribe() {
        GoldenGrills::Removed.Subscribe(this, &GrillsLog::OnRemoved);
        GoldenGrills::ProgressChanged.Subscribe(this, &GrillsLog::OnProgress);
        GoldenGrillsFragment::Removed.Subscribe(this, &GrillsLog::OnPieceIn);
        Tooth::IssueFixed.Subscribe(this, &GrillsLog::OnIssueFixed);
    }
    void Unsubscribe() {
        GoldenGrills::Removed.Unsubscribe(this, &GrillsLog::OnRemoved);
        GoldenGrills::ProgressChanged.Unsubscribe(this, &GrillsLog::OnProgress);
        GoldenGrillsFragment::Removed.Unsubscribe(this, &GrillsLog::OnPieceIn);
        Tooth::IssueFixed.Unsubscribe(this, &GrillsLog::OnIssueFixed);
    }
};

// The two tooth skins of the test, by name.
class Materials : public TemplateLibrary {
public:
    engine::Template FindTemplate(std::string_view) const override { return {}; }
    engine::MaterialPtr FindMaterial(std::string_view name) const override {
        auto it = _materials.find(std::string(name));
        return it == _materials.end() ? nullptr : it->second;
    }
    std::map<std::string, engine::MaterialPtr> _materials{
        {"skin_plain", engine::Material::Create("skin_plain")},
        {"skin_gold", engine::Material::Create("skin_gold", {1.0f, 0.8f, 0.2f, 1.0f})}};
};

struct GrilledTooth {
    Tooth* tooth = nullptr;
    GoldenGrills* grills = nullptr;
    engine::MeshRenderer* healthy = nullptr;
    std::vector<GoldenGrillsFragment*> pieces;
};

class GrillsScene : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;
    static constexpr float kRadius = 0.05f;

    engine::Engine engine;
    engine::Platform platform;
    engine::MemoryPrefs prefs;
    engine::di::Container container;
    GoldenGrillsConfig config;
    SkinsConfig skins;
    Materials materials;
    engine::MaterialPtr enamel = engine::Material::Create("enamel", {0.9f, 0.9f, 0.85f, 1.0f});
    GrillsLog log;
    GrilledTooth teeth[2];
    engine::GameObject* tip = nullptr;
    SkinsController* skinsController = nullptr;

    void SetUp() override {
        platform.ConfigureHeadless(11);
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        skins.teethSkins = {"skin_plain", "skin_gold"};
        skins.teethSkinsCosts = {0, 10};
        skins.gemsSkins = {"gem"};
        skins.chairSkins = {"chair"};
        container.Bind(config);
        container.Bind(skins);
        container.Bind<TemplateLibrary>(materials);
        log.Subscribe();
    }
    void TearDown() override {
        engine.Shutdown();
        log.Unsubscribe();
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }

    // `n` pieces in a row on both teeth (Tooth_11 at the origin, Tooth_21 at x = 100).
    void Load(int n) {
        engine.RegisterScene("Grills", [this, n](engine::Scene& s) {
            s.SetContainer(&container);
            skinsController = &s.CreateObject("Skins").AddComponent<SkinsController>();
            for (int i = 0; i < 2; ++i) teeth[i] = Build(s, i == 0 ? 11 : 21, glm::vec3(100.0f * i, 0, 0), n);
            tip = &s.CreateObject("Tip");
            tip->transform().SetPosition({0.0f, 50.0f, 0.0f});
            tip->AddComponent<engine::Rigidbody>().SetIsKinematic(true);
            auto& sphere = tip->AddComponent<engine::SphereCollider>();
            sphere.SetIsTrigger(true);
            sphere.SetRadius(kRadius);
        });
        engine.LoadScene("Grills", true);
    }
    GrilledTooth Build(engine::Scene& s, int id, glm::vec3 at, int n) {
        GrilledTooth t;
        static const engine::MeshPtr box = engine::Primitives::Box(glm::vec3(0.1f));
        engine::GameObject& go = s.CreateObject("Tooth_" + std::to_string(id));
        go.transform().SetPosition(at);
        engine::GameObject& healthy = s.CreateObject("Healthy", &go.transform());
        t.healthy = &healthy.AddComponent<engine::MeshRenderer>(box, enamel);
        engine::GameObject& view = s.CreateObject("GoldenGrill", &go.transform());
        for (int i = 0; i < n; ++i) {
            engine::GameObject& p = s.CreateObject("GrillPiece_" + std::to_string(i), &view.transform());
            p.SetLayer(LayerFragment::ContactLayer());
            p.transform().SetLocalPosition({0.5f * static_cast<float>(i), 0.0f, 0.0f});
            p.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
            p.AddComponent<engine::SphereCollider>().SetRadius(kRadius);
            p.AddComponent<engine::MeshRenderer>(box, enamel);
            t.pieces.push_back(&p.AddComponent<GoldenGrillsFragment>());
        }
        t.grills = &view.AddComponent<GoldenGrills>();
        t.grills->grillFragments = t.pieces;
        t.tooth = &go.AddComponent<Tooth>();
        t.tooth->toothId = id;
        t.tooth->issueObjects.assign(kToothIssueKinds, nullptr);
        t.tooth->issueObjects[0] = &healthy;
        t.tooth->issueObjects[static_cast<std::size_t>(Kind::GoldenGrill)] = &view;
        return t;
    }
    GrilledTooth& Grill(int which = 0) {
        teeth[which].tooth->AddIssue(Kind::GoldenGrill, "");
        teeth[which].tooth->WarmUp();
        Step();
        return teeth[which];
    }
    GrilledTooth& Ready(int which = 0) {
        Grill(which).tooth->MarkIssueAsReadyToClean(Kind::GoldenGrill);
        return teeth[which];
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kStep);
    }
    // The tip comes onto a piece for one physics step, then leaves.
    void Touch(int piece, int which = 0) {
        const auto& p = *teeth[which].pieces[static_cast<std::size_t>(piece)];
        tip->transform().SetPosition(p.transform().parent()->TransformPoint(
            p.IsPeeledOff() ? p.startingPosition() : p.transform().localPosition()));
        Step(1);
        tip->transform().SetPosition({0.0f, 50.0f, 0.0f});
        Step(1);
    }
    void SelectSkin(int id) { skinsController->UnlockSkin(SkinType::Tooth, id, false); }
};

// With 20 pieces and the share 0.9, the eighteenth completes: the first seventeen each raise
// ProgressChanged, the eighteenth does not, the other two follow at once, and the tooth's fix comes
// before the layer's Removed.
TEST_F(GrillsScene, TwentyPiecesCompleteOnTheEighteenthAndTheFixComesFirst) {
    Load(20);
    GrilledTooth& t = Ready();
    for (int i = 0; i < 17; ++i) Touch(i);
    EXPECT_EQ(log.progress, 17);
    EXPECT_EQ(log.piecesIn, 17);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(t.pieces[18]->IsPeeledOff());
    Touch(17);
    EXPECT_EQ(log.progress, 17);
    EXPECT_EQ(log.piecesIn, 20);
    for (const GoldenGrillsFragment* piece : t.pieces) EXPECT_TRUE(piece->IsPeeledOff());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"IssueFixed Tooth_11 GoldenGrill", "GoldenGrills.Removed"}));
    EXPECT_EQ(t.grills->decaysPeeled(), 20);
}

TEST_F(GrillsScene, APieceWaitsForItsToothAndTakesOneTouchOnce) {
    Load(3);
    GrilledTooth& t = Grill();
    Touch(0);
    EXPECT_FALSE(t.pieces[0]->IsPeeledOff()) << "before its stage a touch does nothing";
    // Another tooth's readiness leaves this one as it is.
    Ready(1);
    Touch(0);
    EXPECT_FALSE(t.pieces[0]->IsPeeledOff());

    t.tooth->MarkIssueAsReadyToClean(Kind::GoldenGrill);
    Touch(0);
    EXPECT_TRUE(t.pieces[0]->IsPeeledOff()) << "one step of contact is enough";
    Touch(0);
    EXPECT_EQ(log.piecesIn, 1);
    EXPECT_EQ(t.grills->decaysPeeled(), 1);
}

// A sprayed piece starts in front of its place, shrunk and turned, shows in the skin selected when it
// was sprayed, and comes into place; the whole tooth takes the skin selected when the grill was first
// shown, once replaceToothTimer has passed, and the pieces go.
TEST_F(GrillsScene, PiecesFlyIntoPlaceAndTheToothTakesTheFirstSkinAtTheEnd) {
    Load(2);
    GrilledTooth& t = Ready();  // shown with skin 0 selected
    SelectSkin(1);
    Touch(0);
    const GoldenGrillsFragment& piece = *t.pieces[0];
    EXPECT_EQ(piece.meshRenderer()->sharedMaterial(), materials.FindMaterial("skin_gold"));
    EXPECT_TRUE(piece.meshRenderer()->enabled());
    EXPECT_LT(piece.transform().localPosition().z, -0.5f * config.flyInDistance);
    Step(300);
    EXPECT_NEAR(glm::distance(piece.transform().localPosition(), piece.startingPosition()), 0.0f, 1e-3f);
    EXPECT_NEAR(piece.transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(piece.transform().localRotation().w, 1.0f, 1e-3f);

    Touch(1);
    ASSERT_TRUE(t.grills->cleaned());
    EXPECT_FALSE(t.grills->replaced());
    Step(static_cast<int>(config.replaceToothTimer / kStep) + 2);
    EXPECT_TRUE(t.grills->replaced());
    EXPECT_EQ(t.healthy->sharedMaterial(), materials.FindMaterial("skin_plain"));
    for (const GoldenGrillsFragment* p : t.pieces) EXPECT_FALSE(p->meshRenderer()->enabled());
}

// While its stage is on the tooth blinks in its own copy of the material; the other tooth keeps the
// shared one.
TEST_F(GrillsScene, AReadyToothBlinksBetweenWhiteAndBlueOnItsOwn) {
    Load(2);
    GrilledTooth& t = Ready();
    float bluest = 1.0f, whitest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {  // more than one period
        Step();
        const engine::Color c = t.healthy->sharedMaterial()->color();
        bluest = std::min(bluest, c.r);
        whitest = std::max(whitest, c.r);
    }
    EXPECT_LT(bluest, 0.1f);
    EXPECT_GT(whitest, 0.9f);
    EXPECT_EQ(teeth[1].healthy->sharedMaterial(), enamel);
    EXPECT_EQ(enamel->color(), engine::Color(0.9f, 0.9f, 0.85f, 1.0f));
}

// A grill whose pieces were all off when it was first shown has nothing to count: rather than a stage
// that never ends, it is plated as soon as its tooth is ready.
TEST_F(GrillsScene, AGrillWithNothingToSprayIsPlatedWhenReady) {
    Load(2);
    for (GoldenGrillsFragment* p : teeth[0].pieces) p->colliderCached()->SetEnabled(false);
    GrilledTooth& t = Ready();
    EXPECT_TRUE(t.grills->cleaned());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"IssueFixed Tooth_11 GoldenGrill", "GoldenGrills.Removed"}));
}

}  // namespace
