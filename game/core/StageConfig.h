#pragma once

#include "game/core/ToothIssue.h"

#include <array>
#include <set>
#include <string>
#include <vector>

struct ClientConfig;

// One stage's design: its client, bonus flag, stress, tooth distortion, random issue ranges per jaw
// (minimum inclusive, maximum exclusive) and issues placed on named teeth.
struct StageConfig {
    std::string assetName;
    std::string pacientName = "Alex";
    // The client's asset name; empty lets the client spawner pick one the first time the stage spawns.
    std::string client;
    bool bonusLevel = false;
    bool disableMidLevelAds = false;
    float stress = 0.0f;
    float sharpeningTeethStressModifier = 0.3f;
    float teethDistortion = 0.0f;
    int topPlagueMin = 0, topPlagueMax = 0;
    float topPlaqueAmount = 1.0f;
    int topCariesMin = 0, topCariesMax = 0;
    int topDecayedMin = 0, topDecayedMax = 0;
    int topGoldenGrillsMin = 0, topGoldenGrillsdMax = 0;
    int botPlagueMin = 0, botPlagueMax = 0;
    float botPlaqueAmount = 1.0f;
    int botCariesMin = 0, botCariesMax = 0;
    int botDecayedMin = 0, botDecayedMax = 0;
    int botGoldenGrillsMin = 0, botGoldenGrillsdMax = 0;
    std::vector<ToothIssue> teethIssues;

    // Run-time only: the record of the client named above, found when the assets load, or the one drawn
    // for a stage that names none (kept for the run).
    const ClientConfig* clientConfig = nullptr;

    // The random ranges of `kind` (top min, top max, bottom min, bottom max); all null for the kinds that
    // are only ever placed on named teeth.
    std::array<int*, 4> RandomRanges(ToothIssueDefinition kind);
    std::array<const int*, 4> RandomRanges(ToothIssueDefinition kind) const;
    // A random range draws from [min, max), or exactly min when max is not above it: it asks for teeth
    // when that can be more than none.
    static bool RangeAsks(int min, int max) { return min > 0 || max > 1; }
    bool AsksAtRandom(ToothIssueDefinition kind) const;
    // Every kind the stage can bring: its placed issues (as they play) and its random ranges; None left out.
    std::set<ToothIssueDefinition> AskedKinds() const;

    template <class V>
    void Visit(V& v) {
        v("pacientName", pacientName);
        v("client", client);
        v("bonusLevel", bonusLevel);
        v("disableMidLevelAds", disableMidLevelAds);
        v("stress", stress);
        v("sharpeningTeethStressModifier", sharpeningTeethStressModifier);
        v("teethDistortion", teethDistortion);
        v("topPlagueMin", topPlagueMin);
        v("topPlagueMax", topPlagueMax);
        v("topPlaqueAmount", topPlaqueAmount);
        v("topCariesMin", topCariesMin);
        v("topCariesMax", topCariesMax);
        v("topDecayedMin", topDecayedMin);
        v("topDecayedMax", topDecayedMax);
        v("topGoldenGrillsMin", topGoldenGrillsMin);
        v("topGoldenGrillsdMax", topGoldenGrillsdMax);
        v("botPlagueMin", botPlagueMin);
        v("botPlagueMax", botPlagueMax);
        v("botPlaqueAmount", botPlaqueAmount);
        v("botCariesMin", botCariesMin);
        v("botCariesMax", botCariesMax);
        v("botDecayedMin", botDecayedMin);
        v("botDecayedMax", botDecayedMax);
        v("botGoldenGrillsMin", botGoldenGrillsMin);
        v("botGoldenGrillsdMax", botGoldenGrillsdMax);
        v("teethIssues", teethIssues);
    }
};
