#include "content/screens/OptionsScreen.h"

#include <string>

#include "content/screens/ScreenBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/MusicEnabledToggle.h"
#include "game/audio/NotificationsEnabledToggle.h"
#include "game/audio/SFXEnabledToggle.h"
#include "game/audio/ToggleHapticsButton.h"
#include "game/tools/PhysicalButton.h"
#include "game/ui/OptionsWindow.h"
#include "game/ui/Window.h"
#include "game/ui/WindowButton.h"

namespace screens {
namespace {

// A settings row: a button with its caption and, at its right end, the picture of the setting's state.
engine::GameObject& SettingButton(ScreenBuilder& b, engine::GameObject& column, const std::string& name,
                                  glm::vec2 position, const std::string& caption, engine::Image*& stateIcon) {
    engine::GameObject& go =
        b.Button(name, column, anchors::top, position, {620, 130}, caption, palette::secondary, 56).gameObject();
    stateIcon = &b.Image(name + "State", go, anchors::right, {-70, 0}, {84, 84}, palette::lightText, caption + "On");
    return go;
}

// A switch of type T in the settings column, showing the setting's symbol while it is on and the
// symbol struck through while it is off ("<caption>On", "<caption>Off").
template <class T>
void AddToggle(ScreenBuilder& b, engine::GameObject& column, const std::string& name, float y,
               const std::string& caption) {
    engine::Image* icon = nullptr;
    auto& toggle = SettingButton(b, column, name, {0, y}, caption, icon).AddComponent<T>();
    toggle.image = icon;
    toggle.activeSprite = caption + "On";
    toggle.inactiveSprite = caption + "Off";
}

}  // namespace

Window& BuildOptionsScreen(ScreenBuilder& b, engine::GameObject& canvas) {
    engine::GameObject& root = b.WindowRoot("OptionsWindow", canvas);
    root.AddComponent<OptionsWindow>();
    engine::GameObject& panel = b.PopupPanel(root, {820, 1000});
    b.Label("Title", panel, anchors::top, {0, -100}, {700, 120}, "Options", 84);
    // The sound, music, haptics and reminder toggles take their places in this column.
    engine::GameObject& settings = b.Element("Settings", panel, anchors::center, {0, 20}, {700, 600});
    AddToggle<SFXEnabledToggle>(b, settings, "SoundButton", -80, "Sound");
    AddToggle<MusicEnabledToggle>(b, settings, "MusicButton", -230, "Music");
    AddToggle<ToggleHapticsButton>(b, settings, "HapticsButton", -380, "Vibration");
    AddToggle<NotificationsEnabledToggle>(b, settings, "NotificationsButton", -530, "Reminders");
    engine::GameObject& close =
        b.Button("OptionsCloseButton", panel, anchors::bottom, {0, 120}, {420, 140}, "Close").gameObject();
    close.AddComponent<WindowButton>();
    close.AddComponent<PhysicalButton>();
    ScreenBuilder::SetClickSound(close, ClickSound::Negative);
    return *root.GetComponent<Window>();
}

}  // namespace screens
