// The window renderer, checked on its pixels: a demo scene is drawn through the desktop runtime (under
// Xvfb in CI), and each test looks where game code's own camera maths and screen layout put a thing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "DemoScene.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/desktop/DesktopRuntime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TubeRenderer.h"
#include "engine/render/desktop/GlMeshBatch.h"
#include "engine/render/desktop/GlSceneRenderer.h"
#include "engine/render/desktop/GlSceneTarget.h"
#include "engine/render/desktop/PngWriter.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"

namespace {

using desktop_test::DemoScene;
using engine::PixelImage;

// Both sides are even, so the half-size check below gets exactly 270 by 480.
constexpr glm::ivec2 kWindow{540, 960};

// Returns the colour of the pixel that holds a screen point, with channels from 0 to 1. It reads
// three bytes per pixel, so it is meant for RGB pictures.
glm::vec3 At(const PixelImage& image, glm::vec2 screen) {
    // Screen points have their origin at the bottom left, picture rows start at the top.
    const int x = std::clamp(static_cast<int>(screen.x), 0, image.width - 1);
    // At 960 rows, a point 400 above the bottom lies in row 960 - 1 - 400 = 559. Clamping keeps
    // points beyond the border readable: they give the nearest edge pixel.
    const int y = std::clamp(image.height - 1 - static_cast<int>(screen.y), 0, image.height - 1);
    const std::uint8_t* p =
        &image.pixels[image.rowBytes() * static_cast<std::size_t>(y) + static_cast<std::size_t>(x) * 3];
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

// The tolerance applies to the distance over all three channels together. 0.02 is about five steps
// of 255 if a single channel is off.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const char* what) {
    EXPECT_LE(glm::length(actual - expected), tolerance)
        << what << ": got (" << actual.r << ", " << actual.g << ", " << actual.b << "), expected (" << expected.r
        << ", " << expected.g << ", " << expected.b << ")";
}

// Opening a window is slow, so one runtime, one game and one picture serve the whole suite. The
// picture is taken once and stays as it was, while the renderer is shared: a test that changes its
// settings must put them back for the next one.
class RenderChecks : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::DesktopSettings settings;
        settings.window.size = kWindow;
        // Neither the display nor the frame pacing may hold the loop up, and the checks need no
        // sound device.
        settings.window.vsync = false;
        settings.sound = false;
        settings.pace = false;
        std::string error;
        // The static pointer takes over ownership from the smart pointer, and TearDownTestSuite
        // deletes it.
        runtime = engine::DesktopRuntime::Open(settings, error).release();
        if (!runtime) {
            // Having no window is not a failure. The reason is kept for the skip message, and the
            // early return leaves game and platform null, which the deletes at the end accept.
            skipReason = error;
            return;
        }
        game = new engine::Engine();
        platform = new engine::Platform();
        platform->ConfigureHeadless(1);
        // Platform and runtime are both installed before the scene is loaded, so the scene starts
        // with its services in place.
        platform->Install(*game);
        runtime->Install(*game);
        // The lambda captures nothing because demo is static. It outlives the engine, so the
        // pointers Build stores in it stay reachable for all tests.
        game->RegisterScene("Demo", [](engine::Scene& s) { demo.Build(s); });
        game->LoadScene("Demo", true);
        // Ten frames are run and the last is held open. Its pixels have to be read before
        // EndFrame, since OpenGL does not promise what the back buffer holds after a swap.
        for (int i = 0; i < 10; ++i) {
            runtime->BeginFrame();
            game->Frame(1.0 / 60.0);
            if (i < 9) runtime->EndFrame();
        }
        picture = runtime->ReadPixels();
        // Kept next to the test for a look: build/.../tests/desktop/render_demo.png.
        std::string ignored;
        // The result is dropped on purpose: a folder that cannot be written to must not fail
        // checks that use the picture in memory.
        engine::WritePng("render_demo.png", picture, ignored);
        runtime->EndFrame();
    }
    static void TearDownTestSuite() {
        // The game goes first, because the platform and the runtime are installed in it and must
        // still exist while it shuts down.
        delete game;
        delete platform;
        delete runtime;
    }
    void SetUp() override {
        // A skip in SetUp also keeps the body from running, so no test reaches the null pointers.
        if (!runtime) GTEST_SKIP() << "no window: " << skipReason;
    }

    // Dropping the third component leaves a point in pixels from the bottom left, which is the
    // form At expects.
    glm::vec2 ScreenOf(glm::vec3 world) const {
        return glm::vec2(demo.camera->WorldToScreenPoint(world, glm::vec2(kWindow)));
    }
    // Searches what is being drawn now, so an object that exists but is not on screen counts as
    // missing. That records a failure and returns an empty rectangle, and the test carries on.
    engine::UiRect RectOf(const engine::GameObject* object) const {
        for (const engine::UiDrawItem& item : engine::UiElements(*game))
            if (&item.graphic->gameObject() == object) return item.screenRect;
        ADD_FAILURE() << "not on screen: " << object->name();
        return {};
    }
    glm::vec3 Background() const { return glm::vec3(demo.camera->backgroundColor); }

    static inline engine::DesktopRuntime* runtime = nullptr;
    static inline engine::Engine* game = nullptr;
    static inline engine::Platform* platform = nullptr;
    static inline DemoScene demo;
    static inline PixelImage picture;
    static inline std::string skipReason;
};

