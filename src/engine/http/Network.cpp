#include "engine/http/Network.h"

#include "engine/base/Run.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace engine {

Reach Network::Reach() {
    if (const auto simulated = RunState<std::optional<engine::Reach>>()) return *simulated;

    ifaddrs* interfaces = nullptr;
    // If the system will not say, a request is the way to find out.
    if (getifaddrs(&interfaces) != 0) return Reach::LocalNetwork;
    bool isAnyUp = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        isAnyUp |= (entry->ifa_flags & IFF_UP) != 0;
    freeifaddrs(interfaces);
    return isAnyUp ? Reach::LocalNetwork : Reach::None;
}

void Network::Simulate(std::optional<engine::Reach> reach) {
    RunState<std::optional<engine::Reach>>() = reach;
}

} // namespace engine
