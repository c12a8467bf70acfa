#pragma once

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace engine {
class Animator;
}
struct StageConfig;
struct StressConfig;

// The moods of a client's figure, played through the triggers of the Animator on its object: "Sad" or
// "Out" as a new stage is spawned (the figure about to be replaced sulks in the main menu, leaves
// elsewhere), "Happy" or "Sad" three seconds after a stage's result, and, for the figure in the stress
// meter, "Stress_Sad" once the stress climbs to the sad threshold and "Stress_Happy" only when it is
// back down to the happy one. The stress-meter figure also gets the level as the float "Stress".
class ClientAnimationController : public engine::Component {
public:
    static constexpr float kResultMoodDelay = 3.0f;

    void SetAsMainMenu(bool value) { _isInMainMenu = value; }
    void SetAsStressMeter(bool value);

    bool isInMainMenu() const { return _isInMainMenu; }
    bool isStressMeter() const { return _isStressMeter; }
    bool isStressing() const { return _isStressing; }

    void OnStageSpawnRequested(int stageId, const StageConfig& config);
    void OnStageFinished(int stageId, bool success, bool skipped);
    void OnStressLevelChanged(float level);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine TriggerLater(bool happy);
    void Trigger(const char* name);

    const StressConfig* _stressConfig = nullptr;
    engine::Animator* _animator = nullptr;
    bool _isInMainMenu = true;
    bool _isStressMeter = false;
    bool _isStressing = false;
};
