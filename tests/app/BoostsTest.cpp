// The boosts in a saved game played again through the real start-up on the
// shipped tables: the offline revenue a restart offers, collected once, plain
// or doubled; double-profit time bought with rewards, its cap and its streak;
// the login reward window after the offline pop-up; the statistics page.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Startup.h"
#include "core/EventManager.h"
#include "core/Extension.h"
#include "core/GameActions.h"
#include "core/TextIds.h"
#include "core/VoNumber.h"
#include "data/save/EventManagerQ.h"
#include "data/save/OfflineRevenue.h"
#include "data/state/DataManager.h"
#include "engine/util/Log.h"
#include "panels/economy/EconomyViews.h"
#include "panels/features/FeatureViews.h"
#include "platform/ADManager.h"
#include "tests/support/TestGame.h"
#include "ui/UIManager.h"

namespace {

namespace fs = std::filesystem;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::UI::UIManager;

// Midnight UTC makes the day of a restart easy to work out: 5401 seconds later is still 1 January,
// while 100000 seconds, more than the 86400 of a day, falls on 2 January.
constexpr int64_t kStart = 1798761600;  // 2027-01-01 00:00:00 UTC

// Tests begin with RestartAfter, which plays two games over one data folder: the first writes the
// save, the second loads it and stays in run_ and started_ for the test. Payments are checked
// through the coin and diamond events the second game sends, gathered in paid_ and diamonds_.
class BoostsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's saves.
        dir_ = fs::path(::testing::TempDir()) / ("sg-boosts-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        options_.dataDir = dir_ / "data";
        options_.seed = 1;
    }
    void TearDown() override {
        // started_ is empty when no restart got that far. The save needs the game alive, so it
        // comes first, then started_ goes before the run it was made from, and the folder goes
        // last.
        if (started_) secondgear::QuitAndSave(*run_, *started_);
        started_.reset();
        run_.reset();
        fs::remove_all(dir_);
    }

    // Saves a new game past the guide's first stages, changed by `change`, then
    // starts it again `away` seconds later and plays it to load done.
    void RestartAfter(int64_t away, const std::function<void(Veltrix::Data::DataManager&)>& change = {}) {
        // A test may restart several times. The former game is saved and closed before the folder
        // is removed; the other way round, its save would land in the folder meant for the new
        // one.
        if (started_) secondgear::QuitAndSave(*run_, *started_);
        started_.reset();
        run_.reset();
        fs::remove_all(dir_);
        paid_.clear();
        diamonds_.clear();
        {
            // This block ends the first game before run_ holds the second, so the second knows
            // only what was saved.
            testsupport::TestGame run;
            options_.newGame = true;
            options_.startTime = kStart;
            secondgear::Started started = secondgear::StartGame(run.game(), options_, SG_BINARY_DIR "/resources", {}, 1000);
            Veltrix::SystemData& record = *started.dm->systemData;
            record.completeGuideList = {1001, 1201, 1301, 1701};
            record.cardFreeBoxGuideDone = true;
            // Today's login reward taken, on the day of the restart.
            record.isGetLoginReward = true;
            record.getSevenDayRewardList = {Veltrix::Data::OfflineRevenue::DateText(static_cast<double>(kStart + away))};
            // Runs after the defaults above, so a test can undo any of them, as the login reward
            // test does by clearing the reward list.
            if (change) change(*started.dm);
            ASSERT_FALSE(secondgear::QuitAndSave(run, started));
        }
        run_.emplace();
        options_.newGame = false;
        options_.startTime = kStart + away;
        started_.emplace(secondgear::StartGame(run_->game(), options_, SG_BINARY_DIR "/resources", {}, 1000));
        // The wall clock holds still while it loads: the absence is `away` exactly.
        for (int f = 0; f < 60 * 10 && !secondgear::Loading().done; ++f) run_->Step(1.0 / 64);
        // The loop gives up after 600 frames, 600 / 64 = 9.375 s of game time, so a load that
        // never ends fails here instead of hanging.
        ASSERT_TRUE(secondgear::Loading().done);
        // Both listeners are added after loading, so the lists hold only what is paid from then
        // on.
        EventManager::Instance().AddListener<EventType::PlayCoinBloomWithParameter>(
            engine::Delegate<double>::Make([this](double coins) { paid_.push_back(coins); }, this, 1));
        EventManager::Instance().AddListener<EventType::PlayDiamondBloomWithParameter>(
            engine::Delegate<int>::Make([this](int diamonds) { diamonds_.push_back(diamonds); }, this, 2));
    }

