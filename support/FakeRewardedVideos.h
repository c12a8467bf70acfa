#pragma once

// A rewarded-video service for tests: it keeps the request until the test ends the video with End
// (watched or not); while `available` is false it says no video can show, and a request it gets then
// never answers.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "game/wrapper/INKWRewardedAdsService.h"

class FakeRewardedVideos : public INKWRewardedAdsService {
public:
    std::function<void(bool)> pending;
    bool available = true;
    std::string location;  // of the last request

    void Initialize() override {}
    void ShowRewardedAds(std::function<void(bool)> result, std::function<void()>, std::function<void()>,
                         const std::string& where) override {
        location = where;
        if (available) pending = std::move(result);
    }
    bool IsRewardedAdsReady() override { return available; }
    bool CheckRVAvailability() override { return available; }
    void End(bool watched) {
        ASSERT_TRUE(pending) << "no video is on";
        std::exchange(pending, {})(watched);
    }
};
