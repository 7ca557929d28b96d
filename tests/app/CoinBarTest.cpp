// The coin bar in a new game played to load done on the shipped tables: a
// reward is credited once whichever bar shows, or none, and counted up on the
// bar 1 s to 1.5 s after it; the master's bar climbs a level per tween with
// its talent point; the star bar grants the stars its levels earn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Startup.h"
#include "core/EventManager.h"
#include "core/VoNumber.h"
#include "data/config/ConfigManager.h"
#include "data/config/Table.h"
#include "data/state/DataManager.h"
#include "data/state/MapData.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"
#include "panels/economy/CoinUI.h"
#include "panels/economy/ExpLvCtrl.h"
#include "panels/economy/StatisticsUI.h"
#include "tests/support/NewGameTest.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"

namespace {

namespace fs = std::filesystem;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;
using Veltrix::UI::UIManager;

// Counts what the bars and widgets announce.
class Announcements : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CoinBarTest.Announcements";
    int arrows = 0, levelUps = 0;
    void OnArrow() { ++arrows; }
    void OnLevelUp() { ++levelUps; }

protected:
    // The counters hold only what is broadcast after this has run, so SetUp adds the component
    // before a test sends its first event.
    void Awake() override {
        EventManager::Instance().AddListener<EventType::halfItemSwichPlusArrow>(this, &Announcements::OnArrow);
        EventManager::Instance().AddListener<EventType::AI_ChangZhang_Lv_Change>(this, &Announcements::OnLevelUp);
    }
};

class CoinBarTest : public testsupport::NewGameTest {
protected:
    // Leaves every test a started game, the coin bar shown and a fresh counter. Two frames run
    // before the bar is looked up, and a bar that is missing or inactive ends the test here, since
    // the tests use bar_ without checking it.
    void SetUp() override {
        StartNewGame("sg-coinbar");
        // A fatal assertion inside StartNewGame only leaves that helper. Without this check SetUp
        // would go on to use a game that did not start.
        if (HasFatalFailure()) return;
        Frames(0.05, 2);
        bar_ = UIManager::GetView<CoinUI>();
        ASSERT_TRUE(bar_);
        ASSERT_TRUE(bar_->gameObject()->activeInHierarchy());
        heard_ = run_.world().CreateObject("Announcements", nullptr, false)->AddComponent<Announcements>();
    }
    Veltrix::MapData& map() { return *dm().GetMapData(); }
    engine::BigInt Coins() { return dm().Currency().GetCoin(); }
    std::string CoinText(CoinBarBase* bar) { return bar->txtCoin->text(); }
    template <class W>
    W* Widget() {
        // A missing widget is recorded as a failure and null is still returned, because the fatal
        // ASSERT forms work only in functions returning void.
        W* w = bar_->gameObject()->GetComponentInChildren<W>(true);
        EXPECT_TRUE(w);
        return w;
    }
    // Taken from the loaded table, so the expectations follow its figures. The row is used
    // unchecked, so lv must be a level the table has.
    int Need(int lv) { return Veltrix::ConfigManager::Instance().GetMasterConfigList(lv)->expNeed; }

    CoinUI* bar_ = nullptr;
    Announcements* heard_ = nullptr;
};

