/*
 * Checks loaded design data for values the game cannot be played with and turns each finding into
 * a line of text. DesignDataProblems walks the stages first: CheckStage reports a stage's own
 * problems and returns the kinds it asks for, and CheckReach compares its teeth distortion with
 * what the tools can reach. Those kinds gather in one set, which is held against the cleaning
 * order after the stage loop. The remaining configs follow, and every check writes to the same
 * Lines collector, so the output keeps the order of the checks.
 */
#include "content/DesignDataChecks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>
#include <vector>

#include "content/GameAssets.h"
#include "content/ToothReach.h"
#include "content/templates/TeethTemplate.h"
#include "game/core/Tooth.h"

namespace {

using Kind = ToothIssueDefinition;
// The message in CheckStage spells this limit out as 0-16, so change both together.
constexpr int kTeethPerJaw = 16;

// The stored names of each kind's random range bounds, in the order StageConfig::RandomRanges gives them.
struct RangeNames {
    Kind kind;
    std::array<const char*, 4> fields;
};
// Each row runs top min, top max, bottom min, bottom max, because CheckStage pairs a name with a
// bound by index and CheckReach reads the first two bounds as the upper jaw. A kind missing here
// gets neither the count check nor the reach check for random teeth.
constexpr RangeNames kRanges[] = {
    {Kind::Plaque, {"topPlagueMin", "topPlagueMax", "botPlagueMin", "botPlagueMax"}},
    {Kind::Caries, {"topCariesMin", "topCariesMax", "botCariesMin", "botCariesMax"}},
    {Kind::Decay, {"topDecayedMin", "topDecayedMax", "botDecayedMin", "botDecayedMax"}},
    {Kind::GoldenGrill, {"topGoldenGrillsMin", "topGoldenGrillsdMax", "botGoldenGrillsMin", "botGoldenGrillsdMax"}},
};

std::string Number(float value) { return std::to_string(value); }

class Lines {
public:
    void Add(std::string line) { _lines.push_back(std::move(line)); }
    // Both ends pass. The test is negated so that NaN, which fails both comparisons, is reported
    // too; NotNegative does the same.
    void Share(const std::string& where, float value) {
        if (!(value >= 0.0f && value <= 1.0f)) Add(where + ": must be a share from 0 to 1, got " + Number(value));
    }
    void NotNegative(const std::string& where, float value) {
        if (!(value >= 0.0f)) Add(where + ": must not be negative, got " + Number(value));
    }
    // Moves the list out, so call it once, after the last check.
    std::vector<std::string> Take() { return std::move(_lines); }

private:
    std::vector<std::string> _lines;
};

// A distortion so large that some tooth the stage may treat can be moved out of its tool's reach. The
// stage puts a kind on the teeth its placed issues name and on any tooth of a jaw it asks at random.
void CheckReach(const StageConfig& s, const std::string& at, const GameAssets& a, const std::vector<ToothDesign>& teeth,
                Lines& lines) {
    struct Limit {
        float value;
        int toothId;
        Kind kind;
    };
    std::vector<Limit> limits;
    const auto& disabled = a.teeth.gldDisabledTeeth;
    // Records one limit for a tooth and kind the stage may combine. A kind without a tool config,
    // or a tooth listed as disabled, adds none and so cannot cause a report.
    auto consider = [&](Kind kind, const ToothDesign& tooth) {
        const ToolsConfig* tool = a.toolsSet.GetConfigForTool(kind);
        if (tool && std::find(disabled.begin(), disabled.end(), tooth.id) == disabled.end())
            limits.push_back({LargestReachableDistortion(tooth, a.teeth, *tool), tooth.id, kind});
    };
    // A placed id that matches no tooth adds no limit here; GameAssets::ReferenceProblems checks
    // the ids themselves.
    for (const ToothIssue& placed : s.teethIssues)
        for (const ToothDesign& tooth : teeth)
            if (tooth.id == placed.id) consider(PlacedIssueKind(placed.issue), tooth);
    for (const RangeNames& range : kRanges) {
        const auto b = s.RandomRanges(range.kind);
        const bool top = StageConfig::RangeAsks(*b[0], *b[1]), bot = StageConfig::RangeAsks(*b[2], *b[3]);
        for (const ToothDesign& tooth : teeth)
            if (Tooth::IsUpperJaw(tooth.id) ? top : bot) consider(range.kind, tooth);
    }
    // The smallest limit decides for the whole stage, so at most one line comes out, naming the
    // tooth with the least room.
    const auto nearest = std::min_element(limits.begin(), limits.end(),
                                          [](const Limit& x, const Limit& y) { return x.value < y.value; });
    // With no limits the iterator is the end and must not be read, hence the order of the two
    // tests. A distortion equal to the limit still passes.
    if (nearest == limits.end() || !(s.teethDistortion > nearest->value)) return;
    char most[32];
    // Rounds down so the printed advice does not exceed the real limit: 0.428 gives 0.42, where
    // plain %.2f would print 0.43, already out of reach.
    std::snprintf(most, sizeof most, "%.2f", std::floor(nearest->value * 100.0f) / 100.0f);
    lines.Add(at + ".teethDistortion: " + Number(s.teethDistortion) + " can move tooth " +
              std::to_string(nearest->toothId) + " out of the " + std::string(engine::EnumToString(nearest->kind)) +
              " tool's reach (at most " + most + " keeps every tooth in reach)");
}

// The kinds a stage asks for, and problems of its own.
std::set<Kind> CheckStage(const StageConfig& s, const std::string& at, Lines& lines) {
    for (std::size_t k = 0; k < s.teethIssues.size(); ++k)
        if (PlacedIssueKind(s.teethIssues[k].issue) == Kind::None)
            lines.Add(at + ".teethIssues[" + std::to_string(k) + "].issue: None is no issue to treat");
    // Each bound is tested alone, so a range of 5 to 3 raises no line while a bound of 17 does.
    for (const RangeNames& range : kRanges) {
        const auto bounds = s.RandomRanges(range.kind);
        for (std::size_t b = 0; b < 4; ++b)
            if (*bounds[b] < 0 || *bounds[b] > kTeethPerJaw)
                lines.Add(at + "." + range.fields[b] + ": " + std::to_string(*bounds[b]) +
                          " is not a number of teeth in a jaw (0-16)");
    }
    const std::set<Kind> kinds = s.AskedKinds();
    if (kinds.empty()) lines.Add(at + ": asks for no issue on any tooth, so it could never be won");
    lines.NotNegative(at + ".stress", s.stress);
    lines.NotNegative(at + ".teethDistortion", s.teethDistortion);
    lines.Share(at + ".topPlaqueAmount", s.topPlaqueAmount);
    lines.Share(at + ".botPlaqueAmount", s.botPlaqueAmount);
    return kinds;
}

}  // namespace

