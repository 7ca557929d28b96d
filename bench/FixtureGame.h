#pragma once
// A game started from a fixture save (tests/support/FixtureSaves.h) for
// benchmarks: the fixture written into a temporary data folder, then loaded
// through the real start-up at the time it was saved, in a run of its own,
// bound while it lives, the log held back. The folder is removed after the run.

#include <filesystem>
#include <optional>
#include <string>

#include "Startup.h"
#include "bench/BenchRun.h"
#include "core/Game.h"
#include "engine/runtime/Runtime.h"
#include "engine/util/Log.h"
#include "tests/support/FixtureSaves.h"

namespace benchsupport {

class FixtureGame {
public:
    // `name`: the folder's prefix.
    FixtureGame(const std::string& name, testsupport::Fixture fixture)
        : folder_(name), written_(testsupport::WriteFixture(fixture, folder_.path)), started_(Start(folder_.path)) {}

    engine::Runtime& runtime() { return run_.runtime; }
    const secondgear::Started& started() const { return started_; }

private:
    secondgear::Started Start(const std::filesystem::path& dir) {
        secondgear::Options options;
        options.dataDir = dir;
        options.seed = testsupport::kFixtureSeed;
        options.startTime = written_.savedAt;
        return secondgear::StartGame(run_.game, options, SG_BINARY_DIR "/resources", {}, 1000);
    }

    TempFolder folder_;  // declared first: removed last
    engine::LogCapture quietWrite_;  // the fixture's own run, before this one is bound
    testsupport::FixtureWritten written_;
    BoundRun run_;
    const secondgear::Started started_;
};

}  // namespace benchsupport
