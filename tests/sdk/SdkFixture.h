#pragma once

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "sdk/NKP.h"
#include "sdk/NKPSdk.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace sdktest {

constexpr double kFrame = 1.0 / 60.0;

// Settings from JSON text; a parse error fails the test that asked.
inline NKPSettings SettingsFrom(const std::string& json) {
    std::string error;
    auto settings = NKPSettings::Parse(json, "test settings", error);
    EXPECT_TRUE(settings) << error;
    return settings ? *settings : NKPSettings{};
}

// An engine with the SDK installed from the test's settings. Frames are 1/60 s of real time; the SDK's
// clock starts with the first frame after Setup, so frame N ends at N/60 s on it.
class SdkTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::LogCapture log;  // the SDK's own lines, kept off the test output

    void SetUp() override { NKPSdk::Reset(); }
    void TearDown() override { NKPSdk::Reset(); }

    void Install(const std::string& json) { NKPSdk::Install(engine, SettingsFrom(json)); }
    void Start(const std::string& json) {
        Install(json);
        NKPCore::Setup();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(kFrame);
    }
    // Runs frames until `done` holds; returns the number of frames run, or -1 past `limit`.
    int FramesUntil(const std::function<bool()>& done, int limit = 60 * 60) {
        for (int i = 1; i <= limit; ++i) {
            engine.Frame(kFrame);
            if (done()) return i;
        }
        return -1;
    }
};

}  // namespace sdktest
