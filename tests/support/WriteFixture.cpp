// write-fixture NAME DIR: writes a fixture save (FixtureSaves.h) into the data
// folder DIR, for hand play: `secondgear --data-dir DIR` then starts from it.
// A folder that holds a save already is refused and left as it is.
#include <cstdio>
#include <string>

#include "engine/util/Log.h"
#include "engine/io/SaveFile.h"
#include "tests/support/FixtureSaves.h"

namespace {

int Usage() {
    std::string names;
    for (testsupport::Fixture f : testsupport::AllFixtures())
        names += (names.empty() ? "" : ", ") + std::string(testsupport::FixtureName(f));
    std::fprintf(stderr, "usage: write-fixture NAME DIR\n  NAME: %s\n  DIR: the data folder to write the save into\n",
                 names.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Usage();
    const auto fixture = testsupport::FixtureByName(argv[1]);
    if (!fixture) {
        std::fprintf(stderr, "write-fixture: there is no fixture \"%s\"\n", argv[1]);
        return Usage();
    }
    // The run's lines are held; they are told only when the write fails.
    engine::LogCapture log;
    try {
        const testsupport::FixtureWritten written =
            testsupport::WriteFixture(*fixture, argv[2], engine::SaveStore::kDefaultIterations);
        std::printf("wrote %s (%s)\n", written.save.c_str(), argv[1]);
        return 0;
    } catch (const testsupport::FixtureError& e) {
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.level == engine::LogLevel::Error) std::fprintf(stderr, "%s\n", entry.message.c_str());
        std::fprintf(stderr, "write-fixture: %s\n", e.what());
        return e.code();
    }
}
