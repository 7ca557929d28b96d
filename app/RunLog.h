#pragma once
// The log of one run. Until the start has passed its lines are held, so a
// refused start writes nothing and prints its one line; then they, and every
// later one, go to "secondgear.log" in the data folder (whose lock the run holds
// by then; size-capped, one older copy "secondgear.log.old"). The console gets
// the errors, or with --verbose every line.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/util/Log.h"
#include "engine/util/LogFile.h"

namespace engine {
class Runtime;
}

namespace secondgear {

class RunLog {
public:
    static constexpr const char* kFileName = "secondgear.log";

    // Holds the run's lines from now; make it before the game, so that the
    // game's teardown still writes to the file.
    RunLog(engine::Runtime& runtime, bool verbose);
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    // The start has passed. When the file cannot be opened the console says
    // so in one line, and errors still reach the console.
    void Open(const std::filesystem::path& folder);

private:
    void Write(const engine::LogEntry& e);

    engine::Runtime& runtime_;
    bool verbose_;
    std::optional<engine::LogCapture> held_;
    std::unique_ptr<engine::LogFile> file_;
    engine::LogSink::Output previous_;
    bool opened_ = false;
};

}  // namespace secondgear
