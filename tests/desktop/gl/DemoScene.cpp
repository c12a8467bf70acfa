/*
 * Fills a scene with one specimen of each thing the renderer draws: lit, glossy, transparent and
 * glowing meshes, a tube, particles, and screen images with text, a radial fill and a faded group.
 * Places come from the members of DemoScene and most colours from its constants, so a test can
 * work out where to look and what to expect from the same values. Build also stores pointers to
 * the camera and three screen elements. They point at objects the scene holds, so they are good
 * only as long as that scene is, and building again redirects them to the new objects.
 */
#include "DemoScene.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TubeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace desktop_test {
namespace {

using namespace engine;

// A new material is made on each call, so changing the gloss or emission of one shape through the
// returned renderer leaves the others alone.
MeshRenderer& AddMesh(Scene& scene, const char* name, MeshPtr mesh, const glm::vec3& at, const Color& color) {
    GameObject& go = scene.CreateObject(name);
    go.transform().SetPosition(at);
    return go.AddComponent<MeshRenderer>(std::move(mesh), Material::Create(name, color));
}

// Both anchors sit on one corner of the parent, so the element does not stretch with it: the size
// delta is its full size and the position is measured from that corner.
GameObject& ScreenElement(Scene& scene, GameObject& parent, const char* name, glm::vec2 center, glm::vec2 size) {
    GameObject& go = scene.CreateObject(name, &parent.transform());
    auto& rt = go.AddComponent<RectTransform>();
    rt.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rt.SetAnchoredPosition(center);
    rt.SetSizeDelta(size);
    return go;
}

}  // namespace

void DemoScene::Build(Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag(std::string(Camera::kMainCameraTag));
    // Five units in front of the shapes, which lie around z = 0. The glass at z = -1 is therefore
    // nearer to the viewer than the rest.
    cam.transform().SetPosition({0.0f, 0.0f, -5.0f});
    camera = &cam.AddComponent<Camera>();
    camera->backgroundColor = Color(0.19f, 0.30f, 0.47f, 1.0f);

    GameObject& sun = scene.CreateObject("Light");
    // Shining down, to the right and away from the viewer: the upper left of every shape is lit.
    sun.transform().SetRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(0.5f, -0.6f, 0.6f)), glm::vec3(0, 1, 0)));
    sun.AddComponent<Light>().intensity = 1.0f;
    RenderSettings::Of(scene).ambientLight = Color(0.25f, 0.25f, 0.28f, 1.0f);

    // No gloss, so that a highlight does not wash out the red which the pixel checks compare with
    // the other channels.
    AddMesh(scene, "Sphere", Primitives::Sphere(1.0f, 32, 24), sphere, Color(kRed, 1.0f))
        .sharedMaterial()
        ->SetFloat("_Glossiness", 0.0f);
    MeshRenderer& boxRenderer = AddMesh(scene, "Box", Primitives::Box(glm::vec3(1.2f)), box, Color(kBlue, 1.0f));
    boxRenderer.transform().SetLocalEulerAngles({20.0f, 30.0f, 0.0f});
    boxRenderer.sharedMaterial()->SetFloat("_Glossiness", 0.8f);
    AddMesh(scene, "Glass", Primitives::Sphere(0.6f), glass, Color(kGlass, 0.5f));
    MeshRenderer& glowRenderer =
        AddMesh(scene, "Glow", Primitives::Box(glm::vec3(0.4f)), glow, Color(0.0f, 0.0f, 0.0f, 1.0f));
    // The base colour is black, so light falling on the box adds no diffuse colour and the
    // emission can be compared almost exactly.
    glowRenderer.sharedMaterial()->SetColor(Material::kEmissionColor, Color(kEmission, 1.0f));
    glowRenderer.sharedMaterial()->SetFloat("_Glossiness", 0.0f);

    GameObject& tube = scene.CreateObject("Tube");
    auto& tubeRenderer = tube.AddComponent<TubeRenderer>();
    tubeRenderer.SetSharedMaterial(Material::Create("Rope", colors::white));
    // The third point is the member that tests project to the screen, so the tube is sure to pass
    // through the spot they look at.
    tubeRenderer.SetPoints(
        {{-2.0f, -2.3f, 0.0f}, {-1.0f, -2.7f, 0.0f}, tubeMiddle, {1.0f, -2.7f, 0.0f}, {2.0f, -2.3f, 0.0f}}, 0.12f,
        Color(kYellow, 1.0f));

    GameObject& burst = scene.CreateObject("Sparks");
    burst.transform().SetPosition(sparks);
    auto& ps = burst.AddComponent<ParticleSystem>();
    // The burst has to be still there when the picture is taken: one batch of 60 at time zero, no
    // speed, and ten seconds of life, far more than the few frames a test runs. The fixed seed
    // puts the particles in the same places on each run.
    ps.loop = false;
    ps.startSpeed = 0.0f;
    ps.startSize = 0.35f;
    ps.startLifetime = 10.0f;
    ps.shapeRadius = 0.5f;
    ps.rateOverTime = 0.0f;
    ps.bursts = {{0.0f, 60}};
    ps.randomSeed = 7;
    ps.SetStartColor(Color(kSparks, 1.0f));
    // Comes last, after the settings and the burst list are in place.
    ps.Play();

    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    // These are canvas units, not window pixels. Tests ask the draw list for the resulting screen
    // rectangle instead of repeating the numbers.
    panel = &ScreenElement(scene, canvas, "Panel", {250.0f, 1750.0f}, {300.0f, 160.0f});
    auto& panelImage = panel->AddComponent<Image>("Rounded");
    panelImage.SetColor(Color(kPanel, 1.0f));
    GameObject& label = scene.CreateObject("Label", &panel->transform());
    auto& labelRect = label.AddComponent<RectTransform>();
    // Anchors at opposite corners with a size delta of zero make the label exactly as large as the
    // panel, 300 by 160.
    labelRect.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    labelRect.SetSizeDelta(glm::vec2(0.0f));
    auto& text = label.AddComponent<TextLabel>("Hi");
    text.SetFontSize(90.0f);
    text.SetColor(colors::white);

    dial = &ScreenElement(scene, canvas, "Dial", {850.0f, 1750.0f}, {200.0f, 200.0f});
    auto& dialImage = dial->AddComponent<Image>("Circle");
    dialImage.SetColor(Color(kDial, 1.0f));
    dialImage.SetFillMethod(Image::FillMethod::Radial);
    dialImage.SetFillAmount(0.25f);

    // The group element draws nothing itself. It only carries the alpha, so what shows is the
    // white child of the same size, faded through its parent.
    GameObject& group = ScreenElement(scene, canvas, "Fading", {560.0f, 1750.0f}, {120.0f, 120.0f});
    group.AddComponent<CanvasGroup>().SetAlpha(kFadeAlpha);
    faded = &ScreenElement(scene, group, "Faded", {60.0f, 60.0f}, {120.0f, 120.0f});
    faded->AddComponent<Image>().SetColor(colors::white);
}

}  // namespace desktop_test
