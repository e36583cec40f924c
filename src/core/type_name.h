#pragma once

#include <string>
#include <typeinfo>

namespace pw {

/// The type's name as written in the source, without its namespace.
std::string ClassName(const std::type_info& type);

}  // namespace pw
