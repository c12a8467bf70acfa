/*
 * Turns names, anchors and sizes into scene objects with rects, images, labels, buttons and
 * windows. Stretch and Element create the child objects, and larger pieces call smaller ones: a
 * button is an image plus a label, a popup panel a backdrop plus an image. The builder keeps no
 * state but the scene reference, so the result depends on the order of calls: siblings stack as
 * they are made, and screens are built from back to front.
 */
#include "content/screens/ScreenBuilder.h"

#include "content/templates/ClientViewTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/audio/SFXButton.h"
#include "game/core/ClientsSpawner.h"
#include "game/ui/Window.h"

namespace screens {

engine::GameObject& ScreenBuilder::Canvas(const std::string& name, int sortingOrder) {
    engine::GameObject& go = _scene.CreateObject(name);
    MakeCanvas(go, sortingOrder);
    return go;
}

void ScreenBuilder::MakeCanvas(engine::GameObject& root, int sortingOrder) {
    root.AddComponent<engine::RectTransform>();
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetReferenceResolution(kReferenceResolution);
    // With the match at 1 the scale is the screen's height / 1920: a 1200 x 1600 screen scales by
    // 0.833 and shows 1440 units of width instead of 1080.
    canvas.SetMatchWidthOrHeight(1.0f);
    canvas.SetSortingOrder(sortingOrder);
}

engine::GameObject& ScreenBuilder::Stretch(const std::string& name, engine::GameObject& parent) {
    engine::GameObject& go = _scene.CreateObject(name, &parent.transform());
    auto& rect = go.AddComponent<engine::RectTransform>();
    // With the anchors in opposite corners the size delta is the difference from the parent's
    // size, so zero keeps the two equal even when the parent is resized.
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    rect.SetSizeDelta(glm::vec2(0.0f));
    return go;
}

void ScreenBuilder::SpanWidth(engine::GameObject& element, float left, float right) {
    auto& rect = *element.GetComponent<engine::RectTransform>();
    // The offsets are measured from the anchors, so they are read before the anchors move. Only x
    // changes: a bar 24 units high at its parent's centre keeps -12 and 12 in y, while x becomes
    // `left` and `-right`.
    const glm::vec2 low = rect.offsetMin(), high = rect.offsetMax();
    rect.SetAnchors({0.0f, rect.anchorMin().y}, {1.0f, rect.anchorMax().y});
    rect.SetOffsetMin({left, low.y});
    rect.SetOffsetMax({-right, high.y});
}

engine::GameObject& ScreenBuilder::Element(const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                                           glm::vec2 position, glm::vec2 size) {
    engine::GameObject& go = _scene.CreateObject(name, &parent.transform());
    auto& rect = go.AddComponent<engine::RectTransform>();
    // Both anchors are one point, so the size delta is the element's full size whatever its
    // parent's size.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return go;
}

engine::Image& ScreenBuilder::Image(const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                                    glm::vec2 position, glm::vec2 size, const engine::Color& color,
                                    const std::string& sprite) {
    auto& image = Element(name, parent, anchor, position, size).AddComponent<engine::Image>(sprite);
    image.SetColor(color);
    return image;
}

engine::TextLabel& ScreenBuilder::Label(const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                                        glm::vec2 position, glm::vec2 size, const std::string& text, float fontSize,
                                        const engine::Color& color) {
    auto& label = Element(name, parent, anchor, position, size).AddComponent<engine::TextLabel>(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    return label;
}

engine::Button& ScreenBuilder::Button(const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                                      glm::vec2 position, glm::vec2 size, const std::string& caption,
                                      const engine::Color& color, float fontSize) {
    engine::Image& plate = Image(name, parent, anchor, position, size, color, "button");
    engine::GameObject& go = plate.gameObject();
    auto& button = go.AddComponent<engine::Button>();
    // Callers look this caption up with GetComponentInChildren to move it or to add a text
    // component, so it has to stay a child of the button.
    Label(name + "Label", go, anchors::center, glm::vec2(0.0f), size, caption, fontSize, palette::lightText);
    SetClickSound(go, ClickSound::Positive);
    return button;
}

void ScreenBuilder::SetClickSound(engine::GameObject& control, ClickSound sound) {
    SFXButton* click = control.GetComponent<SFXButton>();
    if (!click) click = &control.AddComponent<SFXButton>();
    // All three flags are written each time, so a later call replaces the Positive that Button
    // sets. None clears them all but leaves the component in place.
    click->isPositive = sound == ClickSound::Positive;
    click->isNegative = sound == ClickSound::Negative;
    click->isPurchase = sound == ClickSound::Purchase;
}

engine::GameObject& ScreenBuilder::WindowRoot(const std::string& name, engine::GameObject& canvas) {
    engine::GameObject& go = Stretch(name, canvas);
    auto& group = go.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    // Screen functions fetch this Window from the root without a null check, so it must stay on
    // this object.
    go.AddComponent<Window>();
    return go;
}

engine::Image& ScreenBuilder::Backdrop(engine::GameObject& window) {
    auto& image = Stretch("Backdrop", window).AddComponent<engine::Image>();
    image.SetColor(palette::backdrop);
    return image;
}

engine::GameObject& ScreenBuilder::PopupPanel(engine::GameObject& window, glm::vec2 size) {
    Backdrop(window);
    return Image("Panel", window, anchors::center, {0, 0}, size, palette::panel, "Panel").gameObject();
}

engine::GameObject& ScreenBuilder::ClientFigure(const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                                                glm::vec2 position, float scale, bool mainMenu, bool stressMeter) {
    engine::GameObject& box = Element(name, parent, anchor, position, kFigureSize);
    // The scale is on the box and the spawner is its child, so the figure grows with the box while
    // both rects keep kFigureSize.
    box.transform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
    engine::GameObject& spawner = Element(name + "Spawner", box, anchors::center, {0, 0}, kFigureSize);
    auto& clients = spawner.AddComponent<ClientsSpawner>();
    clients.isMainMenu = mainMenu;
    clients.isStressMeter = stressMeter;
    return box;
}

}  // namespace screens
