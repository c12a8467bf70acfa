/*
 * Takes over the bot's pointer while an extractor grips a dead tooth. Each frame it surveys all
 * teeth, then either lifts the finger or moves it one step of a horizontal sweep. The sweep
 * direction is kept between calls.
 */
#include "game/debug/DeadToothPuller.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/core/TeethController.h"
#include "game/core/Tooth.h"
#include "game/issues/dead_tooth/DeadTooth.h"

bool DeadToothPuller::Play(engine::InputSnapshot& s, glm::vec2 screen, glm::vec2& finger, bool& down) {
    const TeethController* teeth = TeethController::Instance();
    if (!teeth) return false;
    bool gripped = false;
    bool onlySwinging = true;
    for (const Tooth* tooth : teeth->teeth()) {
        const engine::GameObject* view = tooth ? tooth->View(ToothIssueDefinition::Decay) : nullptr;
        const DeadTooth* dead = view ? view->GetComponentInChildren<DeadTooth>() : nullptr;
        // Teeth not yet gripped or already fixed have no say in the pointer.
        if (!dead || !dead->removingStarted() || dead->isFixed()) continue;
        gripped = true;
        // True only if every gripped tooth is out and not yet replaced; a single one that still
        // needs travel keeps the finger down.
        onlySwinging = onlySwinging && dead->isPulled() && !dead->isReplaced();
    }
    if (!gripped) return false;
    if (onlySwinging) {
        down = false;
        s.pointerHeld = false;
        return true;
    }
    if (!down) {
        down = true;
        finger = screen * 0.5f;
    } else {
        // The turn is decided before the step, so the sweep stays in the band. On a screen 1000
        // wide the finger starts at 500 and moves by 50; at 700 the next step would pass the edge,
        // so it goes back to 650. A finger that was already down outside the band is led back into
        // it.
        if (finger.x + _direction * kSweepOfWidth * screen.x > kBandRight * screen.x) _direction = -1.0f;
        if (finger.x + _direction * kSweepOfWidth * screen.x < kBandLeft * screen.x) _direction = 1.0f;
        finger.x += _direction * kSweepOfWidth * screen.x;
    }
    s.pointerHeld = true;
    s.pointerPosition = finger;
    return true;
}
