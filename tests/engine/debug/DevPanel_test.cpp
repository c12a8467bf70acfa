/*
 * Drives a developer panel through text commands and checks both the effect and the reply. The
 * fixture fills the panel with callbacks that write into its own members, so a test can run a
 * command and then see which operation was reached. Refused commands have to explain themselves
 * and leave the values as they were.
 */
#include "engine/debug/DevPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

struct Tuning {
    int speed = 3;
    bool loud = false;
    // Passes each field by reference, so the tree built from it works on this very object: a set
    // command shows up directly in the fixture's tuning.
    template <class V>
    void Visit(V& v) {
        v("speed", speed);
        v("loud", loud);
    }
};

// A panel as a game fills it: one asset, one switch, a stage chooser and an action, with what each did.
class DevPanelCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // The save callback only notes the path it was given and reports success, so no file is
        // written.
        panel.assets.push_back({"tuning", &tree, [this](const std::string& path, std::string&) {
                                    savedTo.push_back(path);
                                    return true;
                                }});
        // The group's first string is also the command word: "feature fast on" looks up the switch
        // fast and calls its setter with true.
        panel.switchGroups.push_back(
            {"feature", "Features", {{"fast", [this] { return fast; }, [this](bool on) { fast = on; }}}});
        panel.stages = {[] { return 5; }, [] { return 1; }, [this] { return chosen; }, [this](int s) { chosen = s; }};
        // Counts the call first, then returns the text that becomes the panel's reply.
        panel.actions.push_back({"skip", "Skip", [this] { return (++skips, std::string("skipped")); }});
        panel.appActions.push_back({"autoplay", "Bot", [] { return std::string("bot on"); }});
        panel.onOpenChanged = [this](bool open) { opened.push_back(open); };
    }

    bool Run(const std::string& command) { return panel.Run(command, message); }

    Tuning tuning;
    // Has to come after tuning, whose fields it is built from. The panel in turn keeps the address
    // of this tree.
    di::FieldNode tree = di::BuildFieldTree("tuning", tuning);
    DevPanel panel;
    std::string message;
    bool fast = false;
    // Holds -1 while no stage is chosen, which is also what the command "stage none" sets.
    int chosen = -1;
    int skips = 0;
    std::vector<std::string> savedTo;
    std::vector<bool> opened;
};

TEST_F(DevPanelCommands, EachCommandReachesItsOperation) {
    EXPECT_TRUE(Run("set tuning speed 9"));
    EXPECT_EQ(tuning.speed, 9);
    EXPECT_EQ(message, "tuning speed = 9");
    EXPECT_TRUE(Run("get tuning loud"));
    EXPECT_EQ(message, "tuning loud = false");
    EXPECT_TRUE(Run("feature fast on"));
    EXPECT_TRUE(fast);
    EXPECT_TRUE(Run("stage 4"));
    EXPECT_EQ(chosen, 4);
    EXPECT_TRUE(Run("stage none"));
    EXPECT_EQ(chosen, -1);
    EXPECT_TRUE(Run("skip"));
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(Run("autoplay"));
    EXPECT_EQ(message, "bot on");
    EXPECT_TRUE(Run("save tuning"));
    // Everything after the asset name is one path, so the space in it must survive. The save
    // without a path hands over an empty string.
    EXPECT_TRUE(Run("save tuning /tmp/some file.json"));
    EXPECT_EQ(savedTo, (std::vector<std::string>{"", "/tmp/some file.json"}));
    EXPECT_TRUE(Run("open"));
    EXPECT_TRUE(Run("open"));  // already open: nobody is told twice
    EXPECT_TRUE(Run("close"));
    EXPECT_EQ(opened, (std::vector<bool>{true, false}));
}

TEST_F(DevPanelCommands, AValueOfTheWrongTypeIsRefusedWithAMessageAndChangesNothing) {
    // The reply gives the accepted range, the rejected text and the value that stays, here 3.
    EXPECT_FALSE(Run("set tuning speed quick"));
    EXPECT_EQ(tuning.speed, 3);
    EXPECT_EQ(message,
              "tuning speed: expected a whole number from -2147483648 to 2147483647, got 'quick'; the value stays 3");
    EXPECT_FALSE(Run("set tuning loud maybe"));
    EXPECT_FALSE(tuning.loud);
}

TEST_F(DevPanelCommands, BadCommandsSayWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "empty debug command"},
        {"jump", "unknown debug command 'jump'"},
        {"set tuning", "set needs an asset, a field and a value"},
        {"set nothing speed 1", "no asset named 'nothing'"},
        {"set tuning pace 1", "tuning has no field 'pace'"},
        {"get tuning pace", "no field 'pace' in 'tuning'"},
        {"save nothing", "no asset named 'nothing'"},
        {"feature fast maybe", "feature needs a name and on or off"},
        {"feature slow on", "no feature switch 'slow'"},
        {"stage -2", "stage needs a stage number from 0, or none, got '-2'"},
        {"stage two", "stage needs a stage number from 0, or none, got 'two'"},
    };
    // All cases run on the same panel one after another, so each must replace the message of the
    // one before.
    for (const auto& [command, why] : cases) {
        EXPECT_FALSE(Run(command)) << command;
        EXPECT_EQ(message, why) << command;
    }
    // Some of the refused commands name a real switch or stage. These checks show that none of
    // them got as far as its setter.
    EXPECT_EQ(chosen, -1);
    EXPECT_FALSE(fast);
}

TEST_F(DevPanelCommands, ClearingKeepsTheProgramsOwnActions) {
    // Drops what the game registered, including the assets, so both commands after it fail.
    // Entries in appActions stay.
    panel.Clear();
    EXPECT_FALSE(Run("skip"));
    EXPECT_FALSE(Run("set tuning speed 1"));
    EXPECT_TRUE(Run("autoplay"));
}

}  // namespace
}  // namespace engine
