#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/core/ToothIssue.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine
class Tooth;

// The "x3" beside a task: how many teeth its cleaning stage still has to treat, shown only while that
// stage is in progress (never for engraving). Each change of the number bounces the text. It hides and
// shows its own object, which still hears the game's events while hidden; the text label is the first
// among its children.
class TaskNumberController : public engine::Component {
public:
    static constexpr float _lerpSpeed = 2.0f;
    static constexpr float _sizeBounce = 1.5f;

    int taskOrder = 0;  // -1 keeps no kind and so never shows

    int amount() const { return _amount; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnDefinedLevelIssues(const std::vector<ToothIssueDefinition>& kinds);
    void OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int count);
    void OnIssueFixed(Tooth* tooth, ToothIssueDefinition kind);
    void UpdateText();

    engine::TextLabel* _numberLabel = nullptr;
    engine::Transform* _textTransform = nullptr;
    engine::GameObject* _gameobjectCached = nullptr;
    int _amount = 0;
    ToothIssueDefinition _assosiatedIssue = ToothIssueDefinition::None;
};
