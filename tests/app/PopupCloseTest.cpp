// The pop-ups of a new game on the shipped content close as a finger closes
// them: a tap on a room opens its panel over the garage, the frame's close
// button hides it again, and the garage takes taps again.
#include "PanelRun.h"
#include "panels/economy/EconomyViews.h"
#include "panels/features/FeatureViews.h"

namespace {

using Veltrix::UI::UIManager;

using PopupCloseTest = paneltest::PanelRun;

TEST_F(PopupCloseTest, ARoomsPanelClosesOnItsButtonAndTheGarageTakesTapsAgain) {
    ASSERT_EQ(TapScene("Room_100201/交互区域"), "");
    Frames(60);
    ASSERT_TRUE(Shown<RepairUI>());
    EXPECT_FALSE(Shown<MainPanelUIQ>());
    // The panel's mask takes every tap behind it.
    EXPECT_NE(TapScene("Room_100201/交互区域"), "");

    ASSERT_EQ(Tap("RepairUI(Clone)/hideButton"), "");
    Frames(60);
    EXPECT_FALSE(Shown<RepairUI>());
    EXPECT_TRUE(Shown<MainPanelUIQ>());

    ASSERT_EQ(TapScene("Room_100201/交互区域"), "");
    Frames(60);
    EXPECT_TRUE(Shown<RepairUI>());
}

// A pop-up that does not bind its close button yet is closed by the frame.
TEST_F(PopupCloseTest, TheFramesCloseButtonHidesAViewWithoutBehaviourOfItsOwn) {
    UIManager::Show<StatisticsUI>();
    Frames(60);
    ASSERT_TRUE(Shown<StatisticsUI>());
    ASSERT_EQ(Tap("StatisticsUI(Clone)/hideButton"), "");
    Frames(60);
    EXPECT_FALSE(Shown<StatisticsUI>());
    // Shown again, it closes again: the button is bound once.
    UIManager::Show<StatisticsUI>();
    Frames(60);
    ASSERT_TRUE(Shown<StatisticsUI>());
    ASSERT_EQ(Tap("StatisticsUI(Clone)/hideButton"), "");
    Frames(60);
    EXPECT_FALSE(Shown<StatisticsUI>());
}

}  // namespace
