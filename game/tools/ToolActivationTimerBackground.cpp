/*
 * Switches an image on and off from the activation progress that ToolsController raises, with the
 * subscription held from Awake to OnDestroy.
 */
#include "game/tools/ToolActivationTimerBackground.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/tools/ToolsController.h"

void ToolActivationTimerBackground::Awake() {
    _image = gameObject().GetComponent<engine::Image>();
    if (_image) _image->SetEnabled(false);
    ToolsController::ActivationProgressChanged.Subscribe(this,
                                                         &ToolActivationTimerBackground::OnActivationProgressChanged);
}

void ToolActivationTimerBackground::OnDestroy() {
    ToolsController::ActivationProgressChanged.Unsubscribe(this,
                                                           &ToolActivationTimerBackground::OnActivationProgressChanged);
}

void ToolActivationTimerBackground::OnActivationProgressChanged(float progress) {
    // Only a progress of exactly 0 hides the image; 0.01 already shows it, and so does a full 1.
    if (_image) _image->SetEnabled(progress != 0.0f);
}
