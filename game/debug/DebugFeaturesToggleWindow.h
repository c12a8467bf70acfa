#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class PrefsStore;
class Toggle;
}  // namespace engine
struct FeaturesListConfig;

// The switchboard of the A/B feature list: toggle i switches entry i. Each change stores every toggle's
// state (1 or 0) under its entry's id, the local override the feature list reads before its own
// value; the overrides survive restarts until reset. Toggles beyond the list's length are ignored.
class DebugFeaturesToggleWindow : public engine::Component {
public:
    std::vector<engine::Toggle*> featureToggles;  // set in the scene

    // Every toggle off, then every entry's stored override deleted.
    void ResetAllValues();

protected:
    void Inject(const engine::di::Container& container) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnToggleChanged(bool on);
    std::size_t pairs() const;
    engine::PrefsStore* prefs() const;

    const FeaturesListConfig* _config = nullptr;
    bool _listening = false;
};
