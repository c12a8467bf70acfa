#pragma once

namespace engine {
class Scene;
}

// Every screen of the main scene, each on a canvas of its own, drawn in this order from the bottom:
// gameplay, the client's emojis, main menu, clients collection, stage result, shop, new-client popup,
// options, quit confirmation, no internet, and the banner strip on top. Also the object that turns the
// back key into the game's key event.
//
// Call it inside the scene's builder after the controllers: it opens a batch of its own, so every field
// that ties one screen to another is set before any screen component wakes up. The legal pages' addresses
// come from the LegalLinksConfig bound in the scene's container.
void BuildMainScreens(engine::Scene& scene);
