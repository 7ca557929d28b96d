// The reward window: the login tab's marks from given counts, and both tabs
// played as a finger plays them from the default fixture, on the shipped tables.
#include <gtest/gtest.h>

#include <string>

#include "core/EventManager.h"
#include "core/GameActions.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "data/state/OnlineItemUIData.h"
#include "engine/util/Log.h"
#include "panels/features/FeatureViews.h"
#include "panels/features/RewardActions.h"
#include "tests/support/PanelHarness.h"

namespace {

using testsupport::Fixture;
using testsupport::PanelHarness;
using Veltrix::EventType;

// The paths name the live copies of the templates, hence "(Clone)". The tests hand them to Click,
// Object and Text. Object gives null for a hidden object too, so a null check below reads as "not
// on show".
constexpr const char* kRewardButton = "mainPanel(Clone)/bottomObj/btnReward";
constexpr const char* kLogin = "RewardUI(Clone)/Panel/Body/loginUI";
constexpr const char* kOnline = "RewardUI(Clone)/Panel/Body/onlineUI";
constexpr const char* kPlain = "RewardUI(Clone)/Panel/Body/loginUI/normalButton";
constexpr const char* kDouble = "RewardUI(Clone)/Panel/Body/loginUI/doubleGetButton";
constexpr const char* kClose = "RewardUI(Clone)/hideButton";
constexpr const char* kWarning = "RewardUI(Clone)/Panel/Body/toggleOnline/rewardWarningImage";
constexpr const char* kFirstEntry = "RewardUI(Clone)/Panel/Body/onlineUI/parentTransform/Viewport/Content/OnlineItemUI(Clone)";

TEST(LoginMarks, TheClaimedItemsAndTheDayToClaimFollowTheDaysClaimed) {
    struct Case {
        int days;
        bool today;
        int claimed;
        bool more;
        int current;
    };
    // `current` counts from zero: 0 is day1, 6 is day7 and 7 is the item for later days, while -1
    // means nothing to claim today. With 3 days claimed and today open, three items are ticked and
    // index 3, the fourth day, is marked. Past seven, claimedItems stays at 7; moreClaimed is set
    // only once today's later day is claimed, so 8 with today claimed sets it and 12 with today
    // open does not.
    const Case cases[] = {
        {0, false, 0, false, 0}, {3, false, 3, false, 3}, {3, true, 3, false, -1}, {6, false, 6, false, 6},
        {7, false, 7, false, 7}, {7, true, 7, false, -1}, {8, true, 7, true, -1}, {12, false, 7, false, 7},
    };
    for (const Case& c : cases) {
        const LoginMarks m = LoginMarksOf(c.days, c.today);
        EXPECT_EQ(m.claimedItems, c.claimed) << c.days << " " << c.today;
        EXPECT_EQ(m.moreClaimed, c.more) << c.days << " " << c.today;
        EXPECT_EQ(m.current, c.current) << c.days << " " << c.today;
    }
}

// Plays the window on a full game and keeps a log of the coin events, so that a test can tell one
// payment of 2000 from two of 1000.
class RewardWindow : public ::testing::Test {
protected:
    // The body runs after the members are built and the destructor's body before they go, so the
    // listener is bound only while the harness and `paid` exist.
    RewardWindow() {
        Veltrix::EventManager::Instance().AddListener<EventType::PlayCoinBloomWithParameter>(this, &RewardWindow::OnCoins);
    }
    // The event manager is reached through Instance() and is no member of the fixture, so a
    // listener left behind would point at a destroyed object.
    ~RewardWindow() override {
        Veltrix::EventManager::Instance().RemoveListener<EventType::PlayCoinBloomWithParameter>(this, &RewardWindow::OnCoins);
    }
    void OnCoins(double coins) { paid.push_back(coins); }

