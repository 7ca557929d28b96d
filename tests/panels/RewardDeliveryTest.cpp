// A claimed reward is delivered once per ask: after the reward manager's
// result, a stray second result reaching the same screen (its WatchSuccess
// again) pays nothing, changes nothing in the record and saves nothing. The
// asks are the screens' own: tapped, or run through the action layer as their
// buttons run them.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameActions.h"
#include "core/IRewardAdCallBack.h"
#include "data/config/ConfigManager.h"
#include "data/save/RecordManager.h"
#include "data/state/DataManager.h"
#include "data/state/MapData.h"
#include "engine/util/Log.h"
#include "panels/economy/EconomyViews.h"
#include "panels/economy/GarageUI.h"
#include "panels/features/CollectionActions.h"
#include "panels/features/FeatureViews.h"
#include "panels/features/MarketActions.h"
#include "panels/features/PartMarket.h"
#include "panels/features/TuJian.h"
#include "platform/AdMoneyPanel.h"
#include "platform/PopupPanelUIQ.h"
#include "tests/support/PanelHarness.h"
#include "ui/UIManager.h"

namespace {

using testsupport::PanelHarness;
using Veltrix::EventType;

// One row of the table. The settings start a fresh harness, ask brings the screen to the point
// where its reward has been requested, and delivered checks the first payment before the test
// sends a second result to the screen that ask returned.
struct Delivery {
    const char* name;
    PanelHarness::Settings settings;
    // Opens the screen, asks for its reward through the layer and answers the screen.
    std::function<IRewardAdCallBack*(PanelHarness&)> ask;
    // What the first result did.
    std::function<void(PanelHarness&)> delivered;
};

// These events are counted before and after the second result. Rewards that none of them announces
// are covered by the coins, the save count and the record fields compared beside them.
constexpr EventType kWatched[] = {EventType::PlayCoinBloomWithParameter, EventType::PlayDiamondBloomWithParameter,
                                  EventType::RefreshPartCardBox, EventType::PopBtnHide,
                                  EventType::ReshefAllTuJianPeiZhi};

// The counts keep the order of kWatched, so two snapshots can be compared as whole vectors.
std::vector<int> WatchedCounts(PanelHarness& h) {
    std::vector<int> counts;
    for (EventType id : kWatched) counts.push_back(h.events().Count(id));
    return counts;
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid
// while the test walks through it.
const std::vector<Delivery>& Deliveries() {
    static const std::vector<Delivery> cases{
        {"a timed offer's coins",
         {},
         [](PanelHarness& h) -> IRewardAdCallBack* {
             auto* panel = h.Open<PopupPanelUIQ>(std::any(Veltrix::ConfigManager::Instance().GetPopADConfigByID(1)));
             if (!panel || !Veltrix::Actions::Run(ClaimOffer(*panel))) return nullptr;
             return panel;
         },
         [](PanelHarness& h) { EXPECT_EQ(h.events().Count(EventType::PlayCoinBloomWithParameter), 1); }},
        {"the coins when short",
         {},
         [](PanelHarness& h) -> IRewardAdCallBack* {
             h.data().GetMapData()->minGet = 100;  // ten minutes of it: 1000 coins
             auto* panel = h.Open<AdMoneyPanel>();
             if (!panel || !Veltrix::Actions::Run(TakeCoinsWhenShort(*panel))) return nullptr;
             return panel;
         },
         [](PanelHarness& h) { EXPECT_EQ(h.events().Count(EventType::PlayCoinBloomWithParameter), 1); }},
        {"the part market's refresh",
         {},
         [](PanelHarness& h) -> IRewardAdCallBack* {
             auto* market = h.Open<PartMarketPanelUIq>();
             if (!market || !Veltrix::Actions::Run(RefreshPartMarket(market, market->refreshAsk))) return nullptr;
             return market;
         },
         [](PanelHarness& h) {
             EXPECT_EQ(h.events().Count(EventType::RefreshPartCardBox), 1);
             // The timer has been running since the refresh, for about the half second the test
             // lets pass, hence the tolerance of one second.
             EXPECT_NEAR(h.data().systemData->peiJianMarketTime, Veltrix::ConfigManager::periJianMarketTimer, 1);
         }},
        {"a collection step",
         {},
         [](PanelHarness& h) -> IRewardAdCallBack* {
             // Model 1001 owned, its every step's requirement met: a second
             // result would find the next step open.
             static RowPakSpace::CarConfigData car;
             // A copy, so that clearing the requirements leaves the loaded configuration alone. It
             // is static because the panel info holds a pointer to it, and the popup is still used
             // after this function has returned.
             car = *Veltrix::ConfigManager::Instance().GetCarConfigDataById(1001);
             car.UnLockItemLevel.assign(4, 0);
             if (!h.data().IsUnlockCar(car)) h.data().UnlockCar(car);
             // The check afterwards expects level 2, so the step has to start from level 1.
             if (h.data().GetCurCarLevel(1001) != 1) return nullptr;
             CarPanelInfo info;
             info.carConfigData = &car;
             info.state = CarState::UNLOCK;
             auto* popup = h.Open<TuJianPopupPanelUIQ>(std::any(info));
             if (!popup || !Veltrix::Actions::Run(AskCollectionReward(car, popup, popup->rewardAsk))) return nullptr;
             return popup;
         },
         [](PanelHarness& h) {
             EXPECT_EQ(h.data().GetCurCarLevel(1001), 2);
             EXPECT_EQ(h.events().Count(EventType::ReshefAllTuJianPeiZhi), 1);
         }},
        {"the login day doubled",
         {},
         [](PanelHarness& h) -> IRewardAdCallBack* {
             // The conditions run from left to right and stop at the first failure, so each tap is
             // made only when the screen it needs has come up.
             if (!h.Click("mainPanel(Clone)/bottomObj/btnReward") ||
                 !h.Until([&] { return h.Shown<RewardUI>() != nullptr; }, 2) ||
                 !h.Click("RewardUI(Clone)/Panel/Body/loginUI/doubleGetButton"))
                 return nullptr;
             // The result goes to the login part inside the reward screen, not to the screen
             // itself, so that is what the second result must reach.
             return h.Shown<RewardUI>()->loginUI.Get();
         },
         [](PanelHarness& h) {
             EXPECT_EQ(h.events().Count(EventType::PlayCoinBloomWithParameter), 1);
             EXPECT_EQ(h.data().systemData->getLoginRewardDays, 1);
         }},
        {"the offline revenue doubled",
         {.awaySeconds = 2 * 3600},
         [](PanelHarness& h) -> IRewardAdCallBack* {
             // Nothing is opened here: the two hours away set for this row, 7200 seconds, bring
             // the screen up at the start.
             if (!h.Until([&] { return h.Shown<OfflineRevenueUI>() != nullptr; }, 2) ||
                 !h.Click("OfflineRevenueUI(Clone)/Panel/Body/doubleGetButton"))
                 return nullptr;
             return h.Shown<OfflineRevenueUI>();
         },
         [](PanelHarness& h) { EXPECT_EQ(h.events().Count(EventType::PlayCoinBloomWithParameter), 1); }},
        {"double-profit time",
         {},
         [](PanelHarness& h) -> IRewardAdCallBack* {
             auto* view = h.Open<DoubleProfitUI>();
             if (!view || !h.Click("DoubleProfitUI(Clone)/Panel/Body/watchADButton")) return nullptr;
             return view;
         },
         [](PanelHarness& h) {
             // The time runs down while the frames play, so the check is a lower bound and not an
             // exact value.
             EXPECT_GT(h.data().systemData->allDoubleTimeSec, 800);
             EXPECT_EQ(h.data().systemData->watchAds, 1);
         }},
        {"the NPC's coins",
         {},
         [](PanelHarness& h) -> IRewardAdCallBack* {
             auto* panel = h.Open<NpcEventPanel>(std::any(3));
             if (!panel || !h.Click("NpcEventPanel(Clone)/Panel/Body/adBtn")) return nullptr;
             return panel;
         },
         [](PanelHarness& h) { EXPECT_EQ(h.events().Count(EventType::PlayCoinBloomWithParameter), 1); }},
        {"the garage sold at the full price",
         {.fixture = testsupport::Fixture::GarageThreeCars},
         [](PanelHarness& h) -> IRewardAdCallBack* {
             if (!h.Click("mainPanel(Clone)/bottomObj/btnCar") ||
                 !h.Until([&] { return h.Shown<GarageUI>() != nullptr; }, 1) ||
                 !h.Click("GarageUI(Clone)/Panel/Body/AllGarageButton") ||
                 !h.Until([&] { return h.Shown<ScaleCarGarageUI>() != nullptr; }, 1) ||
                 !h.Click("ScaleCarGarageUI(Clone)/Panel/Body/fullCard/btnWatchAdSell"))
                 return nullptr;
             // GetView can also return a screen that is no longer visible, so the pointer does not
             // depend on whether the sale has already closed it.
             return Veltrix::UI::UIManager::GetView<ScaleCarGarageUI>();
         },
         [](PanelHarness& h) {
             EXPECT_EQ(h.events().Count(EventType::PlayCoinBloomWithParameter), 1);
             // The fixture starts with cars in the garage; an empty list shows that the whole
             // garage was sold.
             EXPECT_TRUE(h.data().GetMapData()->mCarSaveList.empty());
         }},
    };
    return cases;
}

// The first result is checked, everything it could have touched is recorded, and a second result
// is then sent to the same screen. Without the first check, a reward that was never paid would
// pass as one not paid twice.
TEST(RewardDelivery, ASecondResultOfOneAskPaysNothingAndSavesNothing) {
    for (const Delivery& c : Deliveries()) {
        SCOPED_TRACE(c.name);
        engine::LogCapture quiet;
        // A new harness for each row, so coins, levels and events of one reward cannot reach the
        // next.
        PanelHarness h(c.settings);
        // Start-up may raise events of its own. Clearing them before the ask lets the rows expect
        // a count of exactly 1.
        h.events().Clear();
        IRewardAdCallBack* screen = c.ask(h);
        ASSERT_TRUE(screen);
        // Time for the result to come back and for the screen to act on it.
        h.Frames(0.5);
        c.delivered(h);

        const std::vector<int> events = WatchedCounts(h);
        const engine::BigInt coins = h.Coins();
        // Only the difference matters: starting the harness and the first delivery may already
        // have saved.
        const int saves = Veltrix::RecordManager::Instance().SaveCount();
        const int level = h.data().GetCurCarLevel(1001);
        // This refers to the live record, so the fields are copied into plain values below.
        // Comparing through the reference alone would compare the record with itself.
        const Veltrix::SystemData& record = *h.data().systemData;
        const int loginDays = record.getLoginRewardDays, streak = record.watchAds;
        const int doubleTime = record.allDoubleTimeSec;
        const bool refreshMarked = h.data().systemData->peiJianMarketTimeCanRefreshItemBoxs;
        // Called on the screen directly, without a new ask, so only the screen's own handling can
        // stop a second payment.
        screen->WatchSuccess(0);
        // A payment that comes a few frames late would also be caught.
        h.Frames(0.5);
        EXPECT_EQ(WatchedCounts(h), events);
        EXPECT_EQ(h.Coins(), coins);
        EXPECT_EQ(Veltrix::RecordManager::Instance().SaveCount(), saves);
        EXPECT_EQ(h.data().systemData->peiJianMarketTimeCanRefreshItemBoxs, refreshMarked);
        EXPECT_EQ(h.data().GetCurCarLevel(1001), level);
        EXPECT_EQ(record.getLoginRewardDays, loginDays);
        EXPECT_EQ(record.watchAds, streak);
        EXPECT_LE(record.allDoubleTimeSec, doubleTime);  // it only runs down
    }
}

}  // namespace