TEST_F(CoinBarTest, ACoinRewardIsCreditedAtOnceAndCountedUpFromOneSecondToOneAndAHalf) {
    const engine::BigInt before = Coins();
    const std::string shownBefore = CoinText(bar_);
    // The fraction is dropped, so 1234.9 credits 1234 coins. No frame runs between the broadcast
    // and the checks below, which shows that the credit does not wait for the bar's animation.
    EventManager::Instance().Broadcast<EventType::PlayCoinBloomWithParameter>(1234.9);
    const engine::BigInt after = before + engine::BigInt(1234);
    EXPECT_EQ(Coins(), after);
    EXPECT_EQ(heard_->arrows, 1);
    EXPECT_TRUE(bar_->cashParticleSystem->isPlaying());
    Frames(0.05, 19);  // 0.95 s: the text waits for the currency event
    EXPECT_EQ(CoinText(bar_), shownBefore);
    Frames(0.05, 6);  // 1.25 s: on its way
    const std::string midway = CoinText(bar_);
    // Together with the next check this rules out a jump: at 1.25 s the text is neither the old
    // sum nor the new one.
    EXPECT_NE(midway, shownBefore);
    EXPECT_NE(midway, VoNumber::serializeNumber(after));
    // 19 + 6 + 6 frames of 0.05 s make 1.55 s, just past the end of the count, so the final text
    // must be exact.
    Frames(0.05, 6);  // 1.55 s
    EXPECT_EQ(CoinText(bar_), VoNumber::serializeNumber(after));
    EXPECT_FALSE(bar_->canUpdateCoin);
    // Still one: reaching the end of the count sends no second arrow.
    EXPECT_EQ(heard_->arrows, 1);

    // Diamonds count up the same way, and bring no arrow.
    const int diamonds = dm().Currency().GetNowDiaNum();
    // The same timing as for the coins: 19 frames leave the old text at 0.95 s, and 12 more bring
    // 1.55 s with the new one.
    EventManager::Instance().Broadcast<EventType::PlayDiamondBloomWithParameter>(40);
    EXPECT_EQ(dm().Currency().GetNowDiaNum(), diamonds + 40);
    EXPECT_TRUE(bar_->diamondParticleSystem->isPlaying());
    Frames(0.05, 19);
    EXPECT_EQ(bar_->txtDia->text(), std::to_string(diamonds));
    Frames(0.05, 12);
    EXPECT_EQ(bar_->txtDia->text(), std::to_string(diamonds + 40));
    EXPECT_EQ(heard_->arrows, 1);
}

