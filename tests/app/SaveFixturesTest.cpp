// The support tool reads every save the tests keep, of every record layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/SaveCodec.h"
#include "tests/support/Process.h"

namespace {

namespace fs = std::filesystem;

// Runs the save tool over the .sav files in the fixtures folder, twice for each: "check" must name
// the record's layout, and "show" must print JSON that holds ZtRecord. The expected layout comes
// from the file name, so a new fixture joins in by being put there under a fitting name.
TEST(SaveFixtures, SaveToolShowsAndChecksEachOne) {
    const fs::path folder = fs::path(SG_SOURCE_DIR) / "tests/data/save/fixtures";
    std::vector<fs::path> fixtures;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".sav") fixtures.push_back(entry.path());
    std::sort(fixtures.begin(), fixtures.end());
    // An empty folder would skip the loop and pass with nothing checked.
    ASSERT_GE(fixtures.size(), 2u);

    const fs::path dir = fs::path(::testing::TempDir()) / ("sg-savefixtures-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string tool = std::string("env -u SECONDGEAR_SAVE_PASSWORD '") + SG_SAVETOOL_EXE + "'";
    for (const fs::path& fixture : fixtures) {
        SCOPED_TRACE(fixture.filename().string());
        // "layout" has 6 letters: a stem ending in "layout7" gives "7".
        const std::string layout = fixture.stem().string().substr(fixture.stem().string().rfind("layout") + 6);
        const testsupport::Outcome check = testsupport::Run(tool + " check '" + fixture.string() + "'", dir);
        EXPECT_EQ(check.code, 0) << check.err;
        EXPECT_NE(check.out.find("ZtRecord: a game record (layout " + layout + ", 1 map, coins "), std::string::npos)
            << check.out;
        const testsupport::Outcome show = testsupport::Run(tool + " show '" + fixture.string() + "'", dir);
        EXPECT_EQ(show.code, 0) << show.err;
        // With false, bad JSON gives a discarded value instead of an exception.
        const engine::SaveJson doc = engine::SaveJson::parse(show.out, nullptr, false);
        ASSERT_FALSE(doc.is_discarded());
        EXPECT_TRUE(doc.contains("ZtRecord"));
    }
    fs::remove_all(dir);
}

}  // namespace
