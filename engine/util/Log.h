#pragma once
// The engine's log: information, warnings and errors, each with an optional
// context (the text form of the object it concerns).
//
// Entries go to the log sink of the bound run (each engine::Runtime owns one);
// code that runs outside any run (tools, start-up before the runtime exists)
// writes to the process's sink. A run's sink passes its entries on to the
// process's sink (standard error) until its front end gives it an output of its
// own. Tests capture either with LogCapture.
#include <functional>
#include <mutex>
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

class LogCapture;

// Where one run's entries go: a minimum level and an output.
class LogSink {
public:
    using Output = std::function<void(const LogEntry&)>;

    // Passes entries on to the process's sink.
    LogSink();
    explicit LogSink(Output output);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    void Write(LogLevel level, std::string_view message, std::string_view context = {});
    // Returns the previous output.
    Output SetOutput(Output output);
    // Entries below this level are dropped before the output sees them.
    void SetMinimumLevel(LogLevel level);
    LogLevel MinimumLevel() const;

    // The sink of code outside any run: standard error.
    static LogSink& Process();

private:
    friend class LogCapture;
    mutable std::mutex mutex_;  // path searches may log from worker threads
    Output output_;
    LogLevel minimum_ = LogLevel::Info;
    LogCapture* capture_ = nullptr;  // the innermost capture on this sink
};

class Log {
public:
    static void Info(std::string_view message, std::string_view context = {});
    static void Warning(std::string_view message, std::string_view context = {});
    static void Error(std::string_view message, std::string_view context = {});
    static void Write(LogLevel level, std::string_view message, std::string_view context = {});

    // The sink entries go to now: the bound run's, else the process's.
    static LogSink& Sink();
    // Shorthands on Sink().
    static void SetMinimumLevel(LogLevel level) { Sink().SetMinimumLevel(level); }
    static LogLevel MinimumLevel() { return Sink().MinimumLevel(); }
};

// While alive, every entry that reaches the sink it was made on (Log::Sink() at
// that time) is recorded here instead of going to the output, whatever its
// level. A capture made outside any run also records what runs pass on to the
// process's sink. Captures on one sink nest; the innermost one records.
class LogCapture {
public:
    LogCapture();
    explicit LogCapture(LogSink& sink);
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
    friend class LogSink;
    LogSink* sink_;
    LogCapture* outer_;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
