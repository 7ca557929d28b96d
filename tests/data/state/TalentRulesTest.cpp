// Talents: the 21 effects, buying, reset; the master's counters and tasks.
#include <functional>
#include <string>
#include <vector>

#include "StateFixture.h"

namespace statetest {
namespace {

using Strings = std::vector<std::string>;

// Puts its own callback into above().save, so a test can tell how many saves the code under test
// asked for. The count starts at zero for each test, because gtest builds a new fixture object
// every time.
class TalentRulesTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        above().save = [this] { ++saves; };
    }
    const RowPakSpace::TianFuConfigData& Node(int id) { return *T().TianFuConfigDataByID.Find(id); }
    int saves = 0;
};

// One node carries every code with the value 2.5, so a single purchase checks the whole table and
// a single reset checks that each effect goes back to zero.
TEST_F(TalentRulesTest, EveryEffectAppliesOnBuyAndClearsOnReset) {
    std::vector<int> codes;
    for (int code = 1; code <= 22; ++code) codes.push_back(code);  // 22 does nothing
    AddTalentRow(100101, codes, std::vector<float>(codes.size(), 2.5f)).state = 1;
    Commit();
    auto& t = map().tianFuSkillValue;
    auto& s = sys();
    // The reading is a function, not a stored number, so one entry serves both after the purchase
    // and after the reset. Effects made of a flag and a number are packed as flag * 100 + number:
    // 102 means the flag is on and 2.5 was cut to 2, while 0 means both were cleared.
    struct Effect {
        int code;
        std::function<double()> read;
        double bought;
    } effects[] = {
        {1, [&] { return t.repaireRankAddFactor; }, 2.5},
        {2, [&] { return t.washRankAddFactor; }, 2.5},
        {3, [&] { return t.repairePerfectAddFactor; }, 2.5},
        {4, [&] { return t.canDropPartNotSpecial * 100 + t.dropPartOddNotSpecial; }, 102},
        {5, [&] { return s.haveRebornSkill; }, 1},
        {6, [&] { return t.allAreaRankAddFactor; }, 2.5},
        {7, [&] { return t.customerCreateAddFactor; }, 2.5},
        {8, [&] { return t.tuHaoCreateMinusFactor; }, 2.5},
        {9, [&] { return t.carSellFinalPriceFactor; }, 2.5},
        {10, [&] { return t.customerNeedScoreReduceFactor; }, 2.5},
        {11, [&] { return t.tuanGouCreateMinusFactor; }, 2.5},
        {12, [&] { return t.carDiscountPriceAddFactor; }, 2.5},
        {13, [&] { return t.canDropPartIsSpecial * 100 + t.dropPartOddIsSpecial; }, 102},
        {14, [&] { return t.marketGaoJiCardAddFactor; }, 2.5},
        {15, [&] { return s.haveGoldenEye * 100 + s.goldenEyeOdd; }, 102},
        {16, [&] { return s.haveGolenFinger * 100 + s.goldFingerTimeCD; }, 102},
        {17, [&] { return s.havePlusOne * 100 + s.plusOneTimeCD; }, 102},
        {18, [&] { return t.mergeFailDieDaoAddFactor; }, 2.5},
        {19, [&] { return t.chuanqoPartAddFactor; }, 2.5},
        {20, [&] { return t.shishiPartAddFactor; }, 2.5},
        {21, [&] { return t.mergeSuccessAddFactor; }, 2.5},
    };
    dm().BuyTianFu(100101);
    for (const auto& e : effects) EXPECT_EQ(e.read(), e.bought) << "code " << e.code;
    dm().ResetTianFuData();
    for (const auto& e : effects) EXPECT_EQ(e.read(), 0) << "code " << e.code;
}

// Code 4 replaces the earlier value, so 30 followed by 20 leaves 20, while code 13 adds up, 25 +
// 25 = 50. Values pair with codes by position, and a code listed twice in one node, as code 1 is
// in node 4, counts twice.
TEST_F(TalentRulesTest, DropOddsAreSetForTheRepairAreaAndAddedForTheSaleArea) {
    AddTalentRow(1, {13}, {25});
    AddTalentRow(2, {4, 13}, {30, 25});
    AddTalentRow(3, {4}, {20});
    AddTalentRow(4, {16, 1, 1}, {2.9f, 0.1f, 0.2f});
    Commit();
    for (int id : {1, 2}) dm().BuyTianFu(id);
    EXPECT_EQ(map().tianFuSkillValue.dropPartOddNotSpecial, 30);
    EXPECT_EQ(map().tianFuSkillValue.dropPartOddIsSpecial, 50);
    dm().BuyTianFu(3);
    EXPECT_EQ(map().tianFuSkillValue.dropPartOddNotSpecial, 20);
    dm().BuyTianFu(4);
    // 2.9 becomes 2: the fraction is cut off, not rounded.
    EXPECT_EQ(sys().goldFingerTimeCD, 2);
    EXPECT_EQ(map().tianFuSkillValue.repaireRankAddFactor, 0.1f + 0.2f);  // added in single
}

