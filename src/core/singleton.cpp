/*
 * Builds the error that `CSingleton::Instance` throws, with the class named in its text.
 */
#include "core/singleton.h"

#include <stdexcept>

#include "core/type_name.h"

namespace pw::detail {

void ThrowNoInstance(const std::type_info& type) {
    throw std::logic_error("there is no instance of " + ClassName(type));
}

}  // namespace pw::detail
