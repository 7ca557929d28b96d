#pragma once
// A seeded new game for benchmarks, started through the real start-up in a run
// of its own, bound while it lives, the log held back. Its data folder is a
// temporary one, removed again after the run has ended.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "Startup.h"
#include "bench/BenchRun.h"
#include "core/Game.h"
#include "data/state/DataManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/util/Log.h"

namespace benchsupport {

class NewGame {
public:
    // Whether the first-run stage is left for the run to play, or marked done.
    enum class FirstRun { Done, Play };

    // `name`: the folder's prefix; `startTime` pins the game's clock.
    explicit NewGame(const std::string& name, std::optional<int64_t> startTime = {}, FirstRun firstRun = FirstRun::Done)
        : folder_(name), started_(Start(folder_.path, startTime, firstRun)) {}

    engine::Runtime& runtime() { return run_.runtime; }
    const secondgear::Started& started() const { return started_; }

private:
    secondgear::Started Start(const std::filesystem::path& dir, std::optional<int64_t> startTime, FirstRun firstRun) {
        secondgear::Options options;
        options.dataDir = dir;
        options.newGame = true;
        options.seed = 1;
        options.startTime = startTime;
        secondgear::Started started = secondgear::StartGame(run_.game, options, SG_BINARY_DIR "/resources", {}, 1000);
        // The garage's own frames, past the first-run stage (it has a benchmark of its own).
        if (firstRun == FirstRun::Done) started.dm->Guide.SaveGuidStep(1001);
        return started;
    }

    TempFolder folder_;  // declared first: removed last
    BoundRun run_;
    const secondgear::Started started_;
};

}  // namespace benchsupport
