#include "game/issues/engraving/EngravingLayers.h"

#include <cstdint>

#include "engine/physics/PhysicsLayers.h"

namespace {
// Names the layer and makes it meet exactly `meets`. Set only when it differs: each change makes every
// physics world re-filter its objects.
int Layer(const char* name, std::uint32_t meets) {
    engine::PhysicsLayers& layers = engine::PhysicsLayers::Global();
    const int layer = layers.Add(name);
    if (layer < 0) return engine::PhysicsLayers::kDefault;  // all 32 taken
    if (layers.CollisionMask(layer) != meets)
        for (int other = 0; other < engine::PhysicsLayers::kMaxLayers; ++other)
            layers.SetCollision(layer, other, (meets >> other) & 1u);
    return layer;
}
}  // namespace

int EngravingLayers::CanvasLayer() { return Layer(kCanvasLayerName, 1u << engine::PhysicsLayers::kDefault); }

int EngravingLayers::GemsLayer() { return Layer(kGemsLayerName, 0u); }
