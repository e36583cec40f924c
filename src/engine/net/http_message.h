#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pw {

struct HttpReply {
    int status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string error;  // why no whole reply came; empty when one did

    /// A whole reply with a status from 200 to 299.
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }

    /// Why it is not `Ok`.
    std::string Failure() const { return error.empty() ? "HTTP " + std::to_string(status) : error; }

    /// The header's value, whatever the letter case of its name.
    std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace pw