TEST_F(RenderChecks, PictureHasTheWindowsSize) {
    EXPECT_EQ(picture.width, kWindow.x);
    EXPECT_EQ(picture.height, kWindow.y);
    EXPECT_EQ(runtime->window().drawableSize(), kWindow);
}

TEST_F(RenderChecks, BackgroundIsTheCamerasClearColour) {
    // Five pixels in from the left edge, where the demo scene has no shape.
    ExpectNear(At(picture, {5.0f, 400.0f}), Background(), 0.02f, "left edge");
}

// Lighting scales the colours, so the channels are compared with each other and not with the exact
// value. Full red against green is 0.85 - 0.15 = 0.7, which leaves the margin of 0.25 intact down
// to a little over a third of full light. The box gets a smaller margin over green, because its
// blue already holds 0.3 of it.
TEST_F(RenderChecks, OpaqueShapesShowInTheirColourWhereTheCameraPutsThem) {
    const glm::vec3 sphere = At(picture, ScreenOf(demo.sphere));
    EXPECT_GT(sphere.r, sphere.g + 0.25f) << "sphere";
    EXPECT_GT(sphere.r, sphere.b + 0.25f) << "sphere";
    const glm::vec3 box = At(picture, ScreenOf(demo.box));
    EXPECT_GT(box.b, box.r + 0.25f) << "box";
    EXPECT_GT(box.b, box.g + 0.15f) << "box";
    const glm::vec3 tube = At(picture, ScreenOf(demo.tubeMiddle));
    EXPECT_GT(tube.r, tube.b + 0.3f) << "tube";
    EXPECT_GT(tube.g, tube.b + 0.3f) << "tube";
}

TEST_F(RenderChecks, TheLitSideIsBrighterThanTheShadedSide) {
    // The light comes from the upper left: of two points on the sphere's outline, the upper left is lit.
    const glm::vec2 c = ScreenOf(demo.sphere);
    // Projecting a point one unit to the right of the centre gives the sphere's radius in pixels.
    // The two samples lie half of it along each axis, about 0.71 of the radius from the middle and
    // so well inside the outline.
    const float r = ScreenOf(demo.sphere + glm::vec3(1.0f, 0.0f, 0.0f)).x - c.x;
    const glm::vec3 lit = At(picture, c + glm::vec2(-0.5f, 0.5f) * r);
    const glm::vec3 shaded = At(picture, c + glm::vec2(0.5f, -0.5f) * r);
    EXPECT_GT(lit.r, shaded.r + 0.15f);
}

