#pragma once

#include "engine/core/Component.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The parameters that drive an object's animations: named bools, integers, floats and triggers.
// A parameter comes into being with its first Set call, which fixes its type; reading a name never
// set gives false / 0. Using a name with another type than its own is a mistake in the calling code:
// it is reported on stderr and ignored.
//
// A trigger stays set until someone consumes it (ConsumeTrigger, as an animation that reacts to it
// does) or resets it; setting it again while set changes nothing. It is not cleared at the end of the
// frame, so a trigger set in Update is still there for the renderer and for tests that look afterwards.
// The parameters work whether or not the component is enabled; enabled and speed are for playback.
class Animator : public Component {
public:
    enum class ParameterType { Bool, Int, Float, Trigger };

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Set and not yet consumed (does not consume it).
    bool IsTriggerSet(std::string_view name) const;
    // True once per SetTrigger: reads the trigger and clears it.
    bool ConsumeTrigger(std::string_view name);

    bool HasParameter(std::string_view name) const { return _parameters.find(name) != _parameters.end(); }
    // Playback rate; 1 is normal, 0 holds the animation.
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

private:
    struct Parameter {
        ParameterType type = ParameterType::Bool;
        int integer = 0;
        float number = 0.0f;
        bool flag = false;  // Bool and Trigger
    };
    // The parameter to write, created with `type` if new; null (after a message) if it has another type.
    Parameter* Writable(std::string_view name, ParameterType type);
    // The parameter to read; null if never set or (after a message) of another type.
    const Parameter* Readable(std::string_view name, ParameterType type) const;
    void ReportWrongType(std::string_view name, ParameterType actual, ParameterType used) const;

    std::map<std::string, Parameter, std::less<>> _parameters;
    float _speed = 1.0f;
};

}  // namespace engine
