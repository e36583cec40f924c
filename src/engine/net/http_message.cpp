/*
 * Finds a reply's header by name in any letter case; the first of several wins.
 */
#include "engine/net/http_message.h"

#include "engine/base/strings.h"

namespace pw {

std::optional<std::string> HttpReply::Header(std::string_view name) const {
    for (const auto& [candidate, value] : headers)
        if (EqualIgnoringCase(candidate, name)) return value;
    return std::nullopt;
}

}  // namespace pw
