#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"
#include "engine/events/StaticEvent.h"

namespace engine {

// The short pulses the game can ask for; the numbers are the stored and authored ones.
enum class HapticPattern : std::uint8_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7,
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::HapticPattern> {
    using P = engine::HapticPattern;
    static constexpr std::pair<P, std::string_view> values[] = {
        {P::Selection, "Selection"},     {P::Success, "Success"},
        {P::Warning, "Warning"},         {P::Failure, "Failure"},
        {P::LightImpact, "LightImpact"}, {P::MediumImpact, "MediumImpact"},
        {P::HeavyImpact, "HeavyImpact"}, {P::None, "None"}};
};

namespace engine {

// How a pattern feels on a rumble motor: how long it runs and how hard (0..1). None is silent.
struct HapticPulse {
    float seconds = 0.0f;
    float strength = 0.0f;
};
// The one table every backend plays from; a value outside the enum gets the silent pulse.
HapticPulse PulseOf(HapticPattern pattern);

// The device's haptics, found as the engine service `engine.service<Haptics>()`: whether the device
// has any, and playing a pattern (nothing, and no plain vibration instead, on a device without).
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual bool supported() const = 0;
    virtual void Play(HapticPattern pattern) = 0;
};

// Headless: feels nothing and counts every pattern played; each pulse is also raised as
// Haptics.Pulse, so it shows in the trace.
class RecordingHaptics : public Haptics {
public:
    static inline StaticEvent<HapticPattern> Pulse{"Haptics.Pulse"};

    explicit RecordingHaptics(bool supported = false) : _supported(supported) {}

    bool supported() const override { return _supported; }
    void Play(HapticPattern pattern) override;

    int played() const { return _played; }
    int played(HapticPattern pattern) const;
    HapticPattern last() const { return _last; }

private:
    static constexpr std::size_t kPatterns = static_cast<std::size_t>(HapticPattern::None) + 1;
    bool _supported;
    int _played = 0;
    std::array<int, kPatterns> _byPattern{};
    HapticPattern _last = HapticPattern::None;
};

}  // namespace engine
