#include "game/economy/SkinsFakeRoulette.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "game/economy/SkinsController.h"

void SkinsFakeRoulette::Awake() {
    for (engine::GameObject* highlight : rouletteHighlights)
        if (highlight) highlight->SetActive(false);
    SkinsController::UnlockedSkinsChanged.Subscribe(this, &SkinsFakeRoulette::OnUnlockedSkinsChanged);
    SkinsController::SkinUnlockingStarted.Subscribe(this, &SkinsFakeRoulette::OnSkinUnlockingStarted);
}

void SkinsFakeRoulette::OnDestroy() {
    SkinsController::UnlockedSkinsChanged.Unsubscribe(this, &SkinsFakeRoulette::OnUnlockedSkinsChanged);
    SkinsController::SkinUnlockingStarted.Unsubscribe(this, &SkinsFakeRoulette::OnSkinUnlockingStarted);
}

void SkinsFakeRoulette::OnUnlockedSkinsChanged(SkinType skinType, const std::vector<int>& ids) {
    if (skinType != type) return;
    for (int id : ids) {
        auto it = std::find(_toBeUnlockedSkins.begin(), _toBeUnlockedSkins.end(), id);
        if (it != _toBeUnlockedSkins.end()) _toBeUnlockedSkins.erase(it);
    }
}

void SkinsFakeRoulette::OnSkinUnlockingStarted(SkinType skinType) {
    if (skinType != type) return;
    if (_routine != 0) StopRoutine(_routine);
    if (_shown >= 0) Show(_shown, false);
    _routine = StartRoutine(Run());
}

void SkinsFakeRoulette::Show(int id, bool on) {
    if (id >= 0 && static_cast<std::size_t>(id) < rouletteHighlights.size() && rouletteHighlights[id])
        rouletteHighlights[static_cast<std::size_t>(id)]->SetActive(on);
    _shown = on ? id : -1;
}

// Each step waits for its own moment from the start, so the run ends with the unlock 1.5 s later
// instead of drifting by the part of a frame that each wait rounds up.
engine::Routine SkinsFakeRoulette::Run() {
    const double start = engine().time().time();
    int current = 0;
    for (int step = 1; step <= kSteps; ++step) {
        Show(current, false);
        // With every buyable id owned the draw has nothing to suggest: the highlight stays out.
        if (step < kSteps && !_toBeUnlockedSkins.empty()) {
            engine::Random* random = engine().service<engine::Random>();
            const int n = static_cast<int>(_toBeUnlockedSkins.size());
            current = _toBeUnlockedSkins[static_cast<std::size_t>(random ? random->Range(0, n) : 0)];
            Show(current, true);
        }
        const double until = start + kStepSeconds * step;
        co_await engine::WaitUntil([this, until] { return engine().time().time() >= until - 1e-6; });
    }
    _routine = 0;
}
