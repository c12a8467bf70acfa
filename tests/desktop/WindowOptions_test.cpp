// The window's command-line options: what they set, and the combinations refused with a message.
#include <gtest/gtest.h>

#include "Options.h"

namespace {

// The error is a fragment to be found in the message, not the whole text, so the wording around it
// may change.
struct Case {
    std::string name;
    std::vector<std::string> args;
    std::string error;  // empty: accepted
};

class WindowOptions : public ::testing::TestWithParam<Case> {};

TEST_P(WindowOptions, AreCheckedWhenParsed) {
    std::string error;
    const auto options = dentist::ParseOptions(GetParam().args, error);
    if (GetParam().error.empty()) {
        EXPECT_TRUE(options) << error;
    } else {
        // A refusal has two sides, no options and a message that names the problem, and both are
        // checked.
        EXPECT_FALSE(options);
        EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    }
}

// Two kinds of bad size are kept apart. "720" and "wide x tall" do not have the form, so the
// message explains it. "10x10" has the form but lies outside the range, so the message gives the
// limits.
INSTANTIATE_TEST_SUITE_P(
    Options, WindowOptions,
    ::testing::Values(
        Case{"Screenshot", {"--screenshot", "a.png", "--frames", "30"}, ""},
        Case{"ScreenshotWithoutFrames", {"--screenshot", "a.png"}, "--screenshot needs --frames"},
        Case{"ScreenshotOfFrameZero", {"--screenshot", "a.png", "--frames", "0"}, "at least 1"},
        Case{"ScreenshotHeadless", {"--headless", "--frames", "3", "--screenshot", "a.png"}, "the window"},
        Case{"Size", {"--size", "720x1280"}, ""}, Case{"SizeWithoutHeight", {"--size", "720"}, "WIDTHxHEIGHT"},
        Case{"SizeTooSmall", {"--size", "10x10"}, "180 to 16384"},
        Case{"SizeNotANumber", {"--size", "wide x tall"}, "WIDTHxHEIGHT"}, Case{"DevOverlay", {"--dev-overlay"}, ""}),
    [](const auto& info) { return info.param.name; });

TEST(WindowOptions, SizeAndOverlayAreKept) {
    std::string error;
    // Width and height differ, so a parser that swapped them would be caught.
    const auto o = dentist::ParseOptions({"--size", "600x900", "--dev-overlay"}, error);
    // Fatal, because the lines below dereference the result.
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->windowWidth, 600);
    EXPECT_EQ(o->windowHeight, 900);
    EXPECT_TRUE(o->devOverlay);
}

}  // namespace
