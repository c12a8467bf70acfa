#pragma once

#include <cstddef>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Base of the components that draw something: the materials it draws with, shadows, and its box in
// world space. Switching the component off (SetEnabled(false)) stops the drawing.
//
// Materials come in two flavours, as in the common engine: the shared ones are the pointers you
// assigned (changing one changes every renderer that holds it); `material()` and `materials()` first
// replace them by copies that belong to this renderer alone, once, and return those.
class Renderer : public Component {
public:
    const std::vector<MaterialPtr>& sharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    // The first material, or null.
    MaterialPtr sharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    // Replaces the first material (adds it when there is none).
    void SetSharedMaterial(MaterialPtr material);
    // Same as SetSharedMaterial: the renderer draws with exactly this material from now on.
    void SetMaterial(MaterialPtr material) { SetSharedMaterial(std::move(material)); }

    // This renderer's own copy of its first material, made on the first call; null without materials.
    Material* material();
    // This renderer's own copies of all its materials, made on the first call.
    const std::vector<MaterialPtr>& materials();
    std::size_t materialCount() const { return _materials.size(); }

    bool castShadows = true;
    bool receiveShadows = true;

    // World-space box around what it draws; empty when it draws nothing.
    virtual Bounds bounds() const = 0;
    // Whether bounds() is not empty, without carrying the box into the world.
    virtual bool drawsSomething() const { return !bounds().empty(); }

    // The box `local` covers after `localToWorld`: the smallest axis-aligned box around the
    // transformed corners.
    static Bounds TransformBounds(const Bounds& local, const glm::mat4& localToWorld);

private:
    // Makes slot i this renderer's own copy unless it already is.
    MaterialPtr& OwnInstance(std::size_t i);

    std::vector<MaterialPtr> _materials;
    std::vector<bool> _owned;  // per slot: holds a copy this renderer made
};

}  // namespace engine
