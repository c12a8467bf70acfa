#pragma once

class TemplateRegistry;

// "studio_room": the studio around the chair, behind the client: a wall with a rail and a poster, the
// floor, a cabinet, the dentist's lamp and the chair's back and headrest. One renderer, a material per
// part, so the room costs a few draw calls.
void RegisterStudioTemplates(TemplateRegistry& registry);
