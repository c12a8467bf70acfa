/*
 * Draws the developer panel with Dear ImGui over the top of the window and passes edits, switches
 * and commands to the DevPanel model. The model holds the open state, and the ImGui context is
 * created by the first Render that finds the panel open. HandleEvent feeds SDL events to that
 * context between frames and reports which ones it wants, while Render builds the widgets anew
 * each time from the model's current values. Say keeps one line of feedback, which DrawContents
 * shows at the top.
 */
#include "engine/ui/desktop/ImGuiDevPanel.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <functional>

#include "engine/debug/DevPanel.h"
#include "engine/platform/Log.h"
#include "engine/platform/desktop/SdlWindow.h"
#include "engine/ui/desktop/DevOverlay.h"

#ifndef DENTIST_PANEL_FONT_PATH
// Used when the build does not define a path; if the font cannot be loaded, ImGui's built-in one
// is used instead.
#define DENTIST_PANEL_FONT_PATH "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace engine {
namespace {

// Text size at a 960-pixel-high window; larger windows get it larger, so it reads the same on a phone.
constexpr float kFontPixels = 15.0f;
constexpr float kReferenceHeight = 960.0f;

const ImVec4 kGood{0.55f, 0.95f, 0.55f, 1.0f};
const ImVec4 kBad{1.0f, 0.45f, 0.4f, 1.0f};

// A row of action buttons that wraps at the panel's edge.
void ActionButtons(std::vector<DevPanel::Action>& actions, const std::function<void(std::string)>& said) {
    const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    const ImGuiStyle& style = ImGui::GetStyle();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // The button's width is worked out beforehand from its label and the padding on both
        // sides, as the wrap has to be decided before the button is placed.
        const float width = ImGui::CalcTextSize(actions[i].label.c_str()).x + 2.0f * style.FramePadding.x;
        if (i > 0) {
            ImGui::SameLine();
            // SameLine has put the cursor after the previous button; NewLine takes that back when
            // this one would cross the right edge.
            if (ImGui::GetCursorScreenPos().x + width > right) ImGui::NewLine();
        }
        if (ImGui::Button(actions[i].label.c_str())) said(actions[i].run());
    }
}

}  // namespace

// Owns the context and remembers which backends were started, so a setup that failed halfway is
// torn down only as far as it got.
struct ImGuiDevPanel::Imgui {
    ImGuiContext* context = nullptr;
    bool sdl = false;
    bool gl = false;
    ~Imgui() {
        if (!context) return;
        // The backends' shutdown works on the current context, so this one is selected first, and
        // it is destroyed only after both are down.
        ImGui::SetCurrentContext(context);
        if (gl) ImGui_ImplOpenGL3_Shutdown();
        if (sdl) ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(context);
    }
};

ImGuiDevPanel::ImGuiDevPanel(SdlWindow& window, DevOverlay& timings) : _window(window), _timings(timings) {}
// Defaulted after Imgui's definition, since a std::unique_ptr can only destroy a complete type.
ImGuiDevPanel::~ImGuiDevPanel() = default;

// A null model or a false flag makes open() false, which stops Render and HandleEvent before they
// touch the model. The panel does not delete the model, so it has to stay alive while set here.
void ImGuiDevPanel::SetModel(DevPanel* model, bool enabled) {
    _model = model;
    _enabled = enabled;
}

bool ImGuiDevPanel::open() const { return _enabled && _model && _model->open(); }

void ImGuiDevPanel::FilterInput(InputSnapshot& input) {
    const auto key = static_cast<std::size_t>(kToggleKey);
    const bool pressed = input.keysPressed[key];
    // The key is cleared even when the panel is disabled or has no model, so it does not reach
    // later readers of the snapshot.
    input.keysPressed[key] = false;
    input.keysHeld[key] = false;
    if (pressed && _enabled && _model) _model->SetOpen(!_model->open());
}

bool ImGuiDevPanel::HandleEvent(const void* sdlEvent) {
    if (!open() || !_imgui) return false;
    const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
    ImGui::SetCurrentContext(_imgui->context);
    // ImGui gets the event before the claim is decided, so it also follows pointer moves and key
    // releases that this method does not claim.
    ImGui_ImplSDL2_ProcessEvent(&e);
    // The capture flags are worked out in ImGui::NewFrame, so they describe the panel as it was
    // last drawn.
    const ImGuiIO& io = ImGui::GetIO();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The toggle key always reaches the panel's own filter.
            return io.WantCaptureKeyboard && e.key.keysym.sym != SDLK_F2;
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            return false;
    }
}

