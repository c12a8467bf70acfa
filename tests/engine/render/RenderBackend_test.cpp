/*
 * Checks what the engine hands to a renderer, without drawing: a null backend attached to the
 * engine records counts for each frame, and RenderList::Gather is also called directly to inspect
 * the lists. The fixture loads a small scene and keeps pointers to its components, so tests can
 * change them and gather again. Further tests cover draw order by queue and which scene's render
 * settings are in force.
 */
#include "engine/render/RenderBackend.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TubeRenderer.h"

namespace engine {
namespace {

// A small scene as the renderer sees it: a camera, a light, teeth, a ghost, a rope and a sparkle.
class RenderFrame : public testing::Test {
protected:
    // Declared before the engine and therefore destroyed after it, so the backend outlives the
    // engine it is attached to.
    NullRenderBackend backend;
    Engine engine;
    // Borrowed pointers, filled in by the scene callback; they are good only while the scene stays
    // loaded.
    MeshRenderer* tooth = nullptr;
    MeshRenderer* ghost = nullptr;
    MeshRenderer* hidden = nullptr;
    TubeRenderer* rope = nullptr;

    void SetUp() override {
        backend.Attach(engine);
        engine.RegisterScene("Main", [this](Scene& s) {
            s.CreateObject("Camera").AddComponent<Camera>();
            s.CreateObject("Light").AddComponent<Light>();
            auto enamel = Material::Create("Enamel");
            auto ghostMat = Material::Create("Ghost", Color(1, 1, 1, 0.5f));
            // Created before the tooth although it is drawn after it, so the order found later
            // must come from the material and not from creation. Its alpha of 0.5 puts it in the
            // transparent list.
            ghost = &s.CreateObject("Ghost").AddComponent<MeshRenderer>(Primitives::Tooth(), ghostMat);
            tooth = &s.CreateObject("Tooth").AddComponent<MeshRenderer>(Primitives::Tooth(), enamel);
            hidden = &s.CreateObject("Off").AddComponent<MeshRenderer>(Primitives::Tooth(), enamel);
            hidden->gameObject().SetActive(false);
            s.CreateObject("Empty").AddComponent<MeshRenderer>();  // no mesh: nothing to draw
            rope = &s.CreateObject("Rope").AddComponent<TubeRenderer>();
            auto& sparkle = s.CreateObject("Sparkle").AddComponent<ParticleSystem>();
            // No steady emission: the single burst at time zero makes the particle count exactly
            // 7.
            sparkle.rateOverTime = 0.0f;
            sparkle.bursts = {{0.0f, 7}};
            sparkle.playOnAwake = true;
            RenderSettings::Of(s).ambientLight = Color(0.5f, 0.4f, 0.3f, 1.0f);
        });
        // Loads at once, so the pointers above are set before a test body runs, even if it never
        // calls Frame.
        engine.LoadScene("Main", true);
    }
};

TEST_F(RenderFrame, GathersWhatIsDrawnEveryFrame) {
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(backend.framesRendered(), 1);
    EXPECT_EQ(backend.lastFrame().cameras, 1);
    EXPECT_EQ(backend.lastFrame().lights, 1);
    EXPECT_EQ(backend.lastFrame().renderers, 2);  // tooth and ghost; the rope has no points yet
    EXPECT_EQ(backend.lastFrame().transparent, 1);
    EXPECT_EQ(backend.lastFrame().particles, 7);

    rope->SetPoints({{0, 0, 0}, {0, -1, 0}}, 0.05f, colors::white);
    hidden->gameObject().SetActive(true);
    // From 2 renderers: the rope now has points (+1), the hidden tooth is active (+1) and the
    // first tooth is disabled (-1), which makes 3.
    tooth->SetEnabled(false);
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(backend.framesRendered(), 2);
    EXPECT_EQ(backend.lastFrame().renderers, 3);
}

TEST_F(RenderFrame, OpaqueBeforeTransparentAndTheSceneAmbient) {
    const RenderList list = RenderList::Gather(engine);
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.opaque[0], tooth);
    ASSERT_EQ(list.transparent.size(), 1u);
    EXPECT_EQ(list.transparent[0], ghost);
    EXPECT_EQ(list.ambientLight, Color(0.5f, 0.4f, 0.3f, 1.0f));

    // A material forced into an earlier queue is drawn first.
    ghost->material()->SetRenderQueue(1000);
    // A list is a snapshot, so the new queue shows only after gathering again. The ghost changes
    // list as well as place: the queue overrides its translucent colour.
    const RenderList again = RenderList::Gather(engine);
    ASSERT_EQ(again.opaque.size(), 2u);
    EXPECT_EQ(again.opaque[0], ghost);
}

TEST(RenderOrder, ByQueueThenCreationWithinAQueue) {
    Engine engine;
    Scene& s = engine.persistentScene();
    // Deliberately shuffled, with each repeated queue apart, so that a sort that is not stable
    // would show. Queues 1000 to 2100 land in the opaque list and 2600 and 3000 in the transparent
    // one; within 2000, piece 1 comes before piece 4.
    const int queues[] = {2100, 2000, 1000, 2100, 2000, 3000, 2600, 3000, 2600};
    std::vector<Renderer*> made;
    for (const int queue : queues) {
        auto material = Material::Create("Queue");
        material->SetRenderQueue(queue);
        made.push_back(&s.CreateObject("Piece").AddComponent<MeshRenderer>(Primitives::Box(), material));
    }
    // A mesh emptied after it was made draws nothing.
    auto emptied = Primitives::Box();
    s.CreateObject("Emptied").AddComponent<MeshRenderer>(emptied, Material::Create("Any"));
    // The renderer holds the same mesh, so emptying it here reaches the renderer; MarkChanged
    // announces the direct edit.
    emptied->vertices.clear();
    emptied->indices.clear();
    emptied->MarkChanged();

    const RenderList list = RenderList::Gather(engine);
    EXPECT_EQ(list.opaque, (std::vector<Renderer*>{made[2], made[1], made[4], made[0], made[3]}));
    EXPECT_EQ(list.transparent, (std::vector<Renderer*>{made[6], made[8], made[5], made[7]}));
}

TEST(RenderSettingsScope, EachSceneHasItsOwnAndTheLoadedOneCounts) {
    Engine engine;
    // Settings exist before any scene is loaded, taken from the persistent scene.
    ASSERT_NE(RenderSettings::Current(engine), nullptr);
    RenderSettings::Of(engine.persistentScene()).ambientLight = colors::red;
    EXPECT_EQ(RenderSettings::Current(engine)->ambientLight, colors::red);  // before any load
    engine.RegisterScene("A", [](Scene& s) { RenderSettings::Of(s).ambientLight = colors::green; });
    engine.RegisterScene("B", [](Scene&) {});
    engine.LoadScene("A", true);
    EXPECT_EQ(RenderSettings::Current(engine)->ambientLight, colors::green);
    engine.LoadScene("B", true);  // a new scene starts from the defaults
    // Compared with freshly constructed settings instead of literal values, so the test still
    // holds if the defaults change. Neither A's green nor the persistent red may carry over.
    EXPECT_EQ(RenderSettings::Current(engine)->ambientLight, RenderSettings(*engine.activeScene()).ambientLight);
    engine.Shutdown();
    // Callers that can run after shutdown have to expect null here.
    EXPECT_EQ(RenderSettings::Current(engine), nullptr);
}

}  // namespace
}  // namespace engine
