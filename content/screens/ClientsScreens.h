#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine
class Window;

namespace screens {
class ScreenBuilder;

// The clients collection: a card per client of the game (locked until met), the bar that counts the
// met ones, and a close button. Returns its window; the main menu's "Clients" button opens it.
Window& BuildClientsCollectionScreen(ScreenBuilder& b, engine::GameObject& canvas);

// The popup for a newly met client: the client's figure and name, a burst of sparkles, and a button
// that closes it. The main menu (`mainMenu`) is hidden while it is open.
Window& BuildClientUnlockedScreen(ScreenBuilder& b, engine::GameObject& canvas, Window& mainMenu);

// One card of the collection (ClientWidget at its root).
engine::GameObject* BuildClientCard(engine::Scene& scene, engine::Transform* parent);

// The two slots the client's emojis pop up in, left and right of the mouth.
void BuildEmojiSlots(ScreenBuilder& b, engine::GameObject& canvas);

}  // namespace screens