TEST_F(CoinBarTest, ARewardIsCreditedOnceWhicheverBarShowsOrNone) {
    // One way the bars can stand when a reward arrives. The cases run in one game, so tearDown has
    // to bring the main bar back for the next one.
    struct Case {
        const char* when;
        std::function<void()> setUp, tearDown;
    };
    // Looked up anew on each call instead of being kept, as the view may not exist before the
    // first case that shows it. That is also why the count of shown bars tests it for null.
    auto inside = [] { return UIManager::GetView<CoinUIInside>(); };
    const Case cases[] = {
        {"the main bar shows", [] {}, [] {}},
        // The statistics hide the main bar while they show, as the talents and the collection do.
        {"the statistics are open",
         [this] {
             UIManager::Show<StatisticsUI>();
             Frames(0.05, 20);
             // Confirms that the case really sets up a hidden main bar. A failure leaves only this
             // lambda, and the loop still runs the case's broadcasts.
             ASSERT_FALSE(bar_->gameObject()->activeInHierarchy());
         },
         [this] {
             UIManager::Hide<StatisticsUI>();
             Frames(0.05, 20);
         }},
        {"the panels' bar covers the main bar",
         [this] {
             UIManager::Show<CoinUIInside, CoinPanelLayer>();
             Frames(0.05, 2);
         },
         [this] {
             UIManager::Hide<CoinUIInside, CoinPanelLayer>();
             Frames(0.05, 10);
         }},
        {"0.1 s after the panels' bar went",
         [this] {
             UIManager::Show<CoinUIInside, CoinPanelLayer>();
             Frames(0.05, 2);
             // Shown and hidden again before the reward: two frames of 0.05 s after the hide give
             // the 0.1 s of the case's name, so the reward falls into the change from one bar to
             // the other.
             UIManager::Hide<CoinUIInside, CoinPanelLayer>();
             Frames(0.05, 2);
         },
         [this] { Frames(0.05, 10); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        c.setUp();
        // Read after setUp and not before, so that the differences below come from the two
        // broadcasts alone.
        const engine::BigInt coins = Coins();
        const int diamonds = dm().Currency().GetNowDiaNum();
        const int arrows = heard_->arrows;
        EventManager::Instance().Broadcast<EventType::PlayCoinBloomWithParameter>(500.0);
        EventManager::Instance().Broadcast<EventType::PlayDiamondBloomWithParameter>(7);
        EXPECT_EQ(Coins(), coins + engine::BigInt(500));
        EXPECT_EQ(dm().Currency().GetNowDiaNum(), diamonds + 7);
        // Two rewards were sent but only the coins bring an arrow, so the count rises by one.
        EXPECT_EQ(heard_->arrows, arrows + 1);
        // Counts the bars on screen. None is allowed, as with the statistics open, but two would
        // show the same reward twice.
        const int shownBars = (bar_->gameObject()->activeInHierarchy() ? 1 : 0) +
                              (inside() && inside()->gameObject()->activeInHierarchy() ? 1 : 0);
        EXPECT_LE(shownBars, 1);
        c.tearDown();
    }
    // Nothing is left pending: the main bar is back alone.
    Frames(0.05, 30);
    EXPECT_TRUE(bar_->gameObject()->activeInHierarchy());
    EXPECT_FALSE(inside()->gameObject()->activeInHierarchy());
    // The last tearDown's 10 frames and these 30 make 2 s since the last reward, past the 1.5 s a
    // count-up may take. The text therefore has to include the credits made while this bar was
    // hidden.
    EXPECT_EQ(CoinText(bar_), VoNumber::serializeNumber(Coins()));
}

TEST_F(CoinBarTest, NothingIsCreditedForNothingButTheArrowStillFollows) {
    const engine::BigInt coins = Coins();
    // Zero and negative amounts leave the balances alone, so a reward event cannot be used to take
    // coins away. Both coin events still bring their arrow, and the diamond event brings none,
    // which gives the 2 below.
    EventManager::Instance().Broadcast<EventType::PlayCoinBloomWithParameter>(0.0);
    EventManager::Instance().Broadcast<EventType::PlayCoinBloomWithParameter>(-50.0);
    EventManager::Instance().Broadcast<EventType::PlayDiamondBloomWithParameter>(-3);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(heard_->arrows, 2);
}

TEST_F(CoinBarTest, TheMainBarHearsShowAllUiOnceHoweverOftenItShows) {
    // The bar and the main screen.
    const size_t listeners = EventManager::Instance().ListenerCount(EventType::ShowAllUI);
    EXPECT_EQ(listeners, 2u);
    // A bar that subscribed on each show without leaving on hide would raise the count from 2 to 5
    // over these three rounds.
    for (int i = 0; i < 3; ++i) {
        UIManager::Hide<CoinUI>();
        Frames(0.05, 2);
        UIManager::Show<CoinUI>();
        Frames(0.05, 2);
    }
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventType::ShowAllUI), listeners);
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventType::PlayCoinBloomWithParameter), 2u);  // state and bar
    EventManager::Instance().Broadcast<EventType::ShowAllUI>(false);
    EXPECT_FALSE(bar_->gameObject()->activeSelf());
    // The bar drops its reward subscription when its object goes inactive, and the state's
    // listener remains. That one is what credits a reward while no bar shows.
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventType::PlayCoinBloomWithParameter), 1u);
    // The bar's object is inactive at this point, so the event can bring it back only if its
    // handler stays subscribed meanwhile, unlike the reward handler.
    EventManager::Instance().Broadcast<EventType::ShowAllUI>(true);
    EXPECT_TRUE(bar_->gameObject()->activeSelf());
}

TEST_F(CoinBarTest, TheCarCountAndTheMasterButton) {
    EXPECT_EQ(bar_->carCountText->text(), "0/" + std::to_string(map().garage.maxCount));
    // Fires the button's handler directly, without a tap on the screen. The opened view is then
    // recognised by its name in the list of open views, with no frame in between.
    bar_->changZhang->onClick.Invoke();
    const auto& open = dm().uiviewNameList;
    EXPECT_NE(std::find(open.begin(), open.end(), "TianFuPanekUIQ"), open.end());
}

TEST_F(CoinBarTest, TheMastersExpCapIsTheLastRowsNeed) {
    const auto& rows = Veltrix::ConfigManager::Instance().Config()->MasterConfigData;
    // Fatal, so that rows.back() below is never taken from an empty table.
    ASSERT_GE(rows.size(), 21u);
    EXPECT_EQ(Veltrix::ConfigManager::masterMaxLvExpNeed, rows.back().expNeed);
    EXPECT_GT(Veltrix::ConfigManager::masterMaxLvExpNeed, 0);
}