    // Moves the wall clock and the frame time by the same step, so timers on either one agree.
    void Frames(double dt, int n) {
        for (int i = 0; i < n; ++i) {
            run_->wallClock().Advance(dt);
            run_->Step(dt);
        }
    }
    // The cast drops part frames: 0.4 s is 25.6 frames and plays 25, and 0.2 s plays 12. A step of
    // 1/64 is exact in binary, so long waits add up without drift.
    void Seconds(double s) { Frames(1.0 / 64, static_cast<int>(s * 64)); }
    Veltrix::SystemData& Record() { return *started_->dm->systemData; }
    template <class V>
    bool Shown() {
        // A view that was never made counts as not shown.
        V* view = UIManager::GetView<V>();
        return view && view->IsVisible();
    }
    // Opens a view the player opens from the main screen, and waits for its show.
    template <class V>
    V* Open() {
        UIManager::Show<V>();
        Seconds(0.5);
        // This check does not stop the test, so the returned view may be null and callers that use
        // it assert it first.
        EXPECT_TRUE(Shown<V>());
        return UIManager::GetView<V>();
    }

    fs::path dir_;
    secondgear::Options options_;
    engine::LogCapture quiet_;
    std::optional<testsupport::TestGame> run_;
    // Declared after run_, so it is also destroyed before it.
    std::optional<secondgear::Started> started_;
    std::vector<double> paid_;
    std::vector<int> diamonds_;
};

// Income per minute is minGet / 6, with minGet raised to at least 100 and the time cut at 90
// minutes. So 100 / 6 * 90 gives 1500, and 1e9 / 6 * 90 gives 1.5e10. The cases sit on both sides
// of the two limits, 300 s for an offer and 5400 s for the warning.
TEST_F(BoostsTest, ARestartOffersUpTo90MinutesOfIncomeWarningPast5400Seconds) {
    struct Case {
        int64_t away;
        double minGet;
        bool offered, warned;
        double coins;
    };
    const Case cases[] = {
        {299, 600, false, false, 0},
        {300, 600, true, false, 500},          // 5 minutes of 600 / 6
        {5400, 0, true, false, 1500},          // 90 minutes at the floor of 100
        {5401, 0, true, true, 1500},
        {100000, 1e9, true, true, 1.5e10},     // past the 32-bit range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        RestartAfter(c.away, [&](Veltrix::Data::DataManager& dm) { dm.GetMapData()->minGet = c.minGet; });
        EXPECT_EQ(Record().offlineInterval, c.away);
        Seconds(1);
        ASSERT_EQ(Shown<OfflineRevenueUI>(), c.offered);
        // At 299 seconds there is no window, so there is nothing to read or collect.
        if (!c.offered) continue;
        OfflineRevenueUI* view = UIManager::GetView<OfflineRevenueUI>();
        EXPECT_EQ(view->waringImage->activeSelf(), c.warned);
        const engine::Color colour = view->offlineText->color();
        EXPECT_EQ(colour, c.warned ? engine::Color(1, 0, 0) : engine::Color(65 / 255.0f, 216 / 255.0f, 65 / 255.0f));
        EXPECT_EQ(view->offlineText->text(),
                  Extension::GetLanguage(c.warned ? TextIds::OfflineCapped : TextIds::OfflineAway,
                                         VoNumber::GetTimeFormatDayHanZi(static_cast<int>(c.away))));
        // The expected text goes through the game's own formatter, so this checks the sum and the
        // plus sign, not how large numbers are written.
        EXPECT_EQ(view->moneyProfitText->text(), "+" + VoNumber::serializeNumber(engine::BigInt::FromDouble(c.coins)));
        view->getButton->onClick.Invoke();
        view->getButton->onClick.Invoke();  // a second tap while it hides
        Seconds(1);
        // Comparing the whole list checks the amount and also that the second tap added no
        // payment.
        EXPECT_EQ(paid_, std::vector<double>{c.coins});
        EXPECT_FALSE(Shown<OfflineRevenueUI>());
    }
}

