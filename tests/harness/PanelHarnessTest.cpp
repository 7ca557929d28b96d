// The panel harness on the views and scene of today's game: a fixture loaded
// to the main screens with no guide running, views opened and waited for,
// taps that reach their object or fail as a script line does, the bus
// recorded, the coins and the language.
#include <gtest/gtest.h>

#include <string>

#include "data/save/EventManagerQ.h"
#include "data/save/SaveSeams.h"
#include "engine/util/Log.h"
#include "panels/economy/EconomyViews.h"
#include "tests/support/PanelHarness.h"
#include "core/Screens.h"

namespace {

using testsupport::Fixture;
using testsupport::PanelHarness;
using Veltrix::EventType;
using Veltrix::Data::CurLanguageEnum;

class Harness : public ::testing::Test {
protected:
    // A member of the test fixture, so it exists before the PanelHarness each test body creates
    // and outlives it, taking in the log of start and teardown.
    engine::LogCapture quiet_;
};

TEST_F(Harness, AFixtureStartsAtTheMainScreensWithNoGuideRunningAndNoTimeAway) {
    PanelHarness h(Fixture::GarageThreeCars);
    EXPECT_FALSE(h.started().newGame);
    EXPECT_TRUE(h.Shown<MainPanelUIQ>());
    EXPECT_TRUE(h.Shown<CoinUI>());
    EXPECT_FALSE(h.Shown<GarageUI>());
    // Asked through the seam, as lower layers ask the guide. A running guide could get in the way
    // of the taps in the tests below.
    EXPECT_FALSE(engine::Seam<Veltrix::GuideQueries>().IsGuiding());
    EXPECT_EQ(h.data().GetMapData()->mCarSaveList.size(), 3u);
    EXPECT_EQ(h.Coins(), engine::BigInt(1000));
    EXPECT_LT(h.data().OfflineInterval, 5) << "the load's own seconds at most";
    EXPECT_EQ(h.Language(), CurLanguageEnum::English);
}

TEST_F(Harness, OpenWaitsForTheShowAndTheOpenedPopUpCoversTheMainScreen) {
    PanelHarness h;
    EXPECT_TRUE(h.Interactable("BtnPartMarket"));
    auto* garage = h.Open<GarageUI>();
    ASSERT_TRUE(garage);
    EXPECT_EQ(h.Shown<GarageUI>(), garage);
    const std::optional<std::string> title = h.Text("GarageUI(Clone)/Panel/TitleBar/Title");
    ASSERT_TRUE(title);
    EXPECT_FALSE(title->empty());
    // The result is kept rather than asserted, because the tap has to fail and its message has to
    // name what lies on top.
    const ::testing::AssertionResult covered = h.Click("BtnPartMarket");
    EXPECT_FALSE(covered);
    EXPECT_NE(std::string(covered.message()).find("covered at"), std::string::npos) << covered.message();
    EXPECT_NE(std::string(covered.message()).find("GarageUI(Clone)"), std::string::npos) << covered.message();
    // Interactable and Click answer different questions: whether the button is live, and whether a
    // tap at its place would reach it.
    EXPECT_TRUE(h.Interactable("BtnPartMarket")) << "covered, still a live button";
}

TEST_F(Harness, AToastShowsItsTextUntilItHidesItself) {
    PanelHarness h;
    Screens::Bound().ShowTipBar("a test line");
    // Text gives an optional. While the toast isn't there it is empty, which compares unequal to
    // the string, so Until keeps waiting, for 1 second at most.
    EXPECT_TRUE(h.Until([&] { return h.Text("BlackToastq(Clone)/bg/Text") == "a test line"; }, 1));
    EXPECT_EQ(h.Text("BlackToastq(Clone)/bg"), "a test line") << "the first text below";
    EXPECT_TRUE(h.Until([&] { return !h.Object("BlackToastq(Clone)"); }, 3));
    // Once the toast is gone Text gives no value, which differs from an empty text.
    EXPECT_FALSE(h.Text("BlackToastq(Clone)/bg/Text"));
}

TEST_F(Harness, ATapFailsAsAScriptLineDoesAndOneThatReachesItsObjectPlaysThroughTheInput) {
    PanelHarness h;
    EXPECT_TRUE(h.Object("BtnPartMarket"));
    EXPECT_FALSE(h.Interactable("nothing-of-that-name"));
    EXPECT_FALSE(h.Interactable("CoinUI(Clone)")) << "no button";

    const ::testing::AssertionResult missing = h.Click("nothing-of-that-name");
    EXPECT_FALSE(missing);
    EXPECT_STREQ(missing.message(), "tap nothing-of-that-name: there is no object \"nothing-of-that-name\"");
    // The room's tap area is in the scene, not on the screen, so Click turns it down. ClickScene
    // takes it further down, and in turn refuses a screen button.
    const ::testing::AssertionResult notOnScreen = h.Click("Room_100201/交互区域");
    EXPECT_FALSE(notOnScreen);
    EXPECT_NE(std::string(notOnScreen.message()).find("no screen object"), std::string::npos) << notOnScreen.message();
    EXPECT_FALSE(h.ClickScene("BtnPartMarket")) << "a screen object has no tap area";

    // Held for half a second: pressed for 30 frames, released at the 31st.
    const uint64_t held = h.run().clock().frameCount();
    // At 60 frames a second, 0.5 s makes the 30 pressed frames; the release adds one, hence a
    // difference of 31.
    EXPECT_TRUE(h.Hold("buildButton", 0.5));
    EXPECT_EQ(h.run().clock().frameCount() - held, 31u);

    // A room's tap area: the ticker hears the tap and opens the room's panel.
    const uint64_t frame = h.run().clock().frameCount();
    EXPECT_TRUE(h.ClickScene("Room_100201/交互区域"));
    EXPECT_EQ(h.run().clock().frameCount() - frame, 2u) << "pressed at one frame, released at the next";
    // Exactly one event: a tap heard twice, at the press and again at the release, would count 2.
    EXPECT_EQ(h.events().Count(EventType::halfPanelShow), 1);
    EXPECT_TRUE(h.Until([&] { return h.Shown<RepairUI>(); }, 2));
}

TEST_F(Harness, TheRecorderKeepsTheBusIdsInOrderAndTheCoinsMoveThroughTheCurrency) {
    PanelHarness h;
    EXPECT_TRUE(h.events().ids().empty() || h.events().Count(EventType::UpdateCurrency) == 0);
    // Forgets what the start put on the bus, so the list compared at the end begins with the first
    // SetCoins.
    h.events().Clear();
    h.SetCoins(engine::BigInt(5000));
    EXPECT_EQ(h.Coins(), engine::BigInt(5000));
    // From 5000 down to 1200, so the helper is tried both raising and lowering the coins.
    h.SetCoins(engine::BigInt(1200));
    EXPECT_EQ(h.Coins(), engine::BigInt(1200));
    EXPECT_EQ(h.data().systemData->coinNum, "1200");
    // Half a second of play before looking, so that a late or repeated update would lengthen the
    // list beyond one entry for each SetCoins.
    h.Frames(0.5);
    EXPECT_EQ(h.events().Only({EventType::UpdateCurrency}),
              (std::vector<EventType>{EventType::UpdateCurrency, EventType::UpdateCurrency}));
}

TEST_F(Harness, TheLanguageIsTheOneAskedForAtTheStartAndCanBeSwitched) {
    std::vector<std::string> titles;
    for (const CurLanguageEnum language :
         {CurLanguageEnum::English, CurLanguageEnum::Chinese, CurLanguageEnum::ChieseFanTi}) {
        PanelHarness h(PanelHarness::Settings{.fixture = Fixture::Default, .language = language});
        EXPECT_EQ(h.Language(), language);
        ASSERT_TRUE(h.Open<GarageUI>());
        // Read before the switch to English below, or the three titles would be the same. A
        // missing text is stored as "", which keeps the places in step with the languages.
        titles.push_back(h.Text("GarageUI(Clone)/Panel/TitleBar/Title").value_or(""));
        h.SetLanguage(CurLanguageEnum::English);
        EXPECT_EQ(h.data().CurLanguage, CurLanguageEnum::English);
    }
    // Guards the indexing of titles[0] to titles[2] that follows.
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_NE(titles[0], titles[1]);
    EXPECT_NE(titles[1], titles[2]);
}

TEST_F(Harness, TheTickerHoldsTheGreyLookThatPanelsPutOnUnusableButtons) {
    PanelHarness h;
    const EventManagerQ* ticker = EventManagerQ::Instance();
    ASSERT_TRUE(ticker);
    // ASSERT, because the checks below dereference cardGray.
    ASSERT_TRUE(ticker->cardGray);
    EXPECT_EQ(ticker->cardGray->Shader(), "UI/Grey");
    EXPECT_LT(ticker->cardGray->GetColor("_Color")[0], 1.0f);
}

TEST_F(Harness, TimeAwayFromTheFixtureIsOfflineTime) {
    // Two hours away. The tolerance of 5 leaves room for the seconds the load itself takes, the
    // same margin the first test allows with no time away.
    PanelHarness h(PanelHarness::Settings{.fixture = Fixture::Default, .awaySeconds = 7200});
    EXPECT_NEAR(static_cast<double>(h.data().OfflineInterval), 7200, 5);
}

}  // namespace
