// A claimed reward is delivered once per ask: after the reward manager's
// result, a stray second result reaching the same screen (its WatchSuccess
// again) pays nothing, changes nothing in the record and saves nothing. The
// asks run through the action layer as the screens' buttons run them.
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
#include "panels/features/CollectionActions.h"
#include "panels/features/MarketActions.h"
#include "panels/features/PartMarket.h"
#include "panels/features/TuJian.h"
#include "platform/AdMoneyPanel.h"
#include "platform/PopupPanelUIQ.h"
#include "tests/support/PanelHarness.h"

namespace {

using testsupport::PanelHarness;
using Veltrix::EventType;

// One row of the case table. ask hands back the screen as the callback the reward manager knows,
// or null when the screen did not open or its action did not run; delivered holds the expectations
// that differ from screen to screen.
struct Delivery {
    const char* name;
    // Opens the screen, asks for its reward through the layer and answers the screen.
    std::function<IRewardAdCallBack*(PanelHarness&)> ask;
    // What the first result did.
    std::function<void(PanelHarness&)> delivered;
};

constexpr EventType kWatched[] = {EventType::PlayCoinBloomWithParameter, EventType::PlayDiamondBloomWithParameter,
                                  EventType::RefreshPartCardBox, EventType::PopBtnHide,
                                  EventType::ReshefAllTuJianPeiZhi};

// Counts come back in the order of kWatched, so two snapshots compare element by element with ==.
std::vector<int> WatchedCounts(PanelHarness& h) {
    std::vector<int> counts;
    for (EventType id : kWatched) counts.push_back(h.events().Count(id));
    return counts;
}

// Built once, on the first call. The lambdas capture nothing and work on the harness passed in.
const std::vector<Delivery>& Deliveries() {
    static const std::vector<Delivery> cases{
        {"a timed offer's coins",
         [](PanelHarness& h) -> IRewardAdCallBack* {
             auto* panel = h.Open<PopupPanelUIQ>(std::any(Veltrix::ConfigManager::Instance().GetPopADConfigByID(1)));
             if (!panel || !Veltrix::Actions::Run(ClaimOffer(*panel))) return nullptr;
             return panel;
         },
         [](PanelHarness& h) { EXPECT_EQ(h.events().Count(EventType::PlayCoinBloomWithParameter), 1); }},
        {"the coins when short",
         [](PanelHarness& h) -> IRewardAdCallBack* {
             h.data().GetMapData()->minGet = 100;  // ten minutes of it: 1000 coins
             auto* panel = h.Open<AdMoneyPanel>();
             if (!panel || !Veltrix::Actions::Run(TakeCoinsWhenShort(*panel))) return nullptr;
             return panel;
         },
         [](PanelHarness& h) { EXPECT_EQ(h.events().Count(EventType::PlayCoinBloomWithParameter), 1); }},
        {"the part market's refresh",
         [](PanelHarness& h) -> IRewardAdCallBack* {
             auto* market = h.Open<PartMarketPanelUIq>();
             if (!market || !Veltrix::Actions::Run(RefreshPartMarket(market, market->refreshAsk))) return nullptr;
             return market;
         },
         [](PanelHarness& h) {
             EXPECT_EQ(h.events().Count(EventType::RefreshPartCardBox), 1);
             // Half a second of frames has run by now, so the restarted timer is compared within 1
             // rather than exactly.
             EXPECT_NEAR(h.data().systemData->peiJianMarketTime, Veltrix::ConfigManager::periJianMarketTimer, 1);
         }},
        {"a collection step",
         [](PanelHarness& h) -> IRewardAdCallBack* {
             // Model 1001 owned, its every step's requirement met: a second
             // result would find the next step open.
             static RowPakSpace::CarConfigData car;
             // The popup gets a pointer to this row and is used after the lambda returns, so the
             // copy is static. Copying also lets the four requirements be zeroed without changing
             // the table's row.
             car = *Veltrix::ConfigManager::Instance().GetCarConfigDataById(1001);
             car.UnLockItemLevel.assign(4, 0);
             if (!h.data().IsUnlockCar(car)) h.data().UnlockCar(car);
             // The expectation below is level 2, so the case must start at exactly 1; at another
             // level it returns null and the test stops at its ASSERT.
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
    };
    return cases;
}

// Each screen gets a harness of its own. The first result arrives through the frames after the
// ask, the state is then recorded, and the second result is sent by hand; whatever differs from
// the recorded state came after that second call.
TEST(RewardDelivery, ASecondResultOfOneAskPaysNothingAndSavesNothing) {
    for (const Delivery& c : Deliveries()) {
        SCOPED_TRACE(c.name);
        engine::LogCapture quiet;
        PanelHarness h;
        // Clearing after the harness is built leaves just the ask's own events in the counts,
        // which is why delivered can expect exactly 1.
        h.events().Clear();
        IRewardAdCallBack* screen = c.ask(h);
        ASSERT_TRUE(screen);
        h.Frames(0.5);
        c.delivered(h);

        const std::vector<int> events = WatchedCounts(h);
        const engine::BigInt coins = h.Coins();
        const int saves = Veltrix::RecordManager::Instance().SaveCount();
        const int level = h.data().GetCurCarLevel(1001);
        const bool refreshMarked = h.data().systemData->peiJianMarketTimeCanRefreshItemBoxs;
        // Calling the interface directly bypasses the manager, so the screen itself has to know
        // that its ask is already answered.
        screen->WatchSuccess(0);
        // The same half second as after the ask gives anything delayed by the call time to show.
        h.Frames(0.5);
        EXPECT_EQ(WatchedCounts(h), events);
        EXPECT_EQ(h.Coins(), coins);
        EXPECT_EQ(Veltrix::RecordManager::Instance().SaveCount(), saves);
        EXPECT_EQ(h.data().systemData->peiJianMarketTimeCanRefreshItemBoxs, refreshMarked);
        EXPECT_EQ(h.data().GetCurCarLevel(1001), level);
    }
}

}  // namespace
