#include "engine/platform/Haptics.h"

namespace engine {
namespace {

// Selections are ticks, notifications a little longer, impacts graded by strength.
constexpr std::array<HapticPulse, 8> kPulses = {{
    {0.02f, 0.25f},  // Selection
    {0.12f, 0.55f},  // Success
    {0.15f, 0.7f},   // Warning
    {0.25f, 0.9f},   // Failure
    {0.03f, 0.35f},  // LightImpact
    {0.05f, 0.6f},   // MediumImpact
    {0.08f, 1.0f},   // HeavyImpact
    {0.0f, 0.0f},    // None
}};

}  // namespace

HapticPulse PulseOf(HapticPattern pattern) {
    const auto i = static_cast<std::size_t>(pattern);
    return i < kPulses.size() ? kPulses[i] : HapticPulse{};
}

void RecordingHaptics::Play(HapticPattern pattern) {
    const auto i = static_cast<std::size_t>(pattern);
    if (i >= kPatterns) return;
    ++_played;
    ++_byPattern[i];
    _last = pattern;
    Pulse.Raise(pattern);
}

int RecordingHaptics::played(HapticPattern pattern) const {
    const auto i = static_cast<std::size_t>(pattern);
    return i < kPatterns ? _byPattern[i] : 0;
}

}  // namespace engine
