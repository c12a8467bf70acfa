// The shape of the shipped campaign: enough stages, each kind taught on its own before it is mixed with
// others, the clients getting harder to keep calm and the mouths fuller as it goes, a bonus stage in every
// five, and clients of every list in the chair.
#include "ShippedContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using Kind = ToothIssueDefinition;
using ShippedCampaign = ShippedContent;

// The stages a player meets by number: the last entry never is (its number, and every number past the
// list, draws one of the others).
std::size_t PlayedByNumber(const GameAssets& a) { return a.stages_control.size() - 1; }

// How many teeth a stage asks to treat, on average over its random draws ([min, max), or min).
double ExpectedTeeth(const StageConfig& s) {
    double teeth = static_cast<double>(s.teethIssues.size());
    for (int k = 1; k < kToothIssueKinds; ++k) {
        const auto r = s.RandomRanges(static_cast<Kind>(k));
        if (!r[0]) continue;
        for (int jaw = 0; jaw < 2; ++jaw) {
            const int lo = *r[2 * jaw], hi = *r[2 * jaw + 1];
            teeth += hi > lo ? (lo + hi - 1) / 2.0 : lo;
        }
    }
    return teeth;
}

TEST_F(ShippedCampaign, HasSixtyStagesToPlay) { EXPECT_GE(PlayedByNumber(*assets), 60u); }

TEST_F(ShippedCampaign, TeachesEachKindAloneBeforeMixingIt) {
    std::set<Kind> met;
    for (std::size_t i = 0; i < PlayedByNumber(*assets); ++i) {
        const std::set<Kind> kinds = assets->stages_control[i].AskedKinds();
        for (Kind kind : kinds) {
            if (!met.contains(kind)) {
                EXPECT_EQ(kinds, std::set<Kind>{kind})
                    << "stage " << i << " brings " << engine::EnumToString(kind) << " for the first time among other kinds";
            }
        }
        met.insert(kinds.begin(), kinds.end());
    }
    for (std::size_t k = 1; k < assets->teeth.issuesOrder.size(); ++k)
        EXPECT_TRUE(met.contains(assets->teeth.issuesOrder[k])) << engine::EnumToString(assets->teeth.issuesOrder[k]);
}

TEST_F(ShippedCampaign, GetsHarderAsItGoes) {
    const std::size_t n = PlayedByNumber(*assets), third = n / 3;
    const auto mean = [&](std::size_t from, std::size_t to, auto of) {
        double sum = 0.0;
        for (std::size_t i = from; i < to; ++i) sum += of(assets->stages_control[i]);
        return sum / static_cast<double>(to - from);
    };
    const auto stress = [](const StageConfig& s) { return static_cast<double>(s.stress); };
    EXPECT_LT(mean(0, third, stress), mean(third, 2 * third, stress));
    EXPECT_LT(mean(third, 2 * third, stress), mean(2 * third, n, stress));
    EXPECT_LT(mean(0, third, ExpectedTeeth), mean(2 * third, n, ExpectedTeeth));
}

TEST_F(ShippedCampaign, HasABonusStageInEveryFive) {
    for (std::size_t from = 0; from + 5 <= PlayedByNumber(*assets); from += 5) {
        int bonuses = 0;
        for (std::size_t i = from; i < from + 5; ++i) bonuses += assets->stages_control[i].bonusLevel;
        EXPECT_EQ(bonuses, 1) << "stages " << from << " to " << from + 4;
    }
}

TEST_F(ShippedCampaign, SeatsClientsOfEveryList) {
    std::set<std::string> named;
    for (std::size_t i = 0; i < PlayedByNumber(*assets); ++i) named.insert(assets->stages_control[i].client);
    const std::vector<std::pair<const char*, const std::vector<ClientConfig>*>> lists = {
        {"clients", &assets->clients}, {"clients_more", &assets->clients_more}, {"clients_animals", &assets->clients_animals}};
    for (const auto& [name, list] : lists) {
        const bool seated = std::any_of(list->begin(), list->end(), [&](const ClientConfig& c) {
            return named.contains(c.name);
        });
        EXPECT_TRUE(seated) << "no stage names a client of " << name;
    }
}

}  // namespace
