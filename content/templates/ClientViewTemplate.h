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
    enum class Hair { None, Short, Long, Bun, Curly };
    std::string templateName;
    FaceStyle::Ears ears = FaceStyle::Ears::Human;
    Hair hair = Hair::Short;
    bool animalNose = false;
    std::string skin, accent, outfit;  // material names
    std::string hairColor = "face_features";  // its material
    bool glasses = false;
};

// The figure's materials, looked up once when its template is registered.
struct FigureLook {
    engine::MaterialPtr skin, accent, outfit, hair, dark;
};

// The figure with its moods (ClientView, Animator, ClientAnimationController, ClientFigureMood at its
// root); as a `portrait`, the same bust without them: the still picture of the clients collection.
engine::GameObject* BuildClientView(engine::Scene& scene, engine::Transform* parent, const FigureDesign& design,
                                    const FigureLook& look, bool portrait);

// The portrait's template name for a figure's: "figure_mia" gives "clients/mia" (a client's uiSprite).
std::string PortraitName(const std::string& figureTemplate);

// One figure per shipped client ("figure_mia", "figure_ginger", ...) and its portrait ("clients/mia").
void RegisterClientViewTemplates(TemplateRegistry& registry);