TEST_F(RenderChecks, EmissionShowsWhateverTheLight) {
    // The box is 0.4 deep, so moving 0.2 towards the viewer aims at the middle of its front face
    // rather than at its centre.
    ExpectNear(At(picture, ScreenOf(demo.glow - glm::vec3(0.0f, 0.0f, 0.2f))), DemoScene::kEmission, 0.08f, "glow");
}

TEST_F(RenderChecks, TransparentShapesBlendWithWhatIsBehind) {
    const glm::vec3 glass = At(picture, ScreenOf(demo.glass));
    // At full light, half glass over half background gives a green of 0.5 * 0.9 + 0.5 * 0.30 =
    // 0.6, above the required 0.5. Blue would be 0.5 * 0.2 + 0.5 * 0.47 = 0.335.
    EXPECT_GT(glass.g, Background().g + 0.2f) << "the glass's own green";
    EXPECT_GT(glass.b, 0.15f) << "the background's blue through it";
    EXPECT_LT(glass.g, 0.95f);
}

TEST_F(RenderChecks, ParticlesShowAsSpritesInTheirStartColour) {
    const glm::vec2 c = ScreenOf(demo.sparks);
    int magenta = 0;
    // The particles are scattered, so no single point is sure to hit one. A grid of 31 by 31
    // samples is counted instead, and more than 20 of the 961 must be magenta.
    for (int dy = -60; dy <= 60; dy += 4)
        for (int dx = -60; dx <= 60; dx += 4) {
            const glm::vec3 p = At(picture, c + glm::vec2(dx, dy));
            if (p.r > 0.6f && p.b > 0.6f && p.g < 0.45f) ++magenta;
        }
    EXPECT_GT(magenta, 20);
}

TEST_F(RenderChecks, ImagesFillTheirScreenRectInTheirColour) {
    const engine::UiRect panel = RectOf(demo.panel);
    // Away from the label in the middle and from the round corners.
    ExpectNear(At(picture, panel.min + glm::vec2(panel.size.x * 0.08f, panel.size.y * 0.5f)), DemoScene::kPanel, 0.02f,
               "panel");
    // Three pixels outside the lower left corner, so a panel drawn too large or shifted that way
    // shows up here.
    ExpectNear(At(picture, panel.min - glm::vec2(3.0f)), Background(), 0.02f, "outside the panel");
}

TEST_F(RenderChecks, LabelsDrawTheirTextInsideTheirRect) {
    const engine::UiRect panel = RectOf(demo.panel);
    // The panel's own blue is 0.3, far under the 0.9 asked of each channel, so its fill never
    // counts as text.
    int white = 0;
    for (float y = panel.min.y; y < panel.max().y; y += 1.0f)
        for (float x = panel.min.x; x < panel.max().x; x += 1.0f) {
            const glm::vec3 p = At(picture, {x, y});
            if (p.r > 0.9f && p.g > 0.9f && p.b > 0.9f) ++white;
        }
    EXPECT_GT(white, 100);
}

TEST_F(RenderChecks, RadialFillCoversAQuarterClockwiseFromTwelve) {
    const engine::UiRect dial = RectOf(demo.dial);
    const glm::vec2 c = dial.center();
    // A fifth of the width along both axes is about 0.28 of the width from the centre. That is
    // inside the circle's radius of 0.5 and clear of the lines between the quarters.
    const float d = dial.size.x * 0.2f;
    ExpectNear(At(picture, c + glm::vec2(d, d)), DemoScene::kDial, 0.02f, "upper right, filled");
    for (glm::vec2 empty : {glm::vec2(-d, d), glm::vec2(d, -d), glm::vec2(-d, -d)})
        ExpectNear(At(picture, c + empty), Background(), 0.02f, "other quarters, empty");
}

