#include "game/tools/PhysicalButtonController.h"

#include "engine/core/Engine.h"
#include "sdk/NKPCore.h"

void PhysicalButtonController::Update() {
    const engine::Input& input = engine().input();
    for (engine::Key key : handledKeys) {
        if (!input.GetKeyDown(key)) continue;
        if (key == engine::Key::Escape) {
            // One back press a frame, and only the services' leftovers reach the game.
            if (!NKPCore::OnBackPressed()) ButtonPressed.Raise(key);
            return;
        }
        ButtonPressed.Raise(key);
    }
}
