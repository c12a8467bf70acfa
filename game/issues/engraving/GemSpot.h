#pragma once

#include "engine/core/Component.h"
#include "game/economy/SkinType.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine
struct EngravingConfig;

// One marked place of an engraving pattern. Every placed gem, on whichever tooth, is scored against
// every spot by world distance: 1 at the perfect distance or closer, falling to 0 at the maximum, and
// the spot keeps its best score. A perfectly served spot hides its mark and ignores further gems.
class GemSpot : public engine::Component {
public:
    // The score of a gem `distance` away: 1 up to `perfect`, 0 at `maximum`; negative when the gem is
    // farther than `maximum` and does not count.
    static float Score(float distance, float perfect, float maximum);

    float GetCurrentSpotAccuracy() const { return _currentAccuracy; }
    bool perfectlyPlaced() const { return _perfectlyPlaced; }
    void HidePlaceholderSprite();
    engine::MeshRenderer* placeholderSprite() const { return _placeholderSprite; }

    // Handlers.
    void OnGemPlaced(engine::Transform* gem);
    void OnSkinSelected(SkinType type, int id);
    void OnResetRequested();

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Clear();
    void Recolor();

    const EngravingConfig* _config = nullptr;
    engine::MeshRenderer* _placeholderSprite = nullptr;
    engine::Transform* _transformCached = nullptr;
    float _currentAccuracy = 0.0f;
    bool _perfectlyPlaced = false;
};
