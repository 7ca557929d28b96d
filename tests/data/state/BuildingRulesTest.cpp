// Buildings, rooms and items: levels, the unlock chain, item states, rank score,
// room progress, the perfect roll and the wage bill.
#include <optional>
#include <string>
#include <vector>

#include "StateFixture.h"

namespace statetest {
namespace {

using G = RowPakSpace::GoodsTypeEnum;
using Strings = std::vector<std::string>;

// Helpers that add configuration rows or write levels straight into the map. Ids nest: room 100201
// is the first of building 1002, and item 10020101 the first of that room.
class BuildingRulesTest : public StateTest {
protected:
    // An unlockID of -999 stands for a row that unlocks nothing. In the rows below, type 1 goes
    // with a building id and type 2 with a room id.
    void Building(int id, int unlockID = -999, int unlockType = 0) {
        RowPakSpace::BuildConfigData row;
        row.ID = id;
        row.unlockID = unlockID;
        row.unlockType = unlockType;
        T().BuildConfigData.push_back(row);
    }
    void Room(int id, int unlockID = -999, int unlockType = 0) {
        RowPakSpace::RoomConfigData row;
        row.ID = id;
        row.unlockID = unlockID;
        row.unlockType = unlockType;
        T().RoomConfigData.push_back(row);
    }
    void Rank(int item, int rankScore, int pingzhi = -999) {
        RowPakSpace::RankAndDropPartConfigData row;
        row.ID = item;
        row.rankScore = rankScore;
        row.pingzhi = pingzhi;
        T().RankAndDropPartConfigData.push_back(row);
    }
    // Writes the built level, 3, without going through BuyBuilding or BuyRoom, so nothing is
    // unlocked and no event is sent.
    void Built(int building, std::vector<int> rooms) {
        map().buildingLvDic.insert_or_assign(building, 3);
        for (int room : rooms) map().roomLvDic.insert_or_assign(room, 3);
    }
};

TEST_F(BuildingRulesTest, RoomLevelCountsOnlyWhileItsBuildingIsBuilt) {
    map().roomLvDic.insert_or_assign(100201, 1);
    EXPECT_EQ(dm().GetRoomLevel(100201), 0);  // building absent
    // Level 1 is unlocked but not built, so the room still reads 0. The stored room level is not
    // touched and shows again once the building reaches 3.
    map().buildingLvDic.insert_or_assign(1002, 1);
    EXPECT_EQ(dm().GetRoomLevel(100201), 0);
    map().buildingLvDic.insert_or_assign(1002, 3);
    EXPECT_EQ(dm().GetRoomLevel(100201), 1);
    EXPECT_FALSE(dm().IsRoomUnlocked(100201));
    EXPECT_EQ(dm().GetRoomLevel(100202), 0);
}

TEST_F(BuildingRulesTest, ItemStatesStepFromAbsentUpToFour) {
    EXPECT_EQ(dm().GetWuPinLevel(10020101), 0);
    // The fifth call finds the item at 4 and leaves it there.
    const int expected[] = {1, 2, 3, 4, 4};
    for (int state : expected) {
        dm().AddWuPinState(10020101);
        EXPECT_EQ(dm().GetWuPinLevel(10020101), state);
    }
    dm().AddWuPinState(10020102);  // the room entry exists, the item does not
    EXPECT_EQ(dm().GetWuPinLevel(10020102), 1);
    // State 1 already counts as bought; an item without an entry does not.
    EXPECT_TRUE(dm().IsBuyDone(10020102));
    EXPECT_FALSE(dm().IsBuyDone(10020103));
}

// Two chains to follow: building 1002 unlocks 1003, and room 100201 unlocks 100202. Rooms 100202
// and 100301 and building 1003 end them.
class UnlockChainTest : public BuildingRulesTest {
protected:
    void SetUp() override {
        BuildingRulesTest::SetUp();
        Building(1002, 1003, 1);
        Building(1003);
        Room(100201, 100202, 2);
        Room(100202);
        Room(100301);
        AddItemRow(10020101, G::XiuLi, 1);
        AddItemRow(10020102, G::XiuLi, 0);   // not owned at start
        AddItemRow(10020130, G::Staff, 1);   // staff: no state
        AddItemRow(10020201, G::XiuLi, 2);
        Rank(10020101, 40, 3);
        Rank(10020201, 25);
        // Comes after all the rows, since it hands the filled tables over.
        Commit();
        // Records each room report in the fixture, so a test can check the room and number passed
        // up.
        above().roomBuild = [this](int room, int num) { reports.push_back({room, num}); };
    }
    std::vector<std::pair<int, int>> reports;
};

TEST_F(UnlockChainTest, RoomFromThePanelAnnouncesTheRoomItUnlocks) {
    // The building must stand first, or GetRoomLevel would read 0 for both rooms.
    Built(1002, {});
    // The true asks for the unlock to be announced. The bought room goes to 3 and the one it
    // unlocks to 1.
    dm().BuyRoom(100201, true);
    EXPECT_EQ(events().Log(), Strings{"G_Update_Room(100202)"});
    EXPECT_EQ(dm().GetRoomLevel(100201), 3);
    EXPECT_EQ(dm().GetRoomLevel(100202), 1);
    EXPECT_EQ(*map().roomLvDoneDic.get(100201), 3);
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{100201, 1}}));
    // The room's initial items: owned equipment only.
    const auto* items = map().roomBuildItemLvDic.get(100201);
    ASSERT_NE(items, nullptr);
    // Of the room's three item rows, 10020102 is not owned and 10020130 is staff, which leaves
    // 10020101.
    EXPECT_EQ(items->size(), 1u);
    EXPECT_EQ(dm().GetWuPinLevel(10020101), 1);
    EXPECT_EQ(map().customerRankeScore, 40);
    EXPECT_EQ(map().tianFuSkillValue.dropPartPinzhi, 3);
}

