#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"

namespace engine {
class MeshRenderer;
class SphereCollider;
class Transform;
}  // namespace engine
struct EngravingConfig;

// A placed gem: its model flies in from a little in front of the surface and settles on it. Sits on the
// root of every gem template, whose own sphere collider (on the gems' layer) keeps the engraver from
// setting another gem on it.
class GemView : public engine::Component {
public:
    // A gem's view came on, right after its placement: the click and the pulse of an arriving gem.
    static inline engine::StaticEvent<> Attached{"GemView.Attached"};

    // Authored: the gem's visible model.
    engine::MeshRenderer* attachedView = nullptr;

    engine::Transform* gemTransform() const { return _gemTransform; }
    engine::SphereCollider* gemCollider() const { return _collider; }

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    const EngravingConfig* _config = nullptr;
    engine::Transform* _gemTransform = nullptr;
    engine::SphereCollider* _collider = nullptr;
};