    // A reference into the live state: what a test writes here is what the panels and actions read
    // next.
    Veltrix::SystemData& record() { return *h.data().systemData; }
    RewardUI* Open() {
        // EXPECT and not ASSERT, since gtest's ASSERT macros need a void function. Callers put
        // ASSERT_TRUE around the returned pointer, which is null when the window did not show.
        EXPECT_TRUE(h.Click(kRewardButton));
        EXPECT_TRUE(h.Until([&] { return h.Shown<RewardUI>() != nullptr; }, 2));
        return h.Shown<RewardUI>();
    }
    void Close() {
        EXPECT_TRUE(h.Click(kClose));
        // The view still exists once hidden, so the wait looks at its object's activeSelf and not
        // for a null view.
        EXPECT_TRUE(h.Until([&] { return !Veltrix::UI::UIManager::GetView<RewardUI>()->gameObject()->activeSelf(); }, 2));
    }
    // Gives the tests the tab itself, to call its handler past the buttons or to redraw it after a
    // change to the record.
    LoginUI* Login() { return Veltrix::UI::UIManager::GetView<RewardUI>()->loginUI.Get(); }
    bool Marked(const std::string& item) { return h.Object(std::string(kLogin) + "/" + item + "/isCurrentDay") != nullptr; }
    // The path must match the template's object name letter by letter, "isGetIamge" included.
    bool Ticked(const std::string& item) { return h.Object(std::string(kLogin) + "/" + item + "/isGetIamge") != nullptr; }

    // Declared before the harness, so it is built first and destroyed last and covers the
    // harness's start and end as well.
    engine::LogCapture quiet;
    PanelHarness h{Fixture::Default};
    std::vector<double> paid;
};

TEST_F(RewardWindow, DayOnePlainPaysAThousandCoinsOnceAndTheWindowThenOpensOnTheOnlineTab) {
    // The expected 1000 coins belong to day one, so the fixture must start with no day claimed and
    // today still open.
    ASSERT_EQ(record().getLoginRewardDays, 0);
    ASSERT_FALSE(record().isGetLoginReward);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(h.Object(kLogin));
    EXPECT_FALSE(h.Object(kOnline));
    EXPECT_TRUE(Marked("day1"));
    EXPECT_FALSE(Ticked("day1"));
    // Text tells a hidden label (nullopt) from an empty one.
    EXPECT_EQ(h.Text("RewardUI(Clone)/Panel/Body/onlineUI/minute5"), std::nullopt) << "the online tab is hidden";
    const engine::BigInt coins = h.Coins();
    ASSERT_TRUE(h.Click(kPlain));
    // The reward lands 0.2 s after the tap; 1.5 s leaves room for it and for a second payment,
    // should one follow.
    h.Frames(1.5);
    // Balance and event are checked apart: the first shows what was credited, the second how many
    // times the coin effect was asked for.
    EXPECT_EQ(h.Coins(), coins + engine::BigInt(1000));
    EXPECT_EQ(paid, std::vector<double>{1000});
    EXPECT_EQ(record().getLoginRewardDays, 1);
    EXPECT_TRUE(record().isGetLoginReward);
    EXPECT_EQ(record().getSevenDayRewardList.size(), 1u);
    EXPECT_TRUE(Ticked("day1"));
    EXPECT_FALSE(Marked("day1"));
    // One day claimed and today done gives a current index of -1, so day2 waits unmarked until the
    // next day.
    EXPECT_FALSE(Marked("day2")) << "today is claimed";
    EXPECT_FALSE(h.Interactable(kPlain));
    EXPECT_FALSE(h.Interactable(kDouble));
    Login()->GetReward(1);  // a tap that reaches the handler all the same
    h.Frames(1);
    // The resting buttons are not the only guard: the handler itself must leave the day count and
    // the payments as they were.
    EXPECT_EQ(record().getLoginRewardDays, 1);
    EXPECT_EQ(paid.size(), 1u);

    Close();
    ASSERT_TRUE(Open());
    // With today's login reward claimed, the window starts on the online tab. Only now do its
    // labels have text to read.
    EXPECT_FALSE(h.Object(kLogin));
    EXPECT_TRUE(h.Object(kOnline));
    EXPECT_EQ(h.Text("RewardUI(Clone)/Panel/Body/onlineUI/minute5"), "5 min");
    EXPECT_EQ(h.Text("RewardUI(Clone)/Panel/Body/onlineUI/minute45"), "45 min");
}

TEST_F(RewardWindow, APlainClaimWhileTheDoubledOneIsOnItsWayPaysNothingAndTheDayPaysOnceDoubled) {
    ASSERT_TRUE(Open());
    // Taken before the tap, so that the difference covers whatever the claim adds.
    const engine::BigInt coins = h.Coins();
    ASSERT_TRUE(h.Click(kDouble));
    // Within the reward's 0.2 s both buttons rest, and a plain claim is refused.
    EXPECT_FALSE(h.Interactable(kPlain));
    EXPECT_FALSE(h.Interactable(kDouble));
    Login()->GetReward(1);
    // The day is still 0 here: the plain claim was refused, and the doubled one counts its day
    // only when its reward lands.
    EXPECT_EQ(record().getLoginRewardDays, 0);
    h.Frames(1.5);
    // One entry of 2 x 1000. Had the plain claim gone through as well, a 1000 would stand beside
    // it.
    EXPECT_EQ(paid, std::vector<double>{2000});
    EXPECT_EQ(h.Coins(), coins + engine::BigInt(2000));
    // Doubling multiplies the coins and not the days; a count of 2 would skip day two's reward.
    EXPECT_EQ(record().getLoginRewardDays, 1) << "one day of the row";
    EXPECT_TRUE(Ticked("day1"));
    EXPECT_FALSE(Ticked("day2"));
}

TEST_F(RewardWindow, TheCarDayUnlocksItsModelOnceAndIsNotDoubled) {
    // Six days claimed puts the current index at 6, which is day7, the day that gives the car.
    record().getLoginRewardDays = 6;
    const auto* car = Veltrix::ConfigManager::Instance().GetCarConfigDataById(1017);
    ASSERT_TRUE(car);
    // The car must start locked, or the check after the claim would prove nothing.
    ASSERT_FALSE(h.data().IsUnlockCar(*car));
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Marked("day7"));
    EXPECT_TRUE(Ticked("day6"));
    // The double button is tapped on purpose: the day must still go from 6 to 7, with the car
    // unlocked and no coin event.
    ASSERT_TRUE(h.Click(kDouble));
    h.Frames(1.5);
    EXPECT_TRUE(h.data().IsUnlockCar(*car));
    EXPECT_TRUE(paid.empty()) << "a model, no coins";
    EXPECT_EQ(record().getLoginRewardDays, 7);
    EXPECT_TRUE(Ticked("day7"));
}

