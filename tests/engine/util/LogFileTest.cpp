/*
 * Checks a size-capped log file on a real folder: when a line does not fit, the current file
 * becomes the \".old\" copy and a new one begins. It also checks which paths are refused and how
 * write failures are reported. Every test works in its own folder, emptied before and removed
 * after.
 */
#include "engine/util/LogFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// Reads bytes unchanged, so sizes and line ends compare exactly; a file that cannot be opened
// reads as empty text.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep parallel runs out of each other's folder.
        dir_ = fs::path(::testing::TempDir()) / ("sg-logfile-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "secondgear.log";
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_, file_;
};

TEST_F(LogFileTest, TheFileStaysUnderItsCapWithOneOlderCopy) {
    std::ofstream(file_) << "from the run before\n";
    std::string error;
    {
        engine::LogFile log(file_, 64);
        for (int i = 0; i < 10; ++i) EXPECT_TRUE(log.WriteLine("line " + std::to_string(i) + " of twenty by", error));
        EXPECT_EQ(error, "");
    }
    // 20 bytes a line, three to a file of 64; the run before left one.
    EXPECT_EQ(Read(file_), "line 8 of twenty by\nline 9 of twenty by\n");
    EXPECT_EQ(Read(file_.string() + ".old"), "line 5 of twenty by\nline 6 of twenty by\nline 7 of twenty by\n");
    EXPECT_FALSE(fs::exists(file_.string() + ".old.old"));
    {
        engine::LogFile log(file_, 64);
        EXPECT_TRUE(log.WriteLine(std::string(200, 'x'), error));  // cut to the cap
    }
    EXPECT_EQ(fs::file_size(file_), 64u);
    EXPECT_EQ(Read(file_.string() + ".old"), "line 8 of twenty by\nline 9 of twenty by\n");
}

TEST_F(LogFileTest, OnlyAPlainFileIsWrittenAndAFailureIsToldOnce) {
    ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
    EXPECT_THROW(engine::LogFile(file_, 64), std::runtime_error);
    fs::remove(file_);
    // The link's target does not exist; opening through the link for writing could create it,
    // which the check below rules out.
    fs::create_symlink(dir_ / "elsewhere", file_);
    EXPECT_THROW(engine::LogFile(file_, 64), std::runtime_error);
    EXPECT_FALSE(fs::exists(dir_ / "elsewhere"));
    fs::remove(file_);

    engine::LogFile log(file_, 32);
    std::string error;
    ASSERT_TRUE(log.WriteLine("first line, to fill", error));
    // A folder in the way of the older copy: the file cannot turn over.
    fs::create_directories(file_.string() + ".old/inside");
    EXPECT_FALSE(log.WriteLine("second line, does not fit", error));
    EXPECT_NE(error.find("secondgear.log.old"), std::string::npos) << error;
    EXPECT_FALSE(log.WriteLine("third line, does not fit", error));
    // The write still fails, but error is emptied, so a caller that prints it does not repeat the
    // message.
    EXPECT_EQ(error, "");
    EXPECT_EQ(Read(file_), "first line, to fill\n");
}

}  // namespace
