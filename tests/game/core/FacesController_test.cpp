// The client's arrival: choosing a client, spawning the face hidden, dressing it, showing it at the
// start, and the figure in the interface.
#include "ClientTestScene.h"

#include "engine/platform/Log.h"
#include "game/core/ClientView.h"
#include "game/core/ClientsSpawner.h"
#include "game/ui/ContinueButton.h"

#include <set>

namespace {

using namespace testscene;

// Adds nothing to the client scene; it only gives these tests their own suite. Most of them launch
// without the stage flow and raise the spawn themselves, so that the records can be changed first
// and each spawn happens at a known point.
class Faces : public ClientScene {};

TEST_F(Faces, StageWithoutClientGetsOneAtRandomAndKeepsItForTheRun) {
    for (const char* name : {"Bea", "Cy", "Dee", "Eli"}) clients.push_back(MakeClient(name));
    stages.resize(3);
    for (std::size_t i = 0; i < stages.size(); ++i) {
        stages[i].assetName = "stage_" + std::to_string(i);
        // SetUp names Ann for the first stage, so that name is cleared as well and all three
        // stages have to be given a client.
        stages[i].client.clear();
    }
    Launch();
    std::set<std::string> chosen;
    for (int i = 0; i < 3; ++i) {
        Spawn(i);
        ASSERT_NE(stages[static_cast<std::size_t>(i)].clientConfig, nullptr);
        chosen.insert(stages[static_cast<std::size_t>(i)].client);
    }
    // A copy of the records after the first picks. Comparing clientConfig compares pointers, so a
    // stage must keep the same entry and not just one with an equal name. With five clients and 30
    // respawns, a fresh random pick each time would practically never match throughout.
    const std::vector<StageConfig> firstPicks = stages;
    for (int round = 0; round < 10; ++round)
        for (int i = 0; i < 3; ++i) {
            Spawn(i);
            EXPECT_EQ(stages[static_cast<std::size_t>(i)].clientConfig,
                      firstPicks[static_cast<std::size_t>(i)].clientConfig);
            EXPECT_EQ(stages[static_cast<std::size_t>(i)].client, firstPicks[static_cast<std::size_t>(i)].client);
        }
    for (const std::string& name : chosen) EXPECT_NE(name, "");
}

// A stage naming a client who is not in the bound list (another list is in use) gets one that is.
TEST_F(Faces, ClientMissingFromTheListIsReplaced) {
    // Ann is the only client in the list, so even a random replacement has a single possible
    // result.
    stages[0].client = "Zed";
    Launch();
    Spawn();
    ASSERT_NE(stages[0].clientConfig, nullptr);
    EXPECT_EQ(stages[0].client, "Ann");
    EXPECT_NE(faces->currentFace(), nullptr);
}

TEST_F(Faces, FaceIsHiddenUntilTheStageStarts) {
    Launch(true);  // the stage flow spawns stage 0 and waits for the start button
    ASSERT_NE(log.lastFace, nullptr);
    EXPECT_FALSE(log.faceActiveWhenSpawned);
    EXPECT_EQ(log.Only("FaceSpawned"), std::vector<std::string>{"FaceSpawned stage_0"});
    for (int i = 0; i < 5; ++i) engine.Frame(1.0 / 60);
    // Checked after several frames too, so that time alone doesn't reveal the face; only the start
    // may do that.
    EXPECT_FALSE(faces->spawnedFace()->activeInHierarchy());
    EXPECT_FALSE(teeth->teeth().front()->gameObject().activeInHierarchy()) << "the teeth hang on the hidden face";
    Start();
    EXPECT_TRUE(faces->spawnedFace()->activeInHierarchy());
    EXPECT_TRUE(teeth->teeth().front()->gameObject().activeInHierarchy());

    engine::GameObject* first = faces->spawnedFace();
    // No frame runs after this raise, so the old face must be destroyed and the next one spawned,
    // hidden again, within the event itself.
    ContinueButton::RequestNextStage.Raise();
    EXPECT_TRUE(first->destroyed());
    EXPECT_FALSE(faces->spawnedFace()->activeSelf());
}

// Spawn order: the face comes first, then the teeth built on it.
TEST_F(Faces, FaceSpawnedComesBeforeTheTeethAreDefined) {
    Launch();
    Spawn();
    // The stage record lists no issues, so the second line ends after the event's name.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"FaceSpawned stage_0", "DefinedLevelIssues"}));
    EXPECT_EQ(log.lastFace, faces->currentFace());
}

TEST_F(Faces, FaceIsDressedInTheClientsMaterials) {
    Launch();
    Spawn();
    // The face hasn't been started and is still hidden, so the search has to take in inactive
    // objects.
    auto* skin = faces->currentFace()->gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->sharedMaterials().size(), 3u);
    // The template's own material keeps slot 0. The client's two are appended behind it, the
    // secondary one before the primary.
    EXPECT_EQ(skin->sharedMaterials()[0]->name(), "features");
    EXPECT_EQ(skin->sharedMaterials()[1], library.materials["lips"]);
    EXPECT_EQ(skin->sharedMaterials()[2], library.materials["skin"]);
}

TEST_F(Faces, MissingMaterialLeavesTheTemplateLook) {
    // Only one of the two names is broken and "skin" still exists, yet the expected list holds the
    // template's material alone: the client's materials are applied both together or not at all.
    clients[0].secondaryFaceMaterial = "nothing";
    Launch();
    Spawn();
    auto* skin = faces->currentFace()->gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->sharedMaterials().size(), 1u);
    EXPECT_EQ(skin->sharedMaterials()[0]->name(), "features");
}

