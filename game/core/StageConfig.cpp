/*
 * Answers which kinds of tooth issue a stage can bring. RandomRanges maps a kind to its four
 * limits, and the other queries build on that one table.
 */
#include "game/core/StageConfig.h"

std::array<int*, 4> StageConfig::RandomRanges(ToothIssueDefinition kind) {
    using Kind = ToothIssueDefinition;
    switch (kind) {
        case Kind::Plaque:
            return {&topPlagueMin, &topPlagueMax, &botPlagueMin, &botPlagueMax};
        case Kind::Caries:
            return {&topCariesMin, &topCariesMax, &botCariesMin, &botCariesMax};
        case Kind::Decay:
            return {&topDecayedMin, &topDecayedMax, &botDecayedMin, &botDecayedMax};
        case Kind::GoldenGrill:
            return {&topGoldenGrillsMin, &topGoldenGrillsdMax, &botGoldenGrillsMin, &botGoldenGrillsdMax};
        default:
            return {};
    }
}

std::array<const int*, 4> StageConfig::RandomRanges(ToothIssueDefinition kind) const {
    // The cast lets both overloads share one table; the called body only takes addresses, and they
    // are handed out as pointers to const.
    const auto r = const_cast<StageConfig*>(this)->RandomRanges(kind);
    return {r[0], r[1], r[2], r[3]};
}

bool StageConfig::AsksAtRandom(ToothIssueDefinition kind) const {
    const auto r = RandomRanges(kind);
    // The null check covers kinds without ranges. A range of 0 to 1 can only draw 0 and doesn't
    // count, while 0 to 2 can draw 1 and does.
    return r[0] && (RangeAsks(*r[0], *r[1]) || RangeAsks(*r[2], *r[3]));
}

std::set<ToothIssueDefinition> StageConfig::AskedKinds() const {
    std::set<ToothIssueDefinition> kinds;
    for (const ToothIssue& placed : teethIssues)
        if (PlacedIssueKind(placed.issue) != ToothIssueDefinition::None) kinds.insert(PlacedIssueKind(placed.issue));
    for (int k = 1; k < kToothIssueKinds; ++k)
        if (AsksAtRandom(static_cast<ToothIssueDefinition>(k))) kinds.insert(static_cast<ToothIssueDefinition>(k));
    return kinds;
}