TEST_F(RenderChecks, GroupAlphaFadesWhatIsUnderIt) {
    const engine::UiRect rect = RectOf(demo.faded);
    // Half background and half white: (0.19, 0.30, 0.47) becomes (0.595, 0.65, 0.735).
    const glm::vec3 expected = glm::mix(Background(), glm::vec3(1.0f), DemoScene::kFadeAlpha);
    ExpectNear(At(picture, rect.center()), expected, 0.03f, "faded square");
}

// The small view is an engine of its own, drawn with the shared window's renderer. Its camera has
// the default background, so the wall colour is read from that camera and not from the demo.
TEST_F(RenderChecks, SmallMeshesFarAwayDrawAsDiscsInTheirColour) {
    engine::Engine view;
    engine::Scene& scene = view.persistentScene();
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
    const glm::vec3 wall = glm::vec3(camera.backgroundColor);
    const engine::MeshPtr bead = engine::Primitives::Sphere(0.05f, 8, 6);
    const auto red = engine::Material::Create("Red", engine::Color(0.9f, 0.1f, 0.1f, 1.0f));
    // One a few pixels across in the middle of the view, one close by and large at its side.
    engine::GameObject& farBead = scene.CreateObject("Far");
    // A ball one unit wide is about 166 pixels across at distance 5. This bead of 0.1 at distance
    // 25 therefore covers about 3 pixels, while the near one at 1.5 covers about 55.
    farBead.transform().SetPosition({0.0f, 0.0f, 25.0f});
    farBead.AddComponent<engine::MeshRenderer>(bead, red);
    engine::GameObject& nearBead = scene.CreateObject("Near");
    nearBead.transform().SetPosition({0.3f, 0.0f, 1.5f});
    nearBead.AddComponent<engine::MeshRenderer>(bead, red);
    view.Frame(1.0 / 60.0);
    runtime->sceneRenderer().Render(view);
    // The sum shows that exactly one of the two was replaced: the near bead brings its full
    // triangle count and the far one only those of a disc.
    EXPECT_EQ(runtime->sceneRenderer().lastFrame().triangles,
              static_cast<int>(bead->triangleCount()) + engine::gl::GlMeshBatch::kDiscTriangles);
    const PixelImage shot = runtime->ReadPixels();
    const glm::vec3 middle = At(shot, glm::vec2(kWindow) * 0.5f);
    EXPECT_GT(glm::distance(middle, wall), 0.2f) << "the far bead shows";
    // A ratio holds whatever the lighting does to the brightness, since it scales red and green
    // alike.
    EXPECT_GT(middle.r, 2.0f * middle.g) << "in its own colour";
}

// A small flat patch draws as a disc in its own plane: face on it shows, edge on it all but vanishes.
TEST_F(RenderChecks, SmallFlatPatchesDrawInTheirOwnPlane) {
    engine::MeshPtr patch = engine::Primitives::Sphere(0.5f, 8, 6);
    // Squeezing a sphere to 0.3 of its depth gives a patch facing along z. The vertices are
    // changed in place, so MarkChanged has to follow to announce the new shape.
    for (glm::vec3& v : patch->vertices) v.z *= 0.3f;
    patch->MarkChanged();
    const auto red = engine::Material::Create("Red", engine::Color(0.9f, 0.1f, 0.1f, 1.0f));
    for (const float turn : {0.0f, 90.0f}) {
        SCOPED_TRACE(turn);
        engine::Engine view;
        engine::Scene& scene = view.persistentScene();
        auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
        const glm::vec3 wall = glm::vec3(camera.backgroundColor);
        engine::GameObject& go = scene.CreateObject("Patch");
        // Half a unit wide at distance 40 is about 10 pixels, so the nine samples around the
        // middle fit across the patch when it faces the camera.
        go.transform().SetPosition({0.0f, 0.0f, 40.0f});
        go.transform().SetLocalEulerAngles({0.0f, turn, 0.0f});
        go.transform().SetLocalScale(glm::vec3(0.5f));
        go.AddComponent<engine::MeshRenderer>(patch, red);
        view.Frame(1.0 / 60.0);
        runtime->sceneRenderer().Render(view);
        // Checked for both turns: the patch must be a disc edge on as well, or the narrow result
        // would come from the mesh itself.
        EXPECT_EQ(runtime->sceneRenderer().lastFrame().triangles, engine::gl::GlMeshBatch::kDiscTriangles);
        const PixelImage shot = runtime->ReadPixels();
        const glm::vec2 c = glm::vec2(kWindow) * 0.5f;
        int covered = 0;
        for (int dx = -4; dx <= 4; ++dx) covered += glm::distance(At(shot, c + glm::vec2(dx, 0.0f)), wall) > 0.2f;
        if (turn == 0.0f)
            EXPECT_GE(covered, 5) << "face on, the patch spans the row";
        else
            EXPECT_LE(covered, 2) << "edge on, a patch is a sliver";
    }
}

