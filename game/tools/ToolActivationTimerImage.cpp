/*
 * Copies each activation progress value from ToolsController into the fill amount of an image,
 * staying subscribed from Awake to OnDestroy.
 */
#include "game/tools/ToolActivationTimerImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/tools/ToolsController.h"

void ToolActivationTimerImage::Awake() {
    _image = gameObject().GetComponent<engine::Image>();
    if (_image) {
        // The fill starts empty, because nothing else sets it until the first progress report
        // arrives.
        _image->SetFillMethod(engine::Image::FillMethod::Radial);
        _image->SetFillAmount(0.0f);
    }
    ToolsController::ActivationProgressChanged.Subscribe(this, &ToolActivationTimerImage::OnActivationProgressChanged);
}

void ToolActivationTimerImage::OnDestroy() {
    ToolsController::ActivationProgressChanged.Unsubscribe(this,
                                                           &ToolActivationTimerImage::OnActivationProgressChanged);
}

void ToolActivationTimerImage::OnActivationProgressChanged(float progress) {
    if (_image) _image->SetFillAmount(progress);
}
