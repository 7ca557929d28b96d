// The player's actions on the garage, run through the actions layer in a new
// game on the shipped tables: what each refuses, and what an observer on the
// bus and the save sees of each, in order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "core/GameActions.h"
#include "data/config/ConfigManager.h"
#include "data/save/RecordManager.h"
#include "data/state/RepairMathHelper.h"
#include "tests/support/FakeTexts.h"
#include "world/PlayerActions.h"

namespace worldtest {
namespace {

using Veltrix::Actions;
using Veltrix::EventType;
using Veltrix::Refusal;
using Veltrix::RefusalReason;

// In a new game: building 1003 and room 100202 may be bought, building 1004 is
// locked, room 100201 is built; item 10020101 of it is not bought yet and
// 10020130 is its staff.
constexpr int kOpenBuilding = 1003, kLockedBuilding = 1004, kBuiltBuilding = 1002;
// Room ids carry their building's id in front: 100302 belongs to building 1003, which a new game
// has not built, so buying that room is refused as locked however many coins there are.
constexpr int kOpenRoom = 100202, kBuiltRoom = 100201, kRoomOfOpenBuilding = 100302;
constexpr int kNewItem = 10020101, kStaff = 10020130, kItemOfOpenRoom = 10020201;

// Broadcasts and saves go into one list, so a test can compare their order as well as their
// presence. Watch feeds the list through Note, and Seen hands it over and empties it.
class PlayerActionsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto screens = std::make_unique<testsupport::RecordedScreens>();
        // The raw pointer is taken before the move below gives the game ownership; the tests read
        // tips and shown through it.
        screens_ = screens.get();
        player().game().Bind<Screens>(std::move(screens));
        LoadMap();
        // Listening starts after LoadMap, so the scene's own listeners run before these. The
        // expected order in the room case, items unlocked before G_Update_Room(100202), rests on
        // that.
        Watch<EventType::UpdateCurrency>("UpdateCurrency");
        Watch<EventType::UpdateStarSlider>("UpdateStarSlider");
        Watch<EventType::PlayLevelSpecialEffects>("PlayLevelSpecialEffects");
        Watch<EventType::G_Unlock_Item>("G_Unlock_Item");
        Watch<EventType::G_Update_Item_Lv>("G_Update_Item_Lv");
        Watch<EventType::G_Update_Worker>("G_Update_Worker");
        Watch<EventType::G_Update_Room>("G_Update_Room");
        Watch<EventType::G_Update_Building>("G_Update_Building");
        // Read last, so saves made during the loading are not reported as a test's own.
        saves_ = Veltrix::RecordManager::Instance().SaveCount();
    }

    // The observer's line: each broadcast as "Name(args)", and "saved" where a
    // save of the record fell between two of them.
    template <EventType E>
    void Watch(std::string name) {
        // One generic lambda serves events of different argument lists. The arguments go through
        // std::to_string, so only events with numeric arguments can be watched this way.
        Listen<E>([this, name](auto... args) {
            std::string entry = name;
            // An event without arguments keeps its bare name. With arguments, each leaves a comma
            // behind and the last comma becomes the bracket: 100201 and 2 give "(100201,2," and
            // then "(100201,2)".
            if constexpr (sizeof...(args) > 0) {
                entry += "(";
                ((entry += std::to_string(args) + ","), ...);
                entry.back() = ')';
            }
            Note(entry);
        });
    }
    void Note(const std::string& entry) {
        // A save is noticed only at the next entry, by comparing the record's counter with the
        // last one seen. One "saved" is added for each save in between, ahead of the new entry.
        const int saves = Veltrix::RecordManager::Instance().SaveCount();
        for (; saves_ < saves; ++saves_) seen_.push_back("saved");
        seen_.push_back(entry);
    }
    std::vector<std::string> Seen() {
        // The dummy entry makes Note write out saves that came after the last broadcast; it is
        // then removed again. Without it, a closing "saved" would be missing here and turn up in
        // the next result.
        Note("end");
        seen_.pop_back();
        std::vector<std::string> out;
        // The swap leaves seen_ empty, so each call returns just what happened since the previous
        // one.
        out.swap(seen_);
        return out;
    }

