/*
 * Turns a failed `As` into an exception that names the type held, or "nothing" for empty data, and
 * the type wanted.
 */
#include "core/events/notification.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/type_name.h"

namespace pw {

void Notification::ThrowWrongType(const std::type_info& wanted) const {
    const std::string held = Data.has_value() ? ClassName(Data.type()) : "nothing";
    throw std::invalid_argument(fmt::format("the notification holds {}, not {}", held, ClassName(wanted)));
}

}  // namespace pw
