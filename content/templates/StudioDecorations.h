#pragma once

class TemplateRegistry;

// "studio_decorations": what the studio's upgrades put up in the room, each its own object with the id
// the upgrades name (1 plant, 2 diploma, 3 clock, 4 shelf of teeth, 5 aquarium, 6 palm, 7 frames,
// 8 chandelier), all hidden until the studio reaches them.
void RegisterStudioDecorations(TemplateRegistry& registry);
