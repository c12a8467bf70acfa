#pragma once

#include "content/templates/MaterialDefinition.h"
#include "content/templates/ToothDesign.h"
#include "engine/di/Installer.h"
#include "game/core/TemplateLibrary.h"
#include "game/core/ToothIssue.h"

#include <array>
#include <map>
#include <string>
#include <vector>

struct ClientConfig;

// The shipped templates and materials, by the names that design data uses. Built once per run from
// the material list; every shipped template is registered by the constructor.
class TemplateRegistry final : public TemplateLibrary {
public:
    explicit TemplateRegistry(const std::vector<MaterialDefinition>& materials);
    TemplateRegistry(const TemplateRegistry&) = delete;
    TemplateRegistry& operator=(const TemplateRegistry&) = delete;

    engine::Template FindTemplate(std::string_view name) const override;
    engine::MaterialPtr FindMaterial(std::string_view name) const override;

    void Register(std::string name, engine::Template tmpl);
    // For the templates themselves: a material the look needs. A name that is not defined gives a
    // loud magenta stand-in and is listed in problems().
    engine::MaterialPtr Material(std::string_view name) const;

    // Each issue mechanic brings the builder of its kind's view; teeth spawned afterwards carry it.
    void SetIssueViewBuilder(ToothIssueDefinition kind, IssueViewBuilder builder);
    const IssueViewBuilder& issueViewBuilder(ToothIssueDefinition kind) const;

    // One line for every template or material a client list names that does not exist.
    std::vector<std::string> CheckClients(const std::vector<ClientConfig>& clients, std::string_view listName) const;
    // Materials the templates asked for that the material list does not define.
    const std::vector<std::string>& problems() const { return _problems; }
    std::vector<std::string> templateNames() const;

private:
    std::map<std::string, engine::Template, std::less<>> _templates;
    std::map<std::string, engine::MaterialPtr, std::less<>> _materials;
    std::array<IssueViewBuilder, kToothIssueKinds> _issueViews;
    mutable std::vector<std::string> _problems;
};

// Binds the registry as the main scene's template library.
class TemplatesInstaller : public engine::di::Installer {
public:
    explicit TemplatesInstaller(const TemplateRegistry& registry) : registry(registry) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind<TemplateLibrary>(registry); }
    const TemplateRegistry& registry;
};
