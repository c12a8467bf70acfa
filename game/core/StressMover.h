#pragma once

#include "engine/core/Component.h"

// A part of the face (jaw, neck) that trembles with the client's stress. The face sets how far it may
// go for the stage; the stress meter's movers derive from this and add the trembling itself.
class StressMover : public engine::Component {
public:
    virtual void SetMaxStressLevel(float level) { _maxStressLevel = level; }
    float maxStressLevel() const { return _maxStressLevel; }

protected:
    float _maxStressLevel = 0.0f;
};
