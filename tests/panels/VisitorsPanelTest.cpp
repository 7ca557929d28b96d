// The special visitors: the haggle's numbers, and the group buyer's, the rich
// visitor's and the NPC's screens played as a finger plays them, from the
// fixture saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "core/VoNumber.h"
#include "data/state/DataManager.h"
#include "engine/util/Log.h"
#include "panels/economy/EconomyViews.h"
#include "panels/economy/VisitorActions.h"
#include "tests/support/PanelHarness.h"
#include "world/EffectSeams.h"

namespace {

using testsupport::Fixture;
using testsupport::PanelHarness;
using Veltrix::EventType;

// The expected prices follow from the three cars: 240 is the mean, 600 / 3 = 200, times 1.2, and
// the spread of 46 is a third of the gap 380 - 240 = 140, cut to a whole number.
TEST(HaggleNumbers, ThreeCarsGiveTheBuyersRangesAndTheSliderSpansLowestToB) {
    HaggleNumbers n = HaggleFrom({100, 200, 300}, 1.2f, 0.5f);
    EXPECT_EQ(n.count, 3);
    EXPECT_EQ(n.sum, 600);
    EXPECT_EQ(n.firstRange1Price, 240);
    EXPECT_EQ(n.maxPrice, 380);
    EXPECT_EQ(n.spread, 46);
    // The second range ends at 240 + 46 + d, so d = 1 gives 287 and d = 45, one below the spread,
    // gives 331.
    for (int d : {1, 45}) {
        HaggleDrawRange2(n, d);
        EXPECT_EQ(n.firstRange2Price, 286 + d);
    }
    // The slider's low end is the cheapest car's price rather than 0, and its high end is
    // maxPrice.
    EXPECT_EQ(HagglePrice(n, 0), 100);
    EXPECT_EQ(HagglePrice(n, 1), 380);
    // A spread of 1 or less draws no d: 1.
    HaggleNumbers flat = HaggleFrom({100, 100}, 1.1f, 0.75f);
    // The 7 passed in must be ignored: with so small a spread the result uses 1 in its place.
    HaggleDrawRange2(flat, 7);
    EXPECT_EQ(flat.firstRange2Price, flat.firstRange1Price + flat.spread + 1);
    // No cars leave no mean to take, yet the call must still return, with a count of 0.
    EXPECT_TRUE(HaggleFrom({}, 1.2f, 0.5f).count == 0);
}

TEST(HaggleNumbers, DamageAnswerKindsAndPayout) {
    HaggleNumbers n = HaggleFrom({100, 200, 300}, 1.2f, 0.5f);
    HaggleDrawRange2(n, 10);  // range 2: 296
    struct Case {
        double price;
        int damage;
    };
    // A range's upper bound belongs to it: 240 still costs nothing and 240.5 costs one heart, 296
    // costs one and 296.5 costs two.
    for (const Case& c : {Case{100, 0}, Case{240, 0}, Case{240.5, 1}, Case{296, 1}, Case{296.5, 2}, Case{380, 2}})
        EXPECT_EQ(HaggleDamage(n, c.price), c.damage) << c.price;
    struct Kind {
        int hearts, damage, kind;
    };
    // The damage picks a pair of answers and the hearts pick within it. For a damage of 1, 4
    // hearts give kind 5 and 2 hearts give kind 6. With no hearts left the answer is kind 4,
    // whether the damage was 1 or 2.
    for (const Kind& k : {Kind{3, 2, 3}, Kind{4, 1, 5}, Kind{5, 0, 7}, Kind{1, 2, 4}, Kind{2, 1, 6}, Kind{2, 0, 8},
                          Kind{0, 2, 4}, Kind{0, 1, 4}})
        EXPECT_EQ(HaggleAnswerKind(k.hearts, k.damage), k.kind) << k.hearts << " " << k.damage;
    // 240 * 3 = 720, and a tenth more makes 792. A float 0.1 is not exact, so the payout is
    // floored before it is compared.
    EXPECT_EQ(std::floor(HagglePayout(240, 3, 0.1f)), 792);
}

constexpr const char* kGroupButton = "mainPanel(Clone)/visitorStrip/tuangouObj";
constexpr const char* kRichButton = "mainPanel(Clone)/visitorStrip/btnTuHao";
constexpr const char* kOffer = "BargainPanel(Clone)/Panel/Body/btnDialog";

// A group buyer holding the fixture's three cars, with the haggle open.
struct GroupBuy {
    PanelHarness h{Fixture::GarageThreeCars};
    // Stays null until OpenHaggle has seen the view shown, so Offer may only follow an OpenHaggle
    // that returned true.
    BargainPanelUIQ* panel = nullptr;

