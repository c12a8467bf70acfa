#pragma once

#include <chrono>
#include <optional>

#include "engine/core/EnumNames.h"

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

template <>
struct EnumNames<NetworkReachability> {
    static constexpr std::pair<NetworkReachability, std::string_view> values[] = {
        {NetworkReachability::NotReachable, "NotReachable"},
        {NetworkReachability::ReachableViaCarrierDataNetwork, "ReachableViaCarrierDataNetwork"},
        {NetworkReachability::ReachableViaLocalAreaNetwork, "ReachableViaLocalAreaNetwork"},
    };
};

// Whether the device has a network. On Linux: reachable through the local network when any interface
// other than loopback is up, running and has an IPv4 or IPv6 address. It says nothing about whether a
// particular server answers. Tests and headless runs pin the answer with SetOverride.
class Reachability {
public:
    NetworkReachability internetReachability() const;
    bool isReachable() const { return internetReachability() != NetworkReachability::NotReachable; }

    // A set override is returned as is; nullopt asks the system again.
    void SetOverride(std::optional<NetworkReachability> value) { _override = value; }
    std::optional<NetworkReachability> overrideValue() const { return _override; }

    // The system's answer, ignoring any override.
    static NetworkReachability QuerySystem();

private:
    std::optional<NetworkReachability> _override;
    mutable std::optional<NetworkReachability> _cached;  // the system's last answer
    mutable std::chrono::steady_clock::time_point _checkedAt;
};

}  // namespace engine