TEST_F(UnlockChainTest, BuildingBuysItsFirstRoomSilentlyAndAnnouncesTheBuildingItUnlocks) {
    // One call builds 1002 and its first room, 100201. That room's row lifts 100202 to 1, and the
    // building's row lifts 1003 and its first room, 100301, to 1.
    dm().BuyBuilding(1002);
    // The first room's own unlock (room 100202) is not announced; building 1003
    // is, and its first room is unlocked by the same purchase without an event.
    EXPECT_EQ(events().Log(), Strings{"G_Update_Building(1003)"});
    EXPECT_TRUE(dm().IsBuildBuildingDone(1002));
    EXPECT_EQ(dm().GetRoomLevel(100201), 3);
    EXPECT_EQ(dm().GetRoomLevel(100202), 1);
    EXPECT_EQ(dm().GetBuildLevel(1003), 1);
    // Read from the map itself, because GetRoomLevel hides the level until the building is built.
    EXPECT_EQ(*map().roomLvDic.get(100301), 1);
    EXPECT_EQ(dm().GetRoomLevel(100301), 0);  // building 1003 not built yet
}

TEST_F(UnlockChainTest, RankScoreAndDropCapFollowTheRows) {
    Built(1002, {});
    map().customerRankeScore = 30;
    dm().BuyRoom(100202, true);  // room without rank row for its first item
    EXPECT_EQ(map().tianFuSkillValue.dropPartPinzhi, 1);
    map().tianFuSkillValue.dropPartPinzhi = 5;
    // The row of 10020101 holds 40 and 3. The score only rises, from 30 to 40, while the cap is
    // simply replaced, from 5 to 3.
    dm().BuyRoom(100201, false);
    EXPECT_EQ(map().tianFuSkillValue.dropPartPinzhi, 3);  // the cap may go down
    dm().SetCustomerRankScore(10020201);
    EXPECT_EQ(map().customerRankeScore, 40);  // 25 does not lower it
    engine::LogCapture log;
    // An item without a rank row is logged and leaves the score as it was.
    dm().SetCustomerRankScore(10020199);
    EXPECT_TRUE(log.Contains("数据为空"));
    EXPECT_EQ(map().customerRankeScore, 40);
}

TEST_F(UnlockChainTest, BuildingOrRoomWithoutRowIsStillBuilt) {
    dm().BuyBuilding(1099);
    EXPECT_TRUE(dm().IsBuildBuildingDone(1099));
    // The first room's id is worked out from the building's, 1099 * 100 + 1, so it needs no row.
    // Without a row there is also no unlock to announce.
    EXPECT_EQ(dm().GetRoomLevel(109901), 3);
    EXPECT_TRUE(events().Log().empty());
}

TEST_F(UnlockChainTest, NewRoomJoinsARunningSpeedUp) {
    Built(1002, {});
    std::optional<float> left = 37.8f;
    // Captures left by reference, so the reset further down makes the same hook report no
    // countdown.
    above().timeLeft = [&left](int) { return left; };
    dm().isSpeedUping = true;
    // The new room gets the running speed-up through an event carrying the time left, 37.8 cut to
    // 37.
    dm().BuyRoom(100202, false);
    EXPECT_EQ(events().Log(), Strings{"ShowAllSceneSpeedUpEF(37)"});
    events().Clear();
    left.reset();  // the countdown is gone
    dm().BuyRoom(100301, false);
    EXPECT_TRUE(events().Log().empty());
}

