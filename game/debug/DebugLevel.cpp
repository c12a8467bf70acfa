/*
 * Writes the chosen level under the stage key and saves at once; without a preferences service it
 * does nothing.
 */
#include "game/debug/DebugLevel.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/StoredKeys.h"

void DebugLevel::Perform() {
    auto* prefs = engine().service<engine::PrefsStore>();
    if (!prefs) return;
    prefs->SetInt(std::string(StoredKeys::Stage.name), level);
    prefs->Save();
}
