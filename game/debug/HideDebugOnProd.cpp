/*
 * Switches off its own object as it wakes unless the application service reports a debug build.
 */
#include "game/debug/HideDebugOnProd.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"

void HideDebugOnProd::Awake() {
    const auto* app = engine().service<engine::Application>();
    if (!app || !app->debugBuild()) gameObject().SetActive(false);
}
