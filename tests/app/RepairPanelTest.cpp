// The equipment panel: its figures from given rows, and a room of a new game on
// the shipped tables played through the panel as a finger plays it.
#include <string>
#include <utility>
#include <vector>

#include "PanelRun.h"
#include "core/EventManager.h"
#include "data/state/RepairItemInfo.h"
#include "panels/economy/EconomyViews.h"
#include "panels/economy/RepairUI.h"
#include "world/PlayerActions.h"

namespace {

using RowPakSpace::GoodsTypeEnum;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::UI::UIManager;

// 12.7 and 3.9 count as 12 and 3, so each row earns 15 and two rows 30. Adding first would give
// 16.6 a row and 33 in total. No rows earn 0.
TEST(RepairFigures, TheEarningsTruncateEachTermBeforeTheSum) {
    RowPakSpace::WuPinGetCostConfigData row{};
    row.getbase1 = 12.7f;
    row.getadd1 = 3.9f;
    EXPECT_EQ(RepairUI::EarningsPerMinute({&row, &row}), 30);
    EXPECT_EQ(RepairUI::EarningsPerMinute({}), 0);
}

// Each tile counts for 100 levels: 150 of 400 is 37.5 and gives 37, 1 of 800 gives 0. The single
// 29 catches floating-point loss, since 0.29 * 100 falls just below 29 in a double. An empty list
// gives 0 instead of dividing by zero.
TEST(RepairFigures, TheCompletionIsTheFloorOfTheLevelsOverTheTilesMaximum) {
    const std::vector<std::pair<std::vector<int>, int>> cases = {
        {{100, 50, 0, 0}, 37}, {{100, 100}, 100}, {{0, 0, 0}, 0}, {{29}, 29}, {{1, 0, 0, 0, 0, 0, 0, 0}, 0}, {{}, 0}};
    for (const auto& [levels, percent] : cases) EXPECT_EQ(RepairUI::CompletionPercent(levels), percent) << levels.size();
}

// Grades 2, 3 and 4 begin at levels 10, 30 and 60, and progress is the level less that start:
// level 29 in grade 2 is 19 of 20. The need depends on the grade alone. Level 100 stays in grade 4
// and fills it, 40 of 40.
TEST(RepairFigures, ProgressAndNeedFollowTheGrades) {
    struct Case {
        int grade, level, progress, need;
    };
    const Case cases[] = {{0, 0, 0, 10}, {1, 1, 1, 10}, {1, 9, 9, 10}, {2, 10, 0, 20}, {2, 29, 19, 20},
                          {3, 30, 0, 30}, {4, 60, 0, 40},  {4, 99, 39, 40}, {4, 100, 40, 40}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetCurrentLevelValue(c.grade, c.level), c.progress) << c.level;
        EXPECT_EQ(GetNeedLevelUpValue(c.grade), c.need) << c.level;
    }
}

// Each pair is a box's index and its text, and the goods type decides which boxes appear.
// Fractions become percentages, so 0.1234 reads -12.3%, and 9.96 seconds are rounded to 10s. The
// bay's 0.9 is the share of the cost that remains, hence -10%. A type without effects gives no
// boxes.
TEST(RepairFigures, TheEffectBoxesFollowTheGoodsType) {
    using Boxes = std::vector<std::pair<int, std::string>>;
    auto item = [](GoodsTypeEnum type) {
        Veltrix::RepairItemInfo i;
        i.goodsType = type;
        return i;
    };
    Veltrix::RepairItemInfo staff = item(GoodsTypeEnum::Staff);
    staff.timeReducePercent2 = 0.1234;
    staff.staffSpeed = 0.05;
    staff.staffSalary = 30;
    Veltrix::RepairItemInfo station = item(GoodsTypeEnum::XiuLi);
    station.repairCarPerfectPercent1 = 0.21;
    station.repairCarPerfectExtraScore = 2;
    station.repairCartime = 9.96;
    Veltrix::RepairItemInfo bay = item(GoodsTypeEnum::CheWei);
    bay.reduceCollectCarCost = 0.9;
    Veltrix::RepairItemInfo desk = item(GoodsTypeEnum::Qiantai);
    desk.timeReducePercent1 = 0.05f;
    Veltrix::RepairItemInfo extra = item(GoodsTypeEnum::Extra);
    extra.ShouXuMoney = 15;
    Veltrix::RepairItemInfo wash = item(GoodsTypeEnum::ClearCar1);
    wash.clearCarPerfectPercent = 0.3f;
    wash.clearCartime = 12;
    EXPECT_EQ(RepairUI::AdditionTexts(staff), (Boxes{{3, "-12.3%"}, {4, "+5%"}, {5, "30"}}));
    EXPECT_EQ(RepairUI::AdditionTexts(station), (Boxes{{1, "+21%"}, {2, "+2"}, {3, "10s"}}));
    EXPECT_EQ(RepairUI::AdditionTexts(bay), (Boxes{{0, "-10%"}}));
    EXPECT_EQ(RepairUI::AdditionTexts(desk), (Boxes{{3, "+5%"}}));
    EXPECT_EQ(RepairUI::AdditionTexts(extra), (Boxes{{0, "+15"}}));
    EXPECT_EQ(RepairUI::AdditionTexts(wash), (Boxes{{1, "+30%"}, {3, "12s"}}));
    EXPECT_EQ(RepairUI::AdditionTexts(item(GoodsTypeEnum::None)), Boxes{});
}

