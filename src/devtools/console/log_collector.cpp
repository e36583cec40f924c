#include "devtools/console/log_collector.h"

#include <algorithm>

#include "engine/base/lifetime/per_run.h"
#include "engine/text/locale/unicode.h"

namespace pw {
namespace {

// A line that is being forwarded comes straight back through the listener.
thread_local bool forwardingNow = false;

std::string Shortened(std::string_view text) {
    const std::u32string characters = Unicode::ToUtf32(text);
    if (characters.size() <= LogCollector::kLongestLine) return std::string(text);
    return Unicode::ToUtf8(characters.substr(0, LogCollector::kLongestLine)) + "…";
}

}  // namespace

LogCollector& LogCollector::Instance() { return PerRun<LogCollector>(); }

LogCollector::~LogCollector() { EngineLog::RemoveListener(listener_); }

void LogCollector::Start() {
    if (listener_ != 0) return;
    listener_ = EngineLog::AddListener([this](LogLevel level, std::string_view text) {
        if (!forwardingNow) Keep(level, text);
    });
}

void LogCollector::Add(LogLevel level, std::string_view text) {
    Keep(level, text);
    if (!forwarding_) return;
    forwardingNow = true;
    EngineLog::Write(level, text);
    forwardingNow = false;
}

std::vector<LogCollector::Line> LogCollector::After(int64_t number) const {
    const std::lock_guard lock(mutex_);
    return {std::ranges::upper_bound(lines_, number, {}, &Line::number), lines_.end()};
}

void LogCollector::Clear() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
}

void LogCollector::Keep(LogLevel level, std::string_view text) {
    const std::lock_guard lock(mutex_);
    if (lines_.size() == kMostLines) lines_.pop_front();
    lines_.push_back({++lastNumber_, level, Shortened(text)});
}

}  // namespace pw
