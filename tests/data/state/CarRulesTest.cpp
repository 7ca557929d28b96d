// The garage, payment, group buy, job scores, the collection and bargain lines.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "StateFixture.h"

namespace statetest {
namespace {

using G = RowPakSpace::GoodsTypeEnum;
using Strings = std::vector<std::string>;
using Veltrix::CarSaveData;

// The tests drive the rules through dm(), then read the outcome from the saved map and system
// records and from the event log. Checking the log as a whole list also pins the order of the
// notices and shows that no others were raised.
class CarRulesTest : public StateTest {
protected:
    std::shared_ptr<CarSaveData> Car(int score, int id = 1001, bool perfect = false) {
        auto car = std::make_shared<CarSaveData>();
        car->id = id;
        car->score = score;
        car->isPrefect = perfect;
        return car;
    }
    // Passing false parks a car without counting it as repaired. The first test shows the
    // difference: four cars from here and one parked with true give a repaired count of 1.
    void Park(std::initializer_list<int> scores) {
        for (int s : scores) dm().CarGarageInCar(Car(s), false);
    }
    std::vector<int> GarageScores() {
        std::vector<int> scores;
        for (const auto& car : map().mCarSaveList) scores.push_back(car->score);
        return scores;
    }
};

TEST_F(CarRulesTest, ParkingTheCarThatFillsTheGarageClosesTheGaragePoint) {
    // The garage starts with five places, so these four cars leave one free and the next car is
    // the one that fills it.
    Park({10, 20, 30, 40});
    events().Clear();
    dm().CarGarageInCar(Car(50, 1001, true), true);
    EXPECT_EQ(events().Log(), (Strings{"RefreshCarGarage", "ShowCarCountMaxTip",
                                       "VoPath_Dynamic_Unlock_Target(101101,true)"}));
    EXPECT_EQ(sys().hadRepairedCarCount, 1);
    EXPECT_EQ(sys().hadRepairedPerfectCarCount, 1);
    // 150 is 10 + 20 + 30 + 40 + 50, so the window samples cars whichever flag they are parked
    // with.
    EXPECT_EQ(dm().minGetTmp1, 150);  // the open income window sampled every car
    EXPECT_EQ(dm().minSaleCarNumTmp2, 5);
    // A larger garage opens the point again.
    events().Clear();
    // The new maximum goes into the record before the call, which takes no amount and compares the
    // 5 parked cars with the limit it finds there. At 5 of 6 the garage is no longer full.
    map().garage.maxCount = 6;
    dm().AddCarGarageMaxCount();
    EXPECT_EQ(events().Log(), Strings{"VoPath_Dynamic_Unlock_Target(101101,false)"});
}

TEST_F(CarRulesTest, CarLeavingCountsItsTypeAndOpensTheGaragePoint) {
    AddCarRow(1001, 1, "suv");
    AddCarRow(1002, 1, "pika");
    AddCarRow(1003, 1, "paoche");
    AddCarRow(1004, 1, "jiaoche");
    AddCarRow(1005, 1, "teshu");
    Commit();
    map().garage.maxCount = 6;
    // Six cars fill the six places. Car 1005 is also perfect, so its sale has to count under two
    // headings, its type and perfect.
    for (int id : {1001, 1002, 1003, 1004, 1005, 1099}) dm().CarGarageInCar(Car(10, id, id == 1005), false);
    // Iterating over this copy also matters because CarGarageOutCar takes entries out of
    // mCarSaveList while the loop runs.
    const auto leaving = map().mCarSaveList;  // keep the objects alive
    // Dropping the parking notices makes the first two log entries below belong to the first car
    // that leaves.
    events().Clear();
    for (const auto& car : leaving) dm().CarGarageOutCar(car);
    EXPECT_TRUE(map().mCarSaveList.empty());
    EXPECT_EQ(sys().hadSaleCarCount, 6);  // 1099 has no row: counted, no type
    EXPECT_EQ(sys().TaskSaleSuvCarCount, 1);
    EXPECT_EQ(dm().GetTaskCarNum(3), 1);  // pika
    EXPECT_EQ(dm().GetTaskCarNum(4), 1);  // paoche
    EXPECT_EQ(dm().GetTaskCarNum(5), 1);  // jiaoche
    EXPECT_EQ(dm().GetTaskCarNum(7), 1);  // teshu
    EXPECT_EQ(dm().GetTaskCarNum(6), 1);  // perfect
    EXPECT_EQ(dm().GetTaskCarNum(8), 0);
    // The first car out of a full garage: a refresh, the full test finds it not
    // full any more, the garage point opens.
    EXPECT_EQ(std::vector<std::string>(events().Log().begin(), events().Log().begin() + 2),
              (Strings{"RefreshCarGarage", "VoPath_Dynamic_Unlock_Target(101101,false)"}));
}

TEST_F(CarRulesTest, MasterIsPleasedWhileTheGarageIsLessThanHalfFull) {
    // Indexed by the number of parked cars. With five places, 2 cars are 40 percent and still
    // please him, while 3 cars are 60 percent and do not.
    const bool expected[] = {true, true, true, false, false, false};
    for (int cars = 0; cars <= 5; ++cars) {
        // The question comes before the parking, so the loop index equals the number of cars in
        // the garage at that moment.
        EXPECT_EQ(dm().ChangZhangDialogIsGood(), expected[cars]) << cars;
        dm().CarGarageInCar(Car(1), false);
    }
}

TEST_F(CarRulesTest, PaymentAddsTheFeeAndTheTalentFactorInSingle) {
    AddItem(10090101, G::Extra, 0).ShouXuMoney = 30;
    map().tianFuSkillValue.carSellFinalPriceFactor = 0.1f;
    // A price of 200 gains 20 from the 0.1 factor and 30 from the item's fee, which makes 250. The
    // profit buff doubles that whole sum to 500, fee included. The item without a row brings no
    // fee, so 220 remains.
    struct Case {
        int doubleProfit;
        int item;
        int expected;
    } cases[] = {{1, 10090101, 250}, {2, 10090101, 500}, {1, 99999999, 220}};
    // Mirrors the starting balance of 1000 and then follows the record through 1250, 1750 and
    // 1970. The record keeps coins as decimal text, hence the conversion in the comparison.
    long long coins = 1000;
    for (const auto& c : cases) {
        sys().doubleProfitBuff = c.doubleProfit;
        events().Clear();
        EXPECT_EQ(dm().CustomerBuyCarCost(200, c.item), c.expected);
        coins += c.expected;
        EXPECT_EQ(sys().coinNum, std::to_string(coins));
        EXPECT_EQ(events().Log(), Strings{"UpdateCurrency(1)"});
    }
}

TEST_F(CarRulesTest, GroupBuyBindsTheCheapestCarsAndSortsTheGarage) {
    Park({50, 20, 80});
    // Preparing the group buy sorts the garage itself by rising score, so both lists can be
    // compared index by index afterwards.
    dm().CacheTuanGouCar();
    EXPECT_EQ(GarageScores(), (std::vector<int>{20, 50, 80}));
    ASSERT_EQ(map().mCarSellList.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(map().mCarSellList[i], map().mCarSaveList[i]);  // the same objects
        EXPECT_TRUE(map().mCarSaveList[i]->isBindTuanGou);
    }
    // A failed deal has to undo both halves of the preparation, the sell list and the mark on the
    // cars. A car left marked would still look bound to a deal that is gone.
    dm().TuanGouFail();
    EXPECT_TRUE(map().mCarSellList.empty());
    for (const auto& car : map().mCarSaveList) EXPECT_FALSE(car->isBindTuanGou);
}

TEST_F(CarRulesTest, GroupBuyTakesFiveAtMostAndItsSaleReopensAFullGarage) {
    // Seven places for seven cars: the garage has to be full beforehand, or the sale would not
    // show that it opens the garage point again.
    map().garage.maxCount = 7;
    Park({70, 10, 60, 20, 50, 30, 40});
    dm().CacheTuanGouCar();
    EXPECT_EQ(map().mCarSellList.size(), 5u);
    // After sorting, index 5 holds the score 60, the cheapest car beyond the five that were taken.
    EXPECT_FALSE(map().mCarSaveList[5]->isBindTuanGou);
    events().Clear();
    // Five cars leave in one sale, yet the log holds a single refresh and a single garage point
    // notice.
    dm().TuanGouSuccess();
    EXPECT_EQ(GarageScores(), (std::vector<int>{60, 70}));
    EXPECT_EQ(events().Log(), (Strings{"RefreshCarGarage", "VoPath_Dynamic_Unlock_Target(101101,false)"}));
    EXPECT_EQ(map().mCarSellList.size(), 5u);  // kept until the next preparation
    // The two cars left, 60 and 70, are enough for the event to trigger. With one car it is
    // refused.
    EXPECT_TRUE(dm().TuanGouEventTriggerEnable());
    dm().CarGarageOutCar(map().mCarSaveList[0]);  // the list holds the only reference
    EXPECT_FALSE(dm().TuanGouEventTriggerEnable());
}

TEST_F(CarRulesTest, JobScoreReadsTheListOfTheRoomKindAtTheCollectionLevel) {
    auto& car = AddCarRow(1001, 1, "suv");
    // The collection level counts from 1 and the lists from 0, so level 2 reads the second entry:
    // 20 for repairing and 2 for washing.
    car.RepairScore = {10, 20, 30, 40};
    car.WashScore = {1, 2, 3, 4};
    AddCarRow(1002, 1, "suv").RepairScore = {1, 1, 1, 1};
    Commit();
    map().carSaveDict.insert_or_assign(1001, Veltrix::CarDataSave{});
    map().carSaveDict.get(1001)->level = 2;
    map().carSaveDict.insert_or_assign(1002, Veltrix::CarDataSave{});
    map().carSaveDict.get(1002)->level = 1;
    // The room is the item id without its last two digits, and it decides which list is read. The
    // last argument asks for a perfect job, which earns the full entry without a draw.
    EXPECT_EQ(dm().GetRepairTroubleRandomScore(1001, 10060001, true), 20);  // room 100600 repairs
    EXPECT_EQ(dm().GetRepairTroubleRandomScore(1001, 10070101, true), 2);   // room 100701 washes
    // A job that is not perfect draws from 1 to one below the entry. An entry of 1 leaves nothing
    // below it, and the result is still 1.
    EXPECT_EQ(dm().GetRepairTroubleRandomScore(1002, 10020101, false), 1);
    for (int i = 0; i < 50; ++i) {
        // The entry is 20, so draws lie between 1 and 19 and never reach the perfect score.
        const int score = dm().GetRepairTroubleRandomScore(1001, 10020101, false);
        EXPECT_GE(score, 1);
        EXPECT_LE(score, 19);
    }
    engine::LogCapture log;
    EXPECT_EQ(dm().GetRepairTroubleRandomScore(1099, 10020101, true), 0);
    EXPECT_TRUE(log.Contains(" CarConfigDataByID 没有找到 ID： 1099 的数据 "));
    map().carSaveDict.get(1001)->level = 0;  // a model that is not owned has no entry
    EXPECT_EQ(dm().GetRepairTroubleRandomScore(1001, 10020101, true), 0);
    // The capture spans both calls above. The next test expects one error from the level 0 case
    // alone, so the message about the unknown id does not count as an error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

// A job on a model whose score list has no entry for its collection level adds
// nothing, perfect or not, as a job on an unknown model does.
TEST_F(CarRulesTest, JobScoreWithoutAListEntryAddsNothing) {
    // Two entries serve levels 1 and 2, so the cases at 0 and 3 fall just outside either end of
    // the list.
    AddCarRow(1001, 1, "suv").RepairScore = {10, 20};
    Commit();
    struct Case {
        int level;  // 0: not owned
        bool perfect;
    };
    const std::vector<Case> cases = {{0, false}, {0, true}, {3, false}, {3, true}};
    for (const Case& c : cases) {
        map().carSaveDict.insert_or_assign(1001, Veltrix::CarDataSave{});
        map().carSaveDict.get(1001)->level = c.level;
        // Created inside the loop so that the error count starts from zero for each case.
        engine::LogCapture log;
        EXPECT_EQ(dm().GetRepairTroubleRandomScore(1001, 10020101, c.perfect), 0)
            << "level " << c.level << (c.perfect ? " perfect" : "");
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
}

TEST_F(CarRulesTest, CollectionLevelsAndExperience) {
    auto& car = AddCarRow(1001, 2, "teshu");
    // An entry is the experience needed to leave a level: 10 for level 1, 20 for level 2 and 30
    // for level 3.
    car.costExArr = {10, 20, 30};
    AddCarRow(1002, 1, "suv");  // no experience list
    Commit();
    const auto& row = T().CarConfigData[0];
    dm().SaveCarData(row, 1);
    // This pointer is read again after the later level-ups, so they have to change the entry in
    // place.
    Veltrix::CarDataSave* saved = dm().GetCarSaveData(1001);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->level, 1);
    EXPECT_EQ(saved->expNeed, 10);
    EXPECT_EQ(dm().GetTeShuCarUnlockNum(), 1);
    EXPECT_TRUE(dm().SaveCarExp(row, 14));
    EXPECT_FALSE(dm().SaveCarExp(row, -5));
    EXPECT_EQ(saved->expHave, 14);
    // Raising the level spends the need of the old one: 14 held less 10 leaves 4, and the new need
    // is 20.
    dm().SaveCarData(row, 1);
    EXPECT_EQ(saved->level, 2);
    EXPECT_EQ(saved->expHave, 4);
    EXPECT_EQ(saved->expNeed, 20);
    // The level rises here with 4 of 20 held, so SaveCarData does not check that the experience is
    // enough. That check belongs to the caller.
    dm().SaveCarData(row, 1);
    dm().SaveCarData(row, 1);  // level 3 -> 4: the bar shows full
    EXPECT_EQ(saved->level, 4);
    EXPECT_EQ(saved->expNeed, 30);
    EXPECT_EQ(saved->expHave, 30);
    EXPECT_TRUE(dm().IsMaxLvCar(1001));
    engine::LogCapture log;
    // Without an experience list the model is still saved, with a need of 0 and one logged error.
    dm().SaveCarData(T().CarConfigData[1], 1);
    EXPECT_EQ(dm().GetCarSaveData(1002)->expNeed, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(CarRulesTest, UnlockingTheFourthModelOfALevelRaisesTheTier) {
    for (int id = 1001; id <= 1004; ++id) AddCarRow(id, 2, "suv").costExArr = {5};
    Commit();
    int saves = 0;
    // Counts the saves through the seam the rules call, which shows below that each of the four
    // unlocks saves once.
    above().save = [&saves] { ++saves; };
    // Three models of level 2 leave the tier at 1. The fourth raises it to 2.
    for (int i = 0; i < 3; ++i) dm().UnlockCar(T().CarConfigData[i]);
    EXPECT_EQ(dm().GetCarMaxLevel(), 1);
    EXPECT_FALSE(dm().IsUnlockCar(T().CarConfigData[3]));
    dm().UnlockCar(T().CarConfigData[3]);
    EXPECT_TRUE(dm().IsUnlockCar(T().CarConfigData[3]));
    EXPECT_EQ(dm().GetCarMaxLevel(), 2);
    EXPECT_EQ(dm().nowUnlockCariId, 1004);
    EXPECT_EQ(saves, 4);
    EXPECT_EQ(dm().GetUnlockCarList(), (std::vector<int>{1001, 1002, 1003, 1004}));
    EXPECT_EQ(dm().GetCarNumByCarPinZhi(2), 4);
    EXPECT_EQ(dm().GetCarLevel(1004), 1);
}

TEST_F(CarRulesTest, PriceCapByCollectionLevel) {
    // Level 4 reads the fourth entry, 400. A model that is not owned is priced like one at level
    // 1, from the first entry.
    AddCarRow(1001, 1, "suv").carScoreShangxian = {100, 200, 300, 400};
    AddCarRow(1002, 1, "suv").carScoreShangxian = {100};
    Commit();
    EXPECT_EQ(dm().GetCurCarPrice(1001), 100.0f);  // not owned: index 0
    map().carSaveDict.insert_or_assign(1001, Veltrix::CarDataSave{});
    map().carSaveDict.get(1001)->level = 4;
    EXPECT_EQ(dm().GetCurCarPrice(1001), 400.0f);
    map().carSaveDict.insert_or_assign(1002, Veltrix::CarDataSave{});
    // Level 2 asks for a second entry that this list lacks. The answer is 0 with an error, the
    // same as for the unknown model 1099.
    map().carSaveDict.get(1002)->level = 2;
    engine::LogCapture log;
    EXPECT_EQ(dm().GetCurCarPrice(1002), 0.0f);
    EXPECT_EQ(dm().GetCurCarPrice(1099), 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(CarRulesTest, BargainLinesAreNotRepeatedUntilAllAreUsed) {
    map().diaBargainDict.insert_or_assign(1, std::vector<int>{501, 502, 503});
    // A set drops duplicates, so three draws can fill it with three ids only if no line came
    // twice.
    std::set<int> seen;
    for (int i = 0; i < 3; ++i) seen.insert(dm().GetDiaForBargain(1));
    EXPECT_EQ(seen, (std::set<int>{501, 502, 503}));
    // Every line used: the draw still ends, with a line of the type.
    const int again = dm().GetDiaForBargain(1);
    EXPECT_TRUE(seen.count(again));
    engine::LogCapture log;
    EXPECT_EQ(dm().GetDiaForBargain(2), 0);
    // A type with an empty list is answered like a type with no list, with 0 and the same message,
    // which is why two messages are counted.
    map().diaBargainDict.insert_or_assign(3, std::vector<int>{});
    EXPECT_EQ(dm().GetDiaForBargain(3), 0);
    EXPECT_EQ(log.Count("没有找见对应的对话类型"), 2u);
}

}  // namespace
}  // namespace statetest
