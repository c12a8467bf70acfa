#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "engine/time/Routine.h"

struct StudioUpgradesConfig;
namespace engine {
class Animator;
class Image;
}  // namespace engine
class Window;

// The gift of a paid studio upgrade: the present with the upgrade's picture. When the player closes it,
// the present opens (2 s), then the studio rises a level and the next stage is asked for.
class GiftWindow : public engine::Component {
public:
    static constexpr double kOpeningSeconds = 2.0;

    static inline engine::StaticEvent<> GiftWindowClosed{"GiftWindow.GiftWindowClosed"};

    engine::Image* Image_sprite = nullptr;  // set in the scene
    engine::Animator* animator = nullptr;   // found on the window's object unless set

    Window* window() const { return _window; }
    bool opening() const { return _opening; }

    void OnOpenGiftWindow();

protected:
    void Inject(const engine::di::Container& container) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnClosed();
    engine::Routine Opening();

    const StudioUpgradesConfig* _config = nullptr;
    Window* _window = nullptr;
    bool _opening = false;
};
