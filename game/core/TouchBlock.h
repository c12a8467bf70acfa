#pragma once

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}

// A full-screen plate that swallows every touch from the end of a stage until the result window has
// opened, so nothing is pressed while the stage winds down. Needs a CanvasGroup on its object.
class TouchBlock : public engine::Component {
public:
    bool blocking() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStageFinished(int stage, bool success, bool skipped);
    void OnResultWindowActive();
    void Set(bool on);

    engine::CanvasGroup* _cg = nullptr;
};
