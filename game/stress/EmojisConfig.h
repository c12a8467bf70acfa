#pragma once

#include <string>
#include <vector>

// The speech-bubble emojis the client pops up: the pictures for each moment, the pop's timing and the
// cool-down between two emojis.
struct EmojisConfig {
    std::string assetName;
    std::vector<std::string> happyEmojies;   // a won stage
    std::vector<std::string> scaredEmojies;  // cleaning stages without an emoji of their own
    std::vector<std::string> angryEmojies;   // a lost stage, a fragment broken off that should have stayed
    std::string goldenGrillsStartEmoji;      // golden grills and engravings begin
    std::string decayStartEmoji;             // a dead tooth to pull
    std::string plaqueStartEmoji;
    float appearAniamtionTime = 0.5f;  // seconds
    float stayAnimationTime = 3.0f;
    float hideAnimationTime = 0.5f;
    float minimumTimeDelayBetweenEmojis = 5.0f;

    template <class V>
    void Visit(V& v) {
        v("happyEmojies", happyEmojies);
        v("scaredEmojies", scaredEmojies);
        v("angryEmojies", angryEmojies);
        v("goldenGrillsStartEmoji", goldenGrillsStartEmoji);
        v("decayStartEmoji", decayStartEmoji);
        v("plaqueStartEmoji", plaqueStartEmoji);
        v("appearAniamtionTime", appearAniamtionTime);
        v("stayAnimationTime", stayAnimationTime);
        v("hideAnimationTime", hideAnimationTime);
        v("minimumTimeDelayBetweenEmojis", minimumTimeDelayBetweenEmojis);
    }
};
