#pragma once

namespace engine {
class GameObject;
}

namespace screens {
class ScreenBuilder;

// The engraving's accept and reset buttons on the gameplay screen, in their panel: reset at the left
// edge, accept at the right, a little below the mouth; both slide in with the first placed gem.
void BuildEngravingButtons(ScreenBuilder& b, engine::GameObject& parent);

}  // namespace screens
