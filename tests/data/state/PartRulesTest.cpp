// Parts: inventory, the quality roll, drops, reward parts and the part boxes.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/config/ConfigManager.h"
#include "StateFixture.h"

namespace statetest {
namespace {

// Random rules are tested by seeding the shared generator so that the coming draws are known,
// which makes the bounds of each roll checkable.
class PartRulesTest : public StateTest {
protected:
    // Weights 50, 30, 15, 4, 1 on the first parts of qualities 1 to 5, slots 1 to 4.
    void Grid() {
        const float odds[] = {50, 30, 15, 4, 1};
        // Ids are built as quality * 100 + slot, so 103 is quality 1 in slot 3. The drop tests
        // read the drawn quality and slot from the id.
        for (int q = 1; q <= 5; ++q)
            for (int slot = 1; slot <= 4; ++slot) AddCardRow(q * 100 + slot, q, slot, slot == 1 ? odds[q - 1] : 0);
        for (int slot = 10; slot <= 12; ++slot) AddCardRow(600 + slot, 6, slot);  // no slot 13
        Commit();
    }
    // The result of Find is dereferenced directly, so the row has to be added and committed before
    // this is called.
    const RowPakSpace::CardConfigData& Row(int id) { return *T().CardConfigDataByID.Find(id); }
    // The predicate must repeat the draws of the tested rule, in the same order and with the same
    // bounds. Otherwise the seed it selects says nothing about what the rule will draw.
    void SeedDraw(std::function<bool(engine::Random&)> pred) { engine::Random::Shared().Seed(SeedWhere(pred)); }
    static std::function<bool(engine::Random&)> Draws(int lo, int hi, int value) {
        // Captures by copy because the returned function is used after the parameters are gone.
        return [=](engine::Random& r) { return r.IntInclusive(lo, hi) == value; };
    }
};

TEST_F(PartRulesTest, CopiesAreSavedAndSpentOldestFirst) {
    AddCardRow(101, 1, 1);
    AddCardRow(102, 1, 1);  // a second part of the same slot and quality
    AddCardRow(610, 6, 10);
    Commit();
    dm().SavePart(Row(101), false);
    dm().SavePart(Row(102), false);
    dm().SavePart(Row(101), true);  // a copy taken back unused is not recorded again
    dm().SavePart(Row(610), false);
    // One list holds both parts; it counts under its first id.
    EXPECT_EQ(dm().GetPartNumByPartId(101), 3);
    EXPECT_EQ(dm().GetPartNumByPartId(102), 0);
    EXPECT_EQ(dm().GetPartsByPingZhi(1), (std::vector<int>{101, 102, 101}));
    // Two copies were recorded as new for this quality. The record is a history, so spending parts
    // later does not lower it.
    EXPECT_EQ(dm().GetPartYouHadDoneByPingZhi(1), 2);
    EXPECT_EQ(dm().GetLunTaiNum(), 3);
    EXPECT_EQ(dm().GetTeShuNum(), 1);
    // The cost is taken from the front of the shared list whichever part is named. The oldest two
    // copies, 101 and 102, go and the last 101 stays.
    dm().CostPart(Row(101), 2);
    EXPECT_EQ(dm().GetPartsByPingZhi(1), (std::vector<int>{101}));
    dm().CostPart(Row(101), 1);
    EXPECT_EQ(map().partDict.get(1)->size(), 0u);  // the quality entry is gone
    EXPECT_EQ(dm().GetPartNum(1), 0);
    EXPECT_EQ(dm().GetPartYouHadDoneByPingZhi(1), 2);
    engine::LogCapture log;
    // Asking for more than is owned takes what there is and logs an error, so the count ends at 0
    // and not below.
    dm().CostPart(Row(610), 3);  // one copy owned
    EXPECT_EQ(dm().GetTeShuNum(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(PartRulesTest, QualityRollBoundsFollowTheWeightsAndTalents) {
    Grid();
    // The draw runs from 1 to the sum of the weights up to the cap, for cap 3 50 + 30 + 15 = 95. A
    // draw of 80 is the last one for quality 2 and 81 the first for quality 3.
    struct Case {
        int max;
        // f4 widens the share of quality 4 and f5 that of quality 5. With f4 at 10 and cap 5,
        // quality 4 ends at 109 and the top is 110. With cap 4, f5 is left out and the top stays
        // 99.
        float f4, f5;
        int top;   // the draw is from 1 to top
        int draw;
        int quality;
    } cases[] = {
        {3, 0, 0, 95, 80, 2}, {3, 0, 0, 95, 81, 3}, {3, 0, 0, 95, 95, 3}, {1, 0, 0, 50, 50, 1},
        {5, 10, 0, 110, 100, 4}, {5, 10, 0, 110, 109, 4}, {5, 10, 0, 110, 110, 5}, {4, 0, 7.9f, 99, 99, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.max << " draw " << c.draw);
        map().tianFuSkillValue.chuanqoPartAddFactor = c.f4;
        map().tianFuSkillValue.shishiPartAddFactor = c.f5;
        SeedDraw(Draws(1, c.top, c.draw));
        EXPECT_EQ(dm().DecidePingZhi(0, c.max), c.quality);
    }
    // The talent additions apply to the roll alone. The saved weights are unchanged after the
    // eight cases.
    EXPECT_EQ(map().partDropPingZhiOddList, (std::vector<int>{50, 30, 15, 4, 1}));
}

TEST_F(PartRulesTest, QualityRollWithoutACapOrWithoutWeightDrawsNothing) {
    Grid();
    // These caps lie outside qualities 1 to 5, so the answer is quality 1 without a roll.
    for (int max : {0, 6, 7}) {
        engine::Random::Shared().Seed(3);
        EXPECT_EQ(dm().DecidePingZhi(0, max), 1);
        // The shared generator's next value matches that of a fresh one with the same seed, which
        // shows that nothing was drawn in between.
        EXPECT_EQ(engine::Random::Shared().NextU64(), engine::Random(3).NextU64()) << max;
    }
    // Weights that add up to 0 leave no range to draw from, so the rule falls back to quality 1
    // and logs an error.
    map().partDropPingZhiOddList = {0, 0, 0, 0, 0};
    engine::LogCapture log;
    EXPECT_EQ(dm().DecidePingZhi(0, 3), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(PartRulesTest, QualityWeightsAreTakenOnceAndAMissingQualityWeighsNothing) {
    AddCardRow(101, 1, 1, 60.9f);
    AddCardRow(301, 3, 1, 40);
    Commit();
    engine::LogCapture log;
    // The result is ignored, since the first roll is what fills the saved weights. 60.9 is cut to
    // 60, and the missing qualities 2, 4 and 5 log one error each.
    dm().DecidePingZhi(0, 5);
    EXPECT_EQ(map().partDropPingZhiOddList, (std::vector<int>{60, 0, 40, 0, 0}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    T().CardConfigData[0].dropOdds = 1;  // later tables do not change a save's weights
    dm().DecidePingZhi(0, 5);
    EXPECT_EQ(map().partDropPingZhiOddList[0], 60);
}

TEST_F(PartRulesTest, RepairAreaDropNeedsTheTalentAndADrawWithinTheOdds) {
    Grid();
    auto& t = map().tianFuSkillValue;
    EXPECT_EQ(dm().DropPartAtRepaireArea(), nullptr);  // talent not bought
    t.canDropPartNotSpecial = true;
    t.dropPartOddNotSpecial = 30;
    t.dropPartPinzhi = 1;
    // The odds are inclusive: a draw of 31 misses at odds of 30, while the draw of 30 below still
    // drops a part.
    SeedDraw(Draws(0, 100, 31));
    EXPECT_EQ(dm().DropPartAtRepaireArea(), nullptr);
    // A drop takes three draws in this order: the odds, the quality, then the slot. The cap of 1
    // limits the quality draw to the weight of quality 1, which is 50.
    SeedDraw([](engine::Random& r) { return r.IntInclusive(0, 100) == 30 && r.IntInclusive(1, 50) > 0 &&
                                            r.IntInclusive(1, 4) == 3; });
    const auto* part = dm().DropPartAtRepaireArea();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->ID, 103);  // quality 1 (the cap), slot 3
}

TEST_F(PartRulesTest, SaleAreaDropIsASpecialPartPerTenThousand) {
    Grid();
    auto& t = map().tianFuSkillValue;
    t.canDropPartIsSpecial = true;
    t.dropPartOddIsSpecial = 25;
    SeedDraw(Draws(0, 10000, 26));
    EXPECT_EQ(dm().DropPartAtSaleArea(), nullptr);
    // There is no quality draw here, since the odds are followed directly by one of the slots 10
    // to 13.
    SeedDraw([](engine::Random& r) { return r.IntInclusive(0, 10000) == 25 && r.IntInclusive(10, 13) == 11; });
    const auto* part = dm().DropPartAtSaleArea();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->ID, 611);
    // The odds succeed, but slot 13 has no row, so the drop ends with null and callers must expect
    // that.
    SeedDraw([](engine::Random& r) { return r.IntInclusive(0, 10000) == 0 && r.IntInclusive(10, 13) == 13; });
    EXPECT_EQ(dm().DropPartAtSaleArea(), nullptr);  // no part for slot 13
}

TEST_F(PartRulesTest, RewardPartCounts) {
    AddCardRow(201, 2, 1);
    AddCardRow(202, 2, 2);
    AddCardRow(203, 2, 3);
    AddCardRow(301, 3, 1);
    AddCardRow(302, 3, 2);
    AddCardRow(401, 4, 1);
    Commit();
    struct Case {
        int quality, count;
        std::map<int, int> copies;
    } cases[] = {
        {2, 8, {{201, 2}, {202, 2}, {203, 2}}},
        {2, 4, {{201, 1}, {202, 1}, {203, 1}}},
        {3, 2, {{301, 1}, {302, 1}}},
        {2, 3, {}},
        {2, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "quality " << c.quality << " count " << c.count);
        map().partDict.clear();
        dm().GetPartOnlineAndLogin(c.quality, c.count);
        std::map<int, int> got;
        for (int id : dm().GetPartsByPingZhi(c.quality)) ++got[id];
        EXPECT_EQ(got, c.copies);
    }
    map().partDict.clear();
    dm().GetPartOnlineAndLogin(2, 2);  // two different parts out of three
    const auto two = dm().GetPartsByPingZhi(2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    engine::LogCapture log;
    // When the quality has too few parts, the ones that exist are granted and an error is logged.
    dm().GetPartOnlineAndLogin(4, 2);  // only one part of quality 4
    EXPECT_EQ(dm().GetPartsByPingZhi(4), (std::vector<int>{401}));
    dm().GetPartOnlineAndLogin(5, 4);  // none at all
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(PartRulesTest, BoxCountersAndCooldowns) {
    // Five boxes are bought, two of them of the free type 1, which leaves the 3 counted below.
    for (int type : {1, 1, 2, 4, 4}) dm().BuyCardBox(type);
    EXPECT_EQ(*map().boxBuiedNumDict.get(1), 2);
    EXPECT_EQ(dm().GetPartBoxNum(), 3);  // the free box is left out
    EXPECT_EQ(dm().GetCardBoxCDLastTime(3), 0);
    dm().SetCardBoxCDLastTime(3, 90);
    // A new cooldown replaces the stored one and is not added to it, so 80 remains.
    dm().SetCardBoxCDLastTime(3, 80);
    EXPECT_EQ(dm().GetCardBoxCDLastTime(3), 80);
    map().partMarketFreeBoxNum = 1;
    EXPECT_FALSE(dm().IsPartMarketFreeBoxUsedNumOver());
    dm().CostPartMarketFreeBoxUsedNum();
    EXPECT_TRUE(dm().IsPartMarketFreeBoxUsedNumOver());
}

TEST_F(PartRulesTest, FreeBoxRedDotWaitsForTheFreeBoxCooldown) {
    struct Timer {
        int id, seconds;
        bool isAdd;
        std::function<void()> callback;
    };
    std::vector<Timer> timers;
    // The timers are recorded instead of started, so the test decides when the cooldown ends.
    above().createTimer = [&timers](int id, bool isAdd, int seconds, std::function<void()> cb, int cond) {
        EXPECT_EQ(cond, 0);
        timers.push_back({id, seconds, isAdd, std::move(cb)});
    };
    map().partMarketFreeBoxNum = 0;
    dm().canShowMarketRedDot = true;
    dm().StartFreeBoxCD();
    EXPECT_FALSE(dm().canShowMarketRedDot);  // none left today
    map().partMarketFreeBoxNum = 3;
    dm().StartFreeBoxCD();
    EXPECT_TRUE(dm().canShowMarketRedDot);  // no cooldown
    EXPECT_TRUE(timers.empty());
    // The free box cooldown is stored under key 6, which is the one StartFreeBoxCD reads.
    dm().SetCardBoxCDLastTime(6, 45);
    // The timer takes the current value as its id and moves the shared counter on, from 12 to 13,
    // so the next timer gets another id.
    Veltrix::ConfigManager::startTimerID = 12;
    dm().StartFreeBoxCD();
    EXPECT_FALSE(dm().canShowMarketRedDot);
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].id, 12);
    EXPECT_EQ(dm().timerFreeBoxID, 12);
    EXPECT_EQ(Veltrix::ConfigManager::startTimerID, 13);
    EXPECT_EQ(timers[0].seconds, 45);
    EXPECT_FALSE(timers[0].isAdd);
    // Calling the callback by hand plays the end of the 45 seconds, and that is what turns the red
    // dot back on.
    timers[0].callback();
    EXPECT_TRUE(dm().canShowMarketRedDot);
}

}  // namespace
}  // namespace statetest
