/*
 * Builds and shows the progression row. Each opening rereads the stored points and level, removes
 * the old segments and items, creates one segment per point of the upgrade's cost, opens the
 * window and finally raises GiftWindow. Closing comes from two events, the request for the next
 * stage and the studio's own close, and either may arrive while the window is already shut.
 */
#include "game/economy/ProgressionRewardWindow.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/StoredKeys.h"
#include "game/economy/BarWidget.h"
#include "game/economy/StudioUpgradesConfig.h"
#include "game/economy/StudioUpgradesController.h"
#include "game/ui/ContinueButton.h"
#include "game/ui/Window.h"

void ProgressionRewardWindow::Inject(const engine::di::Container& container) { container.Fill(_upgradeConfig); }

void ProgressionRewardWindow::Awake() {
    LoadStored();
    ContinueButton::ShowRewardWindow.Subscribe(this, &ProgressionRewardWindow::Open);
    ContinueButton::RequestNextStage.Subscribe(this, &ProgressionRewardWindow::Close);
    StudioUpgradesController::CloseProgressionWindow.Subscribe(this, &ProgressionRewardWindow::Close);
}

// Until this has run _window is null, and an Open would build the row and raise GiftWindow without
// showing a window.
void ProgressionRewardWindow::Start() { _window = gameObject().GetComponent<Window>(); }

void ProgressionRewardWindow::OnDestroy() {
    ContinueButton::ShowRewardWindow.Unsubscribe(this, &ProgressionRewardWindow::Open);
    ContinueButton::RequestNextStage.Unsubscribe(this, &ProgressionRewardWindow::Close);
    StudioUpgradesController::CloseProgressionWindow.Unsubscribe(this, &ProgressionRewardWindow::Close);
}

void ProgressionRewardWindow::LoadStored() {
    if (const engine::PrefsStore* store = engine().service<engine::PrefsStore>()) {
        _currentUpgradePoints = StoredKeys::Read(*store, StoredKeys::UpgradePoints);
        _currentUpgradeLevel = StoredKeys::Read(*store, StoredKeys::UpgradeLevel);
    }
}

// For a cost of 3 and 2 points, segment 1 is full, 2 plays its fill and 3 stays empty. With 0
// points, 1 and 2 are full and 3 plays its fill, or stays empty if it carries a present.
ProgressionRewardWindow::Segment ProgressionRewardWindow::SegmentState(int id, int points, int cost, bool present) {
    if (points == 0) {
        // Just after a purchase the row shows the paid upgrade full, its last segment filling.
        if (id < cost) return {true, 1.0f};
        return present ? Segment{false, 0.0f} : Segment{true, 0.0f};
    }
    if (id < points) return {true, 1.0f};
    if (id == points) return {true, 0.0f};
    return {false, 0.0f};
}

void ProgressionRewardWindow::ClearLeftovers() {
    // Matches any part of the name, with case, so every direct child whose name contains the text
    // is removed, whoever made it. Keep permanent children free of "bar" and "Win" in these two
    // places.
    auto named = [](const engine::Transform* t, const char* part) {
        return t->gameObject().name().find(part) != std::string::npos;
    };
    if (_progressBar)
        for (engine::Transform* child : _progressBar->transform().children())
            if (named(child, "bar")) scene().Destroy(child->gameObject());
    for (engine::Transform* child : transform().children())
        if (named(child, "Win")) scene().Destroy(child->gameObject());
}

void ProgressionRewardWindow::Open() {
    // The points as earned so far: the studio resets them only in answer to this opening.
    LoadStored();
    // Has to come before the new segments are created, since the name match would take them as
    // well.
    ClearLeftovers();
    // With no upgrade at this level the row stays empty, yet the window still opens and GiftWindow
    // is still raised.
    const StudioUpgrade* upgrade = _upgradeConfig ? _upgradeConfig->At(_currentUpgradeLevel) : nullptr;
    if (upgrade && _progressBar) {
        // Ids start at 1 to line up with the points and with a reward's Level: a reward at Level 2
        // puts the present template on the second segment.
        for (int id = 1; id <= upgrade->costInStages; ++id) {
            const bool present = std::any_of(upgrade->levelRewards.begin(), upgrade->levelRewards.end(),
                                             [id](const LevelReward& r) { return r.Level == id; });
            const engine::Template& tmpl = present ? _barPresent : _bar;
            if (!tmpl) continue;
            engine::GameObject* segment = scene().Instantiate(tmpl, &_progressBar->transform());
            auto* widget = segment ? segment->GetComponent<BarWidget>() : nullptr;
            if (!widget) continue;
            const Segment state = SegmentState(id, _currentUpgradePoints, upgrade->costInStages, present);
            widget->Initialize(state.fill, state.amount, id);
        }
    }
    if (nextButton) nextButton->SetActive(false);
    if (_window) _window->Open();
    // Raised last so a handler meets a finished row and an opened window; if it came before the
    // opening, a close in answer to it would be undone by the opening.
    GiftWindow.Raise();
}

void ProgressionRewardWindow::Close() {
    if (_window && _window->IsOpened()) _window->Close();
}
