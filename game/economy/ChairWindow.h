#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/economy/SkinType.h"

struct SkinsConfig;
struct StudioUpgradesConfig;
namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
}  // namespace engine
class Window;

// The level reward: a skin reached on the studio's progress, given for watching a video. The next stage
// is asked for as soon as the video ends, whatever its outcome; a won skin other than a chair stays on
// show until the player claims it. Offered only while a video can be shown, and the player can always
// decline ("No thanks"), so a video that never starts cannot hold the game.
class ChairWindow : public engine::Component {
public:
    static inline engine::StaticEvent<> RequestNextStage{"ChairWindow.RequestNextStage"};
    static inline engine::StaticEvent<SkinType, int> RewardButtonPressed{"ChairWindow.RewardButtonPressed"};

    // Set in the scene.
    engine::Image* _chairImg = nullptr;
    engine::Button* _rewardButton = nullptr;
    engine::GameObject* claimButton = nullptr;
    engine::GameObject* offerText = nullptr;
    engine::Button* declineButton = nullptr;

    int index = -1;  // the reward entry offered
    SkinType skin() const { return _skin; }
    int skinId() const { return _id; }
    Window* window() const { return _window; }

    void OnOpenSkinWindow();
    void OnRewardButtonClicked();
    void OnRewardUnlocked(bool watched);
    void OnDeclined();

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(engine::GameObject* object, bool shown) const;
    void MoveOn();

    const SkinsConfig* skinsConfig = nullptr;
    const StudioUpgradesConfig* _config = nullptr;
    Window* _window = nullptr;
    engine::Animator* _animator = nullptr;
    SkinType _skin = SkinType::None;
    int _id = 0;
    bool _waitingForVideo = false;  // the reward button was pressed and its video has not answered
    bool _movedOn = false;          // the next stage was asked for since the window opened
};
