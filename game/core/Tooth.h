#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/core/ToothIssue.h"

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine
struct TeethConfig;

// One tooth of a client's teeth: the issues it still carries, in the order they were added, and one
// view object per issue kind. The teeth controller tells it which issue is treated now; the issue
// mechanic living in that kind's view treats it and reports the fix here.
//
// A mechanic finds its tooth (the nearest Tooth above it), waits for ReadyToClean with its own tooth
// and kind while CheckIfAffectedByIssue(kind) still holds, and calls MarkIssueAsFixed(kind) once.
class Tooth : public engine::Component {
public:
    static inline engine::StaticEvent<Tooth*, ToothIssueDefinition> ReadyToClean{"Tooth.ReadyToClean"};
    static inline engine::StaticEvent<Tooth*, ToothIssueDefinition> IssueFixed{"Tooth.IssueFixed"};
    static inline engine::StaticEvent<Tooth*> ToothFixed{"Tooth.ToothFixed"};

    // Two digits: the quadrant (1, 2 upper; 3, 4 lower) and the place counted outward from the
    // midline. Below 30 is the upper jaw.
    int toothId = 0;
    // Indexed by ToothIssueDefinition: entry 0 is the healthy tooth, entry k the view of kind k (with
    // its mechanic). Every entry but 0 may be null.
    std::vector<engine::GameObject*> issueObjects;
    // Builds the view of an issue kind under the tooth (null when the kind has none). A tooth builds
    // only the views of the issues it gets, as it gets them: a stage then spawns a few thousand objects
    // fewer than with every kind's view on every tooth.
    using ViewBuilder =
        std::function<engine::GameObject*(engine::Scene&, engine::Transform& tooth, ToothIssueDefinition)>;
    ViewBuilder viewBuilder;

    static bool IsUpperJaw(int toothId) { return toothId < 30; }

    // The stage's random tilt, shift and scale; only the first call does anything.
    void SetUp(const TeethConfig& config, float distortionAmount);
    void AddIssue(ToothIssueDefinition issue, std::string args);
    // Shows the views of the issues that are visible from the start.
    void WarmUp();
    void MarkIssueAsReadyToClean(ToothIssueDefinition issue);
    void MarkIssueAsFixed(ToothIssueDefinition issue);

    bool CheckIfAffectedByIssue(ToothIssueDefinition issue) const;
    // The arguments of the first issue of that kind; empty when the tooth does not carry it.
    std::string GetArgsForIssue(ToothIssueDefinition issue) const;
    bool IsReadyToClean() const { return _readyToClean; }
    void RequestHealthToothView();
    engine::GameObject* GetHealthToothObject() const;

    // Eases the pose back toward the one before the shaping, by frame time x speed of what is left.
    void RepairPositionAndRotation(float speed);
    void RepairPositionAndRotationInstant();

    const std::vector<ToothIssueDefinition>& currentIssues() const { return _currentIssues; }
    bool isSetUp() const { return _isSetUp; }
    bool isFixed() const { return _fixed; }
    ToothIssueDefinition previouslyFixedIssue() const { return _previouslyFixedIssue; }
    // The view object of an issue kind (entry `kind` of issueObjects), or null.
    engine::GameObject* View(ToothIssueDefinition kind) const;
    // The same, built by viewBuilder first when the tooth has none yet; it starts hidden, as every view.
    engine::GameObject* BuildView(ToothIssueDefinition kind);

protected:
    void Awake() override;

private:
    void ShowView(ToothIssueDefinition kind, bool visible) const;

    std::vector<ToothIssueDefinition> _currentIssues;
    std::vector<std::string> _currentIssueArgs;
    glm::vec3 _startingPosition{0.0f};
    glm::quat _startingRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _isSetUp = false;
    bool _fixed = false;
    bool _readyToClean = false;
    ToothIssueDefinition _previouslyFixedIssue = ToothIssueDefinition::None;
};