TEST_F(BoostsTest, DoublingThenCollectingWithinTheRewardsDelayPaysTheDoubledSumOnce) {
    RestartAfter(5401);
    Seconds(1);
    OfflineRevenueUI* view = UIManager::GetView<OfflineRevenueUI>();
    ASSERT_TRUE(Shown<OfflineRevenueUI>());
    view->doubleGetButton->onClick.Invoke();
    Frames(1.0 / 64, 1);
    // One frame after the tap the reward is still on its way, and both buttons are locked so that
    // neither can start another payment.
    EXPECT_FALSE(view->getButton->interactable());
    EXPECT_FALSE(view->doubleGetButton->interactable());
    // A tap that gets through anyway, and a second ask.
    view->OnGet();
    // Calling the handlers directly goes past the locked buttons, so the view itself has to refuse
    // them.
    view->OnDoubleGet();
    EXPECT_TRUE(paid_.empty());
    Seconds(1);
    // Twice the 1500 of 90 minutes at the floor. A plain collect let through would add 1500 or
    // replace the 3000.
    EXPECT_EQ(paid_, std::vector<double>{3000});
    EXPECT_FALSE(Shown<OfflineRevenueUI>());
    // The window is closed and paid by now, so neither a late collect nor a late reward result may
    // pay again.
    view->OnGet();
    view->WatchSuccess(0);  // a stray result
    Seconds(1);
    EXPECT_EQ(paid_, std::vector<double>{3000});
}

TEST_F(BoostsTest, HidingWithTodaysLoginRewardOpenOpensTheRewardWindowHalfASecondLater) {
    for (const bool loginOpen : {true, false}) {
        SCOPED_TRACE(loginOpen);
        RestartAfter(600, [&](Veltrix::Data::DataManager& dm) {
            // With the restart's date out of the list, today's login reward is open again; in the
            // other round it stays taken.
            if (loginOpen) dm.systemData->getSevenDayRewardList.clear();
        });
        Seconds(1);
        ASSERT_TRUE(Shown<OfflineRevenueUI>());
        UIManager::GetView<OfflineRevenueUI>()->getButton->onClick.Invoke();
        // The half second counts from the moment the window's object goes inactive, so the hide is
        // watched frame by frame, for at most 64 frames, instead of guessing its length.
        int frames = 0;
        while (UIManager::GetView<OfflineRevenueUI>()->gameObject()->activeSelf() && frames++ < 64) Frames(1.0 / 64, 1);
        Seconds(0.4);
        RewardUI* reward = UIManager::GetView<RewardUI>();
        EXPECT_FALSE(reward && reward->gameObject()->activeSelf());
        // The waits play 25 and then 12 frames, so the reward window must open between about 0.39
        // s and 0.58 s after the hide.
        Seconds(0.2);
        reward = UIManager::GetView<RewardUI>();
        EXPECT_EQ(reward && reward->gameObject()->activeSelf(), loginOpen);
    }
}

