/*
 * Assembles the debug window as a set of components with hardly any layout, and collects pointers
 * to them in one DevPanelFeed on the window's root. Each part is created first and its address
 * then stored in the feed, which is how the developer panel reaches the inspector, the switches,
 * the skip button and the level control. The feed owns none of them: they live on the root or on
 * objects below it.
 */
#include "content/screens/DebugScreen.h"

#include "content/screens/ScreenBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/debug/DebugFeaturesToggleWindow.h"
#include "game/debug/DebugLevel.h"
#include "game/debug/DevPanelFeed.h"
#include "game/debug/ScriptableInspectorList.h"
#include "game/debug/ScriptableInspectorWindow.h"
#include "game/debug/SkipLevelButtonDebug.h"
#include "game/ui/Window.h"

namespace screens {
namespace {

// More switches than the A/B list has entries: the spare ones are ignored, and a longer list still
// finds a switch for each entry.
constexpr int kFeatureToggles = 24;

}  // namespace

Window& BuildDebugScreen(ScreenBuilder& b, engine::GameObject& canvas) {
    engine::GameObject& root = b.WindowRoot("DebugWindow", canvas);
    auto& feed = root.AddComponent<DevPanelFeed>();
    feed.window = root.GetComponent<Window>();

    engine::GameObject& scroll = b.Stretch("InspectorScrollView", root);
    feed.inspector = &scroll.AddComponent<ScriptableInspectorList>();
    // The inspector window and the feed meet at the same scroll object: the window gets the object
    // itself, the feed the list component on it.
    root.AddComponent<ScriptableInspectorWindow>().scrollViewObject = &scroll;

    engine::GameObject& board = b.Stretch("FeatureToggles", root);
    auto& features = board.AddComponent<DebugFeaturesToggleWindow>();
    // Makes FeatureToggle0 to FeatureToggle23, all zero-sized at the same spot, so they hold state
    // without taking room on the screen. Their order in the vector is their creation order.
    for (int i = 0; i < kFeatureToggles; ++i)
        features.featureToggles.push_back(
            &b.Element("FeatureToggle" + std::to_string(i), board, anchors::top, {0, 0}, {0, 0})
                 .AddComponent<engine::Toggle>());
    feed.features = &features;

    engine::GameObject& skip = b.Element("SkipLevelButtonDebug", root, anchors::bottom, {0, 0}, {0, 0});
    skip.AddComponent<engine::Button>();
    ScreenBuilder::SetClickSound(skip, ClickSound::Positive);
    feed.skipButton = &skip.AddComponent<SkipLevelButtonDebug>();
    feed.debugLevel = &root.AddComponent<DebugLevel>();
    return *feed.window;
}

}  // namespace screens
