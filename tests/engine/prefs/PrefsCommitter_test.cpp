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
        engine.Frame(1.0 / 60.0);
    }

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
}

TEST_F(PrefsCommitterTest, FailingCommitsAreRetriedEachFrameAndReportedOncePerRun) {
    store.FailCommits("disk full");
    Frame([](PrefsStore& s) { s.SetInt("Stage", 4); });
    Frame();
    Frame();
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(errors, std::vector<std::string>{"disk full"});

    store.FailCommits("");
    Frame();
    EXPECT_FALSE(store.dirty()) << "the next frame commits what was left pending, with no new write";
    EXPECT_EQ(store.stored(), (MemoryPrefs::Values{{"Stage", 4}}));

    store.FailCommits("read-only");
    Frame([](PrefsStore& s) { s.SetInt("Stage", 5); });
    EXPECT_EQ(errors, (std::vector<std::string>{"disk full", "read-only"})) << "a new run of failures is reported";
}

}  // namespace
}  // namespace engine
