/*
 * Builds the connection warning as a small panel on a window root and wires its single button to
 * two components: NoInternetWindow holds it as the close button, and PhysicalButton ties it to the
 * back key.
 */
#include "content/screens/NoInternetScreen.h"

#include "content/screens/ScreenBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/tools/PhysicalButton.h"
#include "game/ui/Window.h"
#include "game/wrapper/NoInternetWindow.h"

namespace screens {

Window& BuildNoInternetScreen(ScreenBuilder& b, engine::GameObject& canvas) {
    engine::GameObject& root = b.WindowRoot("NoInternetWindow", canvas);
    auto& window = root.AddComponent<NoInternetWindow>();
    engine::GameObject& panel = b.PopupPanel(root, {800, 560});
    b.Label("Title", panel, anchors::top, {0, -110}, {720, 110}, "No internet connection", 60);
    b.Label("Message", panel, anchors::center, {0, 10}, {700, 120}, "Check your connection and try again.", 40);
    engine::Button& ok = b.Button("NoInternetCloseButton", panel, anchors::bottom, {0, 120}, {360, 140}, "OK");
    ok.gameObject().AddComponent<PhysicalButton>();
    window.closeButton = &ok;
    // Returned as a plain Window, the type the quit confirmation keeps in its list of blocking
    // popups.
    return *root.GetComponent<Window>();
}

}  // namespace screens
