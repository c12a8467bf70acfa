#pragma once

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A clickable control. onClick is raised once per completed click (pointer down and up over it).
class Button : public Selectable {
public:
    Event<> onClick;

protected:
    void OnClick() override { onClick.Raise(); }
};

}  // namespace engine
