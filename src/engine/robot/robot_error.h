#pragma once

#include <stdexcept>

namespace pw {

/// The robot could not do as it was asked.
struct RobotError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace pw
