/*
 * Checks that the game's saved record keeps its format and survives storage. One builder makes a
 * record of defaults, which is encoded and compared with a stored JSON file; the other fills the
 * fields with unusual values, which go through a SaveStore and back. A last test removes keys from
 * the encoded form before storing it, to show how a record lacking them loads. The store works in
 * a temporary folder of its own for each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "data/state/SystemData.h"
#include "engine/io/SaveFile.h"

namespace fs = std::filesystem;
using engine::SaveEncode;
using engine::SaveJson;
using namespace Veltrix;

namespace {

// A root holding one of every record with its constructor defaults.
SystemData EveryRecordWithDefaults() {
    SystemData s;
    // Each container gets one element because an empty one would encode without showing the field
    // names and defaults of the record type it holds.
    s.mapDataDic[1] = MapData{};
    s.mapDataDic[1].repairItemDic[10110101] = RepairItemInfo{};
    s.mapDataDic[1].carSaveDict[1001] = CarDataSave{};
    // The list holds pointers, so a real object is needed for the car's fields to appear.
    s.mapDataDic[1].mCarSaveList.push_back(std::make_shared<CarSaveData>());
    s.mapDataDic[1].historyItemDatas.push_back({});
    s.mapDataDic[1].roomIconDatas.push_back({});
    s.onlineItemDatas.push_back({});
    s.ItemCardBuffDic[10110101] = {};
    return s;
}

// A root in which every kind of field holds something other than its default.
SystemData Played() {
    SystemData s;
    // Booleans are set against their defaults here and below, otherwise a field lost in storage
    // would come back looking right.
    s.isInit = true;
    s.canPlaySound = false;
    s.curMapId = 1;
    // Needs more than 32 bits: cut to 32, it would read back as 1.
    s.offlineTime = (int64_t{1} << 33) + 1;
    // Money is kept as a decimal string, and this one has far more digits than a double could
    // carry.
    s.coinNum = "98765432109876543210987654321098765432109876543210987654321098765432109876543210";
    // A float would round this to a multiple of 128, so it shows whether the field stays double.
    s.firstDatGetSecond = 1700000000.123456789;
    s.today = "2024-03-05";
    s.getSevenDayRewardList = {"2024-03-04", "2024-03-05"};
    s.onlineItemDatas.push_back({3, -2.25f, true, 5, "icon", "reward", 2, 26001, 26002});
    s.CardBuff.ADIncomeFactor = 1.1f;
    // The higher key goes in first, here and in the dictionaries below, so that sorting by key
    // would change the encoded order.
    s.ItemCardBuffDic[10110102] = {0.9f, 1.2f, 1.0f};
    s.ItemCardBuffDic[10110101] = {};
    s.AllCDTimeDitc[EventType::UpdateCurrency] = 4;
    s.completeGuideList = {1001, 1002};
    s.firstGuideTime = 12.7f;
    // Just past the largest signed 32-bit value.
    s.peiJianMarketTime = (int64_t{1} << 31) + 5;
    s.peiJianMarketTimeFirst = false;
    s.taskData.buyDict["b"][3] = 4;
    s.taskData.done = false;
    s.idShowBusPopADbtn = 7;

    MapData& m = s.mapDataDic[1];
    m.buildingLvDic = {{1011, 3}, {1002, 1}, {1005, 0}};
    m.roomBuildItemLvDic[101101][10110105] = 4;
    m.roomBuildItemLvDic[101101][10110101] = 1;
    RepairItemInfo item;
    item.ID = 10110105;
    item.repairCarPerfectPercent2 = 0.3f;
    // In double the sum is 0.30000000000000004, not 0.3, so lost digits would show.
    item.timeReducePercent2 = 0.1 + 0.2;
    item.goodsType = RowPakSpace::GoodsTypeEnum::CheWei;
    item.aboutExtraGoods = std::vector<int>{};  // empty, not null
    m.repairItemDic[10110105] = item;
    // The repeated id is intended: two copies of a part are two entries.
    m.partDict[4][2] = {40201, 40201, 40203};
    m.partDict[1][6] = {10601};
    // Copied after both types are filled in; moved further up, it would hold only part of the
    // data.
    m.partHadDoneDict = m.partDict;
    m.haveUnlockCarIDDict[2] = {2001, 2005};
    // One car has no type and the next has one, so both states of the optional field are stored.
    m.carSaveDict[2005] = {3, 10, 2, std::nullopt};
    m.carSaveDict[2001] = {0, 5, 1, "teshu"};
    auto car = std::make_shared<CarSaveData>(CarSaveData{2005, 87, VoWork::AIEnum::CarPc3, true, 2, true});
    m.mCarSaveList = {car, std::make_shared<CarSaveData>()};
    m.mCarSellList = {car};
    m.changZhangSkin = ChangZhangSkin::DuShen;
    m.expNum = 1e-7;
    m.roomIconDatas.push_back({101101, {{3, true}, {1, false}}});
    m.tianFuSkillValue.dropPartPinzhi = 4;
    m.tianFuSkillValue.shishiPartAddFactor = 0.05f;
    m.gameSpeedUpFactor = 1.5f;
    // 1e300 is beyond the range of a float and is written with an exponent, like the 1e-7 above.
    m.minGet10List = {1.5, 2.25, 1e300};
    m.garage = {3, 12};
    m.historyItemDatas = {{HistoryType::Shouche, -300}, {HistoryType::SellCar, 1200}};
    m.nowPlayerGameAllTime = int64_t{1} << 40;
    m.repairItemIsInit = false;
    return s;
}

class SaveRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name make the folder unique, so tests running in parallel do
        // not share files.
        dir_ = fs::path(::testing::TempDir()) /
               ("records-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run may have left under the same name, as process ids are reused.
        fs::remove_all(dir_);
        engine::SaveStore::Settings s;
        s.folder = dir_;
        s.password = "7kqmwe2p";
        s.iterations = 1000;
        store_ = std::make_unique<engine::SaveStore>(std::move(s));
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    std::unique_ptr<engine::SaveStore> store_;
};

// The stored names, their order and the defaults are the save format.
TEST_F(SaveRecordsTest, DefaultsAndNamesMatchTheFormat) {
    // The path starts from the source tree, so the test does not depend on the working directory.
    std::ifstream in(fs::path(SG_SOURCE_DIR) / "tests/data/state/fixtures/record-defaults.json");
    // Stops here if the file cannot be opened, before the parser is given an empty stream.
    ASSERT_TRUE(in);
    const SaveJson expected = SaveJson::parse(in);
    // Renaming a field or changing a default breaks this comparison, and would likewise change
    // what existing saves mean.
    EXPECT_EQ(SaveEncode(EveryRecordWithDefaults()), expected);

    const SystemData fresh;
    EXPECT_FALSE(fresh.isInit);
    EXPECT_EQ(fresh.coinNum, "1000");
    EXPECT_EQ(fresh.curMapId, 1);
    EXPECT_TRUE(fresh.mapDataDic.empty());
}

TEST_F(SaveRecordsTest, APlayedRecordRoundTripsUnchanged) {
    const SystemData before = Played();
    store_->Save("ZtRecord", before, "Kest-Ron");
    const SystemData after = store_->Load<SystemData>("ZtRecord", "Kest-Ron");
    EXPECT_EQ(SaveEncode(after), SaveEncode(before));  // every field, in order, floats to the bit

    // A field that the encoder skipped would be absent from both sides above, so these checks read
    // the loaded members directly.
    EXPECT_EQ(after.coinNum, before.coinNum);
    EXPECT_EQ(after.offlineTime, (int64_t{1} << 33) + 1);
    EXPECT_EQ(after.peiJianMarketTime, (int64_t{1} << 31) + 5);
    const MapData& m = after.mapDataDic.at(1);
    EXPECT_EQ(m.buildingLvDic.begin()->first, 1011);  // insertion order, not sorted
    EXPECT_EQ(m.roomBuildItemLvDic.at(101101).begin()->first, 10110105);
    EXPECT_EQ(m.partDict.begin()->first, 4);
    ASSERT_TRUE(m.repairItemDic.at(10110105).aboutExtraGoods.has_value());
    EXPECT_TRUE(m.repairItemDic.at(10110105).aboutExtraGoods->empty());
    EXPECT_FALSE(m.carSaveDict.at(2005).carType.has_value());
    EXPECT_EQ(m.carSaveDict.at(2001).carType, "teshu");
    EXPECT_EQ(m.mCarSaveList[0]->aiName, VoWork::AIEnum::CarPc3);
    EXPECT_EQ(m.mCarSellList.size(), 1u);
    EXPECT_EQ(after.AllCDTimeDitc.at(EventType::UpdateCurrency), 4);
}

TEST_F(SaveRecordsTest, AnOlderRecordWithoutLaterFieldsLoadsTheirDefaults) {
    // Starts from the played record, whose values differ from the defaults, so a default found
    // after loading must come from the missing key.
    SaveJson stored = SaveEncode(Played());
    stored.erase("peiJianMarketTimeFirst");
    stored.erase("today");
    stored["mapDataDic"]["1"].erase("partHadDoneDict");
    stored["mapDataDic"]["1"].erase("repairItemIsInit");
    stored["mapDataDic"]["1"].erase("garage");
    stored["mapDataDic"]["1"]["repairItemDic"]["10110105"].erase("YanCheTime");
    // A key that no record field matches must not stop the load.
    stored["somethingNewer"] = {1, 2, 3};
    // Stores the edited JSON as it stands; saving a SystemData would write the erased fields
    // again.
    store_->SaveValue("ZtRecord", stored, "Kest-Ron");

    const SystemData r = store_->Load<SystemData>("ZtRecord", "Kest-Ron");
    EXPECT_TRUE(r.peiJianMarketTimeFirst);
    EXPECT_FALSE(r.today.has_value());
    const MapData& m = r.mapDataDic.at(1);
    EXPECT_TRUE(m.partHadDoneDict.empty());
    EXPECT_TRUE(m.repairItemIsInit);
    // The played garage was {3, 12}, so 1 and 5 are the defaults.
    EXPECT_EQ(m.garage.level, 1);
    EXPECT_EQ(m.garage.maxCount, 5);
    EXPECT_EQ(m.repairItemDic.at(10110105).YanCheTime, 10.0f);
    // What was stored is still read.
    EXPECT_TRUE(r.isInit);
    EXPECT_EQ(m.partDict.at(4).at(2).size(), 3u);
    EXPECT_EQ(m.repairItemDic.at(10110105).goodsType, RowPakSpace::GoodsTypeEnum::CheWei);
}

}  // namespace
