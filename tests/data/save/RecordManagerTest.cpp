/*
 * Checks what RecordManager makes of the save folder at load: a new game built from the config
 * tables, a stored record kept and mended, or an error that leaves the file untouched. Most
 * expected numbers come from the small table and the played record in the fixture, so a change
 * there must be followed here. Tests usually write a file first, load it, then compare the live
 * record, the bytes on disk and the save count. A fresh run is started where nothing may be
 * remembered from the writing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "SaveFixture.h"
#include "core/VoSave.h"
#include "data/save/EventManagerQ.h"
#include "data/save/RecordManager.h"
#include "data/state/DataManager.h"
#include "engine/io/SaveError.h"
#include "engine/util/Log.h"

namespace savetest {
namespace {

namespace fs = std::filesystem;
using Veltrix::RecordManager;
using Veltrix::SystemData;
using IntMap = engine::OrderedMap<int, int>;

// Keeps the map's own order, so comparing with a list checks the order of the entries as well as
// their values.
std::vector<std::pair<int, int>> Pairs(const IntMap& m) {
    std::vector<std::pair<int, int>> out;
    for (const auto& [k, v] : m) out.emplace_back(k, v);
    return out;
}
using PairList = std::vector<std::pair<int, int>>;

TEST_F(SaveTest, FirstLaunchBuildsMapOneFromTheTablesAndSavesIt) {
    const std::vector<std::string>& reports = bridge.reports;
    // Must exist before the load, as the messages checked further down are logged while the new
    // game is built.
    engine::LogCapture log;
    OpenSave();
    RecordManager::Instance().LoadSystemRecord();

    EXPECT_TRUE(sys().isInit);
    EXPECT_EQ(sys().coinNum, "1000");
    EXPECT_EQ(sys().offlineTime, T0);
    ASSERT_EQ(sys().mapDataDic.size(), 1u);
    // The table also holds building 2001 and room 200101 of map 2; neither may turn up in map 1.
    EXPECT_EQ(Pairs(map().buildingLvDic), (PairList{{1001, 3}, {1002, 1}}));
    // The first room of a building at level 1 is opened by the load's mending.
    EXPECT_EQ(Pairs(map().roomLvDic), (PairList{{100101, 3}, {100201, 1}}));
    EXPECT_EQ(Pairs(map().roomLvDoneDic), (PairList{{100101, 3}}));
    ASSERT_EQ(map().roomBuildItemLvDic.size(), 1u);
    // The item with starting grade 0 and the staff member are left out, while the bad grade 7 is
    // taken over as it stands.
    EXPECT_EQ(Pairs(map().roomBuildItemLvDic.at(100101)), (PairList{{10010101, 1}, {10010102, 2}, {10010105, 7}}));

    // Every item row, by sort number (stable), with its starting grade's level.
    struct Expect {
        int id, level, currentLevel, levelUpMoney, salary;
    };
    // Starting grades 1, 2, 3 and 4 give levels 1, 11, 31 and 61; grade 0 and the bad grade 7 give
    // 0. The price agrees with costbase + costadd * currentLevel: 100 + 10 * 1 = 110 for 10010101,
    // and 200 + 20 * 0 = 200 for 10010102. Items 10010102 and 10020101 share sort number 1 and
    // stay in table order.
    const std::vector<Expect> items = {{10010102, 11, 0, 200, 0}, {10020101, 31, 0, 500, 0}, {10010103, 0, 0, 300, 0},
                                       {10010101, 1, 1, 110, 0},   {10010104, 1, 1, 50, 40},  {10010105, 0, 0, 0, 0},
                                       {10020102, 61, 0, 600, 0}};
    // Stops the test on a different size, since the loop below indexes items by position.
    ASSERT_EQ(map().repairItemDic.size(), items.size());
    size_t i = 0;
    for (const auto& [id, info] : map().repairItemDic) {
        SCOPED_TRACE(id);
        EXPECT_EQ(id, items[i].id);
        EXPECT_EQ(info.level, items[i].level);
        EXPECT_EQ(info.currentLevel, items[i].currentLevel);
        EXPECT_EQ(info.levelUpMoney, items[i].levelUpMoney);
        EXPECT_EQ(info.staffSalary, items[i].salary);
        ++i;
    }
    const auto& first = map().repairItemDic.at(10010101);
    EXPECT_EQ(first.aboutExtraGoods, (std::vector<int>{10010102}));
    EXPECT_EQ(first.grade, 1);
    EXPECT_EQ(first.YanCheTime, 10.0f);
    EXPECT_TRUE(map().repairItemDic.at(10010104).isWokrer);
    // Both messages concern item 10010105: its grade 7 is out of range and it has no cost row.
    // Neither stops the new game.
    EXPECT_TRUE(log.Contains("数据配置错误，超出标准的数值7"));
    EXPECT_TRUE(log.Contains("item 10010105 has no cost row"));

    ASSERT_EQ(map().roomIconDatas.size(), 3u);
    EXPECT_EQ(map().roomIconDatas[0].ID, 100101);
    EXPECT_EQ(map().roomIconDatas[0].isLockDic.size(), 2u);
    // The table's list of lock flags becomes a map with keys from 1, so its first flag is found at
    // key 1.
    EXPECT_TRUE(map().roomIconDatas[0].isLockDic.at(1));
    EXPECT_FALSE(map().roomIconDatas[0].isLockDic.at(2));

    EXPECT_EQ(map().partMarketFreeBoxNum, 3);
    EXPECT_FALSE(map().repairItemIsInit);
    // Grouped by the car's level in the table. Model 101 has two rows and is listed twice, yet it
    // has one entry in carSaveDict, where the second row raises it to level 2. Model 102, with
    // state 0, appears in neither.
    EXPECT_EQ(map().haveUnlockCarIDDict.at(1), (std::vector<int>{101, 101}));
    EXPECT_EQ(map().haveUnlockCarIDDict.at(2), (std::vector<int>{201}));
    const auto& twice = map().carSaveDict.at(101);
    EXPECT_EQ(twice.level, 2);
    EXPECT_EQ(twice.expNeed, 30);
    EXPECT_FALSE(twice.carType.has_value());
    EXPECT_EQ(map().carSaveDict.at(201).level, 1);
    EXPECT_EQ(map().carSaveDict.at(201).expNeed, 10);
    EXPECT_FALSE(map().carSaveDict.contains(102));
    EXPECT_EQ(Pairs(map().tianfuStateDict), (PairList{{1, 1}, {2, 0}}));
    // Bargain rows are grouped by their last column: 500 and 501 under 1, 502 under 2.
    EXPECT_EQ(map().diaBargainDict.at(1), (std::vector<int>{500, 501}));
    EXPECT_EQ(map().diaBargainDict.at(2), (std::vector<int>{502}));
    // Mended at load: rank score of the items in built rooms, agents at normal speed.
    EXPECT_EQ(map().customerRankeScore, 70);
    EXPECT_EQ(reports, (std::vector<std::string>{"3001=1"}));

    // Saved once, by the new game; the file holds it.
    EXPECT_EQ(RecordManager::Instance().SaveCount(), 1);
    const SystemData stored = ReadStored();
    EXPECT_TRUE(stored.isInit);
    EXPECT_EQ(stored.mapDataDic.at(1).repairItemDic.size(), items.size());
    EXPECT_FALSE(fs::exists(dir_ / "Kest-Ron.bak"));  // nothing worth keeping was there
}

// Coins tell the outcomes apart: the stored record has 5000, a new game starts with 1000. Only the
// new game saves, hence a count of 1 where the record is dropped.
TEST_F(SaveTest, LoadKeepsOnlyAnInitialisedRecordThatPassedTheFirstGuide) {
    struct Case {
        const char* name;
        bool isInit;
        std::vector<int> guides;
        bool kept;
    };
    const Case cases[] = {
        {"never initialised", false, {1001}, false},
        {"quit during the first guide", true, {9001}, false},
        {"played", true, {9001, 1001}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        SystemData record = PlayedRecord();
        record.isInit = c.isInit;
        record.completeGuideList = c.guides;
        StoreRecord(record);
        RecordManager::Instance().LoadSystemRecord();
        EXPECT_EQ(sys().coinNum, c.kept ? "5000" : "1000");
        EXPECT_EQ(RecordManager::Instance().SaveCount(), c.kept ? 0 : 1);  // the load itself does not save
        // Both managers must hold the same object, otherwise changes made through one would be
        // missing from what the other saves.
        EXPECT_EQ(dm().systemData.get(), RecordManager::Instance().systemData().get());
    }
}

// Parts left in the merge list go back to the inventory under their type and quality: 3001 to
// [1][1], both copies of 3002 to [2][3]. The unknown 9999 is logged and dropped, and the list ends
// up empty.
TEST_F(SaveTest, LoadReturnsMergePartsMendsTheMapAndMigratesThePartsEverHad) {
    SystemData record = PlayedRecord();
    record.willUseCardMergeList = {3001, 3002, 3002, 9999};
    Veltrix::MapData& m = record.mapDataDic.at(1);
    m.gameSpeedUpFactor = 2;
    // Indexing creates a blank item, so its ID has to be filled in by hand.
    m.repairItemDic[10010101].ID = 10010101;
    m.repairItemDic[10010101].level = 5;
    StoreRecord(record);

    engine::LogCapture log;
    RecordManager::Instance().LoadSystemRecord();
    EXPECT_TRUE(sys().willUseCardMergeList.empty());
    EXPECT_EQ(map().partDict.at(1).at(1), (std::vector<int>{3001}));
    EXPECT_EQ(map().partDict.at(2).at(3), (std::vector<int>{3002, 3002}));
    // Returned parts are not recorded again; a record with entries is not migrated.
    EXPECT_EQ(map().partHadDoneDict.size(), 1u);
    EXPECT_EQ(map().partHadDoneDict.at(1).at(1), (std::vector<int>{3001}));
    EXPECT_TRUE(log.Contains("unknown part 9999"));
    EXPECT_EQ(map().gameSpeedUpFactor, 1.0f);
    // The stored record has building 1002 at level 1 but no room for it; the load opens the room.
    EXPECT_EQ(map().roomLvDic.at(100201), 1);
    EXPECT_EQ(map().customerRankeScore, 70);

    // An older record without the parts-ever-had list gets it from the inventory,
    // returned parts and copies included.
    TearDown();
    SetUp();
    record = PlayedRecord();
    record.willUseCardMergeList = {3001};
    // An empty list is what sets off the migration. The inventory then supplies the two copies of
    // 3002 and the merge list supplies 3001.
    record.mapDataDic.at(1).partHadDoneDict.clear();
    record.mapDataDic.at(1).partDict[2][3] = {3002, 3002};
    StoreRecord(record);
    RecordManager::Instance().LoadSystemRecord();
    EXPECT_EQ(map().partHadDoneDict.at(2).at(3), (std::vector<int>{3002, 3002}));
    EXPECT_EQ(map().partHadDoneDict.at(1).at(1), (std::vector<int>{3001}));
}

// Each case leaves a different unreadable file. The load must throw rather than start a new game,
// because the new game's first save would overwrite the player's file.
TEST_F(SaveTest, UnreadableSaveStopsTheLoadAndStaysAsItWas) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"damaged bytes",
         [this] {
             StoreRecord(PlayedRecord());
             std::string bytes = ReadBytes(SaveFile());
             // XOR with a nonzero value is certain to change the byte, whatever it was.
             bytes[bytes.size() / 2] ^= 0x5a;
             std::ofstream(SaveFile(), std::ios::binary | std::ios::trunc) << bytes;
         }},
        {"another password",
         [this] {
             // Writes a sound file under a different password, then returns to the default, so
             // that only the password is wrong at load.
             VoWork::VoSave::Instance().Configure({.password = "other123", .folder = dir_, .iterations = 1000});
             StoreRecord(PlayedRecord());
             VoWork::VoSave::Instance().Configure({.password = std::nullopt, .folder = dir_, .iterations = 1000});
         }},
        {"not a save at all",
         [this] { std::ofstream(SaveFile(), std::ios::binary) << "{\"ZtRecord\": {}}"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.make();
        const std::string before = ReadBytes(SaveFile());
        std::vector<fs::path> files(fs::directory_iterator(dir_), fs::directory_iterator{});
        // The new run holds nothing from the writing, so the load depends on the file alone.
        NewRun();
        OpenSave();
        EXPECT_THROW(RecordManager::Instance().LoadSystemRecord(), engine::SaveFileError);
        EXPECT_FALSE(RecordManager::Instance().SaveSystemRecord());  // no record in hand
        EXPECT_EQ(ReadBytes(SaveFile()), before);
        std::vector<fs::path> after(fs::directory_iterator(dir_), fs::directory_iterator{});
        // An equal count shows that the failed load left no backup or temporary file behind.
        EXPECT_EQ(after.size(), files.size());
    }
}

TEST_F(SaveTest, ReadableSaveIsBackedUpBeforeTheRunWritesAndANewGameKeepsItThere) {
    StoreRecord(PlayedRecord());
    const std::string before = ReadBytes(SaveFile());
    NewRun();
    OpenSave();
    // The record would be kept by an ordinary load; the flag forces a new game, whose save
    // replaces the file. The backup is then the only copy of the old game.
    RecordManager::Instance().LoadSystemRecord(/*startNewGame=*/true);
    EXPECT_EQ(sys().coinNum, "1000");
    EXPECT_EQ(ReadBytes(dir_ / "Kest-Ron.bak"), before);
    EXPECT_EQ(ReadStored().coinNum, "1000");

    // Later saves of the run leave the backup alone.
    sys().coinNum = "42";
    // A second save could copy the new game over the backup, which would lose the old one.
    EXPECT_TRUE(RecordManager::Instance().SaveSystemRecord());
    EXPECT_EQ(ReadBytes(dir_ / "Kest-Ron.bak"), before);
    EXPECT_EQ(ReadStored().coinNum, "42");
}

