#pragma once

#include <functional>
#include <memory>

// How every rewarded offer shows its video: through the wrapper's rewarded-video service, with the one
// location text all offers share and no before or after callbacks. The result reaches the owner only
// while the owner lives: a video that ends after its screen is gone changes nothing. When no video can
// start the service never answers, and neither does this.
class RewardedVideo {
public:
    static constexpr const char* kLocation = "location";

    RewardedVideo() = default;
    RewardedVideo(const RewardedVideo&) = delete;
    RewardedVideo& operator=(const RewardedVideo&) = delete;
    ~RewardedVideo() { *_alive = false; }

    // Asks for a video; `result` is called once with whether it was watched to the end. False when the
    // wrapper has no rewarded-video service.
    bool Show(std::function<void(bool watched)> result);

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