bool ImGuiDevPanel::EnsureImgui(glm::ivec2 drawable) {
    if (_imgui) return true;
    // A failed setup is not tried again, which also keeps the error from being logged on every
    // frame.
    if (_failed) return false;
    auto imgui = std::make_unique<Imgui>();
    IMGUI_CHECKVERSION();
    imgui->context = ImGui::CreateContext();
    ImGui::SetCurrentContext(imgui->context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the panel keeps no files of its own
    // A drawable 1920 high gives scale 2 and a 30-pixel font; anything below 960 keeps scale 1.
    // The scale is fixed at setup, so a later resize does not change it.
    const float scale = std::max(1.0f, static_cast<float>(drawable.y) / kReferenceHeight);
    if (!io.Fonts->AddFontFromFileTTF(DENTIST_PANEL_FONT_PATH, kFontPixels * scale)) io.Fonts->AddFontDefault();
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.ScaleAllSizes(scale);
    style.Colors[ImGuiCol_WindowBg].w = 0.92f;
    imgui->sdl = ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(_window.nativeWindow()), _window.glContext());
    // The GL backend is started only if the SDL one was. On failure the local object goes out of
    // scope and cleans up what had started.
    imgui->gl = imgui->sdl && ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!imgui->gl) {
        LogError("DevPanel:: cannot set up Dear ImGui on this window; the developer panel stays closed");
        _failed = true;
        return false;
    }
    // Stored only once both backends run, so a non-null _imgui means the panel is ready to draw.
    _imgui = std::move(imgui);
    return true;
}

void ImGuiDevPanel::Render(glm::ivec2 drawable) {
    // The open check comes first, so no context or font is created until the panel is wanted.
    if (!open() || drawable.x <= 0 || drawable.y <= 0 || !EnsureImgui(drawable)) return;
    ImGui::SetCurrentContext(_imgui->context);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // The panel takes the full width and the top 62 percent: 620 pixels of a drawable 1000 high.
    const ImVec2 size(static_cast<float>(drawable.x), static_cast<float>(drawable.y) * 0.62f);
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f), ImGuiCond_Always);
    ImGui::SetNextWindowSize(size, ImGuiCond_Always);
    if (ImGui::Begin("Developer panel (F2 closes)", nullptr,
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse))
        DrawContents();
    // ImGui requires End after every Begin, even when Begin returned false and no contents were
    // drawn.
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void ImGuiDevPanel::Say(bool ok, std::string message) {
    _messageOk = ok;
    _message = std::move(message);
}

void ImGuiDevPanel::DrawContents() {
    // The message goes through "%s" so that a percent sign in it is not read as a format.
    if (!_message.empty()) ImGui::TextColored(_messageOk ? kGood : kBad, "%s", _message.c_str());
    if (ImGui::CollapsingHeader("Frame times", ImGuiTreeNodeFlags_DefaultOpen))
        ImGui::TextUnformatted(_timings.Text().c_str());
    DrawStages();
    if (!_model->appActions.empty() && ImGui::CollapsingHeader("Program", ImGuiTreeNodeFlags_DefaultOpen))
        ActionButtons(_model->appActions, [this](std::string said) { Say(true, std::move(said)); });
    DrawSwitches();
    DrawAssets();
}

void ImGuiDevPanel::DrawStages() {
    if (!ImGui::CollapsingHeader("Stage", ImGuiTreeNodeFlags_DefaultOpen)) return;
    const DevPanel::StageChooser& stages = _model->stages;
    // The chooser is drawn only when the model supplies all three callbacks; the action buttons
    // below do not depend on it.
    if (stages.count && stages.current && stages.chosen) {
        const int chosen = stages.chosen();
        ImGui::Text("Playing stage %d (%d designed); every spawn plays: %s", stages.current(), stages.count(),
                    chosen < 0 ? "the next stage" : std::to_string(chosen).c_str());
        ImGui::SetNextItemWidth(ImGui::GetFontSize() * 7.0f);
        ImGui::InputInt("##stage", &_stageInput);
        // Only negative numbers are corrected here; a number past the designed stages is passed on
        // to Run as typed.
        _stageInput = std::max(_stageInput, 0);
        ImGui::SameLine();
        if (ImGui::Button("Choose stage")) {
            std::string message;
            const bool ok = _model->Run("stage " + std::to_string(_stageInput), message);
            Say(ok, message);
        }
        ImGui::SameLine();
        if (ImGui::Button("Clear")) {
            std::string message;
            Say(_model->Run("stage none", message), message);
        }
    }
    ActionButtons(_model->actions, [this](std::string said) { Say(true, std::move(said)); });
}

