/*
 * Puts the attached segment back at a fixed world position every late update.
 */
#include "game/tools/ToolCableController.h"

#include "engine/core/Transform.h"

void ToolCableController::LateUpdate() {
    if (sceneAttachedSegment) sceneAttachedSegment->SetPosition(kScenePosition);
}
