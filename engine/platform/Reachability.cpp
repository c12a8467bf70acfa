#include "engine/platform/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine {

NetworkReachability Reachability::internetReachability() const {
    if (_override) return *_override;
    // Asking the system lists every interface: once a second is plenty for a network that changes rarely.
    const auto now = std::chrono::steady_clock::now();
    if (!_cached || now - _checkedAt >= std::chrono::seconds(1)) {
        _cached = QuerySystem();
        _checkedAt = now;
    }
    return *_cached;
}

NetworkReachability Reachability::QuerySystem() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (const ifaddrs* it = list; it && !up; it = it->ifa_next) {
        if (!it->ifa_addr) continue;
        const int family = it->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = it->ifa_flags;
        up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    // A desktop cannot tell a mobile modem from a LAN card here; both count as connected anyway.
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
