#pragma once

#include <string>
#include <vector>

/// The system that the program runs on, and its network.
namespace pw::Machine {

/// Its name and release.
std::string OperatingSystem();

struct NetworkInterface {
    std::string name;
    std::string hardwareAddress;  // hexadecimal digits; empty where it has none
    bool connected = false;
    bool cellular = false;
};

/// In the system's order, without loopback.
std::vector<NetworkInterface> NetworkInterfaces();

}  // namespace pw::Machine
