/*
 * Checks that Preferences keeps typed values in a JSON file, writes changes out as they are set
 * and survives files it cannot use. Most tests prepare something on disk, open a store on it, set
 * a value and then look at the log, at the file or at a second store opened on the same path. A
 * file that cannot be read as preferences is moved to a ".damaged" name before new values are
 * written. If a write fails, the values stay readable in memory and LastWriteOk turns false.
 */
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "tests/support/TestRuntime.h"
#include "engine/util/Log.h"

namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("sg-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "preferences.json";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // store opens it.
    void WriteFile(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }

    fs::path dir_, file_;
};

TEST_F(PreferencesTest, ValuesPersistToTheNextInstance) {
    {
        engine::Preferences p(file_);
        EXPECT_FALSE(p.HasKey("debug_language"));
        EXPECT_EQ(p.GetInt("debug_language", 3), 3);
        p.SetInt("debug_language", 2);
        p.SetFloat("volume", 0.1f);
        // JSON has no number for infinity, so this value shows that floats outside JSON's range
        // are stored in some other way and still come back.
        p.SetFloat("odd", std::numeric_limits<float>::infinity());
        p.SetString("name", "车库 \"one\"\n");
        p.SetInt("gone", 1);
        p.DeleteKey("gone");
        EXPECT_TRUE(p.LastWriteOk());
    }
    EXPECT_FALSE(fs::exists(dir_ / "preferences.json.tmp"));
    engine::Preferences next(file_);
    EXPECT_EQ(next.GetInt("debug_language"), 2);
    EXPECT_EQ(next.GetFloat("volume"), 0.1f);
    EXPECT_TRUE(std::isinf(next.GetFloat("odd")));
    EXPECT_EQ(next.GetString("name"), "车库 \"one\"\n");
    EXPECT_FALSE(next.HasKey("gone"));
    // Another kind reads as the default.
    EXPECT_EQ(next.GetFloat("debug_language", -1.0f), -1.0f);
    EXPECT_EQ(next.GetInt("name", 7), 7);
    EXPECT_EQ(next.GetString("volume", "d"), "d");
    next.DeleteAll();
    // A fresh store reads the disk, so this shows that DeleteAll reached the file and not just the
    // memory of next.
    EXPECT_FALSE(engine::Preferences(file_).HasKey("name"));
}

// The texts fail at different levels: broken JSON, a top level that is no object, an entry that is
// no object, an entry with no kind or two, a value of the wrong type, an integer beyond 32 bits
// and extra text after the end.
TEST_F(PreferencesTest, DamagedFileIsKeptAsideNotOverwritten) {
    for (const char* bad : {"{not json", "[1,2]", "5", R"({"a": 5})", R"({"a": {"int": 1.5}})",
                            R"({"a": {"int": 9999999999}})", R"({"a": {}})", R"({"a": {"int": 1, "float": 2}})",
                            R"({"a": {"int": [1]}})", R"({"a": {"text": {"x": "y"}}})", R"({"a": {"int": 1}} x)",
                            R"({"a": {"float": "many"}})", R"({"a": [1]})"}) {
        // Without this, the copy from the round before could stand in for one that was not made.
        fs::remove(dir_ / "preferences.json.damaged");
        WriteFile(bad);
        engine::LogCapture log;
        engine::Preferences p(file_);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "preferences.json.damaged"), 1u) << bad;
        EXPECT_FALSE(p.HasKey("a"));
        // Forces a write, which would destroy the damaged text had it not been moved first. The
        // copy must then match it byte for byte.
        p.SetInt("b", 1);
        std::ifstream aside(dir_ / "preferences.json.damaged");
        std::string kept((std::istreambuf_iterator<char>(aside)), {});
        EXPECT_EQ(kept, bad);
    }
}

