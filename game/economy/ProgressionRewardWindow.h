#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/events/StaticEvent.h"

struct StudioUpgradesConfig;
namespace engine {
class GameObject;
}
class Window;

// The progression screen after a stage: the current upgrade as a row of segments, one per point of its
// cost, filled up to the points earned, with a present on each segment that gives a skin. Opening it
// lets the studio decide what follows (GiftWindow, raised at the end of every opening); the studio
// closes it when it moves on.
class ProgressionRewardWindow : public engine::Component {
public:
    static inline engine::StaticEvent<> GiftWindow{"ProgressionRewardWindow.GiftWindow"};

    // Set in the scene. The segments are named with "bar" and the reward items with "Win": an opening
    // removes those left by the one before.
    engine::GameObject* _progressBar = nullptr;
    engine::Template _bar;
    engine::Template _barPresent;
    engine::GameObject* nextButton = nullptr;

    // The segment states for points P of a cost: whether segment `id` (1-based) fills and, if it does,
    // whether it is already full (1) or plays its fill (0).
    struct Segment {
        bool fill = false;
        float amount = 0.0f;
        bool operator==(const Segment&) const = default;
    };
    static Segment SegmentState(int id, int points, int cost, bool present);

    int currentUpgradePoints() const { return _currentUpgradePoints; }
    int currentUpgradeLevel() const { return _currentUpgradeLevel; }
    Window* window() const { return _window; }

    void Open();
    void Close();

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LoadStored();
    void ClearLeftovers();

    const StudioUpgradesConfig* _upgradeConfig = nullptr;
    int _currentUpgradePoints = 0;
    int _currentUpgradeLevel = 0;
    Window* _window = nullptr;
};
