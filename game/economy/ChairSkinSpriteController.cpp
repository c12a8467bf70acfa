/*
 * Puts the current chair sprite's name to use as an Image's sprite, as a renderer's material, or
 * both. Start and the ChairSpriteChanged event lead to the same handler.
 */
#include "game/economy/ChairSkinSpriteController.h"

#include <vector>

#include "engine/di/Container.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/core/TemplateLibrary.h"
#include "game/economy/SkinsController.h"

void ChairSkinSpriteController::Inject(const engine::di::Container& container) { container.Fill(_library); }

void ChairSkinSpriteController::Awake() {
    SkinsController::ChairSpriteChanged.Subscribe(this, &ChairSkinSpriteController::OnChairSpriteChanged);
}

void ChairSkinSpriteController::OnDestroy() {
    SkinsController::ChairSpriteChanged.Unsubscribe(this, &ChairSkinSpriteController::OnChairSpriteChanged);
}

void ChairSkinSpriteController::Start() {
    // Reads the current choice directly, as the event only reports changes.
    if (const SkinsController* skins = SkinsController::instance())
        OnChairSpriteChanged(skins->GetCurrentChairSprite());
}

// A chair without a material of that name keeps the one it has (with a log line).
void ChairSkinSpriteController::OnChairSpriteChanged(const std::string& sprite) {
    if (sprite.empty() || sprite == _shown) return;
    // Recorded before the material lookup, so repeats of a name that has no material do not log
    // again.
    _shown = sprite;
    if (image) image->SetSprite(sprite);
    // The slot must exist, as it indexes the list below: with 2 materials only 0 and 1 pass.
    if (!chairRenderer || materialSlot >= chairRenderer->materialCount()) return;
    engine::MaterialPtr material = _library ? _library->FindMaterial(sprite) : nullptr;
    if (!material) {
        engine::LogWarning("ChairSkinSpriteController:: no material named \"" + sprite + "\" for the chair");
        return;
    }
    // Edits a copy of the whole list, so the other slots keep their materials.
    std::vector<engine::MaterialPtr> materials = chairRenderer->sharedMaterials();
    materials[materialSlot] = std::move(material);
    chairRenderer->SetSharedMaterials(std::move(materials));
}
