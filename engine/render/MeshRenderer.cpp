/*
 * Recomputes the renderer's world box from the current matrix on each call.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

Bounds MeshRenderer::bounds() const { return TransformBounds(localBounds(), transform().localToWorldMatrix()); }

}  // namespace engine
