#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <vector>

namespace engine {
class Transform;
class MeshRenderer;
}  // namespace engine
class StressMover;

// The root of a client's face template. The face is skinned in pieces that follow its bones (head,
// jaw, neck); each piece has the same three material slots: its own features, then the client's
// secondary material (lips), then the primary one (skin).
class Face : public engine::Component {
public:
    engine::Transform* topTeethPivot = nullptr;  // the upper teeth hang here
    engine::Transform* botTeethPivot = nullptr;  // the lower teeth hang here, on the jaw
    StressMover* jawStressMover = nullptr;
    StressMover* neckStressMover = nullptr;

    // How far jaw and neck may tremble in this stage.
    void SetUp(float stress);
    // Dresses the face in the client's materials; with either missing the template's stay.
    void AdjustMaterialsToClient(const engine::MaterialPtr& primary, const engine::MaterialPtr& secondary);

private:
    std::vector<engine::MeshRenderer*> _meshRenderers;
};
