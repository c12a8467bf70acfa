#include "content/screens/OptionsScreen.h"

#include "content/screens/ScreenBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/tools/PhysicalButton.h"
#include "game/ui/OptionsWindow.h"
#include "game/ui/Window.h"
#include "game/ui/WindowButton.h"

namespace screens {

Window& BuildOptionsScreen(ScreenBuilder& b, engine::GameObject& canvas) {
    engine::GameObject& root = b.WindowRoot("OptionsWindow", canvas);
    root.AddComponent<OptionsWindow>();
    b.Backdrop(root);
    engine::GameObject& panel =
        b.Image("Panel", root, anchors::center, {0, 0}, {820, 1000}, palette::panel).gameObject();
    b.Label("Title", panel, anchors::top, {0, -100}, {700, 120}, "Options", 84);
    // The sound, music, haptics and reminder toggles take their places in this column.
    b.Element("Settings", panel, anchors::center, {0, 20}, {700, 600});
    engine::GameObject& close =
        b.Button("OptionsCloseButton", panel, anchors::bottom, {0, 120}, {420, 140}, "Close").gameObject();
    close.AddComponent<WindowButton>();
    close.AddComponent<PhysicalButton>();
    return *root.GetComponent<Window>();
}

}  // namespace screens
