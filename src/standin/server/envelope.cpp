/*
 * Deciphers the device record that comes with a request, and wraps replies in a JSON envelope
 * whose content is enciphered on success and empty on rejection.
 */
#include "standin/server/envelope.h"

#include <algorithm>

#include "engine/crypto/cipher.h"
#include "engine/crypto/encoding.h"

namespace pw::standin {
namespace {

HttpReply Envelope(Code code, const std::string& content) {
    // A rejection also travels with HTTP status 200; only the code in the body tells it from
    // success.
    return {.status = 200,
            .headers = {{"Content-Type", "application/json"}},
            .body = Json::Object({{"code", static_cast<int>(code)}, {"content", content}}).Dump()};
}

}  // namespace

Caller ReadCaller(std::string query, std::string_view key) {
    std::replace(query.begin(), query.end(), '-', '+');
    std::replace(query.begin(), query.end(), '_', '/');

    // The padding travels unescaped, and query parsers differ in how much of it they keep.
    std::erase(query, '=');
    // Rounds the length up to a multiple of four: 10 characters become 12, the last two being
    // padding.
    query.resize((query.size() + 3) / 4 * 4, '=');
    try {
        const Json record = Json::Parse(DesDecrypt(FromBase64(query).value(), key));
        const Json* level = record.Find("userLevel");
        // A record without a level counts as level 0, but one without a device id is rejected.
        return {TextMember(record, "mobileId"), level ? level->AsInt() : 0};
    } catch (...) {
        throw Rejection{Code::BadDevice};
    }
}

HttpReply Accepted(const Json& content, std::string_view key) {
    return Envelope(Code::Success,
                    ToBase64(DesEncrypt(content.IsText() ? content.AsText() : content.Dump(), key)));
}

HttpReply Rejected(Code code) { return Envelope(code, ""); }

}  // namespace pw::standin