// With the save open but no record loaded, saving reports false instead of writing an empty
// record.
TEST_F(SaveTest, SaveBeforeAnyLoadDoesNothing) {
    OpenSave();
    EXPECT_FALSE(RecordManager::Instance().SaveSystemRecord());
    EXPECT_EQ(RecordManager::Instance().SaveCount(), 0);
}

// The run's count of autosaves is what its status line reports: an autosave
// that could not be written is not one.
TEST_F(SaveTest, AutosaveThatCannotBeWrittenIsNotCounted) {
    StoreRecord(PlayedRecord());
    StartGame();
    // The first autosave falls within these 61 seconds, and the next one is due within the 60 that
    // follow the loss of the folder.
    Frames(61, 1.0);
    ASSERT_EQ(ticker().autoSaveCount, 1);

    // The save folder is gone and a plain file stands in its place.
    fs::remove_all(dir_);
    std::ofstream(dir_) << "not a folder";
    Frames(60, 1.0);
    // The error proves that an autosave was tried, so the unchanged count below does not merely
    // mean that none was due.
    EXPECT_TRUE(Veltrix::RecordManager::Instance().LastSaveError().has_value());
    EXPECT_EQ(ticker().autoSaveCount, 1);
    // Puts a real folder back before TearDown ends the run and removes it.
    fs::remove(dir_);
    fs::create_directories(dir_);
}

}  // namespace
}  // namespace savetest
