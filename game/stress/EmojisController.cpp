/*
 * Turns game events into emoji requests for the left or right bubble. Each handler chooses a
 * picture, fixed or drawn from a pool, and passes it to RequestEmoji, where the cool-down and the
 * tool's last reported side decide whether and where it appears. The pictures are passed as
 * pointers into the config, with null meaning that there is nothing to show.
 */
#include "game/stress/EmojisController.h"

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/platform/Random.h"
#include "game/core/StagesController.h"
#include "game/core/TeethController.h"
#include "game/issues/sharpening/SharpeningFragment.h"
#include "game/stress/EmojisConfig.h"
#include "game/tools/ToolMover.h"

void EmojisController::Inject(const engine::di::Container& c) { c.Fill(_config); }

void EmojisController::Awake() {
    TeethController::CleaningStageChanged.Subscribe(this, &EmojisController::OnCleaningStageChanged);
    StagesController::StageFinished.Subscribe(this, &EmojisController::OnStageFinished);
    ToolMover::ToolNormalizedPositionChanged.Subscribe(this, &EmojisController::OnToolNormalizedPositionChanged);
    SharpeningFragment::Removed.Subscribe(this, &EmojisController::OnSharpeningFragmentRemoved);
}

void EmojisController::OnDestroy() {
    TeethController::CleaningStageChanged.Unsubscribe(this, &EmojisController::OnCleaningStageChanged);
    StagesController::StageFinished.Unsubscribe(this, &EmojisController::OnStageFinished);
    ToolMover::ToolNormalizedPositionChanged.Unsubscribe(this, &EmojisController::OnToolNormalizedPositionChanged);
    SharpeningFragment::Removed.Unsubscribe(this, &EmojisController::OnSharpeningFragmentRemoved);
}

// Keeps falling below zero while no emoji is shown; RequestEmoji only asks whether it is still
// above zero.
void EmojisController::Update() { _showEmojisDelayTimer -= engine().time().deltaTime(); }

// Exactly 0.5 counts as left.
void EmojisController::OnToolNormalizedPositionChanged(float x, float) { _showingOnRight = x > 0.5f; }

// Returns a pointer into the pool, which must therefore stay unchanged while it is used. The index
// has to be below count, so this relies on Range leaving out its upper bound. Without a random
// service the first picture is taken.
const std::string* EmojisController::RandomOf(const std::vector<std::string>& pool) {
    if (pool.empty()) return nullptr;
    auto* random = engine().service<engine::Random>();
    const int count = static_cast<int>(pool.size());
    return &pool[static_cast<std::size_t>(random ? random->Range(0, count) : 0)];
}

// A moment without a picture in the design shows nothing and leaves the cool-down alone.
void EmojisController::RequestEmoji(const std::string* picture) {
    if (!picture || picture->empty() || _showEmojisDelayTimer > 0.0f) return;
    if (_showingOnRight)
        RequesteEmojiOnRight.Raise(*picture);
    else
        RequesteEmojiOnLeft.Raise(*picture);
    // Reached only when an emoji was requested, so a dropped request does not lengthen the wait.
    // With a delay of 5, a request 3 seconds later is dropped and one after 6 seconds goes
    // through.
    _showEmojisDelayTimer = _config ? _config->minimumTimeDelayBetweenEmojis : 0.0f;
}

const std::string* EmojisController::EmojiForCleaningStage(ToothIssueDefinition current) {
    if (!_config) return nullptr;
    using Kind = ToothIssueDefinition;
    switch (current) {
        case Kind::Plaque:
            return &_config->plaqueStartEmoji;
        case Kind::Decay:
            return &_config->decayStartEmoji;
        case Kind::GoldenGrill:
        case Kind::Engravings:
            return &_config->goldenGrillsStartEmoji;
        case Kind::Caries:
        case Kind::Braces:
        case Kind::ShapeChange:
            return RandomOf(_config->scaredEmojies);
        // These are listed rather than left to a default label, so that a compiler can warn when a
        // new kind is not handled.
        case Kind::None:
        case Kind::Destruction:
        case Kind::SuckWater:
            return nullptr;
    }
    return nullptr;
}

void EmojisController::OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition, int) {
    // The picture is chosen before the cool-down is tested, so even a dropped request may use up a
    // random draw.
    RequestEmoji(EmojiForCleaningStage(current));
}

void EmojisController::OnStageFinished(int, bool success, bool) {
    if (_config) RequestEmoji(RandomOf(success ? _config->happyEmojies : _config->angryEmojies));
}

void EmojisController::OnSharpeningFragmentRemoved(bool shouldBePeeled) {
    // Fragments that were meant to come off cause no reaction.
    if (!shouldBePeeled && _config) RequestEmoji(RandomOf(_config->angryEmojies));
}
