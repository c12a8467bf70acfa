// The command line: each bad value is refused with a message naming the option, before anything starts.
#include "Options.h"

#include <gtest/gtest.h>

namespace {

// A command line that must be refused: name is the test's suffix, args leaves out the program's
// name, and error is the full message expected.
struct BadValue {
    std::string name;
    std::vector<std::string> args;
    std::string error;
};

class BadOptionValue : public ::testing::TestWithParam<BadValue> {};

// The message is compared whole, so a change to its wording in the parser has to be made in the
// table too.
TEST_P(BadOptionValue, IsRefusedWithItsMessage) {
    std::string error;
    EXPECT_FALSE(dentist::ParseOptions(GetParam().args, error));
    EXPECT_EQ(error, GetParam().error);
}

// The common start of the seed messages, up to 2^64 - 1. Each case adds the refused text in
// quotes, which keeps an empty value or a leading space visible, as in '' and ' 5'.
const std::string kSeedNeeds = "--seed needs a whole number from 0 to 18446744073709551615, got ";

// An empty path used to mean "the default": `--prefs ''` played on the player's own save.
INSTANTIATE_TEST_SUITE_P(
    Options, BadOptionValue,
    ::testing::Values(
        BadValue{"EmptyPrefs", {"--prefs", ""}, "--prefs needs a path, got an empty one"},
        BadValue{"EmptyAssets", {"--assets", ""}, "--assets needs a path, got an empty one"},
        BadValue{"EmptySdk", {"--sdk", ""}, "--sdk needs a path, got an empty one"},
        BadValue{"EmptyInput", {"--input", ""}, "--input needs a path, got an empty one"},
        BadValue{"EmptyTrace", {"--trace", ""}, "--trace needs a path, got an empty one"},
        BadValue{"EmptyAnalytics", {"--analytics", ""}, "--analytics needs a path, got an empty one"},
        BadValue{
            "EmptyScreenshot", {"--frames", "3", "--screenshot", ""}, "--screenshot needs a path, got an empty one"},
        BadValue{"MissingPrefs", {"--headless", "--prefs"}, "option --prefs needs a value (see --help)"},
        BadValue{"SeedNotANumber", {"--seed", "seven"}, kSeedNeeds + "'seven'"},
        BadValue{"SeedEmpty", {"--seed", ""}, kSeedNeeds + "''"},
        BadValue{"SeedNegative", {"--seed", "-1"}, kSeedNeeds + "'-1'"},
        BadValue{"SeedPast64Bits", {"--seed", "18446744073709551616"}, kSeedNeeds + "'18446744073709551616'"},
        BadValue{"SeedWithFraction", {"--seed", "1.5"}, kSeedNeeds + "'1.5'"},
        BadValue{"SeedWithSpace", {"--seed", " 5"}, kSeedNeeds + "' 5'"},
        BadValue{"FramesNegative", {"--frames", "-2"}, "--frames needs a whole number of frames, got '-2'"},
        BadValue{"StagesZero", {"--stages", "0"}, "--stages needs a whole number of stages, at least 1, got '0'"}),
    [](const auto& info) { return info.param.name; });

// The seed as typed and the number it must become.
struct Seed {
    std::string text;
    std::uint64_t value;
};

class SeedOption : public ::testing::TestWithParam<Seed> {};

// The whole 64 bits are kept: 2^32 used to be cut to 0.
TEST_P(SeedOption, KeepsAll64Bits) {
    std::string error;
    const auto o = dentist::ParseOptions({"--seed", GetParam().text}, error);
    // Stops here on a refusal and prints the parser's message, since reading the seed from an
    // empty result would be undefined.
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->seed, GetParam().value);
}

// The values sit at the edges of the range. 0 and 4294967295 fit in 32 bits and would pass even if
// the seed were cut. The other two would not: 2^64 - 1 would come out as 4294967295.
INSTANTIATE_TEST_SUITE_P(Options, SeedOption,
                         ::testing::Values(Seed{"0", 0}, Seed{"4294967295", 4294967295u},
                                           Seed{"4294967296", std::uint64_t{1} << 32},
                                           Seed{"18446744073709551615", UINT64_MAX}));

// Each option gets a different value, so a path stored in the wrong field shows up. The test
// creates none of these files, so it also relies on parsing not to look for them on disk.
TEST(Options, PathsAreKept) {
    std::string error;
    const auto o = dentist::ParseOptions({"--prefs", "p.sqlite3", "--assets", "a", "--sdk", "s.json", "--input",
                                          "i.txt", "--trace", "t.jsonl", "--analytics", "an.jsonl"},
                                         error);
    ASSERT_TRUE(o) << error;
    // Some fields are named differently from their options: --assets fills assetsDir, --sdk fills
    // sdkSettings and --input fills inputScript.
    EXPECT_EQ(o->prefsPath, "p.sqlite3");
    EXPECT_EQ(o->assetsDir, "a");
    EXPECT_EQ(o->sdkSettings, "s.json");
    EXPECT_EQ(o->inputScript, "i.txt");
    EXPECT_EQ(o->tracePath, "t.jsonl");
    EXPECT_EQ(o->analyticsPath, "an.jsonl");
}

}  // namespace
