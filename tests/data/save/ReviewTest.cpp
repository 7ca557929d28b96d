#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SaveFixture.h"
#include "data/save/EventManagerQ.h"
#include "data/save/RecordManager.h"

namespace savetest {
namespace {

namespace fs = std::filesystem;

// The run's count of autosaves is what its status line reports: an autosave
// that could not be written is not one.
TEST_F(SaveTest, AutosaveThatCannotBeWrittenIsNotCounted) {
    StoreRecord(PlayedRecord());
    StartGame();
    Frames(61, 1.0);
    ASSERT_EQ(ticker().autoSaveCount, 1);

    // The save folder is gone and a plain file stands in its place.
    fs::remove_all(dir_);
    std::ofstream(dir_) << "not a folder";
    Frames(60, 1.0);
    EXPECT_TRUE(Veltrix::RecordManager::Instance().LastSaveError().has_value());
    EXPECT_EQ(ticker().autoSaveCount, 1);
    fs::remove(dir_);
    fs::create_directories(dir_);
}

}  // namespace
}  // namespace savetest
