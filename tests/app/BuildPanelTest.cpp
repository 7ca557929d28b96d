// The build pop-ups on a new game's shipped tables: a room for sale bought
// with exactly its price, the way back without buying, the property icons, and
// the building pop-up short of coins.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "PanelRun.h"
#include "core/EventManager.h"
#include "panels/features/BuildPanels.h"

namespace {

using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::UI::UIManager;

constexpr int kRoomForSale = 100202;  // the body shop's second bay: 2500 coins, properties 1 and 6
constexpr int kBuildingForSale = 1003;

class BuildPanelTest : public paneltest::PanelRun {
protected:
    void Listen() {
        auto& bus = EventManager::Instance();
        bus.AddListener(EventType::G_FocusBackToRoom,
                        engine::Delegate<float, engine::Vector3>::Make(
                            [this](float zoom, engine::Vector3 pos) { backs_.push_back({zoom, pos}); }, this, 1));
        bus.AddListener(EventType::G_FocusBackToBuilding,
                        engine::Delegate<float, engine::Vector3>::Make(
                            [this](float zoom, engine::Vector3 pos) { backs_.push_back({zoom, pos}); }, this, 2));
        bus.AddListener(EventType::VoGuide_UIAnimationFinish, engine::Delegate<>::Make([this] { ++shownForGuide_; }, this, 3));
    }
    // The room's pop-up as a tap on it opens it, with the camera's view of the tap.
    BuildRoomPanelUIQ* OpenRoom() {
        EventManager::Instance().Broadcast<EventType::U_BuildRoomID>(kRoomForSale, 7.5f, engine::Vector3{1, 2, 3});
        Frames(30);
        auto* v = UIManager::GetView<BuildRoomPanelUIQ>();
        return v && v->IsVisible() ? v : nullptr;
    }
    void SetCoins(int64_t coins) {
        auto& c = dm().Currency();
        c.MinusCoin(c.GetCoin());
        c.AddCoin(engine::BigInt(coins));
    }
    int64_t Coins() { return dm().Currency().GetCoin().ToInt64(); }

    struct Back {
        float zoom;
        engine::Vector3 pos;
    };
    std::vector<Back> backs_;
    int shownForGuide_ = 0;
};

TEST_F(BuildPanelTest, ARoomBoughtWithExactlyItsPriceLeavesNoCoinsIsBuiltAndSaved) {
    Listen();
    SetCoins(2500);
    BuildRoomPanelUIQ* panel = OpenRoom();
    ASSERT_TRUE(panel);
    EXPECT_EQ(shownForGuide_, 0);  // only the building pop-up tells the guide
    std::vector<int> shown;
    for (BuildingPropertyIconItem* icon : panel->propertyList)
        if (icon->gameObject()->activeSelf()) shown.push_back(icon->itemID);
    EXPECT_EQ(shown, (std::vector<int>{1, 6}));
    EXPECT_EQ(panel->propertyList.size(), 6u);
    EXPECT_EQ(TextAt("txtCost1"), "2500");
    ASSERT_TRUE(panel->btnBuy->gameObject()->activeSelf());

    const auto savedBefore = std::filesystem::last_write_time(started_->savePath);
    ASSERT_EQ(Tap("btnBuy"), "");
    Frames(30);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(dm().GetRoomLevel(kRoomForSale), 3);
    EXPECT_GT(std::filesystem::last_write_time(started_->savePath), savedBefore);
    EXPECT_FALSE(panel->IsVisible());
    ASSERT_EQ(backs_.size(), 1u);
    EXPECT_FLOAT_EQ(backs_[0].zoom, 7.5f);
}

TEST_F(BuildPanelTest, BackLeavesTheCoinsAndTakesTheCameraBack) {
    Listen();
    SetCoins(10000);
    ASSERT_TRUE(OpenRoom());
    ASSERT_EQ(Tap("BuildRoomPanel(Clone)/btnBack"), "");
    Frames(30);
    EXPECT_EQ(Coins(), 10000);
    EXPECT_EQ(dm().GetRoomLevel(kRoomForSale), 1);
    ASSERT_EQ(backs_.size(), 1u);
    EXPECT_FLOAT_EQ(backs_[0].zoom, 7.5f);
    EXPECT_FLOAT_EQ(backs_[0].pos.y, 2);
    // Open again, it shows the same room afresh.
    EXPECT_TRUE(OpenRoom());
}

TEST_F(BuildPanelTest, ShortOfCoinsTheBuildingPopupShowsThePriceGreyAndTheToast) {
    Listen();
    SetCoins(24999);
    EventManager::Instance().Broadcast<EventType::U_BuildBuildingID>(kBuildingForSale, 9.0f, engine::Vector3{});
    Frames(30);
    auto* panel = UIManager::GetView<BuildBuildingPanelUIQ>();
    ASSERT_TRUE(panel && panel->IsVisible());
    EXPECT_EQ(shownForGuide_, 1);
    EXPECT_FALSE(panel->btnBuy->gameObject()->activeSelf());
    ASSERT_TRUE(panel->btnBuyNo->gameObject()->activeSelf());
    EXPECT_EQ(TextAt("txtCost2"), "25000");
    asked_.clear();
    ASSERT_EQ(Tap("btnBuyNo"), "");
    EXPECT_EQ(asked_, std::vector<std::string>{"toast Not enough coins."});
    EXPECT_EQ(Coins(), 24999);
    // One coin more and the buy button comes back, every frame following the coins.
    dm().Currency().AddCoin(engine::BigInt(1));
    Frames(1);
    EXPECT_TRUE(panel->btnBuy->gameObject()->activeSelf());
    ASSERT_EQ(Tap("btnBuy"), "");
    Frames(30);
    EXPECT_EQ(dm().GetBuildLevel(kBuildingForSale), 3);
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
