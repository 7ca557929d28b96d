/*
 * Each test configures the save service with a folder of its own and then checks both the
 * service's answers and the files it leaves there. Record operations work on the file named by
 * InitRecord and throw before that call. The general Save and Load take a file name or fall back
 * to a default file. Reconfiguring changes the password while the current record stays selected.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/VoSave.h"
#include "tests/support/TestGame.h"
#include "engine/util/Log.h"

namespace fs = std::filesystem;
using VoWork::VoSave;

namespace {

// A stored record with defaults: a record that was never saved reads as not initialised with
// "1000" coins.
struct Root {
    SG_SAVED(isInit, bool) = false;
    SG_SAVED(coinNum, std::string) = "1000";
    SG_SAVE_RECORD(Root);
};

class VoSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep parallel processes and the tests of one process
        // apart. The folder is also removed first, in case an aborted run left files in it.
        dir_ = fs::path(::testing::TempDir()) /
               ("vosave-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        VoSave::Instance().Configure({.password = std::nullopt, .folder = dir_, .iterations = 1000});
    }
    void TearDown() override { fs::remove_all(dir_); }
    testsupport::TestGame run_;
    fs::path dir_;
};

TEST_F(VoSaveTest, FirstStartCreatesTheFileAndADefaultRecord) {
    auto& save = VoSave::Instance();
    // No record is selected until InitRecord has been called.
    EXPECT_FALSE(save.RecordPath());
    save.InitRecord("Kest-Ron");
    ASSERT_TRUE(fs::exists(dir_ / "Kest-Ron"));
    EXPECT_EQ(save.RecordPath(), "Kest-Ron");
    EXPECT_EQ(save.Settings().Keys("Kest-Ron"), (std::vector<std::string>{"FileName"}));
    EXPECT_EQ(save.Settings().Load<std::string>("FileName", "Kest-Ron"), "Kest-Ron");

    const Root first = save.LoadRecord<Root>("ZtRecord");
    EXPECT_FALSE(first.isInit);
    // Loading a key that is not there stores the default record as well, so the key now exists in
    // the file.
    EXPECT_EQ(save.Settings().Keys("Kest-Ron"), (std::vector<std::string>{"FileName", "ZtRecord"}));

    // The second load reads what is stored and writes nothing.
    save.SaveRecord("ZtRecord", Root{true, "77"});
    // Time and size are taken after the save, so a write during the following load would show up.
    const auto stamp = fs::last_write_time(dir_ / "Kest-Ron");
    const auto bytes = fs::file_size(dir_ / "Kest-Ron");
    const Root second = save.LoadRecord<Root>("ZtRecord");
    EXPECT_TRUE(second.isInit);
    EXPECT_EQ(second.coinNum, "77");
    EXPECT_EQ(fs::last_write_time(dir_ / "Kest-Ron"), stamp);
    EXPECT_EQ(fs::file_size(dir_ / "Kest-Ron"), bytes);
}

TEST_F(VoSaveTest, InitRecordLeavesAnExistingFileAlone) {
    auto& save = VoSave::Instance();
    // Puts a file with other content in place first; InitRecord would replace "Other" with the
    // record's own name if it rewrote existing files.
    save.Settings().Save("FileName", std::string("Other"), "Kest-Ron");
    save.InitRecord("Kest-Ron");
    EXPECT_EQ(save.Settings().Load<std::string>("FileName", "Kest-Ron"), "Other");
}

TEST_F(VoSaveTest, AnotherPasswordCannotReadTheRecord) {
    VoSave::Instance().InitRecord("Kest-Ron");
    VoSave::Instance().SaveRecord("ZtRecord", Root{true, "5"});
    // InitRecord is not called again here: the load below reaches the file and fails on its
    // content, so the selected record outlasts Configure.
    VoSave::Instance().Configure({.password = "other123", .folder = dir_, .iterations = 1000});
    try {
        VoSave::Instance().LoadRecord<Root>("ZtRecord");
        FAIL() << "read with another password";
    } catch (const engine::SaveFileError& e) {
        EXPECT_EQ(e.kind(), engine::SaveFileError::Kind::Unreadable);
        // The error text must not give the password away, for instance in a log.
        EXPECT_EQ(std::string(e.what()).find("other123"), std::string::npos);
    }
    VoSave::Instance().Configure({.password = std::nullopt, .folder = dir_, .iterations = 1000});
    // Going back to the settings from SetUp reads the old value, so the failed attempt left the
    // file intact.
    EXPECT_EQ(VoSave::Instance().LoadRecord<Root>("ZtRecord").coinNum, "5");
}

TEST_F(VoSaveTest, RecordOperationsNeedInitRecord) {
    EXPECT_THROW(VoSave::Instance().SaveRecord("ZtRecord", Root{}), Veltrix::InvalidOperationException);
    EXPECT_THROW(VoSave::Instance().LoadRecord<Root>("ZtRecord"), Veltrix::InvalidOperationException);
}

TEST_F(VoSaveTest, GeneralOperationsUseTheNormalFile) {
    auto& save = VoSave::Instance();
    // A missing key gives the type's empty value: 0, false or an empty optional.
    EXPECT_EQ(save.Load<int>("n"), 0);
    EXPECT_FALSE(save.Load<bool>("b"));
    EXPECT_FALSE(save.Load<std::optional<Root>>("r"));
    save.Save("n", 7);
    EXPECT_TRUE(fs::exists(dir_ / "Normal"));
    EXPECT_EQ(save.Load<int>("n"), 7);
    save.DeleteKey("n");
    EXPECT_EQ(save.Load<int>("n"), 0);

    save.Save("n", 8, "Slot");
    save.CopyRecordModule("Slot", "Slot2");
    // Copying from a file that does not exist neither throws nor creates the target.
    save.CopyRecord("Nothing", "Slot3");
    EXPECT_EQ(save.Load<int>("n", "Slot2"), 8);
    EXPECT_FALSE(fs::exists(dir_ / "Slot3"));
    save.DeletRecord("Slot2");
    // Deleting a file that is already gone must pass quietly.
    save.DeletRecord("Slot2");
    EXPECT_FALSE(fs::exists(dir_ / "Slot2"));
}

TEST_F(VoSaveTest, BackupRestoreLogs) {
    auto& save = VoSave::Instance();
    save.InitRecord("Kest-Ron");
    engine::LogCapture log;
    save.RestoreRecordBackup();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Backup could not be restored as no backup exists."), 1u);
    save.SaveRecord("ZtRecord", Root{true, "1"});
    // The backup holds coinNum "1" and the FileName key. The next two lines change the first and
    // remove the second, so the restore has to bring both back.
    save.CreateRecordBackup();
    save.SaveRecord("ZtRecord", Root{true, "2"});
    save.DeleteRecordKey("FileName");
    save.RestoreRecordBackup();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Backup restored."), 1u);
    EXPECT_EQ(save.LoadRecord<Root>("ZtRecord").coinNum, "1");
    EXPECT_TRUE(save.Settings().KeyExists("FileName", "Kest-Ron"));
}

}  // namespace
