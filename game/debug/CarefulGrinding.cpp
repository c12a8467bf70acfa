/*
 * Narrows the bot's targets on a tooth made of sharpening pieces and decides how much it may rub.
 * Filter first drops the pieces that must stay, then drops targets close to them if better ones
 * exist. Views without such pieces pass through unchanged.
 */
#include "game/debug/CarefulGrinding.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/issues/sharpening/SharpeningFragment.h"

namespace {

const SharpeningFragment* PieceOf(const engine::Collider* collider) {
    return collider->gameObject().GetComponent<SharpeningFragment>();
}

// A collider without a SharpeningFragment is not a piece to keep, so it stays among the targets.
bool ToKeep(const engine::Collider* collider) {
    const SharpeningFragment* piece = PieceOf(collider);
    return piece && !piece->shouldBePeeled();
}

}  // namespace

void CarefulGrinding::Filter(const engine::GameObject& view, std::vector<engine::Collider*>& pieces) {
    if (!view.GetComponent<SharpeningFragment>() && view.GetComponentsInChildren<SharpeningFragment>().empty()) return;
    // The pieces to keep must be copied out before the erase below, since the clearance test still
    // measures against them.
    std::vector<const engine::Collider*> keep;
    for (const engine::Collider* c : pieces)
        if (ToKeep(c)) keep.push_back(c);
    std::erase_if(pieces, ToKeep);
    const auto clear = [&keep](const engine::Collider* c) {
        for (const engine::Collider* k : keep) {
            const auto* sphere = dynamic_cast<const engine::SphereCollider*>(k);
            // Distances run from centre to centre. A kept sphere of radius 0.1 rules out targets
            // nearer than 0.14; a collider of another shape counts as a point and rules out those
            // nearer than 0.04.
            const float reach = (sphere ? sphere->radius() : 0.0f) + kClearance;
            if (glm::distance(c->transform().position(), k->transform().position()) < reach) return false;
        }
        return true;
    };
    // Without this check, a tooth whose remaining targets all lie close to kept pieces would end
    // up with no target, and the bot would stop before finishing.
    if (std::any_of(pieces.begin(), pieces.end(), clear))
        std::erase_if(pieces, [&clear](const engine::Collider* c) { return !clear(c); });
}

float CarefulGrinding::RubScale(ToothIssueDefinition kind) {
    return kind == ToothIssueDefinition::ShapeChange ? 0.0f : 1.0f;
}
