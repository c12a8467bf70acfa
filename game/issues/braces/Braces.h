#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/core/ToothIssue.h"

namespace engine {
class Collider;
class GameObject;
class Material;
class MeshRenderer;
class Transform;
}  // namespace engine
struct BracesConfig;
class Tooth;

// The brace of one tooth (the issue Braces): a placing task. While the tooth waits for its brace a
// ghost bracket blinks on it; the first touch of the inserter places the bracket at once and fixes the
// tooth's issue. Placed braces of neighbouring teeth (by tooth id, across the midline too) are joined by
// wires. Once the stage's treatments are over the braced tooth eases back to its straight pose.
//
// The component sits on the tooth's Braces view, whose own trigger volume is the touch area; it comes
// on when the ghost first shows.
class Braces : public engine::Component {
public:
    // A bracket was placed: the first of the placement's effects (gold, sound, the inserter's swing).
    static inline engine::StaticEvent<> Attached{"Braces.Attached"};
    // Right after Attached: the placed brace and its tooth id, so that its neighbours can wire to it.
    static inline engine::StaticEvent<Braces*, int> RegisterAsNeighbour{"Braces.RegisterAsNeighbour"};

    // Authored. The wires are the pieces toward the left and the right neighbour, as authored for an
    // upper tooth; a lower tooth is its mirror image, so there the two are exchanged when it is created.
    engine::GameObject* placeholderObject = nullptr;
    engine::GameObject* baseObject = nullptr;
    engine::GameObject* leftWireObject = nullptr;
    engine::GameObject* rightWireObject = nullptr;

    // Which of a brace's neighbours (on tooth `own`) the brace on tooth `other` is: the ids count outward
    // from the midline in each quadrant, so along the arch the left and right neighbours are the next id
    // up or down depending on the quadrant, and 11-21 and 41-31 meet across the midline.
    enum class Side { None, Left, Right };
    static Side NeighbourSide(int own, int other);

    // Handlers.
    void OnToothReadyToClean(Tooth* tooth, ToothIssueDefinition issue);
    void OnRegisterAsNeighbour(Braces* other, int otherId);
    void OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int count);

    // Shows the wires toward the placed neighbours and points them at each other.
    void AdjustWires();

    Tooth* parentTooth() const { return _parentTooth; }
    int toothId() const;
    bool attached() const { return _attached; }
    bool canBeCleaned() const { return _canBeCleaned; }
    bool fixParentTooth() const { return _fixParentTooth; }
    Braces* leftNeighbour() const { return _leftNeighbour; }
    Braces* rightNeighbour() const { return _rightNeigbour; }
    engine::Transform* leftWireTransform() const { return _leftWireTransform; }
    engine::Transform* rightWireTransform() const { return _rightWireTransform; }

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

private:
    const BracesConfig& config() const;
    void Place();
    void SetTouchable(bool touchable);

    const BracesConfig* _config = nullptr;
    engine::Transform* _leftWireTransform = nullptr;
    engine::Transform* _rightWireTransform = nullptr;
    engine::Material* _placeholderMaterial = nullptr;  // the ghost renderer's own copy
    engine::MeshRenderer* _placeholderMeshRenderer = nullptr;
    engine::Collider* _touchArea = nullptr;
    Braces* _leftNeighbour = nullptr;
    Braces* _rightNeigbour = nullptr;
    Tooth* _parentTooth = nullptr;
    bool _attached = false;
    bool _canBeCleaned = false;
    bool _fixParentTooth = false;
    float _blinkTimer = 0.0f;
    engine::Color _normalPlaceholderColor;
    engine::Color _blinkPlaceholderColor;
};
