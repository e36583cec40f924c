/*
 * Asks the kernel for its name and release, and turns the list from getifaddrs into plain values
 * that outlive it.
 */
#include "engine/platform/machine.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <sys/utsname.h>

#include <algorithm>
#include <memory>
#include <span>

namespace pw::Machine {
namespace {

NetworkInterface Describe(const ifaddrs& entry) {
    const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry.ifa_addr);
    // The reported length is capped at the array's size, so the span cannot run past `sll_addr`.
    // The bytes 0A and 1B come out as "0A1B".
    const std::span address(link.sll_addr, std::min<size_t>(link.sll_halen, sizeof link.sll_addr));
    const std::string name = entry.ifa_name;
    return {.name = name,
            .hardwareAddress = fmt::format("{:02X}", fmt::join(address, "")),
            .connected = (entry.ifa_flags & IFF_RUNNING) != 0,
            .cellular = name.starts_with("ww") || name.starts_with("rmnet")};
}

}  // namespace

std::string OperatingSystem() {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.release) : "";
}

std::vector<NetworkInterface> NetworkInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);

    std::vector<NetworkInterface> interfaces;
    // An entry may have no address, so that is tested before its family. The AF_PACKET entries are
    // the ones that carry a `sockaddr_ll`, which Describe relies on.
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_PACKET && !(entry->ifa_flags & IFF_LOOPBACK))
            interfaces.push_back(Describe(*entry));
    return interfaces;
}

}  // namespace pw::Machine