    void Arrive() {
        h.Frame();  // the main screen's strip starts listening
        // This call is what makes the buyer hold the garage's cars. The reach event alone brings a
        // buyer who holds none, which a later case relies on for its X0.
        h.data().CacheTuanGouCar();
        Veltrix::EventManager::Instance().Broadcast<EventType::AI_TuanGouMan_Reach>();
        h.Frame();
    }
    // Each step returns false instead of asserting, so the caller's ASSERT_TRUE ends the whole
    // test. Waiting out the opening line matters because an offer made while a line plays is
    // refused.
    bool OpenHaggle() {
        Arrive();
        if (!h.Click(kGroupButton)) return false;
        if (!h.Until([&] { return h.Shown<BargainPanelUIQ>() != nullptr; }, 5)) return false;
        panel = h.Shown<BargainPanelUIQ>();
        // The buyer's opening line.
        return h.Until([&] { return h.Interactable(kOffer) && !panel->haggle().linePlaying; }, 3);
    }
    bool Offer(float value) {
        // The value is a slider position from 0 to 1, not a price: 0 offers the lowest price and 1
        // the highest. It has to be set before the tap that sends it.
        panel->slider->SetValue(value);
        if (!h.Click(kOffer)) return false;
        // Returning only after the answer has played lets callers make offers back to back.
        return h.Until([&] { return !panel->haggle().linePlaying; }, 5);
    }
    // The dialogue's lines stay inside the background in each of its heights,
    // and an outcome shown stands under them.
    void ExpectLinesInside(const char* outcome = nullptr) {
        // Gives null for a missing object, so a wrong path fails an assertion instead of crashing.
        auto rectOf = [&](const char* path) {
            engine::GameObject* o = h.Object(path);
            return o && o->transform() ? o->transform()->AsRect() : nullptr;
        };
        const engine::RectTransform* bg = rectOf("BargainPanel(Clone)/Panel/Body/bgSet");
        const engine::RectTransform* lines = rectOf("BargainPanel(Clone)/Panel/Body/bgSet/rect");
        // An ASSERT in a helper leaves only the helper, and the calling test carries on with the
        // failure recorded.
        ASSERT_TRUE(bg && lines);
        // Positions below the top edge have a negative y, so negating it gives the distance down.
        // Lines at y = -20 with a height of 100 end at 120.
        const float linesBottom = -lines->anchoredPosition().y + lines->sizeDelta().y;
        EXPECT_LE(linesBottom, bg->sizeDelta().y);
        if (!outcome) return;
        const engine::RectTransform* shown = rectOf(outcome);
        ASSERT_TRUE(shown);
        // The outcome and the lines are both children of bgSet, so their offsets can be compared
        // directly: with lines ending at 120, an outcome at y = -130 passes.
        EXPECT_GE(-shown->anchoredPosition().y, linesBottom);
    }
    size_t Held() const {
        size_t n = 0;
        // The flag adds 0 or 1. Only cars still in the garage are counted, so 0 can mean released
        // or sold, and tests that care also check the list's size.
        for (const auto& car : h.started().dm->GetMapData()->mCarSaveList) n += car->isBindTuanGou;
        return n;
    }
};

TEST(GroupBuy, AnOfferAtTheBuyersPriceSucceedsPaysOnceAndTheBuyerLeavesWithTheCars) {
    // Declared before the harness so that it is destroyed after it, and logging during teardown is
    // still captured.
    engine::LogCapture quiet;
    GroupBuy g;
    ASSERT_TRUE(g.OpenHaggle());
    PanelHarness& h = g.h;
    EXPECT_EQ(g.panel->numbers().count, 3);
    EXPECT_EQ(h.Text("BargainPanel(Clone)/Panel/Body/prices/txtCarNumBox/txtCarNum"), "X3");
    EXPECT_FALSE(h.Object("mainPanel(Clone)/visitorStrip/tuangouObj")) << "the button went when tapped";
    g.ExpectLinesInside();
    // Slider position 0 offers the cheapest car's price, which lies inside the buyer's first
    // range, so a single offer is enough.
    ASSERT_TRUE(g.Offer(0));
    ASSERT_TRUE(h.Until([&] { return h.Interactable("BargainPanel(Clone)/Panel/Body/btnSuccess"); }, 2));
    g.ExpectLinesInside("BargainPanel(Clone)/Panel/Body/bgSet/successObj");
    // Read while the panel is still up, because the tap on the success button closes it.
    const double payout = g.panel->nowSalePrice * 3;
    const engine::BigInt before = h.Coins();
    h.events().Clear();
    ASSERT_TRUE(h.Click("BargainPanel(Clone)/Panel/Body/btnSuccess"));
    (void)h.Click("BargainPanel(Clone)/Panel/Body/btnSuccess");
    ASSERT_TRUE(h.Until([&] { return !h.Shown<BargainPanelUIQ>(); }, 1));
    // Runs on after the panel has closed, so that a second payment or a second leave event from
    // the repeated tap would show in the checks below.
    h.Frames(0.5);
    EXPECT_EQ(h.Coins(), before + engine::BigInt(static_cast<int64_t>(payout)));
    EXPECT_EQ(h.events().Count(EventType::AI_TuanGouMan_Leave), 1);
    EXPECT_TRUE(h.data().GetMapData()->mCarSaveList.empty());
    EXPECT_EQ(h.data().GetCarSaleTuanGouNum(), 1) << "a sale counts the group buy";
}

TEST(GroupBuy, ThreeHighOffersEmptyTheHeartsAndTheFailureReleasesTheCars) {
    engine::LogCapture quiet;
    GroupBuy g;
    ASSERT_TRUE(g.OpenHaggle());
    PanelHarness& h = g.h;
    // Each offer at the top price costs two hearts, and the last one stops at 0 instead of going
    // to -1.
    for (int hearts : {3, 1, 0}) {
        ASSERT_TRUE(g.Offer(1));
        EXPECT_EQ(h.data().heartHaveNum, hearts);
    }
    ASSERT_TRUE(h.Until([&] { return h.Interactable("BargainPanel(Clone)/Panel/Body/btnFail"); }, 2));
    EXPECT_FALSE(h.Object(kOffer));
    const engine::BigInt before = h.Coins();
    ASSERT_TRUE(h.Click("BargainPanel(Clone)/Panel/Body/btnFail"));
    ASSERT_TRUE(h.Until([&] { return !h.Shown<BargainPanelUIQ>(); }, 1));
    EXPECT_EQ(h.Coins(), before);
    // Both checks are needed: the three cars are still in the garage, and none of them is bound to
    // the buyer any more.
    EXPECT_EQ(h.data().GetMapData()->mCarSaveList.size(), 3u);
    EXPECT_EQ(g.Held(), 0u);
    EXPECT_EQ(h.data().GetCarSaleTuanGouNum(), 0) << "a failed haggle is no group buy";
}

TEST(GroupBuy, AnOfferWhileALinePlaysIsRefused) {
    engine::LogCapture quiet;
    GroupBuy g;
    ASSERT_TRUE(g.OpenHaggle());
    int played = 0;
    // The action is run directly, with no frame between the two calls, so the first offer's line
    // is still playing when the second arrives. The counter shows that the refused offer never ran
    // its callback.
    ASSERT_TRUE(Veltrix::Actions::Run(OfferHagglePrice(g.panel->haggle(), [&] { ++played; })));
    EXPECT_FALSE(Veltrix::Actions::Run(OfferHagglePrice(g.panel->haggle(), [&] { ++played; })));
    EXPECT_EQ(played, 1);
}

TEST(GroupBuy, HeldCarsSoldMeanwhileAreNotInTheHaggleAndNoneHeldShowsX0) {
    engine::LogCapture quiet;
    GroupBuy g;
    PanelHarness& h = g.h;
    g.Arrive();
    // Taken by reference so that the erase changes the live garage. The car goes after the buyer
    // has bound it and before the haggle counts, hence 2 instead of 3.
    auto& garage = h.data().GetMapData()->mCarSaveList;
    garage.erase(garage.begin());
    ASSERT_TRUE(h.Click(kGroupButton));
    ASSERT_TRUE(h.Until([&] { return h.Shown<BargainPanelUIQ>() != nullptr; }, 5));
    EXPECT_EQ(h.Shown<BargainPanelUIQ>()->numbers().count, 2);
    ASSERT_TRUE(h.Click("BargainPanel(Clone)/btnBack"));
    ASSERT_TRUE(h.Until([&] { return !h.Object("BargainPanel(Clone)"); }, 1));

    // A buyer who holds nothing: the failure at once. (The camera is at the
    // buyer now, and the tap also reaches the room behind the strip, whose
    // camera move must not cancel the haggle's.)
    Veltrix::EventManager::Instance().Broadcast<EventType::AI_TuanGouMan_Reach>();
    h.Frame();
    ASSERT_TRUE(h.Click(kGroupButton));
    ASSERT_TRUE(h.Until([&] { return h.Shown<BargainPanelUIQ>() != nullptr; }, 5));
    // No cars were bound for this second arrival, and the two from the first must have been
    // released when the haggle was closed, or they would be counted here.
    EXPECT_EQ(h.Text("BargainPanel(Clone)/Panel/Body/prices/txtCarNumBox/txtCarNum"), "X0");
    EXPECT_TRUE(h.Interactable("BargainPanel(Clone)/Panel/Body/btnFail"));
}

TEST(Visitors, EachVisitorKeepsItsCountdownAndAnExpiredGroupBuyReleasesItsCars) {
    engine::LogCapture quiet;
    GroupBuy g;
    PanelHarness& h = g.h;
    g.Arrive();
    Veltrix::EventManager::Instance().Broadcast<EventType::AI_TuHao_Reach>();
    h.Frame();
    EXPECT_TRUE(h.Object(kGroupButton));
    EXPECT_TRUE(h.Object(kRichButton));
    EXPECT_EQ(g.Held(), 3u);
    // Cleared after both arrivals, so each leave event counted below comes from a countdown
    // running out.
    h.events().Clear();
    h.Frames(61);
    EXPECT_FALSE(h.Object(kGroupButton));
    EXPECT_FALSE(h.Object(kRichButton));
    EXPECT_EQ(g.Held(), 0u);
    EXPECT_TRUE(h.data().GetMapData()->mCarSellList.empty());
    EXPECT_EQ(h.events().Count(EventType::AI_TuanGouMan_Leave), 1);
    EXPECT_EQ(h.events().Count(EventType::AI_TuHao_Leave), 1);
}

TEST(Visitors, TheRichVisitorWaitsWhileItsGiftIsOpenAndItsGiftIsTakenOnce) {
    engine::LogCapture quiet;
    PanelHarness h(Fixture::Default);
    auto arrive = [&] {
        h.Frame();
        Veltrix::EventManager::Instance().Broadcast<EventType::AI_TuHao_Reach>();
        h.Frame();
        // EXPECT instead of ASSERT, because ASSERT cannot be used in a lambda that returns a
        // value.
        EXPECT_TRUE(h.Click(kRichButton));
        return h.Until([&] { return h.Shown<TuHaoPopupPanelUIQ>() != nullptr; }, 5);
    };
    ASSERT_TRUE(arrive());
    h.Frames(61);
    EXPECT_TRUE(h.Object(kRichButton)) << "the button outlives its countdown while the gift is open";
    h.events().Clear();
    // A tap beside the pop-up (the mask under it).
    h.Shown<TuHaoPopupPanelUIQ>()->btnBackMask->onClick.Invoke();
    ASSERT_TRUE(h.Until([&] { return !h.Object(kRichButton) && !h.Object("TuHaoPopupPanel(Clone)"); }, 1));
    EXPECT_EQ(h.events().Count(EventType::AI_TuHao_Leave), 1);
    // Closing by the mask ends the visit without the gift, so the visit is not counted. Only the
    // btnBack tap further down pays and raises the number to 1.
    EXPECT_EQ(h.data().GetTuHaoGameNum(), 0);

    // The next visit: the gift taken.
    ASSERT_TRUE(arrive());
    const engine::BigInt before = h.Coins();
    // The gift is read before the tap. The label and the payment both cut it to a whole number, so
    // the text matches what is credited.
    const double gift = h.Shown<TuHaoPopupPanelUIQ>()->coinNum;
    EXPECT_GT(gift, 0);
    EXPECT_EQ(h.Text("TuHaoPopupPanel(Clone)/Panel/Body/coin/txtCoin"),
              "+" + VoNumber::serializeNumber(engine::BigInt(static_cast<int64_t>(gift))));
    ASSERT_TRUE(h.Click("TuHaoPopupPanel(Clone)/Panel/Body/btnBack"));
    (void)h.Click("TuHaoPopupPanel(Clone)/Panel/Body/btnBack");
    ASSERT_TRUE(h.Until([&] { return !h.Shown<TuHaoPopupPanelUIQ>(); }, 1));
    h.Frames(0.5);
    EXPECT_EQ(h.Coins(), before + engine::BigInt(static_cast<int64_t>(gift)));
    EXPECT_FALSE(h.Object(kRichButton));
    EXPECT_EQ(h.data().GetTuHaoGameNum(), 1);
}

TEST(Visitors, TheNpcPaysDiamondsOrEightMinutesOfIncomeAfterTheReward) {
    engine::LogCapture quiet;
    PanelHarness h(Fixture::Default);
    struct Case {
        double minGet;
        int64_t coins;
    };
    // Eight times the income: 1234.5 * 8 = 9876. An income of 0 is counted as 1000, which gives
    // 8000.
    for (const Case& c : {Case{1234.5, 9876}, Case{0, 8000}}) {
        h.data().GetMapData()->minGetForCoin = c.minGet;
        // The scene's sign opens it with the NPC's id.
        VisitorPanels::Bound().ShowNpcEventPanel(3);
        ASSERT_TRUE(h.Until([&] { return h.Shown<NpcEventPanel>() != nullptr; }, 2));
        EXPECT_EQ(h.Shown<NpcEventPanel>()->npcId, 3);
        EXPECT_EQ(h.Text("NpcEventPanel(Clone)/Panel/Body/coin/moneyText"), VoNumber::serializeNumber(engine::BigInt(c.coins)));
        const engine::BigInt before = h.Coins();
        const int diamonds = h.data().Currency().GetNowDiaNum();
        ASSERT_TRUE(h.Click("NpcEventPanel(Clone)/Panel/Body/adBtn"));
        // The diamonds wait while the coins are on their way.
        ASSERT_TRUE(h.Click("NpcEventPanel(Clone)/Panel/Body/normalBtn"));
        ASSERT_TRUE(h.Until([&] { return !h.Shown<NpcEventPanel>(); }, 2));
        h.Frames(0.5);
        EXPECT_EQ(h.Coins(), before + engine::BigInt(c.coins)) << c.minGet;
        // The second tap did land on its button, yet the diamonds are unchanged: one opening of
        // the panel pays one reward.
        EXPECT_EQ(h.data().Currency().GetNowDiaNum(), diamonds);
    }
    // A fresh opening is needed to choose the diamonds, since the panels in the loop had already
    // given their coins.
    ASSERT_TRUE(h.Open<NpcEventPanel>(std::any(3)));
    const int diamonds = h.data().Currency().GetNowDiaNum();
    ASSERT_TRUE(h.Click("NpcEventPanel(Clone)/Panel/Body/normalBtn"));
    ASSERT_TRUE(h.Until([&] { return !h.Shown<NpcEventPanel>(); }, 1));
    h.Frames(0.5);
    EXPECT_EQ(h.data().Currency().GetNowDiaNum(), diamonds + kNpcDiamonds);
}

}  // namespace
