#pragma once

#include <vector>

#include "engine/events/StaticEvent.h"
#include "game/economy/SkinType.h"
#include "game/ui/ScreenButton.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
struct SkinsConfig;
class Window;

// One tile of the shop: a skin's picture and its state (locked, locked behind a video, unlocked, and
// the frame of the selected one), all following the skins controller's announcements. A tap on an
// unlocked tile selects its skin; a tap on the locked video tile asks for the video.
class SkinWidget : public ScreenButton {
public:
    static inline engine::StaticEvent<SkinType, int> RequestSkinSelected{"SkinWidget.RequestSkinSelected"};
    static inline engine::StaticEvent<SkinType, int> RequestSkinUnlockForRV{"SkinWidget.RequestSkinUnlockForRV"};
    // The page with the locked video tile opened; whether a video can be shown now.
    static inline engine::StaticEvent<bool> SkinPurchaseLocation{"SkinWidget.SkinPurchaseLocation"};

    int id = 0;
    SkinType type = SkinType::None;
    engine::GameObject* lockedState = nullptr;
    engine::GameObject* lockedAdState = nullptr;
    engine::GameObject* unlockedState = nullptr;
    engine::GameObject* selectedState = nullptr;
    engine::GameObject* lockedIcon = nullptr;
    engine::GameObject* lockedAdIcon = nullptr;
    engine::Image* skinImage = nullptr;

    bool unlocked() const { return _unlocked; }
    Window* parentWindow() const { return _parentWindow; }

    // Handlers.
    void OnUnlockedSkinsChanged(SkinType skinType, const std::vector<int>& ids);
    void OnSkinSelected(SkinType skinType, int selectedId);
    void OnSkinUnlockingStarted(SkinType skinType);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClicked() override;

private:
    void OnParentWindowOpened();
    bool IsVideoSkin() const;

    const SkinsConfig* _config = nullptr;
    Window* _parentWindow = nullptr;
    bool _unlocked = false;
};