TEST_F(BuildingRulesTest, CustomerRankScoreInSingleAndOneInFiveFree) {
    map().customerRankeScore = 105;
    map().tianFuSkillValue.customerNeedScoreReduceFactor = 0.1f;
    // 105 * (1 - 0.1) = 94.5.
    EXPECT_EQ(dm().GetCustomerRankScore(false), 94);  // 94.5 in single, truncated
    // The draw runs from 0 to 99 and values below 20 are free, which is 20 in 100. 19 and 20 are
    // the two sides of that border, and SeedWhere looks for a seed whose first draw is the wanted
    // one.
    for (int draw : {19, 20}) {
        engine::Random::Shared().Seed(SeedWhere([draw](engine::Random& r) { return r.IntInclusive(0, 99) == draw; }));
        EXPECT_EQ(dm().GetCustomerRankScore(true), draw < 20 ? 0 : 94) << draw;
    }
}

TEST_F(BuildingRulesTest, RoomProgressIsTheFlooredAverageLevel) {
    struct Case {
        int room;
        std::vector<int> levels;
        float progress;
    } cases[] = {{100201, {0, 50, 100}, 50}, {100202, {1, 2}, 1}, {100203, {100}, 100}};
    for (const auto& c : cases) {
        int item = c.room * 100 + 1;
        for (int level : c.levels) AddItem(item++, G::XiuLi, 0, 1, level);
        EXPECT_EQ(dm().GetCurrentRoomProcess(c.room), c.progress) << c.room;
    }
    engine::LogCapture log;
    EXPECT_EQ(dm().GetCurrentRoomProcess(100204), 0.0f);  // no items: no 0 / 0
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(BuildingRulesTest, MeanProgressLeavesOutTheTwoFixedRooms) {
    AddItem(10010101, G::XiuLi, 0, 1, 10);
    AddItem(10100101, G::XiuLi, 0, 1, 90);
    Built(1001, {100101});
    Built(1010, {101001});
    // Both built rooms are left out of the mean, so there is nothing to compare with and the
    // answer is false.
    EXPECT_FALSE(dm().WorkerDialogIsGood(100101));  // no room counts
    AddItem(10020101, G::XiuLi, 0, 1, 30);
    AddItem(10020201, G::XiuLi, 0, 1, 60);
    Built(1002, {100201, 100202});
    // (30 + 60) / 2 = 45. With the rooms at 10 and 90 included it would be 47.5.
    EXPECT_EQ(dm().GetAllRoomProcess(), 45.0f);
    EXPECT_FALSE(dm().WorkerDialogIsGood(100201));
    EXPECT_TRUE(dm().WorkerDialogIsGood(100202));
    // A room left out of the mean is still compared with it: 90 is above 45.
    EXPECT_TRUE(dm().WorkerDialogIsGood(101001));
}

TEST_F(BuildingRulesTest, PerfectRollNeedsStrictlyMoreThanTheDraw) {
    auto& station = AddItem(10020101, G::XiuLi, 0);
    // A draw r whose chance r / 100 gives back exactly r when scaled.
    const uint64_t seed = SeedWhere([](engine::Random& g) {
        const double r = g.FloatInclusive(0.0f, 100.0f);
        return r / 100.0 * 100.0 == r;
    });
    const float r = engine::Random(seed).FloatInclusive(0.0f, 100.0f);
    station.repairCarPerfectPercent1 = static_cast<double>(r) / 100.0;
    // Seeded again before each of the next two rolls, so both meet the same draw r.
    engine::Random::Shared().Seed(seed);
    EXPECT_FALSE(dm().RepairTroubleIsPrefect(10020101));  // equal is not perfect
    // Lifts the chance about 0.01 above the draw on the scale of 100, which is enough for a strict
    // comparison.
    map().tianFuSkillValue.repairePerfectAddFactor = 0.0001f;
    engine::Random::Shared().Seed(seed);
    EXPECT_TRUE(dm().RepairTroubleIsPrefect(10020101));
    EXPECT_FALSE(dm().RepairTroubleIsPrefect(99999999));  // no record
}

TEST_F(BuildingRulesTest, WageBillCountsStaffOfBuiltRoomsOnly) {
    AddItem(10020130, G::Staff, 0).staffSalary = 30;
    AddItem(10020230, G::Staff, 0).staffSalary = 12;
    AddItem(10030130, G::Staff, 0).staffSalary = 500;  // room not built
    // All three are marked as workers, so only the state of room and building can keep the 500 out
    // of the bill.
    for (int id : {10020130, 10020230, 10030130}) map().repairItemDic.get(id)->isWokrer = true;
    Built(1002, {100201, 100202});
    // The room has the built level but its building has none, so it counts as level 0.
    map().roomLvDic.insert_or_assign(100301, 3);  // building 1003 not built
    // 30 + 12 = 42.
    EXPECT_EQ(dm().GetStaffMoney(), 42);
    EXPECT_EQ(dm().GetAllStaffs().size(), 2u);
    // The worker level of a room is the grade of its staff member, here the grade AddItem gave.
    EXPECT_EQ(dm().GetWorkerLv(100201), 1);
    map().repairItemDic.get(10020130)->grade = 3;
    EXPECT_EQ(dm().GetWorkerLv(100201), 3);
}

}  // namespace
}  // namespace statetest
