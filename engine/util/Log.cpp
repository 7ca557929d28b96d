/*
 * Routes log entries from the static Log calls to a sink, and from there to a capture or an
 * output. Log picks the bound run's sink or the process's; a default-made sink forwards to the
 * process's sink, which prints to standard error. Captures form a linked list through outer_,
 * headed by the sink's capture_, and the sink's mutex guards that list as well as the output and
 * level.
 */
#include "engine/util/Log.h"

#include <cstdio>

#include "engine/util/RunContext.h"

namespace engine {
namespace {

void PrintToStderr(const LogEntry& e) {
    const char* tag = e.level == LogLevel::Error ? "error: " : e.level == LogLevel::Warning ? "warning: " : "";
    if (e.context.empty())
        std::fprintf(stderr, "%s%s\n", tag, e.message.c_str());
    else
        std::fprintf(stderr, "%s%s [%s]\n", tag, e.message.c_str(), e.context.c_str());
}

}  // namespace

// The process's sink is looked up at each write, so a capture or output set on it later also
// applies to forwarded entries.
LogSink::LogSink() : output_([](const LogEntry& e) { Process().Write(e.level, e.message, e.context); }) {}

LogSink::LogSink(Output output) : output_(std::move(output)) {}

LogSink::~LogSink() {
    std::lock_guard lock(mutex_);
    // Captures may outlive their sink; a null sink_ tells their destructors that there is no list
    // left to unlink from.
    for (LogCapture* c = capture_; c; c = c->outer_) c->sink_ = nullptr;
}

LogSink& LogSink::Process() {
    static LogSink process(PrintToStderr);
    return process;
}

void LogSink::Write(LogLevel level, std::string_view message, std::string_view context) {
    // The output is copied under the lock and called after its release. It may therefore log again
    // or replace itself without a deadlock on this mutex.
    Output output;
    {
        std::lock_guard lock(mutex_);
        // Comes before the level test, so a capture also records entries below the minimum.
        if (capture_) {
            capture_->entries_.push_back(LogEntry{level, std::string(message), std::string(context)});
            return;
        }
        if (level < minimum_ || !output_) return;
        output = output_;
    }
    output(LogEntry{level, std::string(message), std::string(context)});
}

LogSink::Output LogSink::SetOutput(Output output) {
    std::lock_guard lock(mutex_);
    auto previous = std::move(output_);
    output_ = std::move(output);
    return previous;
}

void LogSink::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(mutex_);
    minimum_ = level;
}

LogLevel LogSink::MinimumLevel() const {
    std::lock_guard lock(mutex_);
    return minimum_;
}

LogSink& Log::Sink() {
    if (LogSink* s = TryBound<LogSink>()) return *s;
    return LogSink::Process();
}

void Log::Info(std::string_view m, std::string_view c) { Write(LogLevel::Info, m, c); }
void Log::Warning(std::string_view m, std::string_view c) { Write(LogLevel::Warning, m, c); }
void Log::Error(std::string_view m, std::string_view c) { Write(LogLevel::Error, m, c); }
void Log::Write(LogLevel level, std::string_view message, std::string_view context) {
    Sink().Write(level, message, context);
}

LogCapture::LogCapture() : LogCapture(Log::Sink()) {}

// The sink is fixed here; binding another run later does not move the capture. The former
// innermost capture becomes outer_ and records again once this one ends.
LogCapture::LogCapture(LogSink& sink) : sink_(&sink) {
    std::lock_guard lock(sink.mutex_);
    outer_ = sink.capture_;
    sink.capture_ = this;
}

LogCapture::~LogCapture() {
    if (!sink_) return;
    std::lock_guard lock(sink_->mutex_);
    // Captures end in reverse order; one that outlives an inner one unlinks itself anyway.
    for (LogCapture** p = &sink_->capture_; *p; p = &(*p)->outer_)
        if (*p == this) {
            *p = outer_;
            break;
        }
}

size_t LogCapture::Count(std::string_view text) const {
    size_t n = 0;
    // An empty text is found in every message, so Count(level) with its default text counts all
    // entries of that level.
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