// A blinking material changes colour every frame while thousands of pieces share it: each frame shows
// the colour it has then, whether its pieces are merged, instanced or drawn as discs.
TEST_F(RenderChecks, AMaterialsChangeShowsInTheNextFrame) {
    struct Case {
        const char* what;
        engine::MeshPtr mesh;
        float distance;
    };
    // Size, detail and distance of the piece steer it towards one of the three ways of drawing.
    // The label only names the case in a failure.
    const Case cases[] = {
        {"merged", engine::Primitives::Box(glm::vec3(0.3f)), 3.0f},
        {"disc", engine::Primitives::Sphere(0.05f, 8, 6), 25.0f},
        {"instanced", engine::Primitives::Sphere(0.5f, 32, 24), 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Engine view;
        engine::Scene& scene = view.persistentScene();
        scene.CreateObject("Camera").AddComponent<engine::Camera>();
        const auto blink = engine::Material::Create("Blink", engine::Color(0.9f, 0.1f, 0.1f, 1.0f));
        engine::GameObject& piece = scene.CreateObject("Piece");
        piece.transform().SetPosition({0.0f, 0.0f, c.distance});
        piece.AddComponent<engine::MeshRenderer>(c.mesh, blink);
        const glm::vec2 middle = glm::vec2(kWindow) * 0.5f;
        view.Frame(1.0 / 60.0);
        runtime->sceneRenderer().Render(view);
        const glm::vec3 red = At(runtime->ReadPixels(), middle);
        EXPECT_GT(red.r, 2.0f * red.b) << "first red";
        // The material is changed after it has been drawn once and nothing else is touched. A
        // colour kept from the first frame, in a merged buffer or in instance data, would show as
        // red again.
        blink->SetColor(engine::Color(0.1f, 0.1f, 0.9f, 1.0f));
        view.Frame(1.0 / 60.0);
        runtime->sceneRenderer().Render(view);
        const glm::vec3 blue = At(runtime->ReadPixels(), middle);
        EXPECT_GT(blue.b, 2.0f * blue.r) << "then blue";
    }
}

TEST_F(RenderChecks, ThousandsOfPiecesTakeAFewDrawCalls) {
    // Small meshes of any kind and material merge into one call; copies of a large mesh share one
    // instanced call each.
    engine::Engine crowd;
    engine::Scene& scene = crowd.persistentScene();
    scene.CreateObject("Camera").AddComponent<engine::Camera>();
    const engine::MeshPtr small[] = {engine::Primitives::Box(glm::vec3(0.1f)), engine::Primitives::Sphere(0.05f, 8, 6)};
    const engine::MeshPtr large = engine::Primitives::Sphere(0.5f, 32, 24);
    // Forty to a row in fifty rows, 0.1 apart: x runs from -2.0 to 1.9 and y from -2.5 to 2.4,
    // which keeps the crowd in front of the camera. Each piece gets a material object of its own,
    // so merging cannot depend on sharing one.
    for (int i = 0; i < 2000; ++i) {
        engine::GameObject& piece = scene.CreateObject("Piece");
        piece.transform().SetPosition(
            {static_cast<float>(i % 40) * 0.1f - 2.0f, static_cast<float>(i / 40) * 0.1f - 2.5f, 5.0f});
        piece.AddComponent<engine::MeshRenderer>(
            small[i % 2],
            engine::Material::Create("Own", engine::Color(0.5f, 0.5f, static_cast<float>(i % 10) / 10.0f, 1.0f)));
    }
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& big = scene.CreateObject("Big");
        big.transform().SetPosition({static_cast<float>(i) - 1.0f, 2.0f, 6.0f});
        // The three materials share a name but are separate objects, and the large balls must
        // still end up in a single instanced call.
        big.AddComponent<engine::MeshRenderer>(large, engine::Material::Create("Shared"));
    }
    for (int i = 0; i < 3; ++i) {
        // Ropes and cables: meshes of their own, rebuilt every frame.
        auto& tube = scene.CreateObject("Cable").AddComponent<engine::TubeRenderer>();
        tube.SetPoints({{-1.0f, 0.2f * static_cast<float>(i), 4.0f}, {1.0f, 0.2f * static_cast<float>(i), 4.0f}}, 0.02f,
                       engine::colors::white);
    }
    crowd.Frame(1.0 / 60.0);
    runtime->sceneRenderer().Render(crowd);
    const auto& counts = runtime->sceneRenderer().lastFrame();
    // 2000 small pieces, 3 balls and 3 cables make 2006. The cables merge with the small pieces
    // into one call, and the balls take the second.
    EXPECT_EQ(counts.instances, 2006);
    EXPECT_EQ(counts.drawCalls, 2);
}

