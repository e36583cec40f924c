/*
 * Reads the command line and then checks the settings that would otherwise fail late or quietly.
 * Both the game and the driver come through ReadOptions, each with its own list of options. A
 * false result means that the caller should stop without an error, while a bad value throws
 * SettingError.
 */
#include "app/options.h"

#include <fmt/format.h>

#include "app/standins.h"
#include "engine/net/http.h"
#include "state/device/language_match.h"
#include "state/service_settings.h"

namespace pw {
namespace {

std::string Languages() { return fmt::format("{}", fmt::join(LanguageTags(), ", ")); }

// The machine's own language is not checked: one that the game lacks gives English.
void CheckLanguage() {
    const std::string tag = Settings::kLanguage.Get();
    // An empty tag means that no language was asked for, and passes.
    if (!tag.empty() && !FindLanguage(tag))
        throw SettingError(
            fmt::format("the game has no language {}: give one of {}", Settings::Quoted(tag), Languages()));
}

// Else the player would learn of it only on the cash-out screen, as a network error.
void CheckServers() {
    for (const Setting* server : {&kServerUrl, &kRewardServerUrl, &kDebugServerUrl, &kDebugRewardServerUrl}) {
        const std::string url = server->Get();
        // A server may be left unset; only an address that was given is checked.
        if (url.empty()) continue;
        if (const std::string fault = Http::AddressFault(url); !fault.empty())
            throw SettingError(fmt::format("{} {} is no server address: {}", server->Variable(),
                                           Settings::Quoted(url), fault));
    }
}

constexpr Settings::Options kGameOptions{&Settings::kSaveDir, &Settings::kLanguage, &Settings::kSize,
                                         &Settings::kNoCashMode, &Settings::kDevelopment};

}  // namespace

bool ReadOptions(int argc, const char* const* argv, Settings::Options options, std::string_view help) {
    // Without a help text from the caller, the usage is built from the options, with the language
    // tags added.
    const std::string usage =
        help.empty() ? fmt::format("{}TAG is one of {}, with a region or without, such as pt-BR\n",
                                   Settings::Usage(options), Languages())
                     : std::string(help);
    if (!Settings::ReadCommandLine(argc, argv, options, usage)) return false;
    // These checks do not depend on the options list: the server addresses are not in the game's
    // list, and their errors name a variable.
    CheckLanguage();
    // The result is dropped; the call is made so that a bad size is found now.
    Settings::WindowSize({});
    CheckServers();
    return true;
}

Settings::Options GameOptions() { return kGameOptions; }

bool ReadGameOptions(int argc, const char* const* argv) {
    return ReadOptions(argc, argv, kGameOptions, GameHelp());
}

}  // namespace pw