// A purchase leaves state 2 on the node itself, 1 on the ids in unlockArr and 3 on the disabled
// id. It does so even for 100103 and 100201, which have no row here.
TEST_F(TalentRulesTest, BuyingUnlocksTheNextNodesAndDisablesTheOtherBranch) {
    auto& first = AddTalentRow(100101, {}, {});
    first.unlockArr = {100102, 100103};
    first.disable = 100201;
    first.costNum = 2;
    AddTalentRow(100102, {}, {}).costNum = 3;
    Commit();
    // Starting from the disabled state shows that unlocking overwrites an old state and does not
    // just fill an empty one.
    map().tianfuStateDict.insert_or_assign(100102, 3);
    dm().BuyTianFu(100101);
    EXPECT_EQ(dm().GetTianFuState(100101), 2);
    EXPECT_EQ(dm().GetTianFuState(100102), 1);  // whatever it was before
    EXPECT_EQ(dm().GetTianFuState(100103), 1);
    EXPECT_EQ(dm().GetTianFuState(100201), 3);
    EXPECT_TRUE(map().canResetTianFuPanel);
    dm().BuyTianFu(100102);
    EXPECT_EQ(map().tianfuHaveList, (std::vector<int>{100101, 100102}));
    EXPECT_EQ(dm().GetHaveCostedTianFuNum(), 5);
    EXPECT_TRUE(events().Log().empty());
    engine::LogCapture log;
    dm().BuyTianFu(999999);  // no row: nothing is bought
    EXPECT_EQ(map().tianfuHaveList.size(), 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

// Both unlockArr and disable are filled in so that the test can show a last node ignoring them:
// the two ids still read 0 after the purchase.
TEST_F(TalentRulesTest, LastNodeDressesTheMasterAndUnlocksNothing) {
    auto& last = AddTalentRow(100208, {}, {});
    last.IsLast = true;
    last.unlockArr = {100209};
    last.disable = 100108;
    auto& other = AddTalentRow(100408, {}, {});
    other.IsLast = true;
    Commit();
    dm().BuyTianFu(100208);
    EXPECT_EQ(map().changZhangSkin, Veltrix::ChangZhangSkin::HouGe);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(events().Log(), Strings{"AI_ChangZhang_Skin_Change"});
    EXPECT_EQ(dm().GetTianFuState(100209), 0);
    EXPECT_EQ(dm().GetTianFuState(100108), 0);
    dm().BuyTianFu(100408);  // a last node without an outfit keeps the skin
    EXPECT_EQ(map().changZhangSkin, Veltrix::ChangZhangSkin::HouGe);
}

TEST_F(TalentRulesTest, ResetRestoresTheInitialStatesOnce) {
    AddTalentRow(100101, {5}, {1}).state = 1;
    auto& last = AddTalentRow(100108, {}, {});
    last.IsLast = true;
    AddTalentRow(100201, {}, {}).state = 0;
    Commit();
    dm().BuyTianFu(100101);
    dm().BuyTianFu(100108);
    map().tianfuStateDict.insert_or_assign(555, 2);  // not a row: dropped
    // Both records are emptied here so that the checks below see only what the reset causes: one
    // event and one save.
    events().Clear();
    saves = 0;
    dm().ResetTianFuData();
    // Three rows give three entries, each back at its row's own state, so the stray 555 must be
    // gone.
    EXPECT_EQ(map().tianfuStateDict.size(), 3u);
    EXPECT_EQ(dm().GetTianFuState(100101), 1);
    EXPECT_EQ(dm().GetTianFuState(100108), 0);
    EXPECT_TRUE(map().tianfuHaveList.empty());
    EXPECT_FALSE(map().canResetTianFuPanel);
    EXPECT_FALSE(sys().haveRebornSkill);
    EXPECT_EQ(map().changZhangSkin, Veltrix::ChangZhangSkin::Normal);
    EXPECT_EQ(events().Log(), Strings{"AI_ChangZhang_Skin_Change"});
    EXPECT_EQ(saves, 1);
}

// Each counter has its own edge: the reset count stops at 20, so the second call from 19 changes
// nothing; experience is cut from 99.99 to 99; a task id already in the list is neither stored nor
// reported again; and two levels gained in one call make one report.
TEST_F(TalentRulesTest, MasterCountersAndTasks) {
    map().resetTianFuNum = 19;
    dm().AddResetTianFuNum();
    dm().AddResetTianFuNum();
    EXPECT_EQ(dm().GetResetTianFuNum(), 20);
    map().expNum = 99.99;
    EXPECT_EQ(dm().GetAllCurrentExp(), 99);
    int taskReports = 0;
    above().task = [&taskReports] { ++taskReports; };
    dm().AddTaskDoneNum(7);
    dm().AddTaskDoneNum(7);
    EXPECT_EQ(map().taskDoneList, (std::vector<int>{7}));
    EXPECT_EQ(taskReports, 1);
    int levelReports = 0;
    above().changZhangLV = [&levelReports] { ++levelReports; };
    dm().AddMasterLv(2);
    EXPECT_EQ(dm().GetMasterLv(), 2);
    EXPECT_EQ(levelReports, 1);
    // The level sum counts items of built rooms only.
    AddItem(10020101, RowPakSpace::GoodsTypeEnum::XiuLi, 0, 1, 12);
    AddItem(10030101, RowPakSpace::GoodsTypeEnum::XiuLi, 0, 1, 40);
    // Item 10020101 begins with the digits of building 1002 and room 100201, which are entered
    // here, so its 12 counts. Nothing is entered for 10030101, so its 40 stays out of the sum.
    map().buildingLvDic.insert_or_assign(1002, 3);
    map().roomLvDic.insert_or_assign(100201, 3);
    EXPECT_EQ(dm().GetAllCurrentLevel(), 12);
}

}  // namespace
}  // namespace statetest
