#pragma once

#include <string>
#include <vector>

class TemplateRegistry;

// The gems the engraver sets, one template per gem skin ("gem_round", "gem_heart", ...): a faceted stone
// cut to the skin's outline that faces along its +Z (out of the tooth), on the gems' physics layer, with
// a twinkling glint over it.
void RegisterGemTemplates(TemplateRegistry& registry);
// The names of the gem templates, in the order of the skins.
const std::vector<std::string>& GemTemplateNames();
