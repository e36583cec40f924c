/*
 * Feeds command lines and environment variables to ReadOptions and checks which are refused and in
 * what words. Refusal turns a SettingError into its message, so that a test compares plain
 * strings. The variables live in the process's environment, which the fixture clears of them as
 * each test ends. The written help is also held against the table of options and the list of
 * languages.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/base/strings.h"
#include "state/device/language_match.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using testing::HasSubstr;

class ProgramOptions : public EngineTest {
protected:
    ~ProgramOptions() override {
        for (const char* variable :
             {"LC_ALL", "PLANKWAY_LANG", "PLANKWAY_SERVER_URL", "PLANKWAY_REWARD_SERVER_URL"})
            unsetenv(variable);
    }

    /// Why the program would not start with these arguments; empty where it would.
    std::string Refusal(std::vector<const char*> arguments) {
        // Each call begins with a reboot, so that a test can try many command lines in a row
        // without the settings of one reaching the next.
        Reboot();
        arguments.insert(arguments.begin(), "plankway");
        try {
            ReadOptions(static_cast<int>(arguments.size()), arguments.data(), {&Settings::kLanguage});
            return "";
        } catch (const SettingError& error) {
            return error.what();
        }
    }

    const std::string languages = fmt::format("{}", fmt::join(LanguageTags(), ", "));
};

TEST_F(ProgramOptions, ALanguageTheGameLacksIsRefusedWithTheTagsItHas) {
    // Tags need not match the list letter for letter: underscores, a script with a region, and
    // capitals pass.
    for (const char* tag : {"en", "pt-BR", "zh_Hant_HK", "AR"})
        EXPECT_EQ(Refusal({"--lang", tag}), "") << tag;

    const std::string long_(100'000, 'a');
    for (const std::string& tag : {std::string("xx"), std::string("english"), std::string("x\ny"), long_}) {
        const std::string refusal = Refusal({"--lang", tag.c_str()});
        EXPECT_THAT(refusal, HasSubstr(languages)) << tag.substr(0, 10);
        EXPECT_LT(refusal.size(), languages.size() + 100) << "the line quotes what it refuses only in part";
        EXPECT_EQ(refusal.find('\n'), std::string::npos);
    }
    setenv("PLANKWAY_LANG", "xx", true);
    EXPECT_THAT(Refusal({}), HasSubstr(languages));
}

// The help is written out, for play.sh to print before the game is built, so nothing else keeps it true.
TEST_F(ProgramOptions, TheGamesHelpNamesEachOfItsOptionsAndEachLanguage) {
    std::vector<std::string> named, options;
    // Cuts an option's line at the first double space after its indent, so "  --lang TAG  Words"
    // gives "--lang TAG".
    for (const std::string_view line : Split(GameHelp(), '\n'))
        if (line.starts_with("  --")) named.emplace_back(Trimmed(line.substr(0, line.find("  ", 2))));
    // An option without a placeholder is formatted with a trailing space, which Trimmed takes off.
    // The comparison below also holds both lists to the same order.
    for (const Setting* option : GameOptions())
        options.emplace_back(Trimmed(fmt::format("--{} {}", option->name, option->placeholder)));
    EXPECT_EQ(named, options);
    EXPECT_THAT(std::string(GameHelp()), HasSubstr(fmt::format("TAG is one of {}, with", languages)));
}

TEST_F(ProgramOptions, TheMachinesOwnLanguageStillFallsBack) {
    setenv("LC_ALL", "xx_YY.UTF-8", true);
    EXPECT_EQ(Refusal({}), "");
    // The tag still names the unknown locale, with a hyphen and without its encoding. The fallback
    // to English happens only in MatchLanguage.
    EXPECT_EQ(Settings::LanguageTag(), "xx-YY");
    EXPECT_EQ(MatchLanguage(Settings::LanguageTag()).tag, "en");
}

TEST_F(ProgramOptions, AMalformedServerAddressIsRefusedAtTheStart) {
    // Here why is a part of the expected message, and an empty one marks an address that is
    // accepted. Ports are refused at both ends: 0, and 99999, which is past 65535.
    const struct {
        const char* url;
        const char* why;
    } cases[] = {
        {"not a url", "not an address"},
        {"127.0.0.1:8080", "not an address"},
        {"http://", "no host"},
        {"ftp://example.org", "neither http nor https"},
        {"http://127.0.0.1:99999", "port"},
        {"http://127.0.0.1:0/", "port"},
        {"", ""},
        {"http://127.0.0.1:8080", ""},
        {"https://example.org/api/", ""},
        {"http://[::1]:5", ""},
    };
    for (const char* variable : {"PLANKWAY_SERVER_URL", "PLANKWAY_REWARD_SERVER_URL"}) {
        for (const auto& [url, why] : cases) {
            SCOPED_TRACE(fmt::format("{}={}", variable, url));
            setenv(variable, url, true);
            const std::string refusal = Refusal({});
            if (*why == 0) {
                EXPECT_EQ(refusal, "");
            } else {
                EXPECT_THAT(refusal, HasSubstr(variable));
                EXPECT_THAT(refusal, HasSubstr(why));
            }
        }
        unsetenv(variable);
    }
}

}  // namespace
}  // namespace pw
