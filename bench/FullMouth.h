#pragma once

#include <iterator>
#include <utility>

#include "game/core/StageConfig.h"

// A shipped stage rewritten for measuring: plaque on `teeth` teeth (half in each jaw), nothing placed
// on named teeth, no stress (so the stage lasts as long as the measurement), the usual tooth shapes.
inline void PlaqueOnEveryTooth(StageConfig& stage, int teeth) {
    stage.teethIssues.clear();
    stage.topPlagueMin = stage.botPlagueMin = teeth / 2;
    stage.topPlagueMax = stage.botPlagueMax = teeth / 2 + 1;
    stage.stress = 0.0f;
    stage.teethDistortion = 0.2f;
}

// The same with another issue in place of the plaque: caries and dead teeth at random, water placed on
// the first `teeth` teeth of the mouth (it comes on named teeth only), engravings likewise, each with the
// heart pattern.
inline void IssueOnEveryTooth(StageConfig& stage, ToothIssueDefinition kind, int teeth) {
    PlaqueOnEveryTooth(stage, teeth);
    if (kind == ToothIssueDefinition::Plaque) return;
    stage.topPlagueMin = stage.botPlagueMin = stage.topPlagueMax = stage.botPlagueMax = 0;
    if (kind == ToothIssueDefinition::Caries) {
        stage.topCariesMin = stage.botCariesMin = teeth / 2;
        stage.topCariesMax = stage.botCariesMax = teeth / 2 + 1;
        return;
    }
    if (kind == ToothIssueDefinition::Decay) {
        stage.topDecayedMin = stage.botDecayedMin = teeth / 2;
        stage.topDecayedMax = stage.botDecayedMax = teeth / 2 + 1;
        return;
    }
    const char* args = kind == ToothIssueDefinition::Engravings ? "heart" : "";
    for (int i = 0; i < teeth; ++i) stage.teethIssues.push_back({(i / 8 + 1) * 10 + i % 8 + 1, kind, args});
}

// Every kind at once, so that every issue view is built: plaque, caries, golden grills, braces,
// engravings (the heart pattern), sharpening, destruction and water round the mouth on named teeth, and
// two dead teeth in each jaw drawn at random. The stage keeps its client; nothing else of it stays.
inline void EveryKindOnTheTeeth(StageConfig& stage) {
    using Kind = ToothIssueDefinition;
    constexpr Kind kNamed[] = {Kind::Plaque,     Kind::Caries,      Kind::GoldenGrill, Kind::Braces,
                               Kind::Engravings, Kind::ShapeChange, Kind::Destruction, Kind::SuckWater};
    constexpr int kDeadPerJaw = 2;
    StageConfig full;
    full.client = stage.client;
    full.clientConfig = stage.clientConfig;
    full.teethDistortion = 0.2f;
    full.topDecayedMin = full.botDecayedMin = kDeadPerJaw;
    full.topDecayedMax = full.botDecayedMax = kDeadPerJaw + 1;  // the maximum is never drawn
    int n = 0;
    for (int quadrant = 1; quadrant <= 4; ++quadrant)
        for (int place = 1; place <= 8 - kDeadPerJaw / 2; ++place, ++n) {
            const Kind kind = kNamed[n % std::size(kNamed)];
            full.teethIssues.push_back({quadrant * 10 + place, kind, kind == Kind::Engravings ? "heart" : ""});
        }
    stage = std::move(full);
}
