#pragma once

#include "engine/core/Scene.h"
#include "engine/render/Material.h"

#include <string_view>

// Design data names templates and materials by text ("teeth_adult", "skin_tan"); the shipped content
// maps those names to builders and materials. Bound into the main scene's container, so components
// that spawn a client's face, teeth or figure reach it through Inject.
class TemplateLibrary {
public:
    virtual ~TemplateLibrary() = default;

    // An empty template when no template has that name.
    virtual engine::Template FindTemplate(std::string_view name) const = 0;
    // Null when no material has that name.
    virtual engine::MaterialPtr FindMaterial(std::string_view name) const = 0;
};
