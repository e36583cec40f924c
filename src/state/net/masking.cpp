#include "state/net/masking.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace pw {
namespace {

constexpr size_t kMostLoggedBytes = 4096;
constexpr std::string_view kSpace = " \t\r\n";

/// An envelope's "content" is among them because anyone with the game can decipher it.
bool IsPrivate(std::string_view member) {
    constexpr std::string_view kMembers[] = {"payAccount", "payName",   "userId",   "mobileId", "gaid",
                                             "macMd5",     "androidId", "deviceId", "imei",     "content"};
    return LowerCased(member).ends_with("token") ||
           std::ranges::any_of(kMembers, [&](auto name) { return EqualIgnoringCase(member, name); });
}

/// The length of the quoted text or bare word that `text` starts with.
size_t TokenLength(std::string_view text) {
    if (!text.starts_with('"')) return std::min(text.find_first_of(",}] \t\r\n"), text.size());
    for (size_t i = 1; i < text.size(); i += text[i] == '\\' ? 2 : 1)
        if (text[i] == '"') return i + 1;
    return text.size();
}

std::string_view Take(std::string_view& text, size_t length) {
    const std::string_view taken = text.substr(0, length);
    text.remove_prefix(taken.size());
    return taken;
}

}  // namespace

std::string Masked(std::string_view secret) { return secret.empty() ? "" : "***"; }

std::string MaskedJson(std::string_view text) {
    text = text.substr(0, kMostLoggedBytes);
    std::string masked;
    while (!text.empty()) {
        masked += Take(text, text.find('"'));
        const std::string_view name = Take(text, TokenLength(text));
        masked += name;
        masked += Take(text, text.find_first_not_of(kSpace));
        if (!text.starts_with(':') || !IsPrivate(name.substr(1, name.size() - 2))) continue;

        masked += Take(text, text.find_first_not_of(kSpace, 1));
        masked += '"' + Masked(Take(text, TokenLength(text))) + '"';
    }
    return masked;
}

}  // namespace pw