// Adds to the panel run a log of the game's events in the order they arrive, and a hold on the
// level-up button that ends on a condition.
class RepairPanelTest : public paneltest::PanelRun {
protected:
    // Called by a test once its set-up taps are over, so the log starts with the action under
    // test. The entries are short words, with the item's id where the event carries one.
    void Listen() {
        auto& bus = EventManager::Instance();
        auto note = [this](std::string what) { events_.push_back(std::move(what)); };
        bus.AddListener(EventType::UpdateStarSlider, engine::Delegate<>::Make([note] { note("star"); }, this, 1));
        bus.AddListener(EventType::PlayLevelSpecialEffects,
                        engine::Delegate<int>::Make([note](int id) { note("fx " + std::to_string(id)); }, this, 2));
        bus.AddListener(EventType::G_Unlock_Item,
                        engine::Delegate<int>::Make([note](int id) { note("unlock " + std::to_string(id)); }, this, 3));
        bus.AddListener(EventType::G_Update_Item_Lv,
                        engine::Delegate<int>::Make([note](int id) { note("grade " + std::to_string(id)); }, this, 4));
        bus.AddListener(EventType::G_FocusBackToRoom,
                        engine::Delegate<float, engine::Vector3>::Make([note](float, engine::Vector3) { note("back"); }, this, 5));
    }
    // Holds the level-up button until `done` or `frames` frames, then lets go.
    template <class F>
    void HoldLevelUp(int frames, F done) {
        secondgear::Finger finger(run_.world());
        const secondgear::TapAim aim = finger.AimAtScreenObject("levelUpButton");
        ASSERT_TRUE(aim) << aim.refusal;
        finger.Press(aim.at);
        // The condition is asked before every frame, so it sees the state the previous frame left
        // and can end the hold without running another. `frames` bounds a hold whose condition
        // never comes true.
        for (int f = 0; f < frames && !done(); ++f) Frames(1);
        // Releases at the point aimed at before the press; the frame after it lets the game handle
        // the release.
        finger.Release(aim.at);
        Frames(1);
    }
    int64_t Coins() { return dm().Currency().GetCoin().ToInt64(); }
    std::vector<std::string> events_;
};

