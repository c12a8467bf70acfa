#include "game/core/Face.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/StressMover.h"

void Face::SetUp(float stress) {
    if (jawStressMover) jawStressMover->SetMaxStressLevel(stress);
    if (neckStressMover) neckStressMover->SetMaxStressLevel(stress);
}

void Face::AdjustMaterialsToClient(const engine::MaterialPtr& primary, const engine::MaterialPtr& secondary) {
    if (!primary || !secondary) return;
    // Looked up now, before the teeth are hung on the face: only the face's own pieces are dressed.
    // A piece drawn as one submesh keeps its look, since only its first slot is drawn.
    _meshRenderers = gameObject().GetComponentsInChildren<engine::MeshRenderer>(true);
    for (engine::MeshRenderer* piece : _meshRenderers)
        piece->SetSharedMaterials({piece->sharedMaterial(), secondary, primary});
}
