/*
 * Holds a run's log lines until the start has passed, then sends them and the later ones to the
 * file and the console. Open is the switch: it trades the capture for an output that calls Write,
 * and opened_ tells the destructor whether to put the old output back or to deal with lines still
 * held.
 */
#include "RunLog.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "Console.h"
#include "engine/io/Device.h"
#include "engine/runtime/Runtime.h"
#include "engine/util/Text.h"

namespace secondgear {

namespace {

// A warning "low" with context "Shop" becomes "warning: low [Shop]"; an entry that is neither
// warning nor error gets no tag.
std::string Line(const engine::LogEntry& e) {
    const char* tag = e.level == engine::LogLevel::Error ? "error: " : e.level == engine::LogLevel::Warning ? "warning: " : "";
    std::string line = tag + e.message;
    if (!e.context.empty()) line += " [" + e.context + "]";
    return line;
}

void ToConsole(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

}  // namespace

RunLog::RunLog(engine::Runtime& runtime, bool verbose)
    : runtime_(runtime), verbose_(verbose), held_(std::in_place, runtime.log()) {}

RunLog::~RunLog() {
    // The output installed by Open captures this, so it must be replaced before the object is
    // gone.
    if (opened_) {
        runtime_.log().SetMinimumLevel(engine::LogLevel::Warning);
        runtime_.log().SetOutput(std::move(previous_));
        return;
    }
    // A refused start: with --verbose its lines explain it; else its one line does.
    std::vector<engine::LogEntry> held = held_->Entries();
    held_.reset();
    if (verbose_)
        for (const auto& e : held) ToConsole(Line(e));
}

void RunLog::Open(const std::filesystem::path& folder) {
    if (opened_) return;
    // Set before the file is tried, so the destructor restores the sink even when the run has no
    // file.
    opened_ = true;
    const std::filesystem::path path = folder / kFileName;
    try {
        file_ = std::make_unique<engine::LogFile>(path);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "secondgear: %s; the log goes to no file in this run\n", e.what());
    }
    if (file_) {
        const std::time_t now = std::time(nullptr);
        char when[32] = "";
        std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
        std::string error;
        file_->WriteLine(std::string("-- Second Gear v") + std::string(engine::Device::AppVersion()) + " started " + when, error);
    }
    std::vector<engine::LogEntry> held = held_->Entries();
    held_.reset();
    previous_ = runtime_.log().SetOutput([this](const engine::LogEntry& e) { Write(e); });
    runtime_.log().SetMinimumLevel(engine::LogLevel::Info);
    // Held lines are stamped with the clock at this replay, not with the time they were logged.
    for (const auto& e : held) Write(e);
}

void RunLog::Write(const engine::LogEntry& e) {
    const std::string line = Line(e);
    if (verbose_ || e.level == engine::LogLevel::Error) ToConsole(line);
    if (!file_) return;
    std::string error;
    // Told on stderr, as logging it would lead back into Write.
    if (!file_->WriteLine("[" + ClockText(runtime_.clock().unscaledTime()) + "] " + line, error) && !error.empty())
        std::fprintf(stderr, "secondgear: %s; later log lines may be lost\n", error.c_str());
}

}  // namespace secondgear
