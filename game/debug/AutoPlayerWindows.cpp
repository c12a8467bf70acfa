/*
 * Chooses which on-screen controls an automatic player may tap, and paces those taps. Candidates
 * appends the controls in order of preference, Dwelt holds a tap back until the same control has
 * been asked about for long enough, and Tapped records an offer and starts a countdown that Ready
 * runs down frame by frame. The game's purchase events end that countdown early, and a new stage
 * empties the list of offers already tried. Events are static, so the object subscribes for
 * exactly its own lifetime.
 */
#include "game/debug/AutoPlayerWindows.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/debug/PopupButtons.h"
#include "game/economy/ChairWindow.h"
#include "game/economy/DoubleGoldButton.h"
#include "game/economy/GiftWindow.h"
#include "game/economy/SkinsController.h"
#include "game/economy/SkipLevelButton.h"
#include "game/economy/StudioUpgradedWindow.h"
#include "game/services/RVUtils.h"
#include "game/ui/CallbackButton.h"
#include "game/ui/ContinueButton.h"
#include "game/ui/StartGameButton.h"
#include "game/ui/WindowButton.h"

AutoPlayerWindows::AutoPlayerWindows(engine::Engine& engine) : _engine(engine) {
    DoubleGoldButton::DoubleGoldPurchaseStarted.Subscribe(this, &AutoPlayerWindows::OnVideoEnded);
    SkipLevelButton::SkipLevelPurchaseStarted.Subscribe(this, &AutoPlayerWindows::OnVideoEnded);
    StudioUpgradedWindow::StudioUpgradePurchaseStarted.Subscribe(this, &AutoPlayerWindows::OnVideoEnded);
    SkinsController::SkinForAdPurchaseStarted.Subscribe(this, &AutoPlayerWindows::OnVideoEnded);
    StagesController::StageStarted.Subscribe(this, &AutoPlayerWindows::OnStageStarted);
}

// Mirrors the constructor one for one: the events are static and outlive this object, so a
// subscription left behind would call into freed memory.
AutoPlayerWindows::~AutoPlayerWindows() {
    DoubleGoldButton::DoubleGoldPurchaseStarted.Unsubscribe(this, &AutoPlayerWindows::OnVideoEnded);
    SkipLevelButton::SkipLevelPurchaseStarted.Unsubscribe(this, &AutoPlayerWindows::OnVideoEnded);
    StudioUpgradedWindow::StudioUpgradePurchaseStarted.Unsubscribe(this, &AutoPlayerWindows::OnVideoEnded);
    SkinsController::SkinForAdPurchaseStarted.Unsubscribe(this, &AutoPlayerWindows::OnVideoEnded);
    StagesController::StageStarted.Unsubscribe(this, &AutoPlayerWindows::OnStageStarted);
}

// Zero makes the next Ready return true, so the bot resumes at once and does not sit out the rest
// of the countdown.
void AutoPlayerWindows::OnVideoEnded() { _waitFrames = 0; }

void AutoPlayerWindows::OnStageStarted(int, const StageConfig&) { _tried.clear(); }

// Spends one frame of the wait per call, so a second call in the same frame would halve the
// patience. From 720 it returns false 720 times and true on the next call.
bool AutoPlayerWindows::Ready() {
    if (_waitFrames <= 0) return true;
    --_waitFrames;
    return false;
}

// A change of control restarts the clock, so the first call for a new one returns false. A control
// first seen at frame 100 passes from frame 140 on, provided no other was asked about in between.
bool AutoPlayerWindows::Dwelt(const ScreenButton* button) {
    const std::int64_t now = _engine.time().frameCount();
    if (button != _looking) {
        _looking = button;
        _lookingSince = now;
    }
    return now - _lookingSince >= kDwellFrames;
}

bool AutoPlayerWindows::Tried(const ScreenButton* button) const {
    return std::find(_tried.begin(), _tried.end(), button) != _tried.end();
}

