#include "engine/util/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

void PrintToStderr(const LogEntry& e) {
    const char* tag = e.level == LogLevel::Error ? "error: " : e.level == LogLevel::Warning ? "warning: " : "";
    if (e.context.empty())
        std::fprintf(stderr, "%s%s\n", tag, e.message.c_str());
    else
        std::fprintf(stderr, "%s%s [%s]\n", tag, e.message.c_str(), e.context.c_str());
}

struct LogState {
    std::mutex mutex;  // path searches may log from worker threads
    Log::Sink sink = PrintToStderr;
    LogLevel minimum = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view m, std::string_view c) { Write(LogLevel::Info, m, c); }
void Log::Warning(std::string_view m, std::string_view c) { Write(LogLevel::Warning, m, c); }
void Log::Error(std::string_view m, std::string_view c) { Write(LogLevel::Error, m, c); }

void Log::Write(LogLevel level, std::string_view message, std::string_view context) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (level < s.minimum || !s.sink) return;
    s.sink(LogEntry{level, std::string(message), std::string(context)});
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

LogLevel Log::MinimumLevel() {
    std::lock_guard lock(State().mutex);
    return State().minimum;
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    auto previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    previousLevel_ = Log::MinimumLevel();
    Log::SetMinimumLevel(LogLevel::Info);
    previous_ = Log::SetSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
    Log::SetMinimumLevel(previousLevel_);
}

size_t LogCapture::Count(std::string_view text) const {
    size_t n = 0;
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

size_t LogCapture::Count(LogLevel level, std::string_view text) const {
    size_t n = 0;
    for (const auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
