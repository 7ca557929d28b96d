// The boosts' pop-ups tapped as a finger taps them, from the fixture saves.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "engine/util/Log.h"
#include "panels/economy/EconomyViews.h"
#include "tests/support/PanelHarness.h"

namespace {

using testsupport::Fixture;
using testsupport::PanelHarness;
using Veltrix::EventType;

constexpr const char* kCollect = "OfflineRevenueUI(Clone)/Panel/Body/getButton";
constexpr const char* kDouble = "OfflineRevenueUI(Clone)/Panel/Body/doubleGetButton";

TEST(BoostsPanel, ATapOnCollectWhileTheDoublingIsOnItsWayMissesAndTheDoubledSumIsPaidOnce) {
    engine::LogCapture quiet;
    PanelHarness h({.fixture = Fixture::Default, .awaySeconds = 2 * 3600});
    ASSERT_TRUE(h.Until([&] { return h.Shown<OfflineRevenueUI>() != nullptr; }, 2));
    // A new game's income per minute is below the floor of 100: 90 minutes give 1500.
    EXPECT_EQ(h.Text("OfflineRevenueUI(Clone)/Panel/Body/amount/moneyProfitText"), "+1500");
    EXPECT_TRUE(h.Object("OfflineRevenueUI(Clone)/Panel/Body/waringImage"));
    h.events().Clear();
    const engine::BigInt before = h.Coins();
    ASSERT_TRUE(h.Click(kDouble));
    EXPECT_FALSE(h.Interactable(kCollect));
    EXPECT_FALSE(h.Click(kCollect));
    EXPECT_FALSE(h.Click(kDouble));
    ASSERT_TRUE(h.Until([&] { return !h.Shown<OfflineRevenueUI>(); }, 1));
    h.Frames(0.5);
    EXPECT_EQ(h.events().Count(EventType::PlayCoinBloomWithParameter), 1);
    EXPECT_EQ(h.Coins(), before + engine::BigInt(3000));
}

TEST(BoostsPanel, TheStatisticsPageClosesOnItsButtonAndBringsTheCoinBarBack) {
    engine::LogCapture quiet;
    PanelHarness h(Fixture::GarageThreeCars);
    ASSERT_TRUE(h.Open<StatisticsUI>());
    EXPECT_FALSE(h.Shown<CoinUI>());
    EXPECT_EQ(h.Text("StatisticsUI(Clone)/Panel/Body/CarCountItemUI/contentText"), "3/5");
    ASSERT_TRUE(h.Click("StatisticsUI(Clone)/hideButton"));
    EXPECT_TRUE(h.Until([&] { return !h.Shown<StatisticsUI>() && h.Shown<CoinUI>(); }, 1));
}

}  // namespace