TEST_F(RepairPanelTest, ABodyShopStationIsBoughtLevelledByHoldingAndStopsWhenTheCoinsRunOut) {
    dm().Currency().AddCoin(engine::BigInt(int64_t{100000000}));
    ASSERT_EQ(TapScene("Room_100201/交互区域"), "");
    Frames(30);
    ASSERT_TRUE(Shown<RepairUI>());
    RepairUI* panel = UIManager::GetView<RepairUI>();
    std::vector<std::string> tiles;
    for (RepairItemUI* t : panel->repairItems) tiles.push_back(t->gameObject()->name());
    EXPECT_EQ(tiles, (std::vector<std::string>{"10020101", "10020102", "10020103", "10020104", "10020105",
                                               "10020106", "10020107", "10020130"}));
    EXPECT_EQ(TextAt("RepairUI(Clone)/Panel/TitleBar/Title"), "Body Bay 1");

    // The unbought station: tapped, then bought.
    Veltrix::RepairItemInfo& station = *dm().GetRepairItemInfoByID(10020101);
    ASSERT_EQ(station.level, 0);
    ASSERT_EQ(Tap("Content/10020101"), "");
    EXPECT_EQ(panel->currentRepairItem->repairItemInfo, &station);
    EXPECT_EQ(TextAt("levelUpButtonText"), "Buy");
    Listen();
    int64_t before = Coins();
    // Read before the tap, because the purchase moves the station on to its next level and
    // levelUpMoney may then hold another price.
    const int price = station.levelUpMoney;
    ASSERT_EQ(Tap("levelUpButton"), "");
    EXPECT_EQ(station.level, 1);
    EXPECT_EQ(Coins(), before - price);
    EXPECT_EQ(TextAt("currentRepairLevelText"), "1/10");
    EXPECT_EQ(TextAt("levelUpButtonText"), "Upgrade");
    // One purchase sends these four events in this order; the first level also brings grade 1,
    // hence the closing "grade".
    EXPECT_EQ(events_, (std::vector<std::string>{"star", "fx 10020101", "unlock 10020101", "grade 10020101"}));

    // Held: the levels climb, at 10 the next grade (the scene's model swap) shows 0/20.
    std::string atTen;
    // At most 600 frames, ten seconds of game time. The label is read the first time level 10 is
    // seen, since later levels would change it from 0/20.
    HoldLevelUp(60 * 10, [&] {
        if (station.level == 10 && atTen.empty()) atTen = TextAt("currentRepairLevelText");
        return station.level >= 10;
    });
    EXPECT_GE(station.level, 10);
    EXPECT_EQ(station.grade, 2);
    EXPECT_EQ(atTen, "0/20");
    // One from the purchase, which reached grade 1, and one from level 10, which reached grade 2.
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "grade 10020101"), 2);

    // Coins for exactly one more level: the hold stops at the coins-for-an-ad pop-up.
    ASSERT_TRUE(dm().Currency().MinusCoin(engine::BigInt(Coins() - station.levelUpMoney)));
    const int level = station.level;
    // Emptied so that the pop-up found below must have been asked for during this hold.
    asked_.clear();
    // The condition never holds, so the button stays pressed for all 180 frames. Only one level
    // can be paid for in that time, which leaves the balance at 0 and not below.
    HoldLevelUp(60 * 3, [] { return false; });
    EXPECT_EQ(station.level, level + 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_NE(std::find(asked_.begin(), asked_.end(), "AdMoneyPanel"), asked_.end());
    EXPECT_FALSE(panel->levelUpButton->isPointerDown);

    // Closed (the coins pop-up first): the camera goes back to the room and the main screen returns.
    UIManager::HideById("AdMoneyPanel");
    Frames(30);
    // Drops the events of the levelling, so that closing the panel has to account for the whole
    // list, a single "back".
    events_.clear();
    ASSERT_EQ(Tap("RepairUI(Clone)/hideButton"), "");
    Frames(30);
    EXPECT_FALSE(Shown<RepairUI>());
    EXPECT_TRUE(Shown<MainPanelUIQ>());
    EXPECT_EQ(events_, std::vector<std::string>{"back"});
}

TEST_F(RepairPanelTest, TheTilesAreRebuiltOnEveryShowAndFollowTheCoins) {
    ASSERT_EQ(TapScene("Room_100201/交互区域"), "");
    Frames(30);
    RepairUI* panel = UIManager::GetView<RepairUI>();
    ASSERT_TRUE(panel && panel->IsVisible());
    // Stops the test here on a wrong count, before front() is taken from the list.
    ASSERT_EQ(panel->repairItems.size(), 8u);
    // Coins enough for the first station: its tile turns to "affordable" at once.
    RepairItemUI* first = panel->repairItems.front();
    ASSERT_EQ(first->repairItemInfo->level, 0);
    const int64_t short_ = dm().Currency().GetCoin().ToInt64();
    // If the new game can already afford the station, all its coins are taken, so the tile starts
    // from the unaffordable state either way.
    if (short_ >= first->repairItemInfo->levelUpMoney) {
        ASSERT_TRUE(dm().Currency().MinusCoin(engine::BigInt(short_)));
    }
    // Sent by hand after each change of the balance; the tile is then checked without running a
    // frame, so it has to react within the broadcast.
    EventManager::Instance().Broadcast<EventType::UpdateCurrency>(1);
    // Of the two markers, doNotHave is on when the coins suffice and doNotHaveDoNotLevelUp when
    // they fall short.
    EXPECT_FALSE(first->doNotHave->activeSelf());
    EXPECT_TRUE(first->doNotHaveDoNotLevelUp->activeSelf());
    dm().Currency().AddCoin(engine::BigInt(int64_t{first->repairItemInfo->levelUpMoney}));
    EventManager::Instance().Broadcast<EventType::UpdateCurrency>(1);
    EXPECT_TRUE(first->doNotHave->activeSelf());

    ASSERT_EQ(Tap("RepairUI(Clone)/hideButton"), "");
    Frames(30);
    ASSERT_TRUE(Shown<MainPanelUIQ>());
    ASSERT_EQ(TapScene("Room_100201/交互区域"), "");
    Frames(30);
    // The view object outlives being hidden, so the pointer taken at the first show is still good
    // here.
    ASSERT_TRUE(panel->IsVisible());
    EXPECT_EQ(panel->repairItems.size(), 8u);
    size_t copies = 0;
    for (size_t i = 0; i < panel->repairItemParent->childCount(); ++i) ++copies;
    // Counts the children in the scene as well as the list: tiles left over from the first show
    // would make 16 here while repairItems could still hold 8.
    EXPECT_EQ(copies, 8u);
}

}  // namespace
