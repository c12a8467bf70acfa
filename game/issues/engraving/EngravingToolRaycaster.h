#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/events/StaticEvent.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
class Transform;
}
struct EngravingConfig;
class TemplateLibrary;

// The engraver's gem dropper: while the tool is activated it casts a short ray from its aiming point
// along its forward axis and sets a gem of the selected gem skin where the ray meets a gem canvas, one
// every gemPlaceDelayTimer seconds, never on (or right in front of) a gem already there. At most two
// rays a frame, none while the spacing runs or the tool rests.
class EngravingToolRaycaster : public engine::Component {
public:
    static inline engine::StaticEvent<engine::Transform*> GemPlaced{"EngravingToolRaycaster.GemPlaced"};

    // Authored: where the rays start and which way they go (+Z); the component's own transform if unset.
    engine::Transform* aimTransform = nullptr;
    // The template of the selected gem skin, taken from the skins at every activation (kept as it is
    // when there are no skins in the scene).
    engine::Template gemTemplate;

    // Handler. The gem skin is taken at every activation.
    void OnToolActivated(bool activated);

    bool canEngrave() const { return _canEngrave; }
    float placeGemDelayTimer() const { return _placeGemDelayTimer; }
    const engine::RaycastHit& hitInfo() const { return _hitInfo; }
    // Rays cast since the component was made (for the frame budget's checks).
    std::int64_t raysCast() const { return _raysCast; }

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Cast(std::uint32_t mask, engine::RaycastHit& hit);

    const EngravingConfig* _config = nullptr;
    const TemplateLibrary* _library = nullptr;
    engine::Transform* _transformCached = nullptr;
    std::uint32_t _layerMaskCanvas = 0;
    std::uint32_t _layerMaskGems = 0;
    bool _canEngrave = false;
    engine::RaycastHit _hitInfo;
    float _placeGemDelayTimer = 0.0f;
    std::int64_t _raysCast = 0;
};

namespace engine {
// A placed gem in the event trace is where it sits in the world: [x, y, z].
void AppendTraceValue(std::string& out, const Transform& transform);
}  // namespace engine