TEST_F(Faces, MissingFaceTemplateIsReportedAndTheTeethStayUnattached) {
    clients[0].face = "nothing";
    engine::LogCapture capture;
    Launch();
    Spawn();
    EXPECT_TRUE(capture.Contains("FacesController:: no face template for the stage's client \"nothing\""));
    // The spawn is announced even without a face, with a null pointer, so listeners must cope with
    // that. The 32 teeth are still built.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"FaceSpawned stage_0", "DefinedLevelIssues"}));
    EXPECT_EQ(teeth->teeth().size(), 32u);
    Start();  // nothing to show, nothing breaks
}

TEST_F(Faces, SharpeningLowersTheJawsTrembleCap) {
    stages[0].stress = 2.0f;
    Launch();
    Spawn();
    Face* face = faces->currentFace();
    EXPECT_FLOAT_EQ(face->jawStressMover->maxStressLevel(), 2.0f);
    // The cleaning stages are raised by hand, so no tooth needs an issue. The cap starts at the
    // stage's stress of 2 and ignores Plaque; ShapeChange lowers it to 0.6, and it stays there
    // when that stage ends.
    TeethController::CleaningStageChanged.Raise(Kind::Plaque, Kind::None, 3);
    EXPECT_FLOAT_EQ(face->jawStressMover->maxStressLevel(), 2.0f);
    TeethController::CleaningStageChanged.Raise(Kind::ShapeChange, Kind::Plaque, 3);
    EXPECT_FLOAT_EQ(face->jawStressMover->maxStressLevel(), 0.6f);
    TeethController::CleaningStageChanged.Raise(Kind::None, Kind::ShapeChange, 0);
    EXPECT_FLOAT_EQ(face->jawStressMover->maxStressLevel(), 0.6f);
}

// ---- The figure in the interface ----------------------------------------------------------------

class Figures : public ClientScene {
protected:
    ClientsSpawner* menu = nullptr;
    ClientsSpawner* gameplay = nullptr;
    ClientsSpawner* meter = nullptr;

    // The template and the extra objects must be in place before Launch, because its first frame
    // already spawns the client. The flags are set while the scene is built for the same reason,
    // so each test starts with three figures shown.
    void SetUp() override {
        ClientScene::SetUp();
        library.templates["view"] = [](engine::Scene& s, engine::Transform* parent) {
            engine::GameObject& go = s.CreateObject("Figure", parent);
            go.AddComponent<ClientView>();
            return &go;
        };
        addToScene = [this](engine::Scene& s) {
            menu = &s.CreateObject("Menu").AddComponent<ClientsSpawner>();
            gameplay = &s.CreateObject("Gameplay").AddComponent<ClientsSpawner>();
            gameplay->isMainMenu = false;
            meter = &s.CreateObject("Meter").AddComponent<ClientsSpawner>();
            meter->isMainMenu = false;
            meter->isStressMeter = true;
        };
        Launch(true);
    }
    // Reads x alone and takes it for the scale of the whole figure.
    static float Scale(const ClientsSpawner* s) { return s->transform().localScale().x; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
    }
};

TEST_F(Figures, EachSpawnerShowsTheClientsFigure) {
    for (ClientsSpawner* s : {menu, gameplay, meter}) {
        ASSERT_NE(s->spawnedClient(), nullptr);
        EXPECT_NE(s->spawnedClient()->GetComponent<ClientView>(), nullptr);
        EXPECT_EQ(s->spawnedClient()->transform().parent(), &s->transform());
        EXPECT_FLOAT_EQ(Scale(s), 1.0f);
    }
}

TEST_F(Figures, FigureGrowsOutAfterTheStartAndEasesBackAfterTheEnd) {
    Start();
    Frames(1);
    // One frame covers 3/60 of the distance left: 1 + 9 * 0.05 = 1.45. After 300 more frames the
    // rest, 9 * 0.95^300, is far below the tolerance.
    EXPECT_NEAR(Scale(gameplay), 1.0f + 9.0f * (3.0f / 60.0f), 1e-4f);
    Frames(300);
    EXPECT_NEAR(Scale(gameplay), 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Scale(meter), 1.0f) << "the stress meter's figure never moves";

    StagesController::StageFinished.Raise(0, true, false);
    EXPECT_FLOAT_EQ(Scale(gameplay), 10.0f);
    // No frame has run since the end was raised. The meter's figure therefore goes from 1 to 10
    // within the event, while the gameplay figure is still at 10 and starts easing back with the
    // next frame.
    EXPECT_FLOAT_EQ(Scale(meter), 10.0f);
    Frames(1);
    // The same step on the way back: 10 - 9 * 0.05 = 9.55.
    EXPECT_NEAR(Scale(gameplay), 10.0f - 9.0f * (3.0f / 60.0f), 1e-4f);
    Frames(300);
    EXPECT_NEAR(Scale(gameplay), 1.0f, 1e-3f);
}

TEST_F(Figures, OldGameplayFigureLingersBrieflyTheMenuOneGoesAtOnce) {
    ContinueButton::RequestNextStage.Raise();
    Frames(1);
    EXPECT_EQ(menu->transform().childCount(), 1);
    EXPECT_EQ(gameplay->transform().childCount(), 2) << "the old figure is still there";
    Frames(6);  // 0.12 s after the spawn
    EXPECT_EQ(gameplay->transform().childCount(), 2);
    // Ten frames have now passed, about 0.17 s. The old figure must outlast seven frames and be
    // gone by this point.
    Frames(3);
    EXPECT_EQ(gameplay->transform().childCount(), 1);
    // The child that remains must be the new figure; the count alone would also accept the old
    // one.
    EXPECT_EQ(gameplay->transform().GetChild(0), &gameplay->spawnedClient()->transform());
}

}  // namespace
