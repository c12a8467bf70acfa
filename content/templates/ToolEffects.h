#pragma once

#include "game/core/ToothIssue.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

// The particles a tool gives off while it works, on a child of its tip: the drill's dust, the filler's
// specks, the goldener's mist, the suction tube's spray, the engraver's glints, the file's enamel dust, the hammer's chips and
// the inserter's glints. Tools without an effect get nothing.
void AddWorkingEffect(engine::Scene& scene, engine::Transform& tip, ToothIssueDefinition kind);
