#pragma once

#include <vector>

#include "game/core/ToothIssue.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

// How the bot works on a tooth where some pieces must stay (sharpening): it aims only at the pieces to
// grind off, and while some of them lie clear of the pieces to keep it aims at those alone; the ones
// left along the wanted shape mostly fall by themselves once their neighbours are gone. It holds the
// tool on its mark instead of rubbing around it.
class CarefulGrinding {
public:
    // How far from a piece to keep (beyond that piece's reach) a mark counts as clear of it.
    static constexpr float kClearance = 0.04f;

    // Drops from `pieces` (the contact volumes of `view`) those the bot should not aim at now.
    static void Filter(const engine::GameObject& view, std::vector<engine::Collider*>& pieces);
    // Share of the bot's usual rubbing circle for the kind: none where pieces must stay.
    static float RubScale(ToothIssueDefinition kind);
};
