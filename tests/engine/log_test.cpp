#include "engine/base/log.h"

#include <cstdio>
#include <memory>
#include <string>

#include "support/engine_test.h"

namespace pw {
namespace {

using Log = EngineTest;

std::string Contents(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    return text;
}

// The game keeps its log in a file from its start to its end, through every restart in between.
TEST_F(Log, TheFileHasWhatPassesTheFilterWhateverTheEchoAndTheRun) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::tmpfile(), std::fclose);
    ASSERT_TRUE(file);
    EngineLog::AlsoWriteTo(file.get());
    EngineLog::SetEcho(false);
    EngineLog::SetFilter(LogLevel::Warning);
    EngineLog::Info("dropped");
    EngineLog::Warning("kept");
    Reboot();
    EngineLog::SetEcho(false);
    EngineLog::Info("after a restart");
    EngineLog::Error("the end");
    EngineLog::AlsoWriteTo(nullptr);
    EngineLog::Info("no longer kept");
    EXPECT_EQ(Contents(file.get()), "warning: kept\nafter a restart\nerror: the end\n");
}

}  // namespace
}  // namespace pw