    void Coins(long long n) { dm().systemData->coinNum = std::to_string(n); }
    long long Coins() { return std::stoll(dm().systemData->coinNum); }
    // The id must be in the dictionary, as the result is dereferenced unchecked. The reference is
    // to the live item, so tests set its level directly.
    Veltrix::RepairItemInfo& Item(int id) { return *map().repairItemDic.get(id); }
    std::string Record() { return engine::SaveText(*dm().systemData); }

    testsupport::RecordedScreens* screens_ = nullptr;
    std::vector<std::string> seen_;
    int saves_ = 0;
};

TEST_F(PlayerActionsTest, ARefusedActionShowsItsRefusalAndChangesNothing) {
    const auto* config = &Veltrix::ConfigManager::Instance();
    const int buildingPrice = config->GetBuild(kOpenBuilding)->costMoney;
    const int roomPrice = config->GetRoom(kOpenRoom)->costBuy;
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::function<Veltrix::ActionOutcome()> run;
        Refusal refusal;
    };
    // Each setUp runs after the loop has reset the coins, so a case can lower them to one below
    // its price. A level set here stays for the cases that follow.
    const Case cases[] = {
        {"building, coins one short", [&] { Coins(buildingPrice - 1); },
         [] { return Actions::Run(BuyBuilding(kOpenBuilding)); }, Refusal::Toast(RefusalReason::Coins, 260044)},
        {"locked building", [] {}, [] { return Actions::Run(BuyBuilding(kLockedBuilding)); },
         Refusal::Silent(RefusalReason::Locked)},
        {"built building", [] {}, [] { return Actions::Run(BuyBuilding(kBuiltBuilding)); },
         Refusal::Silent(RefusalReason::Claimed)},
        {"no such building", [] {}, [] { return Actions::Run(BuyBuilding(9999)); },
         Refusal::Silent(RefusalReason::Missing)},
        {"room, coins one short", [&] { Coins(roomPrice - 1); }, [] { return Actions::Run(BuyRoom(kOpenRoom)); },
         Refusal::Toast(RefusalReason::Coins, 260044)},
        {"room of a building not built", [] {}, [] { return Actions::Run(BuyRoom(kRoomOfOpenBuilding)); },
         Refusal::Silent(RefusalReason::Locked)},
        {"built room", [] {}, [] { return Actions::Run(BuyRoom(kBuiltRoom)); }, Refusal::Silent(RefusalReason::Claimed)},
        {"item, coins one short", [&] { Coins(Item(kNewItem).levelUpMoney - 1); },
         [] { return Actions::Run(LevelItem(kNewItem)); }, Refusal::Popup(RefusalReason::Coins, "AdMoneyPanel")},
        {"item at level 100", [&] { Item(kStaff).level = 100; }, [] { return Actions::Run(LevelItem(kStaff)); },
         Refusal::Silent(RefusalReason::LevelCap, "[RepairUI]当前已满级")},
        {"item of a room not built", [] {}, [] { return Actions::Run(LevelItem(kItemOfOpenRoom)); },
         Refusal::Silent(RefusalReason::Locked)},
        {"no such item", [] {}, [] { return Actions::Run(LevelItem(99999999)); }, Refusal::Silent(RefusalReason::Missing)},
    };
    const std::string coinsShort = config->GetCurLan(260044).value_or("");
    // An empty text would let a toast with no words pass the comparison below.
    ASSERT_FALSE(coinsShort.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Enough coins for each case, so that the balance left by an earlier one, such as a price
        // less one, cannot become the reason of a later refusal.
        Coins(1000000);
        c.setUp();
        screens_->tips.clear();
        screens_->shown.clear();
        // Taken after setUp, so the case's own preparation does not count as a change made by the
        // action.
        const std::string before = Record();
        const Veltrix::ActionOutcome out = c.run();
        ASSERT_FALSE(out);
        EXPECT_EQ(*out.refusal, c.refusal);
        EXPECT_EQ(Record(), before);
        // Empty means neither a watched broadcast nor a save.
        EXPECT_EQ(Seen(), std::vector<std::string>{});
        EXPECT_EQ(screens_->tips, c.refusal.shown == Refusal::Shown::Toast ? std::vector<std::string>{coinsShort}
                                                                           : std::vector<std::string>{});
        EXPECT_EQ(screens_->shown.size(), c.refusal.shown == Refusal::Shown::Popup ? 1u : 0u);
        if (!screens_->shown.empty()) {
            EXPECT_EQ(screens_->shown[0].view, "AdMoneyPanel");
        }
    }
    EXPECT_TRUE(log_->Contains("[RepairUI]当前已满级"));
}

