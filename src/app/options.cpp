#include "app/options.h"

#include <fmt/format.h>

#include "engine/net/http.h"
#include "state/device/language_match.h"
#include "state/service_settings.h"

namespace pw {
namespace {

std::string Languages() { return fmt::format("{}", fmt::join(LanguageTags(), ", ")); }

// The machine's own language is not checked: one that the game lacks gives English.
void CheckLanguage() {
    const std::string tag = Settings::kLanguage.Get();
    if (!tag.empty() && !FindLanguage(tag))
        throw SettingError(
            fmt::format("the game has no language {}: give one of {}", Settings::Quoted(tag), Languages()));
}

// Else the player would learn of it only on the cash-out screen, as a network error.
void CheckServers() {
    for (const Setting* server : {&kServerUrl, &kRewardServerUrl, &kDebugServerUrl, &kDebugRewardServerUrl}) {
        const std::string url = server->Get();
        if (url.empty()) continue;
        if (const std::string fault = Http::AddressFault(url); !fault.empty())
            throw SettingError(fmt::format("{} {} is no server address: {}", server->Variable(),
                                           Settings::Quoted(url), fault));
    }
}

}  // namespace

bool ReadOptions(int argc, const char* const* argv, Settings::Options options) {
    const std::string notes =
        fmt::format("TAG is one of {}, with a region or without, such as pt-BR", Languages());
    if (!Settings::ReadCommandLine(argc, argv, options, notes)) return false;
    CheckLanguage();
    Settings::WindowSize({});
    CheckServers();
    return true;
}

}  // namespace pw
