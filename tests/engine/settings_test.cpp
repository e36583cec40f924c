#include "engine/settings.h"

#include "support/engine_test.h"

namespace pw {
namespace {

using Options = EngineTest;

void Read(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "game");
    Settings::ReadCommandLine(static_cast<int>(arguments.size()), arguments.data(),
                              {&Settings::kLanguage, &Settings::kSize, &Settings::kDevelopment});
}

TEST_F(Options, WhatIsSetBeatsTheEnvironmentForOneRun) {
    constexpr Setting kColour{"test-colour", "red"};
    EXPECT_EQ(kColour.Get(), "red");
    setenv("PLANKWAY_TEST_COLOUR", "green", true);
    kColour.Set("blue");
    EXPECT_EQ(kColour.Get(), "blue");
    Reboot();
    EXPECT_EQ(kColour.Get(), "green");
    unsetenv("PLANKWAY_TEST_COLOUR");
}

TEST_F(Options, AreReadOrRefused) {
    Read({"--development", "--lang", "pt-BR", "--size=300x500"});
    EXPECT_TRUE(Settings::kDevelopment.IsOn());
    EXPECT_EQ(Settings::LanguageTag(), "pt-BR");
    EXPECT_EQ(Settings::WindowSize({}).height, 500);

    for (const char* bad : {"--seed", "lang", "--lang"}) EXPECT_THROW(Read({bad}), SettingError) << bad;
    for (const char* bad : {"300", "0x0", "300x500x2", "-5x300", "99999x300"}) {
        Read({"--size", bad});
        EXPECT_THROW(Settings::WindowSize({}), SettingError) << bad;
    }
}

}  // namespace
}  // namespace pw
