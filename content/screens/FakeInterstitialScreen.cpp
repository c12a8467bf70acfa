/*
 * Builds a self-contained advert card on its own canvas, with a picture, a pitch, a countdown
 * label and a close button. The layout is fixed here, while the behaviour belongs to the
 * UFakeInterstitial component on the canvas, which is handed the two controls it works with.
 */
#include "content/screens/FakeInterstitialScreen.h"

#include "content/screens/ScreenBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/services/UFakeInterstitial.h"

namespace screens {
namespace {
constexpr int kFakeInterstitialLayer = 45;  // over the popups, under the no-internet window
}

// The parent argument is ignored, because the card makes its own canvas in the scene. The returned
// object is that canvas, the root of everything built here.
engine::GameObject* BuildFakeInterstitialScreen(engine::Scene& scene, engine::Transform*) {
    ScreenBuilder b(scene);
    engine::GameObject& canvas = b.Canvas("FakeInterstitial", kFakeInterstitialLayer);
    engine::GameObject& panel = b.PopupPanel(canvas, {860, 1200});
    b.Label("Title", panel, anchors::top, {0, -110}, {760, 120}, "Advert", 84);
    b.Image("Picture", panel, anchors::center, {0, 60}, {420, 420}, palette::gold, "Tooth");
    b.Label("Pitch", panel, anchors::center, {0, -230}, {760, 100}, "Smile brighter with Dentist Studio!", 44);
    engine::TextLabel& timer = b.Label("Timer", panel, anchors::bottom, {0, 330}, {300, 100}, "30", 72, palette::secondary);
    engine::Button& close = b.Button("Close", panel, anchors::bottom, {0, 140}, {360, 140}, "Close");
    auto& screen = canvas.AddComponent<UFakeInterstitial>();
    screen.timer = &timer;
    screen.closeButton = &close;
    return &canvas;
}

}  // namespace screens
