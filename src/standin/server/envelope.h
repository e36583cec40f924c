#pragma once

#include <string>
#include <string_view>

#include "engine/net/http_message.h"
#include "standin/server/operations/operations.h"

// The server's side of the cipher and the reply envelope.
namespace pw::standin {

/// What the server reads of the device record.
struct Caller {
    std::string device;
    int level = 0;
};

/// Deciphers the "mobile" query. Throws a Rejection.
Caller ReadCaller(std::string query, std::string_view key);

HttpReply Accepted(const Json& content, std::string_view key);
HttpReply Rejected(Code code);

}  // namespace pw::standin