std::vector<std::string> DesignDataProblems(const GameAssets& a) {
    Lines lines;
    if (a.stages_control.empty()) lines.Add("stages_control.json: the list is empty: there is no stage to play");
    // Being a set, it has a kind that the cleaning order lacks reported once, however many stages
    // ask for it.
    std::set<Kind> used;
    // Every client's teeth stand where the adult set's do (a style only changes their heights).
    const std::vector<ToothDesign> teeth = AdultToothPlaces(TeethStyle{});
    for (std::size_t i = 0; i < a.stages_control.size(); ++i) {
        // The index counts from 0 and the checks append the field, giving for example
        // "stages_control.json: [3].stress".
        const std::string at = "stages_control.json: [" + std::to_string(i) + "]";
        const auto kinds = CheckStage(a.stages_control[i], at, lines);
        used.insert(kinds.begin(), kinds.end());
        CheckReach(a.stages_control[i], at, a, teeth, lines);
    }
    for (const auto& [list, name] :
         {std::pair{&a.clients, "clients/clients"}, std::pair{&a.clients_animals, "clients/clients_animals"},
          std::pair{&a.clients_more, "clients/clients_more"}})
        if (list->empty()) lines.Add(std::string(name) + ".json: the list is empty: no client could sit in the chair");

    // The cleaning order starts from "no cleaning stage" and must reach every kind a stage asks for.
    const auto& order = a.teeth.issuesOrder;
    // The emptiness test comes first because front() on an empty vector is undefined.
    if (order.empty() || order.front() != Kind::None)
        lines.Add("teeth/config.json: issuesOrder: must start with None");
    for (Kind kind : used)
        if (std::find(order.begin(), order.end(), kind) == order.end())
            lines.Add(std::string("teeth/config.json: issuesOrder: lacks ") + std::string(engine::EnumToString(kind)) +
                      ", which stages ask for");

    for (const StressConfig* stress : {&a.stress, &a.stress_highStress})
        if (!(stress->stressLimit > 0.0f))
            lines.Add("stress/" + stress->assetName + ".json: stressLimit: must be above 0, got " +
                      Number(stress->stressLimit));

    const GoldConfig& g = a.gold;
    for (const auto& [field, income] :
         {std::pair{"plaqueRemovedIncome", g.plaqueRemovedIncome}, std::pair{"cariesRemovedIncome", g.cariesRemovedIncome},
          std::pair{"decayRemovedIncome", g.decayRemovedIncome}, std::pair{"decayReplacedIncome", g.decayReplacedIncome},
          std::pair{"bracesPlacedIncome", g.bracesPlacedIncome}, std::pair{"goldPaintedIncome", g.goldPaintedIncome},
          std::pair{"toothEngravedIncome", g.toothEngravedIncome},
          std::pair{"toothSharpenedIncome", g.toothSharpenedIncome}})
        if (income < 0) lines.Add(std::string("gold.json: ") + field + ": must not be negative, got " + std::to_string(income));
    lines.NotNegative("gold.json: upgradePerLevelGoldMultiplier", g.upgradePerLevelGoldMultiplier);

    const DecayConfig& p = a.plaque;
    // Equal bounds pass: 2 and 2 is accepted, while 0 and 5 or 3 and 2 are reported.
    if (!(p.fragmentHealthPointsMin > 0.0f) || p.fragmentHealthPointsMax < p.fragmentHealthPointsMin)
        lines.Add("plaque/config.json: fragmentHealthPointsMin and fragmentHealthPointsMax: need 0 < min <= max, got " +
                  Number(p.fragmentHealthPointsMin) + " and " + Number(p.fragmentHealthPointsMax));
    lines.Share("plaque/config.json: requiredProcentageClean", p.requiredProcentageClean);
    return lines.Take();
}
