#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/net/http_helper.h"
#include "state/net/json_helper.h"

namespace pw {

/// Reads the content of an envelope. `NetName` labels it in the log. Throws CipherError and JsonError.
struct ReceiveAnalysis {
    static std::string GetConten(std::string_view NetName, std::string_view content);

    /// Nothing for a content that is empty or holds null.
    template <class T>
    static std::optional<T> GetConten(std::string_view NetName, std::string_view content) {
        return JsonToClass<T>(RecordText(NetName, content));
    }

    /// Reads a content that is not enciphered.
    template <class T>
    static std::optional<T> JsonToClass(std::string_view content) {
        return content.empty() ? std::nullopt : FromJsonText<std::optional<T>>(content);
    }

private:
    static std::string RecordText(std::string_view NetName, std::string_view content);
};

/// The still enciphered content of a reply that reports success; nothing for any other reply.
std::optional<std::string> SuccessfulContent(std::string_view reply);

void LogUnreadableContent(std::string_view label, const std::exception& failure);

/// The record in a content that SuccessfulContent gave. It never throws: no content, one that holds null
/// and one that cannot be read all give nothing.
template <class T>
std::optional<T> ReadContent(std::string_view label, const std::optional<std::string>& content) {
    try {
        if (content) return ReceiveAnalysis::GetConten<T>(label, *content);
    } catch (const std::exception& failure) {
        LogUnreadableContent(label, failure);
    }
    return std::nullopt;
}

/// What the server itself made of a request whose outcome was asked for.
struct ServerAnswer {
    bool answered = false;               // the server's envelope, or a status that faults the request
    std::optional<std::string> content;  // the still enciphered content of an envelope that reports success
};

/// Reads an outcome as the server's own answer. A body that is not the server's envelope, such as a
/// network's sign-in page, is no answer, and is told in the log under `label`.
ServerAnswer ReadAnswer(std::string_view label, const HttpOutcome& outcome);

/// The record in a server's raw reply. It never throws: "error", a broken envelope, another code than
/// success and a content that is null or unreadable all give nothing.
template <class T>
std::optional<T> ReadReply(std::string_view label, std::string_view reply) {
    return ReadContent<T>(label, SuccessfulContent(reply));
}

}  // namespace pw
