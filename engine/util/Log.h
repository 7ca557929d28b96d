#pragma once
// The engine's log: information, warnings and errors, each with an optional
// context (the text form of the object it concerns). Tests capture it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level;
    std::string message;
    std::string context;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message, std::string_view context = {});
    static void Warning(std::string_view message, std::string_view context = {});
    static void Error(std::string_view message, std::string_view context = {});
    static void Write(LogLevel level, std::string_view message, std::string_view context = {});

    // Entries below this level are dropped before any sink sees them.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    // Replaces the sink that prints to stderr; returns the previous one.
    static Sink SetSink(Sink sink);
};

// While alive, every entry is recorded here instead of going to the sink.
// Captures nest; the innermost one records.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    // Entries whose message contains the text (of any level, or of one level).
    size_t Count(std::string_view text) const;
    size_t Count(LogLevel level, std::string_view text = {}) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    Log::Sink previous_;
    LogLevel previousLevel_;
};

}  // namespace engine