TEST_F(RenderChecks, MeshesWithACoarseBuildDrawItWhileTheyShowSmall) {
    engine::Engine view;
    engine::Scene& scene = view.persistentScene();
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
    const engine::MeshPtr ball = engine::Primitives::Sphere(0.5f, 32, 24);
    ball->lowDetail = engine::Primitives::Sphere(0.5f, 10, 6);
    // Size on screen falls with distance. At 10 units the ball is about 83 pixels wide, under the
    // limit, and at 2.5 units about 332, over it.
    ball->lowDetailBelowPixels = 200.0f;  // 166 px across at 5 units in front of this camera
    const auto blue = engine::Material::Create("Blue", engine::Color(0.1f, 0.2f, 0.9f, 1.0f));
    const glm::vec3 farAway{0.0f, -0.6f, 10.0f};
    for (const glm::vec3& at : {farAway, glm::vec3(0.0f, 1.0f, 2.5f)}) {
        engine::GameObject& go = scene.CreateObject("Ball");
        go.transform().SetPosition(at);
        go.AddComponent<engine::MeshRenderer>(ball, blue);
    }
    view.Frame(1.0 / 60.0);
    runtime->sceneRenderer().Render(view);
    // Both balls use the same mesh in the same frame, so the choice has to be made for each object
    // and not once for the mesh. Two full or two coarse balls would give a different sum.
    EXPECT_EQ(runtime->sceneRenderer().lastFrame().triangles,
              static_cast<int>(ball->triangleCount() + ball->lowDetail->triangleCount()))
        << "the far ball coarse, the near one in full";
    const glm::vec3 far = At(runtime->ReadPixels(), glm::vec2(camera.WorldToScreenPoint(farAway, glm::vec2(kWindow))));
    EXPECT_GT(far.b, 2.0f * far.r) << "the coarse build shows in the mesh's material";
}