TEST_F(CoinBarTest, ExpForTwoLevelsClimbsOneLevelPerTweenWithATalentPointEach) {
    ExpLvCtrl* master = Widget<ExpLvCtrl>();
    map().masterLv = 3;
    const int points = map().tianFuNum;
    // Enough for levels 3 and 4 with 5 left over, written straight into the map data, where
    // nothing has reacted to it yet.
    map().expNum = Need(3) + Need(4) + 5;
    // Adds nothing, but sets the bar to work on the amount written above.
    dm().Currency().AddExp(0);
    // 7 frames are 0.35 s, long enough for one level and too short for two. The 14 frames further
    // down bring the second.
    Frames(0.05, 7);  // one tween
    EXPECT_EQ(map().masterLv, 4);
    EXPECT_EQ(heard_->levelUps, 1);
    Frames(0.05, 14);
    EXPECT_EQ(map().masterLv, 5);
    EXPECT_EQ(map().tianFuNum, points + 2);
    EXPECT_EQ(heard_->levelUps, 2);
    // Each level takes its own need away: Need(3) + Need(4) + 5 ends as 5, which the text and the
    // slider then measure against Need(5).
    EXPECT_DOUBLE_EQ(map().expNum, 5);
    EXPECT_EQ(master->txtLV->text(), "LV.5");
    EXPECT_EQ(master->txtExp->text(), "5/" + std::to_string(Need(5)));
    EXPECT_NEAR(master->slider3->value(), 5.0f / static_cast<float>(Need(5)), 1e-4f);
    EXPECT_FALSE(master->isFull);
}

TEST_F(CoinBarTest, AtTheTopLevelTheBarShowsFullAndNeverLevelsUp) {
    ExpLvCtrl* master = Widget<ExpLvCtrl>();
    map().masterLv = 20;
    // One short of the need, so that the next gain crosses it: Need(20) - 1 + 500 is Need(20) +
    // 499, kept whole. Only a gain that starts from the need or beyond is set back to it.
    map().expNum = Need(20) - 1;
    dm().Currency().AddExp(500);  // passes the cap once
    EXPECT_DOUBLE_EQ(map().expNum, Need(20) + 499);
    dm().Currency().AddExp(1);  // then stops at it
    EXPECT_DOUBLE_EQ(map().expNum, Need(20));
    map().expNum = Need(20) + 10;
    EventManager::Instance().Broadcast<EventType::UpdateExpSlider>();
    Frames(0.05, 20);
    EXPECT_EQ(map().masterLv, 20);
    EXPECT_EQ(heard_->levelUps, 0);
    const std::string need = std::to_string(Need(20));
    // Both sides show the need although 10 more than that was written into the map data.
    EXPECT_EQ(master->txtExp->text(), need + "/" + need);
    EXPECT_FLOAT_EQ(master->slider3->value(), 1.0f);
}

TEST_F(CoinBarTest, SummedLevelsOf6000GrantTwoStarsInTurn) {
    StarCtrlUIQ* stars = Widget<StarCtrlUIQ>();
    ASSERT_EQ(stars->starList.size(), 5u);
    ASSERT_EQ(dm().GetStarNum(), 0);
    // One item of a built room carries what the levels lack of 6000.
    for (auto& [id, info] : map().repairItemDic)
        if (dm().IsRoomUnlocked(id / 100)) {
            // Lifts the sum to exactly 6000 through a single item. The assertion after the loop
            // also catches the case that no item of an unlocked room was found.
            info.level += 6000 - dm().GetAllCurrentLevel();
            break;
        }
    ASSERT_EQ(dm().GetAllCurrentLevel(), 6000);
    EventManager::Instance().Broadcast<EventType::UpdateStarSlider>();
    Frames(0.05, 7);
    EXPECT_EQ(dm().GetStarNum(), 1);
    Frames(0.05, 14);
    EXPECT_EQ(dm().GetStarNum(), 2);
    // With two stars the slider measures from 5840 towards the next star 2920 further on: 160 /
    // 2920, about 0.055.
    EXPECT_NEAR(stars->slider3->value(), (6000.0f - 5840.0f) / 2920.0f, 1e-4f);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(stars->starList[i]->activeSelf(), i < 2) << i;

    // With all five stars held there is no next one to measure towards, so the slider stands full.
    // No frame is run, so the event itself has to set it.
    map().starHaveNum = 5;
    EventManager::Instance().Broadcast<EventType::UpdateStarSlider>();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(stars->starList[i]->activeSelf()) << i;
    EXPECT_FLOAT_EQ(stars->slider3->value(), 1.0f);
}

}  // namespace
