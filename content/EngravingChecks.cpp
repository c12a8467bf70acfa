/*
 * Checks that the engraving config is usable by itself and that the names linking it with stages,
 * skins and gem templates resolve. CheckEngravings first runs CheckPatterns and CheckSettings on
 * the config alone, then looks up the pattern named by each placed engraving and the template
 * named by each gem skin. The helpers append to the caller's vector, so lines come out in that
 * order, and an empty result means no problem was found.
 */
#include "content/EngravingChecks.h"

#include <set>

#include "content/templates/TemplateRegistry.h"

namespace {
constexpr const char* kFile = "engraving/config.json: ";

void CheckPatterns(const EngravingConfig& e, std::vector<std::string>& lines) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < e._engravingViews.size(); ++i) {
        const EngravingPatternDesign& view = e._engravingViews[i];
        const std::string where = std::string(kFile) + "_engravingViews[" + std::to_string(i) + "]";
        if (view.id.empty()) lines.push_back(where + ".id: a pattern needs a name");
        // Nameless patterns stay out of the duplicate test, so two of them give two missing-name
        // lines and no duplicate line. The second member of insert's result is false when the id
        // is already in the set: with ids a, b, a the line is for index 2.
        if (!view.id.empty() && !seen.insert(view.id).second)
            lines.push_back(where + ".id: \"" + view.id + "\" names an earlier pattern too, which hides this one");
        // A tooth's accuracy is its worst spot's: without spots there is nothing to score.
        if (view.spots.empty()) lines.push_back(where + ".spots: a pattern needs at least one spot");
    }
}

void CheckSettings(const EngravingConfig& e, std::vector<std::string>& lines) {
    auto positive = [&lines](const char* field, float value) {
        if (!(value > 0.0f))
            lines.push_back(std::string(kFile) + field + ": must be above 0, got " + std::to_string(value));
    };
    // No spacing would drop a gem every frame; no ray would never reach a tooth.
    positive("gemPlaceDelayTimer", e.gemPlaceDelayTimer);
    positive("raycastDistance", e.raycastDistance);
    positive("gemScale", e.gemScale);
    // The perfect distance may be 0, but the maximum must be strictly larger: 0.1 and 0.1 is
    // reported. The negated comparisons also catch NaN.
    if (!(e.gemPerfectDistance >= 0.0f) || !(e.gemMaximumDistance > e.gemPerfectDistance))
        lines.push_back(std::string(kFile) +
                        "gemPerfectDistance and gemMaximumDistance: need 0 <= gemPerfectDistance < "
                        "gemMaximumDistance, got " +
                        std::to_string(e.gemPerfectDistance) + " and " + std::to_string(e.gemMaximumDistance));
}
}  // namespace

std::vector<std::string> CheckEngravings(const EngravingConfig& engraving, const std::vector<StageConfig>& stages,
                                         const std::vector<const SkinsConfig*>& skins,
                                         const TemplateRegistry& templates) {
    std::vector<std::string> lines;
    CheckPatterns(engraving, lines);
    CheckSettings(engraving, lines);
    for (std::size_t i = 0; i < stages.size(); ++i)
        for (std::size_t k = 0; k < stages[i].teethIssues.size(); ++k) {
            const ToothIssue& placed = stages[i].teethIssues[k];
            // Only for Engravings issues is args looked up as a pattern name; other kinds are
            // skipped whatever it holds.
            if (placed.issue != ToothIssueDefinition::Engravings || engraving.GetView(placed.args)) continue;
            lines.push_back("stages_control.json: [" + std::to_string(i) + "].teethIssues[" + std::to_string(k) +
                            "].args: no engraving pattern named \"" + placed.args + "\" in engraving/config.json");
        }
    // The pointers are read without a null test, so callers must pass existing configs.
    for (const SkinsConfig* config : skins) {
        if (config->gemsSkins.empty())
            lines.push_back("skins/" + config->assetName + ".json: gemsSkins: the engraver needs at least one gem");
        for (std::size_t i = 0; i < config->gemsSkins.size(); ++i)
            if (!templates.FindTemplate(config->gemsSkins[i]))
                lines.push_back("skins/" + config->assetName + ".json: gemsSkins[" + std::to_string(i) +
                                "]: no gem template named \"" + config->gemsSkins[i] + "\"");
    }
    return lines;
}