TEST_F(RenderChecks, HandingTheFrameOverInPartsDrawsTheSamePicture) {
    engine::GlSceneRenderer& renderer = runtime->sceneRenderer();
    const int before = renderer.handOverTriangles();
    // Zero switches the handing over off, and 1 makes it due after practically any draw call.
    // These two extremes are compared.
    renderer.SetHandOverTriangles(0);
    renderer.Render(*game);
    const PixelImage whole = runtime->ReadPixels();
    EXPECT_EQ(renderer.lastFrame().handOvers, 0);
    renderer.SetHandOverTriangles(1);
    renderer.Render(*game);
    const PixelImage parts = runtime->ReadPixels();
    // Restored for the tests that follow. The count read below still belongs to the last Render,
    // as no frame is drawn in between.
    renderer.SetHandOverTriangles(before);
    EXPECT_GE(renderer.lastFrame().handOvers, 2) << "between the draw calls";
    // All 540 * 960 * 3 = 1,555,200 bytes must match, without tolerance: splitting the work may
    // change when it reaches the driver, not what it draws.
    EXPECT_TRUE(whole.pixels == parts.pixels);
}

TEST_F(RenderChecks, ASceneDrawnAtHalfSizeAndStretchedShowsTheSame) {
    engine::GlSceneRenderer& renderer = runtime->sceneRenderer();
    std::string error;
    const auto target = engine::gl::GlSceneTarget::Create(error);
    ASSERT_TRUE(target) << error;
    // Binding sends the drawing to the off-screen surface, but the renderer has to be told its
    // size separately. Both must be done before Render.
    ASSERT_TRUE(target->Bind(kWindow / 2));
    renderer.SetTargetSize(kWindow / 2);
    renderer.Render(*game);
    target->StretchOnto(kWindow);
    // The renderer is shared, so the full size is set again. Otherwise later tests would draw into
    // a quarter of the window.
    renderer.SetTargetSize(kWindow);
    const PixelImage stretched = runtime->ReadPixels();
    ASSERT_EQ(stretched.width, kWindow.x);
    // Only the middles of shapes are compared, because stretching from half size blurs their
    // edges.
    for (const glm::vec3& at : {demo.sphere, demo.box, demo.tubeMiddle})
        ExpectNear(At(stretched, ScreenOf(at)), At(picture, ScreenOf(at)), 0.05f, "a shape's middle");
    ExpectNear(At(stretched, {5.0f, 400.0f}), Background(), 0.02f, "the background");
}

// The smoothing pass blends the pixels along an edge and leaves flat areas as they were.
TEST_F(RenderChecks, SmoothingSoftensEdgesAndKeepsFlatAreas) {
    engine::GlSceneRenderer& renderer = runtime->sceneRenderer();
    std::string error;
    const auto target = engine::gl::GlSceneTarget::Create(error);
    ASSERT_TRUE(target) << error;
    // Draws through the off-screen surface at full size, so the smoothing flag is the one thing
    // that differs between the two pictures it makes.
    auto draw = [&](bool smooth) {
        EXPECT_TRUE(target->Bind(kWindow));
        renderer.SetTargetSize(kWindow);
        renderer.Render(*game);
        target->StretchOnto(kWindow, smooth);
        return runtime->ReadPixels();
    };
    renderer.SetTargetSize(kWindow);
    renderer.Render(*game);
    const PixelImage direct = runtime->ReadPixels();
    const PixelImage sharp = draw(false);
    const PixelImage smooth = draw(true);
    int copied = 0;  // colour channels off by more than rounding
    // The bytes are widened to int before the subtraction, so a negative difference is not wrapped
    // around. One step of 255 is allowed for rounding.
    for (std::size_t i = 0; i < sharp.pixels.size(); ++i) copied += std::abs(sharp.pixels[i] - direct.pixels[i]) > 1;
    EXPECT_EQ(copied, 0) << "without smoothing the surface shows what was drawn";
    for (const glm::vec3& at : {demo.sphere, demo.box})
        ExpectNear(At(smooth, ScreenOf(at)), At(sharp, ScreenOf(at)), 0.01f, "a shape's middle");
    ExpectNear(At(smooth, {5.0f, 400.0f}), At(sharp, {5.0f, 400.0f}), 0.01f, "the background");
    // Every pixel the pass changed lies on an edge of the sharp picture: within two pixels of a jump.
    auto edgeNear = [&](int x, int y) {
        const glm::vec3 c = At(sharp, {float(x), float(y)});
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (glm::length(At(sharp, {float(x + dx), float(y + dy)}) - c) > 0.1f) return true;
        return false;
    };
    int changed = 0, offEdge = 0;
    for (int y = 0; y < kWindow.y; ++y)
        for (int x = 0; x < kWindow.x; ++x)
            if (glm::length(At(smooth, {float(x), float(y)}) - At(sharp, {float(x), float(y)})) > 0.02f) {
                ++changed;
                // The edge search runs only for pixels that changed, which spares 25 reads for the
                // many that did not.
                offEdge += !edgeNear(x, y);
            }
    // Without this lower bound, a pass that did nothing would also satisfy the check on flat
    // areas.
    EXPECT_GT(changed, 200) << "the edges were not blended";
    EXPECT_EQ(offEdge, 0) << "smoothing changed flat areas";
}

