/*
 * Reads the preference store through key records, so a read passes the key's own default, and
 * builds the per-level rating key, "rateUsShownLevel7" for level 7.
 */
#include "game/core/StoredKeys.h"

#include "engine/prefs/PrefsStore.h"

namespace StoredKeys {

std::string RateUsShownLevel(int level) { return "rateUsShownLevel" + std::to_string(level); }

int Read(const engine::PrefsStore& prefs, const IntKey& key) {
    return prefs.GetInt(key.name, key.defaultValue);
}

std::string Read(const engine::PrefsStore& prefs, const TextKey& key) {
    return prefs.GetString(key.name, key.defaultValue);
}

}  // namespace StoredKeys
