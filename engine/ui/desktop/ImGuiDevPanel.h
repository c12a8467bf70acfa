#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/input/Input.h"

namespace engine {

class DevOverlay;
class DevPanel;
class SdlWindow;

// The developer panel in the window, drawn with Dear ImGui over everything else: the frame times, the
// stage chooser and the game's actions, the autoplayer, the switches, and the configuration assets as
// trees whose values can be edited (applied at once) and saved. F2 opens and closes it; a release build
// (Application::debugBuild false) never opens it. Closed, it costs nothing: ImGui is set up the first
// time it opens and is not run while it is closed.
class ImGuiDevPanel {
public:
    static constexpr Key kToggleKey = Key::F2;

    ImGuiDevPanel(SdlWindow& window, DevOverlay& timings);
    ~ImGuiDevPanel();
    ImGuiDevPanel(const ImGuiDevPanel&) = delete;
    ImGuiDevPanel& operator=(const ImGuiDevPanel&) = delete;

    // What it shows; null hides it. `enabled` false (a release build) keeps it closed.
    void SetModel(DevPanel* model, bool enabled);
    bool open() const;

    // Takes the toggle key from the game.
    void FilterInput(InputSnapshot& input);
    // An SDL event, while the panel is open: true when the panel takes it (the pointer over the panel,
    // keys while a field is edited).
    bool HandleEvent(const void* sdlEvent);
    // Draws the panel over the finished frame (only while open).
    void Render(glm::ivec2 drawable);

private:
    struct Imgui;
    bool EnsureImgui(glm::ivec2 drawable);
    void DrawContents();
    void DrawStages();
    void DrawSwitches();
    void DrawAssets();
    void Say(bool ok, std::string message);

    SdlWindow& _window;
    DevOverlay& _timings;
    DevPanel* _model = nullptr;
    bool _enabled = false;
    std::unique_ptr<Imgui> _imgui;
    bool _failed = false;
    int _stageInput = 0;
    std::string _saveFolder;  // where Save writes; empty: each asset's own file
    std::string _message;
    bool _messageOk = true;
    std::unordered_map<const void*, std::string> _edits;  // the text of each field being edited
};

}  // namespace engine
