/*
 * Builds the banner's backdrop as a dark strip holding a light plate with a caption, and returns
 * the strip's object. Neither image is a raycast target.
 */
#include "content/screens/BannerStrip.h"

#include "content/screens/ScreenBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/wrapper/NKWBannersService.h"

namespace screens {

engine::GameObject* BuildBannerStrip(engine::Scene& scene, engine::Transform* parent) {
    ScreenBuilder b(scene);
    // Without a parent the strip gets a canvas of its own on the banner layer.
    engine::GameObject* at = parent ? &parent->gameObject() : &b.Canvas("BannerCanvas", kBannerLayer);
    engine::Image& strip = b.Image("BannersBackground", *at, anchors::bottom, {0, 0}, {0, 0}, {0.1f, 0.12f, 0.16f, 1.0f});
    strip.SetRaycastTarget(false);
    engine::GameObject& go = strip.gameObject();
    go.SetTag(NKWBannersService::kBackgroundTag);
    ScreenBuilder::SpanWidth(go, 0, 0);
    // The banner itself, inside the strip's border.
    engine::GameObject& banner = b.Element("Banner", go, anchors::center, {0, 0}, {0, 0});
    auto* rect = banner.GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With the anchors on the strip's corners, the size is relative to the strip: 20 units less
    // each way, so the plate follows when the strip is resized.
    rect->SetSizeDelta({-20.0f, -20.0f});
    auto& plate = banner.AddComponent<engine::Image>("Rounded");
    plate.SetColor({0.95f, 0.96f, 0.98f, 1.0f});
    plate.SetRaycastTarget(false);
    b.Label("BannerText", banner, anchors::center, {0, 0}, {600, 60}, "Advert", 40, palette::secondary);
    return &go;
}

}  // namespace screens
