// The item formulas (bit-exact in their precision) and the room cascades.
#include <functional>
#include <string>

#include "data/state/RepairMathHelper.h"
#include "StateFixture.h"

namespace statetest {
namespace {

using G = RowPakSpace::GoodsTypeEnum;
using Veltrix::RepairItemInfo;

// Looks the helper up at each use rather than keeping a reference, because it belongs to the game
// that StateTest builds in SetUp and destroys in TearDown. A reference kept across tests would
// dangle.
RepairMathHelper& H() { return *RepairMathHelper::Instance(); }

// Coefficients for one cost row, named as in the table. They default to 0, so a case lists just
// those that matter to it and the rest add nothing. Designated initializers must follow the order
// declared here.
struct Coeffs {
    float costbase = 0, costadd = 0, getbase1 = 0, getadd1 = 0, getbase2 = 0, getadd2 = 0, getbase3 = 0,
          getadd3 = 0, timebase = 0;
};

// One line of the formula table: the item to create, the coefficients of its cost row, the helper
// method to call and the exact result.
struct FormulaCase {
    const char* name;
    G type;
    int currentLevel;
    Coeffs c;
    // Returns double so that int, float and double results share one table. Widening an int or a
    // float to double loses nothing, so the exact comparison stays meaningful.
    std::function<double(int)> formula;
    // A float result needs a float literal here: 0.062f widened to double is not the same number
    // as 0.062, and the comparison has no tolerance.
    double expected;  // compared exactly
};

class RepairMathTest : public StateTest {
protected:
    // Appends a cost row for the item and fills in its coefficients; the grade keeps the row's
    // default. The row counts only after the next Commit(), which rebuilds the indexes.
    void SetRow(int item, const Coeffs& c) {
        auto& row = AddCostRow(item);
        row.costbase = c.costbase;
        row.costadd = c.costadd;
        row.getbase1 = c.getbase1;
        row.getadd1 = c.getadd1;
        row.getbase2 = c.getbase2;
        row.getadd2 = c.getadd2;
        row.getbase3 = c.getbase3;
        row.getadd3 = c.getadd3;
        row.timebase = c.timebase;
    }
};

// Runs each formula on an item that is alone in its room, so only its own row contributes. The fee
// case gives 10 + 2.5 x 3 = 17.5, cut to 17, and the intake factor is 1 - 0.062 = 0.938. The wage
// share and the room perfect bonus use the same coefficients, with the sum 0.0634765625: the first
// returns it whole, the second rounds it to 0.063f.
TEST_F(RepairMathTest, FormulasKeepTheirPrecisionAndRounding) {
    const FormulaCase cases[] = {
        // 100 + 10.5 x 3 = 131.5, truncated.
        {"price truncates", G::XiuLi, 3, {.costbase = 100, .costadd = 10.5f},
         [](int id) { return H().CurretLevelUpMoney(id); }, 131},
        // 2^24 + 1 is not a float: the sum stays 2^24.
        {"price in single", G::XiuLi, 1, {.costbase = 16777216, .costadd = 1},
         [](int id) { return H().CurretLevelUpMoney(id); }, 16777216},
        // 0.7f + 0.1f x 3 is 1 in single (0.99999999 in double).
        {"extra score in single", G::XiuLi, 3, {.getbase2 = 0.7f, .getadd2 = 0.1f},
         [](int id) { return H().RepairCarExtraScore(id); }, 1},
        {"fee truncates", G::Extra, 3, {.getbase1 = 10, .getadd1 = 2.5f},
         [](int id) { return H().GetShouxuFei(id); }, 17},
        // currentLevel 5: floor(2.5) = 2 steps of getadd1 ...
        {"staff time steps floor", G::Staff, 5, {.getbase1 = 0.1f, .getadd1 = 0.05f},
         [](int id) { return H().ReduceTimePercent2(id); }, 0.2},
        // ... and ceil(2.5) = 3 steps of getadd2.
        {"staff speed steps ceil", G::Staff, 5, {.getbase2 = 0.1f, .getadd2 = 0.05f},
         [](int id) { return H().AddStaffSpeed(id, 0); }, 0.25},
        // round3 halves to even: 62.5 -> 62, 187.5 -> 188.
        {"round3 half down to even", G::TimeTool, 0, {.getbase1 = 0.0625f},
         [](int id) { return H().ReduceTimePercent1(id); }, 0.062f},
        {"round3 half up to even", G::TimeTool, 0, {.getbase1 = 0.1875f},
         [](int id) { return H().ReduceTimePercent1(id); }, 0.188f},
        {"intake cost factor", G::CheWei, 0, {.getbase1 = 0.0625f},
         [](int id) { return H().ReduceCollectCarCost(id); }, 0.938},
        {"wage share is not rounded", G::StaffMoneyTool, 1, {.getbase1 = 0.0625f, .getadd1 = 0.0009765625f},
         [](int id) { return H().GetStaffSalaryPercent(id); }, 0.0634765625f},
        {"room perfect bonus returns rounded", G::PerfectTool, 1, {.getbase1 = 0.0625f, .getadd1 = 0.0009765625f},
         [](int id) { return H().RepairRoomAddPerfectPercent(id); }, 0.063f},
        {"wash chance, no perfect tool", G::ClearCar2, 0, {.getbase1 = 0.0625f},
         [](int id) { return H().ClearCarPerfect(id); }, 0.062f},
        // No PerfectTool in the room: round3(getbase1 + getadd1 x L).
        {"repair chance, no perfect tool", G::XiuLi, 10, {.getbase1 = 0.5f, .getadd1 = 0.01f},
         [](int id) { return H().PerfectProbability1(id); }, 0.6},
        {"repair time, no modifiers", G::XiuLi, 0, {.timebase = 12},
         [](int id) { return H().RepairTime(id); }, 12},
    };
    int room = 100201;  // one room per case, so no case sees another's modifiers
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The room is the id without its last two digits: 100201 gives item 10020101, and the next
        // case gets 10020201.
        const int item = room++ * 100 + 1;
        AddItem(item, c.type, c.currentLevel);
        SetRow(item, c.c);
        // Needed in each pass, since the row just added is not in the indexes yet.
        Commit();
        EXPECT_EQ(c.formula(item), c.expected);
    }
}

TEST_F(RepairMathTest, PriceOfAnItemNotBoughtIsItsBuyPrice) {
    // The price is set through the returned reference to the stored row, before the commit.
    AddItemRow(10020101, G::XiuLi, 0).Buy = 250.9f;
    // The level has to be passed: left out, AddItem would raise it to 1 and the item would count
    // as bought. The upgrade formula would then give 100 + 10 x 0 = 100, so 250 shows that the buy
    // price was used, truncated from 250.9.
    AddItem(10020101, G::XiuLi, 0, 1, /*level=*/0);
    SetRow(10020101, {.costbase = 100, .costadd = 10});
    Commit();
    EXPECT_EQ(H().CurretLevelUpMoney(10020101), 250);
}

TEST_F(RepairMathTest, WageToolShareComesOffTheStaffWage) {
    // The share is written straight into the record, so no cost row or refresh of the tool is
    // needed.
    AddItem(10020106, G::StaffMoneyTool, 0).staffSalaryPercent = 0.2f;
    AddItem(10020130, G::Staff, 2);
    SetRow(10020130, {.getbase3 = 50, .getadd3 = 5});
    Commit();
    // The full wage is 50 + 5 x 2 = 60, and a share of 0.2 taken off leaves 48.
    EXPECT_EQ(H().CurrentStaffSalary(10020130), 48);
}

TEST_F(RepairMathTest, SaleTimeSubtractsTheTimeToolInSingleAndTheStaffInDouble) {
    // Stored directly as 0.1f, because the test depends on the error of that float: its value is
    // about 0.1000000015.
    AddItem(10020104, G::TimeTool, 0).timeReducePercent1 = 0.1f;
    AddItem(10020101, G::XiuLi, 0);
    SetRow(10020101, {.timebase = 10});
    Commit();
    // (1 - 0.1f) is 0.89999998 in single; x 10 gives 8.9999998, which is 9 as a float.
    EXPECT_EQ(H().SaleCarTime(10020101), 9.0f);
    // The factor is 1 - 0.1f rounded to single, which is the same float as 0.9f, so an exact
    // comparison holds.
    EXPECT_EQ(dm().GetRepairTroubleTimeFactor(10020101), 0.9f);
    // The repair time stays in double: (1 - 0.1f) x 10.
    EXPECT_DOUBLE_EQ(H().RepairTime(10020101), 8.99999998509883880615);
}

// One room with every kind, and a second room that must not be touched.
class RoomCascadeTest : public RepairMathTest {
protected:
    // The base SetUp comes first, as it creates the table and the map that the items go into. The
    // records are only stored here: reductions, times and wages keep their defaults until a test
    // calls the helper, so each test decides which modifiers are in effect.
    void SetUp() override {
        RepairMathTest::SetUp();
        AddItem(10020101, G::XiuLi, 0);
        // 0.5004 and the tool's 0.0014 are picked so that rounding before or after the addition
        // gives different results.
        SetRow(10020101, {.getbase1 = 0.5004f, .timebase = 20});
        AddItem(10020102, G::ClearCar1, 0);
        SetRow(10020102, {.getbase1 = 0.3f, .timebase = 10});
        AddItem(10020103, G::CheWei, 0);
        SetRow(10020103, {.timebase = 8});
        AddItem(10020104, G::TimeTool, 0);
        SetRow(10020104, {.getbase1 = 0.25f});
        AddItem(10020105, G::PerfectTool, 0);
        SetRow(10020105, {.getbase1 = 0.0014f});
        AddItem(10020106, G::StaffMoneyTool, 0);
        SetRow(10020106, {.getbase1 = 0.2f});
        // Level 4 makes two steps of getadd1 for the time, 0.1 + 2 x 0.05 = 0.2, but four steps of
        // getadd3 for the wage, 50 + 5 x 4 = 70.
        AddItem(10020130, G::Staff, 4);
        SetRow(10020130, {.getbase1 = 0.1f, .getadd1 = 0.05f, .getbase3 = 50, .getadd3 = 5});
        // Another room with a station and a car bay.
        AddItem(10030101, G::XiuLi, 0);
        SetRow(10030101, {.timebase = 20});
        AddItem(10030103, G::CheWei, 0);
        SetRow(10030103, {.timebase = 8});
        Commit();
    }
    // Gives the live record, so a write is seen by the helper and a cascade is seen by the test.
    // The id must exist, since the looked-up pointer is dereferenced unchecked.
    RepairItemInfo& R(int id) { return *dm().GetRepairItemInfoByID(id); }
};

TEST_F(RoomCascadeTest, StaffChangesTimesAndInspectionOfItsRoomOnly) {
    // Marker values that the formulas would not produce: with time bases of 20 and 8, a
    // recalculation in the other room would overwrite 77 and 7.
    R(10030101).repairCartime = 77;
    R(10030103).YanCheTime = 7;
    H().ReduceTimePercent2(10020130);  // staff: 0.1 + 2 x 0.05 = 0.2
    // Only the staff's 0.2 counts, giving 16. The time tool has not been refreshed, so its stored
    // reduction is still zero.
    EXPECT_DOUBLE_EQ(R(10020101).repairCartime, 20 * (1.0 - 0.2));
    EXPECT_DOUBLE_EQ(R(10020101).clearCartime, 20 * (1.0 - 0.2));
    EXPECT_DOUBLE_EQ(R(10020102).repairCartime, 10 * (1.0 - 0.2));
    // The bay's time base of 8 less a fifth, stored as a float.
    EXPECT_EQ(R(10020103).YanCheTime, 6.4f);
    EXPECT_EQ(R(10030101).repairCartime, 77);
    EXPECT_EQ(R(10030103).YanCheTime, 7);
}

TEST_F(RoomCascadeTest, TimeToolChangesRepairAndWashTimesButNotInspection) {
    // Marker again: the bay's time base is 8, so a 7 that survives means the tool's cascade left
    // the inspection time alone.
    R(10020103).YanCheTime = 7;
    H().ReduceTimePercent1(10020104);
    // The tool's 0.25 gives 15 here and 7.5 for the wash bay. The staff has not been refreshed and
    // takes nothing off.
    EXPECT_DOUBLE_EQ(R(10020101).repairCartime, 20 * 0.75);
    EXPECT_DOUBLE_EQ(R(10020102).clearCartime, 10 * 0.75);
    EXPECT_EQ(R(10020103).YanCheTime, 7);
}

TEST_F(RoomCascadeTest, OnlyTheLastTimeToolOfTheRoomCounts) {
    AddItem(10020107, G::TimeTool, 0).timeReducePercent1 = 0.5f;
    Commit();
    R(10020104).timeReducePercent1 = 0.25f;
    // The tool added later wins, giving 10. Adding both reductions would leave 5, and the first
    // tool alone 15.
    EXPECT_DOUBLE_EQ(H().RepairTime(10020101), 20 * 0.5);
}

TEST_F(RoomCascadeTest, FrontDeskStoresItsReductionAndChangesNothing) {
    AddItem(10020108, G::Qiantai, 0);
    SetRow(10020108, {.getbase1 = 0.5f});
    Commit();
    R(10020101).repairCartime = 77;
    // The refresh works out 0.5 and stores it in the same field a time tool uses, yet no cascade
    // to the station follows, so the marker 77 stays.
    H().DataRefresh(R(10020108));
    EXPECT_EQ(R(10020108).timeReducePercent1, 0.5f);
    EXPECT_EQ(R(10020101).repairCartime, 77);
    // 20 is the bare time base: the room's real time tool and its staff have not been refreshed
    // either.
    EXPECT_DOUBLE_EQ(H().RepairTime(10020101), 20.0);  // the front desk is no time tool
}

TEST_F(RoomCascadeTest, WageToolRecomputesTheStaffWage) {
    // Called for its side effect: besides returning the share, it recomputes the wage of the staff
    // in the room.
    H().GetStaffSalaryPercent(10020106);
    EXPECT_EQ(R(10020130).staffSalary, 56);  // 0.8f x (50 + 5 x 4)
}

TEST_F(RoomCascadeTest, NeighboursSeeThePerfectBonusUnroundedTheToolKeepsItRounded) {
    // The tool's refresh also updates the repair station and the wash station, which are not
    // refreshed themselves.
    H().DataRefresh(R(10020105));
    // 0.5004 + 0.0014 = 0.5018 -> 0.502; the rounded bonus 0.001 would give 0.501.
    EXPECT_DOUBLE_EQ(R(10020101).repairCarPerfectPercent1, 0.502);
    EXPECT_EQ(R(10020102).clearCarPerfectPercent, 0.301f);  // 0.3 + 0.0014, in single
    // The tool's own copy of the bonus is 0.0014 rounded to three places.
    EXPECT_EQ(R(10020105).repairCarPerfectPercent2, 0.001f);
}

TEST_F(RoomCascadeTest, RefreshingTheMapInRecordOrderLeavesEveryStationUpToDate) {
    // Stations come before their modifiers in the record order, so their own
    // refresh uses stale modifiers and the modifiers' cascades correct them.
    for (auto& [id, info] : map().repairItemDic) H().DataRefresh(info);
    // Reductions add up rather than multiply: 20 x 0.55 = 11, where 0.75 x 0.8 would give 12.
    EXPECT_DOUBLE_EQ(R(10020101).repairCartime, 20 * (1.0 - 0.25 - 0.2));
    EXPECT_DOUBLE_EQ(R(10020102).clearCartime, 10 * (1.0 - 0.25 - 0.2));
    // Inspection takes only the staff's 0.2 off, even with the time tool refreshed: 8 x 0.8.
    EXPECT_EQ(R(10020103).YanCheTime, 6.4f);
    EXPECT_EQ(R(10020130).staffSalary, 56);
    EXPECT_DOUBLE_EQ(R(10020101).repairCarPerfectPercent1, 0.502);
    EXPECT_DOUBLE_EQ(R(10030101).repairCartime, 20.0);
}

// With no staff in the room, the refresh leaves YanCheTime at the record's default of 10 and does
// not write the time base of 8.
TEST_F(RepairMathTest, CarBayWithoutStaffKeepsItsInspectionTime) {
    AddItem(10020103, G::CheWei, 0);
    SetRow(10020103, {.getbase1 = 0.1f, .timebase = 8});
    Commit();
    H().DataRefresh(*dm().GetRepairItemInfoByID(10020103));
    EXPECT_EQ(dm().GetRepairItemInfoByID(10020103)->YanCheTime, 10.0f);
}

TEST_F(RepairMathTest, MissingRecordOrCostRowYieldsNothing) {
    AddItem(10020101, G::XiuLi, 2, /*grade=*/3);  // only a grade-1 cost row exists
    SetRow(10020101, {.costbase = 100, .getbase2 = 5, .timebase = 10});
    AddItem(10020130, G::Staff, 2);
    SetRow(10020130, {.getbase1 = 0.5f});
    Commit();
    RepairItemInfo& station = *dm().GetRepairItemInfoByID(10020101);
    station.repairCartime = 77;
    station.levelUpMoney = 5;
    engine::LogCapture log;
    // With a matching row the score would start from getbase2 = 5; at grade 3 no row is found and
    // the result is 0.
    EXPECT_EQ(H().RepairCarExtraScore(10020101), 0);
    // An unknown id also yields 0, but leaves a message naming the id. The capture must exist
    // before this call to hold it.
    EXPECT_EQ(H().RepairTime(99999999), 0);
    EXPECT_TRUE(log.Contains("当前物品ID不存在99999999"));
    // A refresh without a cost row keeps the stored values instead of overwriting them with zeros.
    H().DataRefresh(station);
    EXPECT_EQ(station.repairCartime, 77);
    EXPECT_EQ(station.levelUpMoney, 5);
    // The staff cascade passes over the station it cannot compute.
    H().ReduceTimePercent2(10020130);
    EXPECT_EQ(station.repairCartime, 77);
}

}  // namespace
}  // namespace statetest
