/*
 * Asks the Application service to quit; without that service a click does nothing.
 */
#include "game/ui/QuitGameButton.h"

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"

void QuitGameButton::OnClicked() {
    if (auto* app = engine().service<engine::Application>()) app->Quit();
}
