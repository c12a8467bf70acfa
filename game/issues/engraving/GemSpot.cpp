/*
 * Keeps the best score that a marked place has earned from placed gems. Awake subscribes to three
 * static events and OnDestroy drops the same three. In between, each GemPlaced event measures the
 * distance to the gem and can only raise the score. A full score hides the mark and closes the
 * spot until a reset runs Clear.
 */
#include "game/issues/engraving/GemSpot.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/render/MeshRenderer.h"
#include "game/economy/SkinsController.h"
#include "game/issues/engraving/EngravingButtonReset.h"
#include "game/issues/engraving/EngravingConfig.h"
#include "game/issues/engraving/EngravingToolRaycaster.h"

namespace {
const EngravingConfig kDefaults;
}

float GemSpot::Score(float distance, float perfect, float maximum) {
    if (distance * distance > maximum * maximum) return -1.0f;
    // Equal limits would make the division below a division by zero.
    if (perfect == maximum) return distance <= perfect ? 1.0f : 0.0f;
    // Linear between the two limits: with perfect 0.1 and maximum 0.5, a gem at 0.3 gives -0.2 /
    // -0.4 = 0.5. The clamp turns anything closer than perfect into 1.
    return std::clamp((distance - maximum) / (perfect - maximum), 0.0f, 1.0f);
}

void GemSpot::Inject(const engine::di::Container& container) { container.Fill(_config); }

void GemSpot::Awake() {
    _transformCached = &transform();
    _placeholderSprite = gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    SkinsController::SkinSelected.Subscribe(this, &GemSpot::OnSkinSelected);
    EngravingToolRaycaster::GemPlaced.Subscribe(this, &GemSpot::OnGemPlaced);
    EngravingButtonReset::EngravingResetRequested.Subscribe(this, &GemSpot::OnResetRequested);
}

void GemSpot::OnDestroy() {
    SkinsController::SkinSelected.Unsubscribe(this, &GemSpot::OnSkinSelected);
    EngravingToolRaycaster::GemPlaced.Unsubscribe(this, &GemSpot::OnGemPlaced);
    EngravingButtonReset::EngravingResetRequested.Unsubscribe(this, &GemSpot::OnResetRequested);
}

void GemSpot::Start() {
    Recolor();
    Clear();
}

void GemSpot::Recolor() {
    if (!_placeholderSprite) return;
    const SkinsController* skins = SkinsController::instance();
    if (engine::Material* mark = _placeholderSprite->material())
        mark->SetColor(skins ? skins->GetCurrentGemSpotColor() : engine::colors::white);
}

void GemSpot::Clear() {
    _perfectlyPlaced = false;
    _currentAccuracy = 0.0f;
    if (_placeholderSprite) _placeholderSprite->SetEnabled(true);
}

void GemSpot::HidePlaceholderSprite() {
    if (_placeholderSprite) _placeholderSprite->SetEnabled(false);
}

void GemSpot::OnSkinSelected(SkinType type, int) {
    if (type == SkinType::Tooth) Recolor();
}

void GemSpot::OnResetRequested() { Clear(); }

void GemSpot::OnGemPlaced(engine::Transform* gem) {
    if (_perfectlyPlaced || !gem || !_transformCached) return;
    const EngravingConfig& config = _config ? *_config : kDefaults;
    const float d = glm::distance(_transformCached->position(), gem->position());
    const float a = Score(d, config.gemPerfectDistance, config.gemMaximumDistance);
    // A gem out of range leaves the spot untouched, so one placed elsewhere costs it nothing.
    if (a < 0.0f) return;
    _currentAccuracy = std::max(_currentAccuracy, a);
    // The exact comparison is reliable because Score clamps to exactly 1 within the perfect
    // distance.
    if (_currentAccuracy == 1.0f) {
        HidePlaceholderSprite();
        _perfectlyPlaced = true;
    }
}
