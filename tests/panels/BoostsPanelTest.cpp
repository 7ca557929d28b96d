// The boosts' pop-ups tapped as a finger taps them, from the fixture saves.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "data/state/DataManager.h"
#include "engine/util/Log.h"
#include "panels/economy/EconomyViews.h"
#include "tests/support/PanelHarness.h"

namespace {

using testsupport::Fixture;
using testsupport::PanelHarness;
using Veltrix::EventType;

// Both paths follow the scene hierarchy from the pop-up's instance down, so moving or renaming an
// object on the way makes the taps miss.
constexpr const char* kCollect = "OfflineRevenueUI(Clone)/Panel/Body/getButton";
constexpr const char* kDouble = "OfflineRevenueUI(Clone)/Panel/Body/doubleGetButton";

TEST(BoostsPanel, ATapOnCollectWhileTheDoublingIsOnItsWayMissesAndTheDoubledSumIsPaidOnce) {
    engine::LogCapture quiet;
    PanelHarness h({.fixture = Fixture::Default, .awaySeconds = 2 * 3600});
    ASSERT_TRUE(h.Until([&] { return h.Shown<OfflineRevenueUI>() != nullptr; }, 2));
    // A new game's income per minute is below the floor of 100: 90 minutes give 1500.
    EXPECT_EQ(h.Text("OfflineRevenueUI(Clone)/Panel/Body/amount/moneyProfitText"), "+1500");
    EXPECT_TRUE(h.Object("OfflineRevenueUI(Clone)/Panel/Body/waringImage"));
    // Events are cleared and the coins read while nothing has been paid, so the checks at the end
    // see only what the taps below bring about.
    h.events().Clear();
    const engine::BigInt before = h.Coins();
    // The first tap starts the doubling. From then on both buttons take no tap, so Click returns
    // false for the plain sum and for a second doubling alike.
    ASSERT_TRUE(h.Click(kDouble));
    EXPECT_FALSE(h.Interactable(kCollect));
    EXPECT_FALSE(h.Click(kCollect));
    EXPECT_FALSE(h.Click(kDouble));
    ASSERT_TRUE(h.Until([&] { return !h.Shown<OfflineRevenueUI>(); }, 1));
    // The half second after the close gives a second payment time to arrive and be counted.
    h.Frames(0.5);
    EXPECT_EQ(h.events().Count(EventType::PlayCoinBloomWithParameter), 1);
    // Twice 1500 is 3000. Had the collect button paid as well, the difference would be 4500.
    EXPECT_EQ(h.Coins(), before + engine::BigInt(3000));
}

TEST(BoostsPanel, TheStatisticsPageClosesOnItsButtonAndBringsTheCoinBarBack) {
    engine::LogCapture quiet;
    PanelHarness h(Fixture::GarageThreeCars);
    ASSERT_TRUE(h.Open<StatisticsUI>());
    EXPECT_FALSE(h.Shown<CoinUI>());
    EXPECT_EQ(h.Text("StatisticsUI(Clone)/Panel/Body/CarCountItemUI/contentText"), "3/5");
    ASSERT_TRUE(h.Click("StatisticsUI(Clone)/hideButton"));
    // Both conditions stand in one wait, because the page has to be gone and the coin bar back at
    // the same moment.
    EXPECT_TRUE(h.Until([&] { return !h.Shown<StatisticsUI>() && h.Shown<CoinUI>(); }, 1));
}

TEST(BoostsPanel, TheStatisticsSentencesSayOneInTheSingularInEnglishOnly) {
    engine::LogCapture quiet;
    PanelHarness h(Fixture::GarageThreeCars);
    // This is a reference to the live record, so what a case writes here is what the page reads at
    // its next show.
    Veltrix::SystemData& record = *Veltrix::Data::DataManager::Existing()->systemData;
    const std::string body = "StatisticsUI(Clone)/Panel/Body/";
    struct Case {
        Veltrix::Data::CurLanguageEnum language;
        int count, customers;
        const char *days, *repaired, *sold;
    };
    // One count feeds the days, the repaired and the sold cars, while the customers have their
    // own. The mixed rows, 1 car to 2 customers and 2 cars to 1 customer, show that each noun
    // picks its form by its own number. Zero takes the plural.
    const Case cases[] = {
        {Veltrix::Data::CurLanguageEnum::English, 1, 1, "You have run your garage for <color=#41d841>1</color> day.",
         "You have repaired 1 car.", "You have sold 1 car to 1 customer."},
        {Veltrix::Data::CurLanguageEnum::English, 1, 2, "You have run your garage for <color=#41d841>1</color> day.",
         "You have repaired 1 car.", "You have sold 1 car to 2 customers."},
        {Veltrix::Data::CurLanguageEnum::English, 2, 1, "You have run your garage for <color=#41d841>2</color> days.",
         "You have repaired 2 cars.", "You have sold 2 cars to 1 customer."},
        {Veltrix::Data::CurLanguageEnum::English, 0, 0, "You have run your garage for <color=#41d841>0</color> days.",
         "You have repaired 0 cars.", "You have sold 0 cars to 0 customers."},
        {Veltrix::Data::CurLanguageEnum::Chinese, 1, 1, "你已经经营修理厂<color=#41d841>1</color>天了。", "你已修好1辆车。",
         "你已向1位顾客售出1辆车。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        // The language and the figures are set before the page opens, since its sentences are
        // filled in when it is shown.
        h.SetLanguage(c.language);
        record.changZhangLoginDay = c.count;
        record.hadRepairedCarCount = c.count;
        // Zero keeps the fixture's own value from having a part in the expected sentences.
        record.hadRepairedPerfectCarCount = 0;
        record.hadSaleCarCount = c.count;
        record.customerReachCount = c.customers;
        ASSERT_TRUE(h.Open<StatisticsUI>());
        EXPECT_EQ(h.Text(body + "DayStatisticsUI/contentText"), c.days);
        EXPECT_EQ(h.Text(body + "RepairCarStatisticsUI/contentText"), c.repaired);
        EXPECT_EQ(h.Text(body + "SaleCarStatisticsUI/contentText"), c.sold);
        ASSERT_TRUE(h.Click("StatisticsUI(Clone)/hideButton"));
        // Closed, its hide played out: the next show fills the rows again.
        ASSERT_TRUE(h.Until([&] { return !Veltrix::UI::UIManager::GetView<StatisticsUI>()->gameObject()->activeSelf(); }, 1));
    }
}

}  // namespace
