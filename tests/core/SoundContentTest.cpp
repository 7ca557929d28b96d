/*
 * The audio table is read as plain text into a map from id to path, and then the named clips are
 * loaded from the content folder. A row may leave its path empty, except for the ids listed at the
 * end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/io/Paths.h"
#include "tests/support/TestRuntime.h"
#include "engine/util/Log.h"

namespace {

// Every clip the audio table names ships with the content, and the ids the
// sound code plays by number all have a clip.
TEST(SoundContent, EveryAudioRowHasItsClip) {
    std::ifstream csv(SG_SOURCE_DIR "/content/config/AudioConfigData.csv");
    ASSERT_TRUE(csv) << "content/config/AudioConfigData.csv";
    std::map<int, std::string> rows;
    std::string line;
    std::getline(csv, line);
    // The parser below relies on the id being the first column and the path the second.
    ASSERT_EQ(line.rfind("ID,AudioName", 0), 0u) << line;
    while (std::getline(csv, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const auto comma = line.find(',');
        ASSERT_NE(comma, std::string::npos) << line;
        ASSERT_EQ(line.find('"'), std::string::npos) << "quoted cells are not expected here: " << line;
        // Everything after the first comma becomes the path, and a repeated id keeps its later
        // row.
        rows[std::stoi(line.substr(0, comma))] = line.substr(comma + 1);
    }

    testsupport::TestRuntime run;
    run.paths().SetResourceRoot(SG_SOURCE_DIR "/content/resources");
    engine::LogCapture log;
    for (const auto& [id, path] : rows) {
        if (path.empty()) continue;
        const auto clip = engine::LoadAudioClip(path);
        ASSERT_NE(clip, nullptr) << id << " " << path;
        EXPECT_GT(clip->Length(), 0) << id << " " << path;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    std::vector<int> needed = {1000, 1001, 4001, 4002};
    for (int id = 101; id <= 120; ++id) needed.push_back(id);
    // Indexing the map adds an empty path for an unknown id, so a missing row fails the same way
    // as a row without a clip.
    for (int id : needed) EXPECT_FALSE(rows[id].empty()) << "audio id " << id << " has no clip";
}

}  // namespace
