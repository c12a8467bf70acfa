#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh with the object's transform: submesh i with material i (a submesh past the last
// material takes the last one; materials past the last submesh are kept for code that reads them).
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr m, MaterialPtr material = nullptr) : mesh(std::move(m)) {
        if (material) SetSharedMaterial(std::move(material));
    }

    MeshPtr mesh;

    // The mesh's own box carried through the transform's matrix; empty without a mesh.
    Bounds bounds() const override;
    bool drawsSomething() const override { return !localBounds().empty(); }
    Bounds localBounds() const { return mesh ? mesh->bounds() : Bounds{}; }
};

}  // namespace engine
