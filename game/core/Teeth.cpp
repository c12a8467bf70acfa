/*
 * Reparents each quadrant to its jaw's pivot; when either the quadrant or the pivot is null, that
 * group stays where the template put it.
 */
#include "game/core/Teeth.h"

#include "engine/core/Transform.h"
#include "game/core/Face.h"

void Teeth::SetUp(Face& face) {
    auto attach = [](engine::Transform* group, engine::Transform* pivot) {
        if (group && pivot) group->SetParent(pivot, false);
    };
    attach(topRight, face.topTeethPivot);
    attach(topLeft, face.topTeethPivot);
    attach(botLeft, face.botTeethPivot);
    attach(botRight, face.botTeethPivot);
}
