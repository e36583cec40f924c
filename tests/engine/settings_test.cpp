/*
 * Checks where a setting's value comes from and which values are refused. Read plays the part of
 * main and passes arguments to the command line reader, which throws on a malformed option, while
 * the range of a window size is checked only when the size is asked for. Values set in code last
 * for one run, until Reboot().
 */
#include "engine/settings.h"

#include <fmt/format.h>

#include "engine/platform/display/screen.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using Options = EngineTest;

// The reader expects the program's name first, as main receives it. Only the three settings listed
// are accepted, so --seed is refused here.
void Read(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "game");
    Settings::ReadCommandLine(static_cast<int>(arguments.size()), arguments.data(),
                              {&Settings::kLanguage, &Settings::kSize, &Settings::kDevelopment});
}

TEST_F(Options, WhatIsSetBeatsTheEnvironmentForOneRun) {
    constexpr Setting kColour{"test-colour", "red"};
    EXPECT_EQ(kColour.Get(), "red");
    // The variable's name is the setting's in capitals, with underscores for dashes and a prefix.
    setenv("PLANKWAY_TEST_COLOUR", "green", true);
    kColour.Set("blue");
    EXPECT_EQ(kColour.Get(), "blue");
    Reboot();
    // The reboot drops blue, and the variable, which was there all along, shows through ahead of
    // the default red.
    EXPECT_EQ(kColour.Get(), "green");
    // The environment belongs to the process and outlasts the run, so later tests would still find
    // the variable.
    unsetenv("PLANKWAY_TEST_COLOUR");
}

TEST_F(Options, AreReadOrRefused) {
    // A value may follow as the next argument or after an equals sign; a switch such as
    // --development takes none.
    Read({"--development", "--lang", "pt-BR", "--size=300x500"});
    EXPECT_TRUE(Settings::kDevelopment.IsOn());
    EXPECT_EQ(Settings::LanguageTag(), "pt-BR");
    EXPECT_EQ(Settings::WindowSize({}).height, 500);

    // A value where none is taken, or an empty one where one is needed, would stand for something else.
    const std::vector<std::vector<const char*>> refused = {
        {"--seed"},          {"lang"},       {"--lang"},  {"--development=no"}, {"--development="},
        {"--development=1"}, {"--lang", ""}, {"--lang="}, {"--size", ""},       {"--size="}};
    for (const auto& bad : refused)
        EXPECT_THROW(Read(bad), SettingError) << fmt::format("{}", fmt::join(bad, " "));
}

TEST_F(Options, AWindowSizeIsOneThatAWindowCanHave) {
    // Built from the constants, so the cases and the expected message follow if the smallest
    // window changes.
    const std::string smallest = fmt::format("{}x{}", Screen::kSmallestWindow.x, Screen::kSmallestWindow.y);
    for (const std::string& good : {smallest, std::string("8192x8192")}) {
        Read({"--size", good.c_str()});
        EXPECT_NO_THROW(Settings::WindowSize({})) << good;
    }
    // This size and the next each miss the limit by one pixel in one direction, which shows that
    // width and height are both checked.
    const std::string narrower =
        fmt::format("{}x{}", Screen::kSmallestWindow.x - 1, Screen::kSmallestWindow.y);
    const std::string lower = fmt::format("{}x{}", Screen::kSmallestWindow.x, Screen::kSmallestWindow.y - 1);
    for (const std::string& bad :
         {narrower, lower, std::string("400x300"), std::string("300"), std::string("0x0"),
          std::string("300x500x2"), std::string("-5x300"), std::string("8193x8192")}) {
        // Reading must accept even these texts: an exception here would be outside the try and
        // fail the test.
        Read({"--size", bad.c_str()});
        try {
            Settings::WindowSize({});
            ADD_FAILURE() << bad << " is taken";
        } catch (const SettingError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("from " + smallest + " to 8192x8192")) << bad;
        }
    }
}

}  // namespace
}  // namespace pw