TEST_F(PlayerActionsTest, EachActionsEffectsComeInTheOrderOfItsRules) {
    Coins(10000000);
    struct Case {
        const char* what;
        std::function<Veltrix::ActionOutcome(std::function<void()>)> run;
        std::vector<std::string> seen;
    };
    // The cases share one game and their order matters: "item levelled" needs the item bought just
    // before it, and takes it from level 1 to 2 within the same grade, hence no G_Update_Item_Lv.
    const Case cases[] = {
        // Charge, the game state (which opens the next room), the scene (whose
        // listener, ahead of ours, shows the room's first items), the pop-up's
        // way out, the save.
        {"room", [](auto leave) { return Actions::Run(BuyRoom(kOpenRoom, leave)); },
         {"UpdateCurrency(1)", "G_Update_Room(100203)", "G_Unlock_Item(10020203)", "G_Unlock_Item(10020204)",
          "G_Update_Room(100202)", "leave", "saved"}},
        // The building opens the next building; its first room is built with it.
        {"building", [](auto leave) { return Actions::Run(BuyBuilding(kOpenBuilding, leave)); },
         {"UpdateCurrency(1)", "G_Update_Building(1004)", "G_Unlock_Item(10030103)", "G_Update_Building(1003)", "leave",
          "saved"}},
        // A purchase: the item unlocks and its first grade shows; saved later by the autosave.
        {"item bought", [](auto) { return Actions::Run(LevelItem(kNewItem)); },
         {"UpdateCurrency(1)", "UpdateStarSlider", "PlayLevelSpecialEffects(10020101)", "G_Unlock_Item(10020101)",
          "G_Update_Item_Lv(10020101)"}},
        {"item levelled", [](auto) { return Actions::Run(LevelItem(kNewItem)); },
         {"UpdateCurrency(1)", "UpdateStarSlider", "PlayLevelSpecialEffects(10020101)"}},
        // Staff: no scene effect, and the grade-up is a worker update of the room.
        {"staff to a new grade",
         [this](auto) {
             // One below a grade boundary: the run reaches level 10 and so grade 2, the second
             // argument of the worker update.
             Item(kStaff).level = 9;
             return Actions::Run(LevelItem(kStaff));
         },
         {"UpdateCurrency(1)", "UpdateStarSlider", "G_Update_Worker(100201,2)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The callback writes into the same list as the broadcasts, which fixes its place between
        // the scene's update and the save.
        ASSERT_TRUE(c.run([this] { Note("leave"); }));
        EXPECT_EQ(Seen(), c.seen);
    }
    EXPECT_EQ(dm().GetRoomLevel(kOpenRoom), 3);
    EXPECT_EQ(dm().GetBuildLevel(kOpenBuilding), 3);
    EXPECT_EQ(dm().GetRoomLevel(100301), 3);
}

TEST_F(PlayerActionsTest, ASecondBuyPressWhileThePopUpHidesIsRefused) {
    const int price = Veltrix::ConfigManager::Instance().GetRoom(kOpenRoom)->costBuy;
    // Coins for three rooms, so the second press cannot fail for lack of them; two prices must
    // remain after it.
    Coins(price * 3);
    int left = 0;
    ASSERT_TRUE(Actions::Run(BuyRoom(kOpenRoom, [&] { ++left; })));
    const Veltrix::ActionOutcome second = Actions::Run(BuyRoom(kOpenRoom, [&] { ++left; }));
    EXPECT_TRUE(second.Refused(RefusalReason::Claimed));
    EXPECT_EQ(second.refusal->shown, Refusal::Shown::Nothing);
    EXPECT_EQ(Coins(), price * 2);
    EXPECT_EQ(left, 1);
    // saves_ moves on only inside Note. The purchase saves after its last broadcast, so saves_
    // still holds the count from before the purchase.
    EXPECT_EQ(Veltrix::RecordManager::Instance().SaveCount(), saves_ + 1);
}

TEST_F(PlayerActionsTest, LevelsStepThroughTheGrades) {
    Coins(1000000000);
    struct Step {
        int from, grade, progress, need;
        bool gradeUp;
    };
    // The scene hears a grade-up at levels 1, 10, 30, 60 and 100.
    const Step steps[] = {{0, 1, 1, 10, true},   {1, 1, 2, 10, false},  {9, 2, 0, 20, true},  {29, 3, 0, 30, true},
                          {30, 3, 1, 30, false}, {59, 4, 0, 40, true}, {99, 4, 40, 40, true}};
    Veltrix::RepairItemInfo& item = Item(kNewItem);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.from);
        // Step 0 buys the item as the new game holds it. The others jump to their level, and the
        // grade must be set with it, since writing the level directly does not update it.
        if (s.from > 0) {
            item.level = s.from;
            item.grade = s.from < 10 ? 1 : s.from < 30 ? 2 : s.from < 60 ? 3 : 4;
        }
        ASSERT_TRUE(Actions::Run(LevelItem(kNewItem)));
        EXPECT_EQ(item.level, s.from + 1);
        EXPECT_EQ(item.grade, s.grade);
        EXPECT_EQ(GetCurrentLevelValue(item.grade, item.level), s.progress);
        EXPECT_EQ(GetNeedLevelUpValue(item.grade), s.need);
        // Called in each step, so the count below covers this step alone.
        const auto seen = Seen();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "G_Update_Item_Lv(10020101)"), s.gradeUp ? 1 : 0);
        // The stored price must already be the one for the level just reached.
        EXPECT_EQ(item.levelUpMoney, RepairMathHelper::Instance()->CurretLevelUpMoney(kNewItem));
    }
    EXPECT_TRUE(Actions::Run(LevelItem(kNewItem)).Refused(RefusalReason::LevelCap));
}

