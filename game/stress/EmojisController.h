#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/core/ToothIssue.h"

struct EmojisConfig;

// Picks the client's emojis: one when certain cleaning stages begin, a scared one for the others, an
// angry one when a fragment that should have stayed breaks off, happy or angry at the stage's end. The
// emoji shows on the side of the screen the tool is on. After an emoji, requests are dropped (not
// queued) for `minimumTimeDelayBetweenEmojis` seconds.
class EmojisController : public engine::Component {
public:
    static inline engine::StaticEvent<const std::string&> RequesteEmojiOnLeft{"EmojisController.RequesteEmojiOnLeft"};
    static inline engine::StaticEvent<const std::string&> RequesteEmojiOnRight{"EmojisController.RequesteEmojiOnRight"};

    // The picture a cleaning stage opens with, drawing from the scared pool for the stages without one of
    // their own; null for the stages that show none.
    const std::string* EmojiForCleaningStage(ToothIssueDefinition current);

    void OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int count);
    void OnStageFinished(int stageId, bool success, bool skipped);
    void OnToolNormalizedPositionChanged(float x, float y);
    // A sharpening fragment came off; one that should have stayed angers the client.
    void OnSharpeningFragmentRemoved(bool shouldBePeeled);

    bool showingOnRight() const { return _showingOnRight; }
    float showEmojisDelayTimer() const { return _showEmojisDelayTimer; }

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void RequestEmoji(const std::string* picture);
    const std::string* RandomOf(const std::vector<std::string>& pool);

    const EmojisConfig* _config = nullptr;
    bool _showingOnRight = false;
    float _showEmojisDelayTimer = 0.0f;
};
