/*
 * Keeps a shop tile in step with SkinsController and turns taps into requests. The controller's
 * events carry the family, so a tile filters on its type first and then, where it matters, on its
 * id. A tap never changes the tile itself: it raises a request, and the look follows when the
 * controller announces the result. Until the first unlocked list arrives, the tile counts as
 * locked.
 */
#include "game/economy/SkinWidget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/economy/SkinsConfig.h"
#include "game/economy/SkinsController.h"
#include "game/services/RVUtils.h"
#include "game/ui/Window.h"

namespace {
void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void SkinWidget::Inject(const engine::di::Container& container) { container.Fill(_config); }

void SkinWidget::Awake() {
    ScreenButton::Awake();
    _parentWindow = gameObject().GetComponentInParent<Window>(true);
    if (_parentWindow) _parentWindow->Opened.Subscribe(this, &SkinWidget::OnParentWindowOpened);
    // The controller announces the saved state from its Start, so a tile that subscribed later
    // than that would miss it.
    SkinsController::UnlockedSkinsChanged.Subscribe(this, &SkinWidget::OnUnlockedSkinsChanged);
    SkinsController::SkinSelected.Subscribe(this, &SkinWidget::OnSkinSelected);
    SkinsController::SkinUnlockingStarted.Subscribe(this, &SkinWidget::OnSkinUnlockingStarted);
}

void SkinWidget::OnDestroy() {
    if (_parentWindow) _parentWindow->Opened.Unsubscribe(this, &SkinWidget::OnParentWindowOpened);
    SkinsController::UnlockedSkinsChanged.Unsubscribe(this, &SkinWidget::OnUnlockedSkinsChanged);
    SkinsController::SkinSelected.Unsubscribe(this, &SkinWidget::OnSkinSelected);
    SkinsController::SkinUnlockingStarted.Unsubscribe(this, &SkinWidget::OnSkinUnlockingStarted);
    // The base class is torn down last, the reverse of the order in Awake.
    ScreenButton::OnDestroy();
}

void SkinWidget::Start() {
    if (skinImage && _config) skinImage->SetSprite(_config->GetWidgetSpriteForSkin(type, id));
}

bool SkinWidget::IsVideoSkin() const { return id == SkinsConfig::kVideoSkinId; }

void SkinWidget::OnUnlockedSkinsChanged(SkinType skinType, const std::vector<int>& ids) {
    if (skinType != type) return;
    _unlocked = std::find(ids.begin(), ids.end(), id) != ids.end();
    // Exactly one of video, locked and _unlocked is true, so the three looks exclude each other.
    const bool video = !_unlocked && IsVideoSkin();
    const bool locked = !_unlocked && !IsVideoSkin();
    SetShown(lockedState, locked);
    SetShown(lockedIcon, locked);
    SetShown(lockedAdState, video);
    SetShown(lockedAdIcon, video);
    SetShown(unlockedState, _unlocked);
    // Only a skin locked behind gold is dead to taps; the video tile has to stay clickable to ask
    // for its video.
    if (_button) _button->SetInteractable(!locked);
}

void SkinWidget::OnSkinSelected(SkinType skinType, int selectedId) {
    if (skinType == type) SetShown(selectedState, selectedId == id);
}

// No tile looks selected while the roulette runs; its completion selects the new skin.
void SkinWidget::OnSkinUnlockingStarted(SkinType skinType) {
    if (skinType == type) SetShown(selectedState, false);
}

void SkinWidget::OnClicked() {
    // A gold tile takes the select branch even when locked; what holds back that tap is the button
    // switched off in OnUnlockedSkinsChanged.
    if (!IsVideoSkin() || _unlocked)
        RequestSkinSelected.Raise(type, id);
    else
        RequestSkinUnlockForRV.Raise(type, id);
}

// The tile stays clickable whatever the answer: the video service simply never calls back without one.
void SkinWidget::OnParentWindowOpened() {
    if (IsVideoSkin() && !_unlocked) SkinPurchaseLocation.Raise(RVUtils::CanShow());
}