TEST_F(RewardWindow, AfterSevenDaysTheMarkIsOnTheLaterDaysItemAndEachLaterClaimPaysTheEighthRow) {
    record().getLoginRewardDays = 7;
    ASSERT_TRUE(Open());
    for (int day = 1; day <= 7; ++day) {
        EXPECT_TRUE(Ticked("day" + std::to_string(day))) << day;
        EXPECT_FALSE(Marked("day" + std::to_string(day))) << day;
    }
    // The index stays at 7 however many days follow, so this one item stands for every later day.
    EXPECT_TRUE(Marked("moreItem"));
    EXPECT_FALSE(Ticked("moreItem"));
    // Asked of the game's own formula rather than written as a number, and read before the claim
    // can change the state.
    const double eighth = h.data().GetCoinByMinGet(15);
    ASSERT_TRUE(h.Click(kPlain));
    h.Frames(1.5);
    EXPECT_EQ(paid, std::vector<double>{eighth});
    EXPECT_TRUE(Ticked("moreItem"));
    EXPECT_FALSE(Marked("moreItem"));
    // A later day opens the item again and pays the same row, doubled.
    record().isGetLoginReward = false;
    // The flag was cleared straight in the record, as a new day would leave it, so the tab has to
    // be redrawn by hand. With 8 days and today open, the tick goes and the mark returns.
    Login()->RefreshUI();
    EXPECT_TRUE(Marked("moreItem"));
    ASSERT_TRUE(h.Click(kDouble));
    h.Frames(1.5);
    // The same row both times, first plain and then doubled; the day count goes 7, 8, 9.
    EXPECT_EQ(paid, (std::vector<double>{eighth, 2 * eighth}));
    EXPECT_EQ(record().getLoginRewardDays, 9);
}