TEST_F(PlayerActionsTest, AHeldButtonRepeatsUntilTheCoinsRunOutOrTheLastLevel) {
    Veltrix::RepairItemInfo& item = Item(kStaff);
    // Repeats the action until it is refused, and returns the number of successful runs with the
    // refusal that ended them.
    const auto hold = [&] {
        int runs = 0;
        Veltrix::ActionOutcome out;
        while ((out = Actions::Run(LevelItem(kStaff)))) ++runs;  // level 100 ends it at the latest
        return std::pair(runs, out);
    };
    const int start = item.level;
    // Three times the current price pays for at least one level; the exact number is left open
    // because the price is recalculated after each.
    Coins(3LL * item.levelUpMoney);
    const auto [runs, out] = hold();
    EXPECT_GE(runs, 1);
    EXPECT_EQ(item.level, start + runs);
    // Less than the next price remains, so the repeats did not stop early.
    EXPECT_LT(Coins(), item.levelUpMoney);
    EXPECT_TRUE(out.Refused(RefusalReason::Coins));
    EXPECT_EQ(screens_->shown.size(), 1u);  // the coins-for-an-ad pop-up

    Coins(1000000000000LL);
    const auto [more, last] = hold();
    EXPECT_EQ(item.level, 100);
    EXPECT_EQ(item.grade, 4);
    // Each run adds one level: from a start of 1 and 3 runs in the first hold, 96 would remain.
    EXPECT_EQ(more, 100 - start - runs);
    EXPECT_TRUE(last.Refused(RefusalReason::LevelCap));
}

}  // namespace
}  // namespace worldtest
