// The bot in front of an advert: it looks at an interstitial for a moment and taps its close button,
// and watches a rewarded video to the end unless told to close it early.
#include "game/debug/AutoPlayer.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/events/StaticEvent.h"

namespace {

struct Frame {
    bool held = false;
    glm::vec2 at{0.0f};
};

class BotAndAdverts : public ::testing::Test {
protected:
    engine::Engine engine;
    std::optional<AutoPlayer::AdvertOnScreen> advert;

    // What the bot's finger does over `frames` frames.
    std::vector<Frame> Watch(AutoPlayer& bot, int frames) {
        std::vector<Frame> out;
        for (int i = 0; i < frames; ++i) {
            engine::InputSnapshot s;
            bot.Poll(i, s);
            out.push_back({s.pointerHeld, s.pointerPosition});
        }
        return out;
    }
};

TEST_F(BotAndAdverts, AnInterstitialIsClosedAfterAMomentByItsButton) {
    AutoPlayer bot(engine);
    advert = AutoPlayer::AdvertOnScreen{{500.0f, 900.0f}, false};
    bot.advertOnScreen = [this] { return advert; };
    const std::vector<Frame> frames = Watch(bot, AutoPlayer::kAdvertLookFrames + 3);
    for (int i = 0; i + 1 < AutoPlayer::kAdvertLookFrames; ++i) EXPECT_FALSE(frames[static_cast<std::size_t>(i)].held) << i;
    const Frame& press = frames[AutoPlayer::kAdvertLookFrames - 1];
    EXPECT_TRUE(press.held);
    EXPECT_EQ(press.at, glm::vec2(500.0f, 900.0f));
    EXPECT_FALSE(frames.back().held) << "and lifted again";
}

TEST_F(BotAndAdverts, ARewardedVideoIsWatchedUnlessToldToCloseItEarly) {
    for (const bool early : {false, true}) {
        SCOPED_TRACE(early);
        AutoPlayer bot(engine);
        bot.closeVideosEarly = early;
        advert = AutoPlayer::AdvertOnScreen{{500.0f, 900.0f}, true};
        bot.advertOnScreen = [this] { return advert; };
        int presses = 0;
        for (const Frame& f : Watch(bot, 3 * AutoPlayer::kAdvertLookFrames)) presses += f.held;
        EXPECT_EQ(presses > 0, early);
    }
}

}  // namespace
