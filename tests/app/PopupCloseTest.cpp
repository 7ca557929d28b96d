// The pop-ups of a new game on the shipped content close as a finger closes
// them: a tap on a room opens its panel over the garage, the frame's close
// button hides it again, and the garage takes taps again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Startup.h"
#include "TapScript.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"
#include "panels/economy/EconomyViews.h"
#include "panels/features/FeatureViews.h"
#include "tests/support/TestGame.h"
#include "ui/UIManager.h"

namespace {

namespace fs = std::filesystem;
using Veltrix::UI::UIManager;

class PopupCloseTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) / ("sg-popclose-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        secondgear::Options options;
        options.dataDir = dir_ / "data";
        options.newGame = true;
        options.seed = 1;
        options.startTime = 1798761600;
        started_.emplace(secondgear::StartGame(run_.game(), options, SG_BINARY_DIR "/resources", {}, 1000));
        for (int f = 0; f < 60 * 10 && !secondgear::Loading().done; ++f) Frames(1);
        ASSERT_TRUE(secondgear::Loading().done);
        Frames(60);  // the camera settles
    }
    void TearDown() override {
        started_.reset();
        fs::remove_all(dir_);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            run_.wallClock().Advance(1.0 / 60);
            run_.Step(1.0 / 60);
        }
    }
    // A press and a release where a finger would land, or why it cannot.
    std::string Tap(const std::string& path, bool scene) {
        secondgear::Finger finger(run_.world());
        const secondgear::TapAim aim = scene ? finger.AimAtSceneObject(path) : finger.AimAtScreenObject(path);
        if (!aim) return aim.refusal;
        finger.Press(aim.at);
        Frames(2);
        finger.Release(aim.at);
        Frames(1);
        return {};
    }
    template <class V>
    bool Shown() {
        V* v = UIManager::GetView<V>();
        return v && v->IsVisible();
    }

    engine::LogCapture quiet_;
    testsupport::TestGame run_;
    std::optional<secondgear::Started> started_;
    fs::path dir_;
};

TEST_F(PopupCloseTest, ARoomsPanelClosesOnItsButtonAndTheGarageTakesTapsAgain) {
    ASSERT_EQ(Tap("Room_100201/交互区域", true), "");
    Frames(60);
    ASSERT_TRUE(Shown<RepairUI>());
    EXPECT_FALSE(Shown<MainPanelUIQ>());
    // The panel's mask takes every tap behind it.
    EXPECT_NE(Tap("Room_100201/交互区域", true), "");

    ASSERT_EQ(Tap("RepairUI(Clone)/hideButton", false), "");
    Frames(60);
    EXPECT_FALSE(Shown<RepairUI>());
    EXPECT_TRUE(Shown<MainPanelUIQ>());

    ASSERT_EQ(Tap("Room_100201/交互区域", true), "");
    Frames(60);
    EXPECT_TRUE(Shown<RepairUI>());
}

// A pop-up that does not bind its close button yet is closed by the frame.
TEST_F(PopupCloseTest, TheFramesCloseButtonHidesAViewWithoutBehaviourOfItsOwn) {
    UIManager::Show<StatisticsUI>();
    Frames(60);
    ASSERT_TRUE(Shown<StatisticsUI>());
    ASSERT_EQ(Tap("StatisticsUI(Clone)/hideButton", false), "");
    Frames(60);
    EXPECT_FALSE(Shown<StatisticsUI>());
    // Shown again, it closes again: the button is bound once.
    UIManager::Show<StatisticsUI>();
    Frames(60);
    ASSERT_TRUE(Shown<StatisticsUI>());
    ASSERT_EQ(Tap("StatisticsUI(Clone)/hideButton", false), "");
    Frames(60);
    EXPECT_FALSE(Shown<StatisticsUI>());
}

}  // namespace
