/*
 * Drives the tabbed shop: a request event opens the cached Window and lands on teeth, and a click
 * on a tab button leads through ShowTab to SetTab, which runs for each tab so that showing one
 * page closes the rest. Awake and OnDestroy mirror each other, so a subscription added in one
 * needs its removal in the other.
 */
#include "game/economy/ShopWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/economy/OpenShopButton.h"
#include "game/ui/Window.h"

void ShopWindow::Awake() {
    _windowCached = gameObject().GetComponent<Window>();
    OpenShopButton::RequestShopWindow.Subscribe(this, &ShopWindow::OnShopWindowRequested);
    if (_teeth.button) _teeth.button->onClick.Subscribe(this, &ShopWindow::OnTeethClicked);
    if (_gems.button) _gems.button->onClick.Subscribe(this, &ShopWindow::OnGemsClicked);
    if (_chairs.button) _chairs.button->onClick.Subscribe(this, &ShopWindow::OnChairsClicked);
}

void ShopWindow::OnDestroy() {
    OpenShopButton::RequestShopWindow.Unsubscribe(this, &ShopWindow::OnShopWindowRequested);
    if (_teeth.button) _teeth.button->onClick.Unsubscribe(this, &ShopWindow::OnTeethClicked);
    if (_gems.button) _gems.button->onClick.Unsubscribe(this, &ShopWindow::OnGemsClicked);
    if (_chairs.button) _chairs.button->onClick.Unsubscribe(this, &ShopWindow::OnChairsClicked);
}

void ShopWindow::OnShopWindowRequested() {
    if (_windowCached) _windowCached->Open();
    ShowTab(SkinType::Tooth);
}

void ShopWindow::SetTab(const Tab& tab, bool shown) {
    // A tab without a page keeps its button and state objects just as the scene set them.
    if (!tab.setWindow) return;
    if (tab.button) tab.button->SetInteractable(!shown);
    if (tab.activeState) tab.activeState->SetActive(shown);
    if (tab.inactiveState) tab.inactiveState->SetActive(!shown);
    if (shown)
        tab.setWindow->OpenInstantly();
    else
        tab.setWindow->CloseInstantly();
}

void ShopWindow::ShowTab(SkinType type) {
    if (type != SkinType::Tooth && type != SkinType::Gem && type != SkinType::Chair) return;
    // Without this, a request for a missing chairs page would close teeth and gems and leave the
    // shop blank.
    if (type == SkinType::Chair && !_chairs.setWindow) return;
    _shown = type;
    SetTab(_teeth, type == SkinType::Tooth);
    SetTab(_gems, type == SkinType::Gem);
    SetTab(_chairs, type == SkinType::Chair);
    // The separators stand beside the tab buttons that are not shown.
    if (separatorLeft) separatorLeft->SetActive(type == SkinType::Chair);
    // Teeth shown gives right on and left off, chairs the reverse, and gems, in the middle,
    // switches both off.
    if (separatorRight) separatorRight->SetActive(type == SkinType::Tooth);
}
