#include "content/templates/TemplateRegistry.h"

#include "content/templates/ToolCablesTemplate.h"
#include "content/templates/ToolTemplates.h"

#include "content/templates/BracesView.h"
#include "content/templates/CariesView.h"
#include "content/templates/DestructionView.h"
#include "content/templates/ClientViewTemplate.h"
#include "content/templates/DeadToothView.h"
#include "content/templates/FaceTemplate.h"
#include "content/templates/GrillsView.h"
#include "content/templates/EngravingTemplates.h"
#include "content/templates/FaceTemplate.h"
#include "content/templates/GemTemplates.h"
#include "content/templates/PlaqueView.h"
#include "content/templates/SharpeningView.h"
#include "content/templates/StudioDecorations.h"
#include "content/templates/StudioTemplate.h"
#include "content/templates/TeethTemplate.h"
#include "content/templates/WaterView.h"
#include "game/core/ClientConfig.h"

#include <algorithm>

TemplateRegistry::TemplateRegistry(const std::vector<MaterialDefinition>& materials) {
    for (const MaterialDefinition& m : materials) {
        auto material = engine::Material::Create(m.name, m.color);
        material->SetFloat("_Glossiness", m.glossiness);
        // A name listed twice keeps the later entry's material.
        _materials[m.name] = std::move(material);
    }
    RegisterPlaqueView(*this);
    RegisterBracesView(*this);
    RegisterCariesView(*this);
    RegisterWaterView(*this);
    RegisterDeadToothView(*this);
    RegisterGrillsView(*this);
    RegisterEngravingView(*this);
    RegisterGemTemplates(*this);
    RegisterSharpeningView(*this);
    RegisterDestructionView(*this);
    RegisterTeethTemplates(*this);
    RegisterFaceTemplates(*this);
    RegisterClientViewTemplates(*this);
    RegisterToolTemplates(*this);
    RegisterToolCablesTemplates(*this);
    RegisterStudioTemplates(*this);
    RegisterStudioDecorations(*this);
}

engine::Template TemplateRegistry::FindTemplate(std::string_view name) const {
    auto it = _templates.find(name);
    return it == _templates.end() ? engine::Template() : it->second;
}

engine::MaterialPtr TemplateRegistry::FindMaterial(std::string_view name) const {
    auto it = _materials.find(name);
    return it == _materials.end() ? nullptr : it->second;
}

// Registering a name again replaces its template.
void TemplateRegistry::Register(std::string name, engine::Template tmpl) {
    _templates[std::move(name)] = std::move(tmpl);
}

engine::MaterialPtr TemplateRegistry::Material(std::string_view name) const {
    if (engine::MaterialPtr found = FindMaterial(name)) return found;
    const std::string line = "materials.json: no material \"" + std::string(name) + "\", which the templates use";
    if (std::find(_problems.begin(), _problems.end(), line) == _problems.end()) _problems.push_back(line);
    return engine::Material::Create("Missing " + std::string(name), engine::Color(1.0f, 0.0f, 1.0f, 1.0f));
}

void TemplateRegistry::SetIssueViewBuilder(ToothIssueDefinition kind, IssueViewBuilder builder) {
    const auto k = static_cast<std::size_t>(kind);
    // Slot 0 stays empty because BuildTooth makes the healthy view itself; a kind outside the
    // array is ignored.
    if (k > 0 && k < _issueViews.size()) _issueViews[k] = std::move(builder);
}

const IssueViewBuilder& TemplateRegistry::issueViewBuilder(ToothIssueDefinition kind) const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const IssueViewBuilder kNone;
    const auto k = static_cast<std::size_t>(kind);
    return k < _issueViews.size() ? _issueViews[k] : kNone;
}

// Reports each missing name separately, so one client can give several lines. With listName
// "clients", a second client "Ann" whose view is "x" gives: clients.json: [1] (Ann).view: no
// template named "x".
std::vector<std::string> TemplateRegistry::CheckClients(const std::vector<ClientConfig>& clients,
                                                        std::string_view listName) const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const ClientConfig& c = clients[i];
        const std::string where = std::string(listName) + ".json: [" + std::to_string(i) + "] (" + c.name + ")";
        auto needTemplate = [&](const char* field, const std::string& name) {
            if (!FindTemplate(name)) lines.push_back(where + "." + field + ": no template named \"" + name + "\"");
        };
        auto needMaterial = [&](const char* field, const std::string& name) {
            // FindMaterial, not Material, so a client's missing material stays out of problems().
            if (!FindMaterial(name)) lines.push_back(where + "." + field + ": no material named \"" + name + "\"");
        };
        if (c.name.empty()) lines.push_back(where + ".name: a client needs a name");
        needTemplate("view", c.view);
        needTemplate("face", c.face);
        needTemplate("teethTemplate", c.teethTemplate);
        needTemplate("uiSprite", c.uiSprite);  // the collection's portrait
        needMaterial("primaryFaceMaterial", c.primaryFaceMaterial);
        needMaterial("secondaryFaceMaterial", c.secondaryFaceMaterial);
    }
    return lines;
}

// Names come out sorted, in the map's key order, not in order of registration.
std::vector<std::string> TemplateRegistry::templateNames() const {
    std::vector<std::string> names;
    for (const auto& [name, tmpl] : _templates) names.push_back(name);
    return names;
}
