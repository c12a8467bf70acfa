#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/core/ToothIssue.h"

namespace engine {
class Collider;
class GameObject;
class MeshRenderer;
class Scene;
class Transform;
}  // namespace engine
struct EngravingConfig;
struct EngravingPatternDesign;
class EngravingView;
class TemplateLibrary;
class Tooth;

// The engraving of one tooth (the issue Engravings). When its cleaning stage reaches the tooth the
// pattern its issue names is spawned on the crown; the engraver drops gems onto the gem canvas (the
// crown's copy that the view shows in the tooth's skin). Reset takes every gem off; accept scores the
// tooth by its worst-served spot and fixes the issue.
class Engraving : public engine::Component {
public:
    // The tooth's accuracy (0 to 1), raised on accept before the tooth's issue is marked fixed.
    static inline engine::StaticEvent<float> Fixed{"Engraving.Fixed"};

    // Builds a pattern's view under the given parent and returns it; made by the view's builder, which
    // knows the crown the spots go on.
    using PatternTemplate =
        std::function<engine::GameObject*(engine::Scene&, engine::Transform*, const EngravingPatternDesign&)>;

    // Authored.
    engine::Transform* viewSpawnTramsform = nullptr;
    engine::Transform* gemCanvasTransform = nullptr;  // the canvas: placed gems become its children
    PatternTemplate patternTemplate;
    // Where the tool counts as working on the tooth (a trigger the tools' volumes meet); optional.
    engine::Collider* touchArea = nullptr;

    // Handlers.
    void OnToothReadyToClean(Tooth* tooth, ToothIssueDefinition issue);
    void OnAcceptRequested();
    void OnResetRequested();
    void OnToothMaterialChanged(const std::string& material);

    Tooth* parentTooth() const { return _parentTooth; }
    EngravingView* spawnedView() const { return _spawnedView; }

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyToothMaterial(const std::string& name);

    const EngravingConfig* _config = nullptr;
    const TemplateLibrary* _library = nullptr;
    Tooth* _parentTooth = nullptr;
    EngravingView* _spawnedView = nullptr;
    engine::MeshRenderer* _baseMeshRenderer = nullptr;
    engine::Collider* _canvasCollider = nullptr;
};