TEST_F(RewardWindow, AnEntryWhoseTimeRanOutShowsTheClaimLookAndTheMarkWithinASecondAndPaysOnce) {
    ASSERT_TRUE(Open());
    // Today's login reward is unclaimed, so the window opened on the login tab and the online one
    // needs a tap.
    ASSERT_TRUE(h.Click("RewardUI(Clone)/Panel/Body/toggleOnline"));
    h.Frames(0.2);
    ASSERT_TRUE(h.Object(kOnline));
    // Today's rewards from the table, each waiting.
    const auto& rows = Veltrix::ConfigManager::Instance().Config()->OnLineRewardConfigData;
    // One record for each table row. The test relies on entry 0 of the records, of the items and
    // of the view's list being the same reward.
    ASSERT_EQ(record().onlineItemDatas.size(), rows.size());
    const OnlineUI* online = Veltrix::UI::UIManager::GetView<RewardUI>()->onlineUI.Get();
    ASSERT_EQ(online->items.size(), rows.size());
    const OnlineItemUI& first = *online->items.front().Get();
    // Checks the reference first, then activeInHierarchy, so an object under a hidden parent
    // counts as not shown.
    auto shown = [](const auto& ref) { return ref.Get() && ref.Get()->activeInHierarchy(); };
    auto button = [&] { return first.getButton.Get() && first.getButton->gameObject()->activeInHierarchy(); };
    EXPECT_TRUE(shown(first.timeImage));
    EXPECT_FALSE(button());
    EXPECT_FALSE(h.Object(kWarning));
    // The second entry's wait has not run out. The action refuses it by itself, whatever the
    // buttons show.
    EXPECT_TRUE(Veltrix::Actions::Run(ClaimOnlineReward(record().onlineItemDatas[1])).Refused(Veltrix::RefusalReason::Cooldown));

    // Ends the wait by writing the state instead of playing the minutes. The panel gets no call
    // and has to notice by itself.
    record().onlineItemDatas[0].time = 0;
    EXPECT_TRUE(h.Until([&] { return h.Object(kWarning) != nullptr; }, 1));
    EXPECT_TRUE(button());
    EXPECT_FALSE(shown(first.timeImage));
    EXPECT_FALSE(shown(first.hasGetImage));
    EXPECT_TRUE(shown(first.canGetImageBG));
    // The first entry is worth one minute's earnings, read before the claim.
    const double minute = h.data().GetCoinByMinGet(1);
    ASSERT_TRUE(h.Click(std::string(kFirstEntry) + "/getButton"));
    h.Frames(1.5);
    EXPECT_EQ(paid, std::vector<double>{minute});
    EXPECT_TRUE(record().onlineItemDatas[0].isGet);
    EXPECT_TRUE(shown(first.hasGetImage));
    EXPECT_FALSE(button());
    // The mark is not redrawn at once, hence a little over a second. It goes because no other
    // entry is ready.
    EXPECT_TRUE(h.Until([&] { return h.Object(kWarning) == nullptr; }, 1.1));
    // The reason is now Claimed and not Cooldown: the entry's time is out, but its isGet flag is
    // set.
    EXPECT_TRUE(Veltrix::Actions::Run(ClaimOnlineReward(record().onlineItemDatas[0])).Refused(Veltrix::RefusalReason::Claimed));
    // The time bar spans the last reward's wait of 2700 s: full once it has run out.
    EXPECT_LT(online->timeSlider->value(), 0.01f);
    // A time below zero is an overrun wait. The bar must stop at exactly 1 and not show 2703/2700.
    record().onlineItemDatas.back().time = -3;
    // One frame is enough for the bar, unlike the warning mark, which is given up to a second.
    h.Frame();
    EXPECT_EQ(online->timeSlider->value(), 1.0f);
}

}  // namespace