TEST_F(RenderChecks, PointAndSpotLightsLightTheSideTheyFace) {
    // Any light but a single directional one takes the general shading program.
    struct Case {
        const char* what;
        engine::LightType type;
        glm::vec3 at;         // the light, beside a ball in front of the camera
        glm::vec3 aim;        // where a spot points
        float brighterSide;   // -1: the left of the ball, +1: its right
    };
    // The spot starts at (2.5, 0, 3) and moves 0.2 deeper for each unit to the left, so at x = 0
    // it is at z = 3.5, inside the ball of radius 1 around z = 4. The point light has no aim and
    // leaves it at zero.
    for (const Case& c : {Case{"a point light on the left", engine::LightType::Point, {-2.5f, 0.0f, 3.0f}, {}, -1.0f},
                          Case{"a spot from the right", engine::LightType::Spot, {2.5f, 0.0f, 3.0f}, {-1, 0, 0.2f}, 1.0f}}) {
        engine::Engine view;
        engine::Scene& scene = view.persistentScene();
        auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
        engine::GameObject& ball = scene.CreateObject("Ball");
        ball.transform().SetPosition({0.0f, 0.0f, 4.0f});
        ball.AddComponent<engine::MeshRenderer>(engine::Primitives::Sphere(1.0f, 32, 24),
                                                engine::Material::Create("White", engine::colors::white));
        engine::GameObject& lamp = scene.CreateObject("Lamp");
        lamp.transform().SetPosition(c.at);
        // Only the spot is turned. The point light's zero aim has no direction and could not be
        // normalized.
        if (c.type == engine::LightType::Spot)
            lamp.transform().SetRotation(glm::quatLookAtLH(glm::normalize(c.aim), glm::vec3(0, 1, 0)));
        auto& light = lamp.AddComponent<engine::Light>();
        light.type = c.type;
        light.spotAngle = 60.0f;
        light.intensity = 2.0f;
        view.Frame(1.0 / 60.0);
        runtime->sceneRenderer().Render(view);
        const PixelImage shot = runtime->ReadPixels();
        auto at = [&](float side) {
            // 0.7 to the side and 0.5 towards the camera is about 0.86 from the ball's centre, so
            // the point lies just under the surface and projects onto the ball, not past its edge.
            const glm::vec3 p = ball.transform().position() + glm::vec3(0.7f * side, 0.0f, -0.5f);
            return At(shot, glm::vec2(camera.WorldToScreenPoint(p, glm::vec2(kWindow))));
        };
        // The sign picks the side that should be lit and its negative the opposite one, so one
        // comparison serves both lamps.
        EXPECT_GT(at(c.brighterSide).r, at(-c.brighterSide).r + 0.15f) << c.what;
    }
}

}  // namespace
