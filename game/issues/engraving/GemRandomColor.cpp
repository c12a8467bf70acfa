/*
 * Paints the renderer's material in a random entry of the list on every enable, and leaves it as
 * it is when the list, the renderer or the random service is missing.
 */
#include "game/issues/engraving/GemRandomColor.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void GemRandomColor::OnEnable() {
    if (MaterialColors.empty()) return;
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    engine::Random* random = engine().service<engine::Random>();
    if (!renderer || !random) return;
    // The result is used as an index, so the upper bound must be exclusive.
    const int index = random->Range(0, static_cast<int>(MaterialColors.size()));
    if (engine::Material* material = renderer->material())
        material->SetColor(engine::Material::kColor, MaterialColors[static_cast<std::size_t>(index)]);
}
