// A session set up from the command line hands the game what it asked for.
#include "GameSession.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/platform/Random.h"

namespace {

// The seed used to reach the game cut to 32 bits: --seed 4294967297 played as --seed 1.
TEST(GameSession, TheWholeSeedReachesTheGame) {
    const std::filesystem::path prefs = std::filesystem::temp_directory_path() / "session_seed_prefs.sqlite3";
    for (const std::uint64_t seed : {std::uint64_t{1}, (std::uint64_t{1} << 32) + 1}) {
        std::filesystem::remove(prefs);
        dentist::Options options;
        options.headless = true;
        options.prefsPath = prefs.string();
        options.seed = seed;
        dentist::GameSession session(options);
        std::string error;
        ASSERT_TRUE(session.Start(error)) << error;
        const engine::Random* random = session.engine().service<engine::Random>();
        ASSERT_TRUE(random);
        EXPECT_EQ(random->seed(), seed);
    }
    std::filesystem::remove(prefs);
}

}  // namespace
