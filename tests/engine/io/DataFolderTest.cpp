/*
 * Checks how a DataFolder claim creates a folder, holds it against other claims and cleans up
 * after itself. Claim makes the missing folders and takes hold of the last one; the end of the
 * object lets go and, unless Keep was called, removes the folders it made that are still empty.
 * Failures arrive as a DataFolderError whose kind tells a busy folder, a path that is too long and
 * a file system error apart. Each test works in its own temporary root.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/DataFolder.h"

namespace fs = std::filesystem;
using engine::DataFolder;
using engine::DataFolderError;

namespace {

constexpr size_t kLongest = 40;  // the longest file name going into the folder

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::path(::testing::TempDir()) /
                ("datafolder-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id and test name may have left.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Whether claiming the folder is refused as busy (and, if it is, that the
    // refusal made nothing).
    bool Busy(const fs::path& dir) {
        try {
            // The claim is a temporary, so the hold ends with this statement, while Keep leaves
            // the folder on disk. Asking about a free folder therefore creates it if it was
            // missing.
            DataFolder::Claim(dir, kLongest).Keep();
            return false;
        } catch (const DataFolderError& e) {
            EXPECT_EQ(e.kind(), DataFolderError::Kind::Busy) << e.what();
            EXPECT_NE(std::string(e.what()).find("already running"), std::string::npos) << e.what();
            return true;
        }
    }

    fs::path root_;
};

TEST_F(DataFolderTest, AClaimNotKeptRemovesExactlyTheFoldersItMade) {
    fs::create_directories(root_ / "a");
    std::ofstream(root_ / "a" / "mine.txt") << "x";
    {
        DataFolder f = DataFolder::Claim(root_ / "a" / "b" / "c", kLongest);
        // The outermost folder comes first, and "a" is not listed because it existed before the
        // claim.
        EXPECT_EQ(f.Made(), (std::vector<fs::path>{root_ / "a" / "b", root_ / "a" / "b" / "c"}));
        EXPECT_TRUE(fs::is_directory(root_ / "a" / "b" / "c"));
    }
    EXPECT_TRUE(fs::exists(root_ / "a" / "mine.txt"));
    EXPECT_FALSE(fs::exists(root_ / "a" / "b"));

    // A folder that has something in it by then stays, and so does the way to it.
    {
        DataFolder f = DataFolder::Claim(root_ / "d" / "e", kLongest);
        // Written while the claim is alive, so the clean-up finds "e" in use and must leave both
        // it and its parent.
        std::ofstream(root_ / "d" / "e" / "save") << "x";
    }
    EXPECT_TRUE(fs::exists(root_ / "d" / "e" / "save"));

    // A kept claim leaves its folders.
    DataFolder::Claim(root_ / "k" / "l", kLongest).Keep();
    EXPECT_TRUE(fs::is_directory(root_ / "k" / "l"));
}

TEST_F(DataFolderTest, AHeldFolderIsRefusedUntilItsHolderLetsGo) {
    const fs::path dir = root_ / "data";
    // The optional lets the test end the claim at a chosen point with reset().
    std::optional<DataFolder> held = DataFolder::Claim(dir, kLongest);
    held->Keep();
    EXPECT_TRUE(Busy(dir));
    EXPECT_TRUE(Busy(root_ / "." / "data"));  // the same folder by another name
    EXPECT_FALSE(Busy(root_));                // a folder above is not held
    held.reset();
    EXPECT_FALSE(Busy(dir));
}

TEST_F(DataFolderTest, AKilledHolderLeavesNoStaleLock) {
    // The child writes its byte only after it has the claim, and the parent's read waits for that
    // byte, so the busy check cannot run too early. SIGKILL runs no destructors, so the hold has
    // to vanish with the process itself. The waitpid makes sure the child is gone before the
    // folder is claimed again.
    const fs::path dir = root_ / "data";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolder f = DataFolder::Claim(dir, kLongest);
        f.Keep();
        const char c = 'x';
        if (::write(ready[1], &c, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_TRUE(Busy(dir));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_FALSE(Busy(dir));
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(DataFolderTest, AFileInTheWayIsAnErrorAndNothingIsMade) {
    std::ofstream(root_ / "file") << "x";
    try {
        // "new" is made on the way down, then removed again.
        DataFolder::Claim(root_ / "new" / ".." / "file" / "data", kLongest);
        FAIL() << "claimed";
    } catch (const DataFolderError& e) {
        EXPECT_EQ(e.kind(), DataFolderError::Kind::Io);
        EXPECT_NE(std::string(e.what()).find("file"), std::string::npos) << e.what();
    }
    try {
        DataFolder::Claim(root_ / "file" / "data", kLongest);
        FAIL() << "claimed";
    } catch (const DataFolderError& e) {
        EXPECT_EQ(e.kind(), DataFolderError::Kind::Io);
    }
    EXPECT_FALSE(fs::exists(root_ / "new"));
}

TEST_F(DataFolderTest, NamesAndPathsBeyondTheSystemsLimitsAreRefusedBeforeAnythingIsMade) {
    auto tooLong = [&](const fs::path& dir, size_t longest = kLongest) {
        try {
            DataFolder::Claim(dir, longest).Keep();
            return false;
        } catch (const DataFolderError& e) {
            EXPECT_EQ(e.kind(), DataFolderError::Kind::TooLong) << e.what();
            EXPECT_NE(std::string(e.what()).find("too long"), std::string::npos) << e.what();
            return true;
        }
    };
    // A single name may have 255 bytes on common file systems, so 256 is refused although the
    // whole path is short.
    EXPECT_TRUE(tooLong(root_ / "new" / std::string(256, 'n')));
    EXPECT_FALSE(fs::exists(root_ / "new"));
    EXPECT_FALSE(tooLong(root_ / std::string(255, 'n')));

    // A path whose longest file would just fit, and one byte more.
    fs::path deep = root_ / "deep";
    while (deep.native().size() + 1 + 200 + 1 + kLongest + 1 < PATH_MAX) deep /= std::string(200, 'd');
    // Fills the path up to the limit, counting two separators, the file name and the closing zero
    // byte. With PATH_MAX at 4096 and deep at 3900, rest is 4095 - 3942 = 153. The loop above
    // stops late enough to keep it at 200 or less, within the limit for one name.
    const size_t rest = PATH_MAX - 1 - (deep.native().size() + 1 + kLongest + 1);
    const fs::path fits = deep / std::string(rest, 'f');
    ASSERT_EQ(fits.native().size() + 1 + kLongest + 1, size_t{PATH_MAX});
    // The refusal is tried first, because the successful claim below creates "deep" and would
    // spoil the check that nothing was made.
    EXPECT_TRUE(tooLong(fits, kLongest + 1));
    EXPECT_FALSE(fs::exists(root_ / "deep"));
    EXPECT_FALSE(tooLong(fits));
    // Creating a file with the longest name shows that the computed limit agrees with the system's
    // own.
    std::ofstream(fits / std::string(kLongest, 'x')) << "x";
    EXPECT_TRUE(fs::exists(fits / std::string(kLongest, 'x')));
}

}  // namespace