// What is on disk in place of the file: too large to be preferences, no plain
// file at all (a pipe would hold the start for good).
TEST_F(PreferencesTest, AFileTooLargeOrNoPlainFileIsMovedAsideWithoutBeingRead) {
    // This is valid JSON, and its text alone fills the limit, so the few characters around it push
    // the file over and size is the only reason to refuse it.
    const std::string large = R"({"a": {"text": ")" + std::string(engine::Preferences::kMaxFileBytes, 'x') + "\"}}";
    for (const std::string what : {"large", "pipe", "folder"}) {
        SCOPED_TRACE(what);
        fs::remove_all(dir_ / "preferences.json.damaged");
        if (what == "large") WriteFile(large);
        if (what == "pipe") {
            // Opening a pipe for reading blocks until someone opens it for writing, so the kind of
            // file has to be checked before it is opened.
            ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
        }
        if (what == "folder") fs::create_directories(file_ / "inside");
        engine::LogCapture log;
        engine::Preferences p(file_);
        EXPECT_FALSE(p.HasKey("a"));
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_NE(log.Entries()[0].message.find(what == "large" ? "is larger than" : "is not a plain file"),
                  std::string::npos)
            << log.Entries()[0].message;
        EXPECT_TRUE(fs::exists(dir_ / "preferences.json.damaged"));
        p.SetInt("b", 1);
        EXPECT_EQ(engine::Preferences(file_).GetInt("b"), 1);
        // SetInt has put a plain file here, which has to go before the next round can create a
        // pipe or folder of that name.
        fs::remove(file_);
    }
}

// A folder where the damaged copy would go: the line says the file stayed, and
// the file is never written over.
TEST_F(PreferencesTest, ADamagedFileThatCannotBeMovedAsideIsSaidSoAndNeverOverwritten) {
    // A file cannot be renamed onto a folder, and the entry inside keeps that folder from being
    // removed as empty.
    fs::create_directories(dir_ / "preferences.json.damaged" / "x");
    WriteFile("{not json");
    engine::LogCapture log;
    engine::Preferences p(file_);
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    const std::string& line = log.Entries()[0].message;
    EXPECT_EQ(line.find("it was moved"), std::string::npos) << line;
    EXPECT_NE(line.find("could not be moved"), std::string::npos) << line;
    // The value is held in memory only: the write is refused to spare the damaged file, and that
    // adds no second error to the log.
    p.SetInt("b", 1);
    EXPECT_EQ(p.GetInt("b"), 1);
    EXPECT_FALSE(p.LastWriteOk());
    std::ifstream in(file_, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{not json");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(PreferencesTest, AFailingWriteIsReportedOnceInOneLine) {
    std::ofstream(dir_ / "plain") << "a file where the folder should be";
    // The parent is a plain file, so no write can succeed. All five are tried and the last value,
    // 4, is still readable, but only the first failure is logged.
    engine::Preferences p(dir_ / "plain" / "preferences.json");
    engine::LogCapture log;
    for (int i = 0; i < 5; ++i) p.SetInt("window_x", i);  // as a window placement stores its five values
    EXPECT_FALSE(p.LastWriteOk());
    EXPECT_EQ(p.GetInt("window_x"), 4);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message.find('\n'), std::string::npos);
    EXPECT_NE(log.Entries()[0].message.find("could not be written"), std::string::npos) << log.Entries()[0].message;
}

TEST_F(PreferencesTest, TextThatIsNotUtf8NeitherThrowsNorStopsLaterWrites) {
    {
        engine::Preferences p(file_);
        engine::LogCapture log;
        EXPECT_NO_THROW(p.SetString("name", "ab\xff"));
        // The byte 0xff never occurs in UTF-8. Memory keeps the text as given, while the file gets
        // the replacement character U+FFFD in its place, as the next store shows.
        EXPECT_EQ(p.GetString("name"), "ab\xff");
        // This write stores "name" again along with the new value, so bad text must not make it
        // fail.
        EXPECT_NO_THROW(p.SetInt("debug_language", 2));
        EXPECT_TRUE(p.LastWriteOk());
        EXPECT_GE(log.Count(engine::LogLevel::Error, "UTF-8"), 1u);
    }
    engine::Preferences next(file_);
    EXPECT_EQ(next.GetInt("debug_language"), 2);
    EXPECT_EQ(next.GetString("name"), "ab\uFFFD");
}

TEST_F(PreferencesTest, SharedStoreLivesInTheRunsDataFolder) {
    testsupport::TestRuntime run;
    run.paths().SetDataDir(dir_);
    engine::Preferences::Shared().SetInt("k", 4);
    EXPECT_EQ(engine::Preferences::Shared().File(), file_);
    EXPECT_EQ(engine::Preferences(file_).GetInt("k"), 4);
    const fs::path other = dir_ / "other";
    // The shared store follows the data folder: after the switch it no longer shows the key kept
    // in the old one.
    run.paths().SetDataDir(other);
    EXPECT_FALSE(engine::Preferences::Shared().HasKey("k"));
}

}  // namespace
