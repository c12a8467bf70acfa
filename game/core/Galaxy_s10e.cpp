/*
 * Lowers `rect` if either the device's model or its name matches; when both do, it still moves
 * only once.
 */
#include "game/core/Galaxy_s10e.h"

#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/ui/RectTransform.h"

void Galaxy_s10e::Start() {
    const auto* device = engine().service<engine::Device>();
    if (!rect || !device) return;
    if (device->model == "samsung SM-G970F" || device->name == "Galaxy S10e")
        rect->SetAnchoredPosition(rect->anchoredPosition() - glm::vec2(0.0f, kShift));
}
