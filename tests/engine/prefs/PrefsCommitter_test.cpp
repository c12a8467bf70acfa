#include "engine/prefs/PrefsCommitter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/MemoryPrefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Writes through the engine's store service during Update, as game components do.
class Writer : public Component {
public:
    std::function<void(PrefsStore&)> write;

protected:
    void Update() override {
        if (write) write(*engine().service<PrefsStore>());
        write = nullptr;
    }
};

class PrefsCommitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrefsCommitter::Attach(engine, store, [this](const std::string& e) { errors.push_back(e); });
        writer = &engine.persistentScene().CreateObject("writer").AddComponent<Writer>();
    }
    void Frame(std::function<void(PrefsStore&)> write = nullptr) {
        writer->write = std::move(write);
        engine.Frame(kFrame);
    }
    // Frames with no writes for about `seconds`.
    void Play(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) Frame();
    }

    static constexpr double kFrame = 1.0 / 60.0;

    MemoryPrefs store;
    Engine engine;  // after the store: the engine's hook must not outlive it
    Writer* writer = nullptr;
    std::vector<std::string> errors;
};

TEST_F(PrefsCommitterTest, CommitsAtTheEndOfEachFrameThatWrote) {
    EXPECT_EQ(engine.service<PrefsStore>(), &store);
    Frame([](PrefsStore& s) {
        s.SetInt("Gold", 5);
        s.SetInt("Gold", 6);
        s.SetString("UnlockedChairs", "0;1");
    });
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(store.commits(), 1) << "one commit for everything the frame wrote";
    EXPECT_EQ(store.stored(), (MemoryPrefs::Values{{"Gold", 6}, {"UnlockedChairs", "0;1"}}));

    Frame();
    Frame([](PrefsStore& s) { s.SetInt("Gold", 6); });
    EXPECT_EQ(store.commits(), 1) << "frames that change nothing commit nothing";
    EXPECT_EQ(store.saves(), 0) << "end-of-frame commits are not Saves";
    EXPECT_EQ(store.longestPatience().count(), 0) << "a frame never waits for the store";
}

// A store that keeps failing (a file another program holds) is tried now and then, not on every frame, and
// what it left pending goes as soon as a try succeeds.
TEST_F(PrefsCommitterTest, FailingCommitsAreRetriedAfterGrowingPausesAndReportedOncePerRun) {
    store.FailCommits("locked");
    Frame([](PrefsStore& s) { s.SetInt("Stage", 4); });
    Play(PrefsCommitter::kFirstRetryDelay - 2 * kFrame);
    EXPECT_EQ(store.failures(), 1) << "no retry before the first pause is over";
    Frame([](PrefsStore& s) { s.SetInt("Gold", 9); });
    EXPECT_EQ(store.failures(), 1) << "a new write does not cut the pause short";
    Play(4 * kFrame);
    EXPECT_EQ(store.failures(), 2);

    // The pauses double: 0.5 s, 1 s, 2 s, 4 s, then 8 s at most.
    Play(30.0);
    EXPECT_GE(store.failures(), 6);
    EXPECT_LE(store.failures(), 8);
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(errors, std::vector<std::string>{"locked"});
    EXPECT_EQ(store.longestPatience().count(), 0) << "no try waits for the store";

    store.FailCommits("");
    Play(PrefsCommitter::kLongestRetryDelay + kFrame);
    EXPECT_FALSE(store.dirty()) << "the next try commits what was left pending, with no new write";
    EXPECT_EQ(store.stored(), (MemoryPrefs::Values{{"Gold", 9}, {"Stage", 4}}));
    EXPECT_EQ(store.commits(), 1);

    store.FailCommits("read-only");
    Frame([](PrefsStore& s) { s.SetInt("Stage", 5); });
    EXPECT_EQ(errors, (std::vector<std::string>{"locked", "read-only"})) << "a new run of failures is reported";
}

// A Save of the game's own that succeeds between tries ends the run of failures: the next one is new.
TEST_F(PrefsCommitterTest, ASaveBetweenTriesEndsTheRunOfFailures) {
    store.FailCommits("locked");
    Frame([](PrefsStore& s) { s.SetInt("Stage", 4); });
    store.FailCommits("");
    Frame([](PrefsStore& s) { s.Save(); });
    EXPECT_FALSE(store.dirty());

    store.FailCommits("locked again");
    Frame([](PrefsStore& s) { s.SetInt("Stage", 5); });
    EXPECT_EQ(errors, (std::vector<std::string>{"locked", "locked again"}));
    const int failures = store.failures();
    store.FailCommits("");
    Frame();
    EXPECT_EQ(store.failures(), failures) << "and starts its pauses afresh";
    EXPECT_TRUE(store.dirty());
    Play(PrefsCommitter::kFirstRetryDelay);
    EXPECT_FALSE(store.dirty());
}

}  // namespace
}  // namespace engine