namespace {
// Both overloads pass null through, so callers can hand over window fields that are unset or whose
// object has no ScreenButton.
ScreenButton* ButtonOf(const engine::GameObject* object) {
    return object ? object->GetComponent<ScreenButton>() : nullptr;
}
ScreenButton* ButtonOf(const engine::Button* button) { return button ? ButtonOf(&button->gameObject()) : nullptr; }
// The controls of a window that close it.
void AddClosers(const engine::GameObject& window, std::vector<ScreenButton*>& out) {
    for (WindowButton* closer : window.GetComponentsInChildren<WindowButton>())
        if (closer->action == WindowButton::Action::Close) out.push_back(closer);
}
}  // namespace

// The skip and double gold offers are known by their class. The reward buttons inside windows have
// no class of their own to test here, so they are matched by address against the windows now in
// the scene; a null from ButtonOf can never equal a real button.
bool AutoPlayerWindows::IsOffer(const ScreenButton& button) const {
    if (dynamic_cast<const DoubleGoldButton*>(&button) || dynamic_cast<const SkipLevelButton*>(&button)) return true;
    for (const StudioUpgradedWindow* w : _engine.FindObjectsOfType<StudioUpgradedWindow>())
        if (ButtonOf(w->_doubleRewardButton) == &button) return true;
    for (const ChairWindow* w : _engine.FindObjectsOfType<ChairWindow>())
        if (ButtonOf(w->_rewardButton) == &button) return true;
    return false;
}

// When offers are refused or this one was already tapped, nothing is added, which leaves the
// window's closers as the next choice.
void AutoPlayerWindows::AddOffer(ScreenButton* button, std::vector<ScreenButton*>& out) const {
    if (button && takesOffers() && !Tried(button)) out.push_back(button);
}

void AutoPlayerWindows::Candidates(bool playing, int stage, std::vector<ScreenButton*>& out) {
    if (playing) {
        // The test for a positive skipEvery also keeps the modulo from dividing by zero. With
        // skipEvery 5, stages 4, 9 and 14 qualify.
        if (skipEvery > 0 && stage % skipEvery == skipEvery - 1)
            for (SkipLevelButton* skip : _engine.FindObjectsOfType<SkipLevelButton>()) AddOffer(skip, out);
        return;
    }
    // A popup over everything comes first: nothing under it can be reached.
    for (ScreenButton* close : PopupCloseButtons(_engine)) out.push_back(close);
    // Within a window the offer goes in before the closers, because order is preference: the bot
    // takes the reward first and closes the window once the offer counts as tried.
    for (const StudioUpgradedWindow* w : _engine.FindObjectsOfType<StudioUpgradedWindow>()) {
        AddOffer(ButtonOf(w->_doubleRewardButton), out);
        AddClosers(w->gameObject(), out);
    }
    for (const ChairWindow* w : _engine.FindObjectsOfType<ChairWindow>()) {
        AddOffer(ButtonOf(w->_rewardButton), out);
        AddClosers(w->gameObject(), out);
        if (ScreenButton* decline = ButtonOf(w->declineButton)) out.push_back(decline);
    }
    for (const GiftWindow* w : _engine.FindObjectsOfType<GiftWindow>())
        for (CallbackButton* open : w->gameObject().GetComponentsInChildren<CallbackButton>()) out.push_back(open);
    for (DoubleGoldButton* gold : _engine.FindObjectsOfType<DoubleGoldButton>()) AddOffer(gold, out);
    for (ScreenButton* start : _engine.FindObjectsOfType<StartGameButton>()) out.push_back(start);
    for (ScreenButton* next : _engine.FindObjectsOfType<ContinueButton>()) out.push_back(next);
}

void AutoPlayerWindows::Tapped(const ScreenButton& button) {
    if (!IsOffer(button)) return;
    // Recorded whether or not a video can be shown, so an offer that leads nowhere is not picked
    // again until the next stage clears the list.
    _tried.push_back(&button);
    // A video that cannot start never answers: then there is nothing to wait for.
    _waitFrames = RVUtils::CanShow() ? kVideoPatienceFrames : 0;
}
