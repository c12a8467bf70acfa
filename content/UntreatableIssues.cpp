/*
 * Edits the stages in place so that they ask just for issues that have a view builder. In each
 * stage it first zeroes the random ranges of the other kinds, then erases their entries on named
 * teeth, and last gives plaque, if that can be shown, to a stage this emptied. The stage indexes
 * gathered on the way become the report lines.
 */
#include "content/UntreatableIssues.h"

#include <array>
#include <map>

#include "content/templates/TemplateRegistry.h"

namespace {

using Kind = ToothIssueDefinition;

// Plaque on two or three teeth of each jaw (the maximum is exclusive).
constexpr int kStandInPlaqueMin = 2;
constexpr int kStandInPlaqueMax = 4;

std::string StageList(const std::vector<std::size_t>& stages) {
    std::string out = "stages_control";
    for (std::size_t k = 0; k < stages.size(); ++k) out += (k ? ", " : " ") + std::to_string(stages[k]);
    return out;
}

}  // namespace

std::vector<std::string> LeaveOutUntreatableIssues(std::vector<StageConfig>& stages, const TemplateRegistry& templates) {
    auto treatable = [&templates](Kind kind) { return kind == Kind::None || bool(templates.issueViewBuilder(kind)); };
    std::map<Kind, std::vector<std::size_t>> askedBy;  // each kind left out -> the stages that asked for it
    std::vector<std::size_t> standIns;                 // stages given plaque since nothing else was left
    for (std::size_t i = 0; i < stages.size(); ++i) {
        StageConfig& stage = stages[i];
        bool changed = false;
        auto leaveOut = [&](Kind kind) {
            std::vector<std::size_t>& list = askedBy[kind];
            // Stages are visited in rising order, so a look at the last entry is enough to list a
            // stage once, even if it asks for the kind on several teeth.
            if (list.empty() || list.back() != i) list.push_back(i);
            changed = true;
        };
        for (int k = 1; k < kToothIssueKinds; ++k) {
            const auto kind = static_cast<Kind>(k);
            // A null first bound means the kind has no random range, so there is nothing to write
            // to below.
            if (treatable(kind) || !stage.RandomRanges(kind)[0]) continue;
            if (stage.AsksAtRandom(kind)) leaveOut(kind);
            for (int* bound : stage.RandomRanges(kind)) *bound = 0;
        }
        std::erase_if(stage.teethIssues, [&](const ToothIssue& placed) {
            const Kind kind = PlacedIssueKind(placed.issue);
            if (treatable(kind)) return false;
            leaveOut(kind);
            return true;
        });
        // Judged after the clearing, so what was just left out no longer counts. A stage that was
        // empty from the start has changed false and stays empty.
        bool anything = !stage.teethIssues.empty();
        for (int k = 1; k < kToothIssueKinds; ++k) anything = anything || stage.AsksAtRandom(static_cast<Kind>(k));
        // Left with nothing to treat, a stage would never end: it gets a little plaque instead.
        if (changed && !anything && treatable(Kind::Plaque)) {
            stage.topPlagueMin = stage.botPlagueMin = kStandInPlaqueMin;
            stage.topPlagueMax = stage.botPlagueMax = kStandInPlaqueMax;
            standIns.push_back(i);
        }
    }
    std::vector<std::string> lines;
    // The map sorts by kind, so the lines follow the enum's order, not the stages'.
    for (const auto& [kind, list] : askedBy)
        lines.push_back(std::string(engine::EnumToString(kind)) + ": no teeth template can show it yet; left out of " +
                        StageList(list));
    if (!standIns.empty()) lines.push_back("Plaque: stands in where nothing else was left, in " + StageList(standIns));
    return lines;
}
