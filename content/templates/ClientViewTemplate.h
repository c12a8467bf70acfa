#pragma once

#include "content/templates/FaceTemplate.h"

#include <glm/vec2.hpp>
#include <string>

class TemplateRegistry;

// The small figure of a client shown in the menus and in the stress meter: a flat bust in the client's
// colours, with the ears and hair of its face, drawn by the screens in a box of kFigureSize canvas
// units (a screen scales the element it puts the figure in).
inline constexpr glm::vec2 kFigureSize{200.0f, 260.0f};

struct FigureDesign {
    std::string templateName;
    FaceStyle::Ears ears = FaceStyle::Ears::Human;
    bool hair = true;
    bool animalNose = false;
    std::string skin, accent, outfit;  // material names
    std::string hairColor = "face_features";  // its material
};

// The figure's materials, looked up once when its template is registered.
struct FigureLook {
    engine::MaterialPtr skin, accent, outfit, hair, dark;
};

engine::GameObject* BuildClientView(engine::Scene& scene, engine::Transform* parent, const FigureDesign& design,
                                    const FigureLook& look);

// One figure per shipped client ("figure_mia", "figure_ginger", ...).
void RegisterClientViewTemplates(TemplateRegistry& registry);