TEST_F(BoostsTest, EachRewardAdds900SecondsUpTo7200AndTheThirdInARowPays50DiamondsAtTheNextShow) {
    // An absence of 0 seconds is below the 300 needed for an offer, so no offline window gets in
    // the way.
    RestartAfter(0);
    DoubleProfitUI* view = Open<DoubleProfitUI>();
    ASSERT_TRUE(view);
    Record().allDoubleTimeSec = 6000;
    std::vector<int> left;
    for (int i = 0; i < 4; ++i) {
        EventManagerQ::Instance()->doubleWaitTime = 0;  // no second of the ticker runs out meanwhile
        view->watchADButton->onClick.Invoke();
        Frames(1.0 / 64, 1);
        EXPECT_FALSE(view->watchADButton->interactable());
        // Were this tap counted, the first round would go from 6000 past the cap to 7200 instead
        // of 6900.
        view->OnWatchAD();  // a tap that gets through while the reward is on its way
        // A quarter of a second is enough for the reward to arrive and unlock the button.
        Frames(0.25, 1);
        EXPECT_TRUE(view->watchADButton->interactable());
        left.push_back(Record().allDoubleTimeSec);
    }
    // The first reward gives 6000 + 900 = 6900; the second would reach 7800 and is cut to 7200,
    // where the later ones leave it.
    EXPECT_EQ(left, (std::vector<int>{6900, 7200, 7200, 7200}));
    // Four rewards were taken, but the streak stops at 3.
    EXPECT_EQ(Record().watchAds, 3);
    auto marks = [&] {
        int lit = 0;
        // Each active image adds 1, so the result is the number of lit marks, 0 to 3.
        for (int i = 1; i <= 3; ++i) lit += view->gameObject()->FindInDescendants("image" + std::to_string(i))->activeSelf();
        return lit;
    };
    EXPECT_EQ(marks(), 3);

    UIManager::Hide<DoubleProfitUI>();
    Seconds(0.5);
    // Completing the streak and hiding the window pay nothing; the diamonds come only with the
    // next show, which also sets the streak and its marks back to 0.
    EXPECT_TRUE(diamonds_.empty());
    Open<DoubleProfitUI>();
    EXPECT_EQ(diamonds_, std::vector<int>{50});
    EXPECT_EQ(Record().watchAds, 0);
    EXPECT_EQ(marks(), 0);
}

TEST_F(BoostsTest, TheStatisticsPageFillsItsRowsAndHidesTheCoinBarWhileItIsUp) {
    RestartAfter(0, [](Veltrix::Data::DataManager& dm) {
        dm.systemData->hadRepairedCarCount = 12;
        dm.systemData->hadRepairedPerfectCarCount = 0;
        dm.systemData->hadSaleCarCount = 7;
        dm.systemData->customerReachCount = 9;
    });
    ASSERT_TRUE(Shown<CoinUI>());
    StatisticsUI* page = Open<StatisticsUI>();
    ASSERT_TRUE(page);
    EXPECT_FALSE(UIManager::GetView<CoinUI>()->gameObject()->activeSelf());
    // Finds a row by its object name and reads its text; a row missing from the page would be a
    // null dereference here, not a failed check.
    auto content = [&](const char* row) {
        return page->gameObject()->FindInDescendants(row)->GetComponent<StatisticsItemBaseUI>()->contentText->text();
    };
    // With no perfect repairs the sentence simply ends after the 12 cars; the second part appears
    // only once the count is above 0, as the last check shows with 3.
    EXPECT_EQ(content("RepairCarStatisticsUI"), Extension::GetLanguage(TextIds::CarsRepaired, 12) + Extension::GetLanguage(TextIds::SentenceEnd));
    EXPECT_EQ(content("SaleCarStatisticsUI"), Extension::GetLanguage(TextIds::CarsSold, 7, 9));
    // These two rows are compared with the live map and staff cost, since the test sets neither.
    const Veltrix::MapData& map = *started_->dm->GetMapData();
    EXPECT_EQ(content("CarCountItemUI"), std::to_string(map.mCarSaveList.size()) + "/" + std::to_string(map.garage.maxCount));
    EXPECT_EQ(content("StaffCostItemUI"), "-" + std::to_string(started_->dm->GetStaffMoney()) + "/min");

    UIManager::Hide<StatisticsUI>();
    Seconds(0.5);
    EXPECT_TRUE(Shown<CoinUI>());
    // Opened again, it reads the figures of that moment.
    Record().hadRepairedPerfectCarCount = 3;
    Open<StatisticsUI>();
    EXPECT_EQ(content("RepairCarStatisticsUI"), Extension::GetLanguage(TextIds::CarsRepaired, 12) +
                                                     Extension::GetLanguage(TextIds::CarsRepairedPerfectly, 3));
}

}  // namespace
