// Measures the window's frame times for a mouth-sized scene: 32 teeth and a few thousand small
// fragments, each fragment with a material of its own (as the game's plaque and stains have). Not a
// test: run it under Xvfb (tests/desktop/under_xvfb.sh) or on a desktop and read the numbers.
//   desktop_frame_timing [fragments=3000] [frames=300] [--unpaced]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/desktop/DesktopRuntime.h"
#include "engine/platform/desktop/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/desktop/GlSceneRenderer.h"

namespace {

using namespace engine;

// Fills the scene with a camera, a light, 32 teeth and the given number of fragments. The
// fragments share four meshes but have a material each, so the load lies in many materials rather
// than in much geometry.
void BuildMouth(Scene& scene, int fragments) {
    GameObject& cam = scene.CreateObject("Camera");
    cam.SetTag(std::string(Camera::kMainCameraTag));
    cam.transform().SetPosition({0.0f, 1.0f, -9.0f});
    cam.AddComponent<Camera>().fieldOfView = 50.0f;
    GameObject& sun = scene.CreateObject("Light");
    sun.transform().SetRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(0.3f, -0.5f, 0.8f)), glm::vec3(0, 1, 0)));
    sun.AddComponent<Light>();

    const MaterialPtr enamel = Material::Create("Enamel", Color(0.95f, 0.93f, 0.88f, 1.0f));
    for (int i = 0; i < 32; ++i) {
        ToothShape shape;
        shape.cuspsX = 1 + i % 3;
        // Spreads 16 teeth evenly over an arc from -1.3 to 1.3 radians: i % 16 = 0 gives (0 - 0.5)
        // * 2.6 = -1.3 and 15 gives 1.3. Tooth 16 starts again at -1.3, in the lower row.
        const float angle = (static_cast<float>(i % 16) / 15.0f - 0.5f) * 2.6f;
        GameObject& tooth = scene.CreateObject("Tooth");
        tooth.transform().SetPosition({std::sin(angle) * 3.5f, i < 16 ? 1.0f : -0.4f, std::cos(angle) * 2.5f});
        tooth.AddComponent<MeshRenderer>(Primitives::Tooth(shape), enamel);
    }
    const MeshPtr shapes[] = {Primitives::Box(glm::vec3(0.08f)), Primitives::Sphere(0.05f, 8, 6),
                              Primitives::Box(glm::vec3(0.06f, 0.03f, 0.06f)), Primitives::Sphere(0.04f, 6, 4)};
    for (int i = 0; i < fragments; ++i) {
        const float angle = (static_cast<float>(i % 400) / 399.0f - 0.5f) * 2.6f;
        // The integer division is wanted: it numbers the rows of 400 fragments. Fragment 2999
        // falls in row 7, at height 7 * 0.12 - 0.4 = 0.44.
        const float height = static_cast<float>(i / 400) * 0.12f - 0.4f;
        GameObject& bit = scene.CreateObject("Fragment");
        bit.transform().SetPosition({std::sin(angle) * 3.3f, height, std::cos(angle) * 2.3f - 0.3f});
        auto& r =
            bit.AddComponent<MeshRenderer>(shapes[i % 4], Material::Create("Plaque", Color(0.8f, 0.75f, 0.3f, 1.0f)));
        // Seven tints, with red running from 0.7 to about 0.96, so that neighbouring fragments
        // differ in colour as well as in material.
        r.material()->SetColor(Color(0.7f + 0.3f * static_cast<float>(i % 7) / 7.0f, 0.7f, 0.3f, 1.0f));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int fragments = argc > 1 ? std::atoi(argv[1]) : 3000;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 300;
    // Arguments go by position, so the flag counts only in third place, after both numbers.
    const bool unpaced = argc > 3 && std::strcmp(argv[3], "--unpaced") == 0;
    DesktopSettings settings;
    settings.window.size = {540, 960};
    settings.sound = false;
    // Pacing and vsync go off together, since either could hold the loop back and make the frame
    // rate show the limit instead of the work.
    settings.pace = !unpaced;
    settings.window.vsync = !unpaced;
    std::string error;
    auto runtime = DesktopRuntime::Open(settings, error);
    if (!runtime) {
        std::fprintf(stderr, "no window: %s\n", error.c_str());
        return 1;
    }
    Engine game;
    Platform platform;
    platform.ConfigureHeadless(1);
    platform.Install(game);
    runtime->Install(game);
    game.RegisterScene("Mouth", [fragments](Scene& s) { BuildMouth(s, fragments); });
    game.LoadScene("Mouth", true);

    FrameTimes sum;
    std::vector<double> cpu;  // game + render of each frame past the first uploads
    // The clock spans every frame, the first 30 included, so the printed fps covers more frames
    // than the means do.
    const double start = SdlWindow::Now();
    for (int i = 0; i < frames; ++i) {
        game.Frame(runtime->BeginFrame());
        runtime->EndFrame();
        if (i >= 30) {
            // Read after EndFrame, so that the time for showing this frame is in it.
            const FrameTimes& t = runtime->lastFrame();
            sum.game += t.game;
            sum.render += t.render;
            sum.present += t.present;
            cpu.push_back(t.game + t.render);
        }
    }
    const double seconds = SdlWindow::Now() - start;
    // With 30 frames or fewer nothing is sampled; dividing by 1 then avoids a division by zero.
    const double n = cpu.empty() ? 1.0 : static_cast<double>(cpu.size());
    // Sorting puts the best time first and the median in the middle. For an even count the upper
    // middle one is taken: index 135 of 270.
    std::sort(cpu.begin(), cpu.end());
    const auto& counts = runtime->sceneRenderer().lastFrame();
    std::printf(
        "%d renderers in %d draw calls: CPU a frame %.2f ms mean (game %.2f + render %.2f), %.2f median, "
        "%.2f best; showing %.2f ms; %.1f fps\n",
        counts.instances, counts.drawCalls, (sum.game + sum.render) / n, sum.game / n, sum.render / n,
        cpu.empty() ? 0.0 : cpu[cpu.size() / 2], cpu.empty() ? 0.0 : cpu.front(), sum.present / n, frames / seconds);
    // The platform is declared after the engine and so destroyed before it; shutting down here
    // runs while both it and the window's runtime still exist.
    game.Shutdown();
    return 0;
}
