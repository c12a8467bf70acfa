/*
 * Shows a frame, made of an image and a border, in step with the native campaign. Two paths lead
 * to it: the menu event asks the campaign to show or hide, and the campaign's own events report
 * when it is about to do so. Both end in EnableFrame or DisableFrame, and isNativeShown keeps them
 * from enabling the frame twice.
 */
#include "game/services/NativeController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/MainMenuWindow.h"
#include "sdk/NKPNativeCampaign.h"

void NativeController::Awake() {
    image = gameObject().GetComponent<engine::Image>();
    // Starts hidden, matching the initial isNativeShown of false.
    if (image) image->SetEnabled(false);
    if (border) border->SetActive(false);
    MainMenuWindow::OnWindowShow.Subscribe(this, &NativeController::ToggleNative);
    NKPNativeCampaign::OnWillShow.Subscribe(this, &NativeController::OnWillShow);
    NKPNativeCampaign::OnWillHide.Subscribe(this, &NativeController::OnWillHide);
}

void NativeController::OnDestroy() {
    MainMenuWindow::OnWindowShow.Unsubscribe(this, &NativeController::ToggleNative);
    NKPNativeCampaign::OnWillShow.Unsubscribe(this, &NativeController::OnWillShow);
    NKPNativeCampaign::OnWillHide.Unsubscribe(this, &NativeController::OnWillHide);
}

void NativeController::ToggleNative(bool show) {
    if (show) {
        // Show comes first in the condition, so the campaign is asked on every opening, and the
        // flag is read after the call, when OnWillShow may already have set it.
        if (NKPNativeCampaign::Show("mainScreen") && !isNativeShown) EnableFrame();
    } else if (NKPNativeCampaign::Hide()) {
        DisableFrame();
    }
}

void NativeController::OnWillShow() {
    if (!isNativeShown) EnableFrame();
}

void NativeController::OnWillHide() {
    if (isNativeShown) DisableFrame();
}

void NativeController::EnableFrame() {
    isNativeShown = true;
    if (image) image->SetEnabled(true);
    if (border) border->SetActive(true);
}

void NativeController::DisableFrame() {
    isNativeShown = false;
    if (image) image->SetEnabled(false);
    if (border) border->SetActive(false);
}
