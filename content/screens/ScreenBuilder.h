#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Scene.h"

namespace engine {
class Button;
class Image;
class TextLabel;
}  // namespace engine

// Short calls that build screen elements the way every screen of the game is laid out: a portrait
// canvas of 1080 x 1920 units that matches the screen's height, so the whole height always shows and
// a wider or narrower screen gives more or less room at the sides. Elements are pinned to a point of
// their parent (`anchor`, as fractions of the parent: {0.5, 1} is the top centre) and placed by their
// centre, `position` units away from it.
namespace screens {

namespace anchors {
inline constexpr glm::vec2 topLeft{0.0f, 1.0f};
inline constexpr glm::vec2 top{0.5f, 1.0f};
inline constexpr glm::vec2 topRight{1.0f, 1.0f};
inline constexpr glm::vec2 left{0.0f, 0.5f};
inline constexpr glm::vec2 center{0.5f, 0.5f};
inline constexpr glm::vec2 right{1.0f, 0.5f};
inline constexpr glm::vec2 bottomLeft{0.0f, 0.0f};
inline constexpr glm::vec2 bottom{0.5f, 0.0f};
inline constexpr glm::vec2 bottomRight{1.0f, 0.0f};
}  // namespace anchors

namespace palette {
inline constexpr engine::Color backdrop{0.05f, 0.08f, 0.12f, 0.65f};
inline constexpr engine::Color panel{0.96f, 0.97f, 1.0f, 1.0f};
inline constexpr engine::Color primary{0.16f, 0.62f, 0.93f, 1.0f};
inline constexpr engine::Color secondary{0.55f, 0.6f, 0.68f, 1.0f};
inline constexpr engine::Color danger{0.9f, 0.3f, 0.3f, 1.0f};
inline constexpr engine::Color success{0.3f, 0.78f, 0.4f, 1.0f};
inline constexpr engine::Color gold{1.0f, 0.8f, 0.2f, 1.0f};
inline constexpr engine::Color text{0.12f, 0.14f, 0.2f, 1.0f};
inline constexpr engine::Color lightText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color link{0.85f, 0.92f, 1.0f, 1.0f};
inline constexpr engine::Color track{0.2f, 0.24f, 0.3f, 0.6f};
}  // namespace palette

inline constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

// The click a button plays when pressed.
enum class ClickSound { Positive, Negative, Purchase, None };

class ScreenBuilder {
public:
    explicit ScreenBuilder(engine::Scene& scene) : _scene(scene) {}

    engine::Scene& scene() const { return _scene; }

    // A root canvas; higher sorting orders draw over lower ones and get the pointer first.
    engine::GameObject& Canvas(const std::string& name, int sortingOrder);
    // Makes an existing root object such a canvas.
    static void MakeCanvas(engine::GameObject& root, int sortingOrder);
    // An element that covers its parent.
    engine::GameObject& Stretch(const std::string& name, engine::GameObject& parent);
    engine::GameObject& Element(const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                                glm::vec2 position, glm::vec2 size);
    engine::Image& Image(const std::string& name, engine::GameObject& parent, glm::vec2 anchor, glm::vec2 position,
                         glm::vec2 size, const engine::Color& color, const std::string& sprite = "");
    engine::TextLabel& Label(const std::string& name, engine::GameObject& parent, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size, const std::string& text, float fontSize,
                             const engine::Color& color = palette::text);
    // A plate with a button and its caption in a child named after it ("PlayButton" and "PlayButtonLabel").
    // It clicks positively when pressed, unless SetClickSound says otherwise.
    engine::Button& Button(const std::string& name, engine::GameObject& parent, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, const std::string& caption, const engine::Color& color = palette::primary,
                           float fontSize = 56.0f);
    // A window's root: covers the canvas, starts hidden and without input (its CanvasGroup), fades by its
    // Window. The screen's controller goes on the same object.
    engine::GameObject& WindowRoot(const std::string& name, engine::GameObject& canvas);
    // Where a client's figure shows: a box of the figures' size at `scale`, holding the figure spawner
    // of that role (the main menu's, or the stress meter's whose size never animates).
    engine::GameObject& ClientFigure(const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                                     glm::vec2 position, float scale, bool mainMenu, bool stressMeter);
    // A dim full-screen plate that keeps the pointer off whatever lies behind an open popup.
    engine::Image& Backdrop(engine::GameObject& window);
    // A popup's look: the backdrop, then a rounded panel of `size` in the middle ("Panel"), which it
    // returns for the popup's contents.
    engine::GameObject& PopupPanel(engine::GameObject& window, glm::vec2 size);

    // Makes an element as wide as its parent less `left` and `right` (canvas units), keeping its height
    // and where it sits vertically: it then fits between neighbours on any screen width.
    static void SpanWidth(engine::GameObject& element, float left, float right);
    // Gives a control the click sound: adds its SFXButton, or sets the one it has.
    static void SetClickSound(engine::GameObject& control, ClickSound sound);

private:
    engine::Scene& _scene;
};

}  // namespace screens