void ImGuiDevPanel::DrawSwitches() {
    for (DevPanel::SwitchGroup& group : _model->switchGroups) {
        if (!ImGui::CollapsingHeader(group.title.c_str())) continue;
        // The group's id keeps switches of the same name in different groups apart for ImGui.
        ImGui::PushID(group.id.c_str());
        for (DevPanel::Switch& s : group.switches) {
            bool on = s.isOn();
            if (ImGui::Checkbox(s.name.c_str(), &on)) {
                s.set(on);
                // The state is read again after the set, so the message tells what the switch now
                // holds, not what was asked for.
                Say(true, group.id + " " + s.name + (s.isOn() ? " on" : " off"));
            }
        }
        ImGui::PopID();
    }
}

void ImGuiDevPanel::DrawAssets() {
    if (!ImGui::CollapsingHeader("Configuration", ImGuiTreeNodeFlags_DefaultOpen)) return;
    ImGui::SetNextItemWidth(ImGui::GetFontSize() * 14.0f);
    ImGui::InputTextWithHint("Save to folder", "empty: each asset's own file", &_saveFolder);
    // One value's row: a checkbox, a list of names, or a text field that is applied on Enter.
    std::function<void(DevPanel::Asset&, di::FieldNode&, const std::string&)> draw =
        [&](DevPanel::Asset& asset, di::FieldNode& node, const std::string& path) {
            // The node's address serves as the id, so equally named fields in different records do
            // not share widget state.
            ImGui::PushID(&node);
            auto apply = [&](const std::string& text) {
                std::string message;
                Say(_model->SetField(asset.name, path, text, message), message);
            };
            switch (node.kind) {
                case di::FieldNode::Kind::Record:
                case di::FieldNode::Kind::List:
                    if (ImGui::TreeNode(node.name.c_str())) {
                        for (di::FieldNode& child : node.children) {
                            const bool index = !child.name.empty() && child.name.front() == '[';
                            // List items join without a dot: "tools" and "[2]" make "tools[2]",
                            // and its child "size" makes "tools[2].size".
                            draw(asset, child, path.empty() || index ? path + child.name : path + "." + child.name);
                        }
                        // TreePop belongs only to a TreeNode that returned true, so it stays
                        // inside the branch.
                        ImGui::TreePop();
                    }
                    break;
                case di::FieldNode::Kind::Bool: {
                    bool on = node.read() == "true";
                    if (ImGui::Checkbox(node.name.c_str(), &on)) apply(on ? "true" : "false");
                    break;
                }
                case di::FieldNode::Kind::Choice: {
                    const std::string current = node.read();
                    ImGui::SetNextItemWidth(ImGui::GetFontSize() * 12.0f);
                    if (ImGui::BeginCombo(node.name.c_str(), current.c_str())) {
                        for (const std::string& choice : node.choices)
                            if (ImGui::Selectable(choice.c_str(), choice == current)) apply(choice);
                        ImGui::EndCombo();
                    }
                    break;
                }
                default: {
                    // The text being typed has to outlive the frame, so it is kept per node. The
                    // key is the node's address, so it stays with its field only while the tree's
                    // nodes stay in place.
                    std::string& text = _edits[&node];
                    // Shows the value the asset holds unless the tester is typing in this field.
                    if (ImGui::GetActiveID() != ImGui::GetID(node.name.c_str())) text = node.read();
                    ImGui::SetNextItemWidth(ImGui::GetFontSize() * 12.0f);
                    // Only Enter applies the text. Leaving the field without it drops the typing,
                    // because the next frame reads the node's value again.
                    if (ImGui::InputText(node.name.c_str(), &text, ImGuiInputTextFlags_EnterReturnsTrue)) apply(text);
                    break;
                }
            }
            // All the cases break to this point; a return inside the switch would leave ImGui's id
            // stack unbalanced.
            ImGui::PopID();
        };
    for (DevPanel::Asset& asset : _model->assets) {
        // An asset without a tree has no fields to show and gets no row, so it has no Save button
        // either.
        if (!asset.tree) continue;
        ImGui::PushID(asset.name.c_str());
        // The first asset starts unfolded, so the panel shows what editing looks like.
        if (&asset == &_model->assets.front()) ImGui::SetNextItemOpen(true, ImGuiCond_Once);
        if (ImGui::TreeNode(asset.name.c_str())) {
            if (ImGui::SmallButton("Save")) {
                std::string message;
                // With the folder "out", an asset "tools" gives "save tools out/tools.json"; with
                // no folder it gives "save tools".
                const std::string to = _saveFolder.empty() ? "" : " " + _saveFolder + "/" + asset.name + ".json";
                Say(_model->Run("save " + asset.name + to, message), message);
            }
            // Paths start at the root's children, so the root's own name is not part of them.
            for (di::FieldNode& child : asset.tree->children) draw(asset, child, child.name);
            ImGui::TreePop();
        }
        ImGui::PopID();
    }
}

}  // namespace engine
