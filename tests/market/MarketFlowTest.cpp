// The part market end to end in a new game on the shipped tables: its screens
// opened, their buttons pressed, the countdowns run by frames.
#include "MarketFixture.h"
#include "core/EventManager.h"
#include "core/GameActions.h"
#include "data/config/GameConfig.h"
#include "data/save/TimeCDTool.h"
#include "engine/input/Input.h"
#include "panels/features/MarketActions.h"
#include "panels/features/PartMarket.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"

namespace markettest {
namespace {

using Veltrix::UI::UIManager;
using RowPakSpace::CardBoxConfigData;

// The config ID of the free box, which the first test checks against the free entry's own row.
// Cooldowns are looked up by this ID and not by the entry's place in the panel.
constexpr int kFreeBox = 6;

// Each test starts with the market open and more coins than it spends. The helpers find entries
// and pop-up anew on each call, while market_ is a plain pointer that OpenMarket sets, so after a
// Restart it must be called again before market_ is used.
class MarketFlowTest : public MarketTest {
protected:
    // The base goes first, because SetCoins writes into the running game's save data. The large
    // sum keeps prices from refusing a purchase; a test about a shortage sets its own.
    void SetUp() override {
        MarketTest::SetUp();
        SetCoins(1000000000);
        OpenMarket();
    }
    void OpenMarket() {
        UIManager::Show<PartMarketPanelUIq, PopupPanelLayerSetting>();
        // Ten frames of 0.05 s, so the panel has come up before it is checked and pressed.
        Seconds(0.5);
        market_ = UIManager::GetView<PartMarketPanelUIq>();
        ASSERT_TRUE(market_ && market_->IsVisible());
    }
    // The market's paid entry n (from 1) and the free entry, by the names the guide uses.
    PartMarketitemUIQ* Paid(int n) {
        // The number follows the name with nothing between, so entry 2 is
        // "PartMarketItem(Clone)2". A missing object gives null, which lets a test ask whether an
        // entry exists.
        engine::GameObject* go = Find("PartMarketPanel(Clone)/PartMarketItem(Clone)" + std::to_string(n));
        return go ? go->GetComponent<PartMarketitemUIQ>() : nullptr;
    }
    PartMarketFreeitemUIQ* Free() {
        engine::GameObject* go = Find("PartMarketPanel(Clone)/PartMarketFreeItem(Clone)");
        return go ? go->GetComponent<PartMarketFreeitemUIQ>() : nullptr;
    }
    PartMarketBuyPanelUIQ* Popup() { return UIManager::GetView<PartMarketBuyPanelUIQ>(); }
    // Runs two frames, one pressed and one released, so the button's effects can be read as soon
    // as it returns. A failed ASSERT leaves this helper only: the failure is recorded, but the
    // calling test goes on.
    void Press(const engine::Ref<engine::ui::Button>& b) {
        ASSERT_TRUE(b);
        ASSERT_TRUE(Tap(b->gameObject()));
    }
    // Counts the parents too: an object switched on under a hidden parent is not shown. An empty
    // reference reads as not shown.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
    static bool Shown(const engine::Ref<engine::ui::Button>& b) { return b && b->gameObject()->activeInHierarchy(); }
    // Buys paid box n through its entry and the pop-up, and closes the pop-up once the cards are out.
    void Buy(int n) {
        // The waits matter: the pop-up needs time to come up, and its done button is hidden until
        // the opening has run, within 2.2 s. About 2.7 s of the box's cooldown have therefore
        // passed on return.
        Press(Paid(n)->btn);
        Seconds(0.5);
        Press(Popup()->btnBuy);
        Seconds(2.2);
        Press(Popup()->btnEnter);
        Seconds(0.5);
    }
    // Takes the box's config ID, and gives seconds left, 0 when the box is not cooling.
    int Cooldown(int box) { return dm().GetCardBoxCDLastTime(box); }

    // Finds a paid entry by its box ID whatever its place in the list; null when no entry holds
    // it.
    PartMarketitemUIQ* PaidBox(int id) {
        for (int n = 1; n <= 3; ++n)
            if (Paid(n) && Paid(n)->dataC->ID == id) return Paid(n);
        return nullptr;
    }

    PartMarketPanelUIq* market_ = nullptr;
};

TEST_F(MarketFlowTest, ThePaidBoxesComeInTableOrderAndTheFreeOneLast) {
    // Everything below dereferences these entries, so the test has to stop here if one is missing.
    ASSERT_TRUE(Paid(1) && Paid(2) && Paid(3) && Free());
    EXPECT_EQ(Paid(1)->dataC->ID, 1);
    EXPECT_EQ(Paid(2)->dataC->ID, 2);
    EXPECT_EQ(Paid(3)->dataC->ID, 3);
    EXPECT_EQ(Free()->dataC->ID, kFreeBox);
    EXPECT_FALSE(Find("PartMarketPanel(Clone)/PartMarketItem(Clone)4"));
    // The sibling index gives the order under the shared parent, so the lower one comes first.
    EXPECT_LT(Paid(3)->gameObject()->GetSiblingIndex(), Free()->gameObject()->GetSiblingIndex());
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(Shown(Paid(n)->buyObj) && !Shown(Paid(n)->cdObj)) << n;
    EXPECT_TRUE(Shown(Free()->buyObj));
    // The refresh countdown of the ticker shows.
    EXPECT_FALSE(market_->txtTimer->text().empty());
}

TEST_F(MarketFlowTest, APurchaseChargesItsPriceCoolsOnlyItsEntryAndPutsThreeCardsInTheInventory) {
    const long long before = Coins();
    const int parts = PartCount();
    const CardBoxConfigData& box = *Paid(2)->dataC;
    Press(Paid(2)->btn);
    Seconds(0.5);
    ASSERT_TRUE(Popup()->IsVisible());
    Press(Popup()->btnBuy);
    // The price is not CostCount itself but the coins GetCoinByMinGet makes of it.
    EXPECT_EQ(Coins(), before - static_cast<long long>(dm().GetCoinByMinGet(static_cast<float>(box.CostCount))));
    // The cards are in the inventory from the press on; the opening that follows only shows them.
    EXPECT_EQ(PartCount(), parts + 3);
    EXPECT_EQ(Popup()->chouKaBox->draw.selList.size(), 3u);
    // Only a frame or so has passed since the purchase, so the countdown still stands at its full
    // first value.
    EXPECT_EQ(Cooldown(2), box.TimesArr.front());
    EXPECT_FALSE(Shown(Popup()->btnEnter));
    Seconds(2.2);
    // The opening has ended: three cards at their places, the done button.
    EXPECT_TRUE(Shown(Popup()->btnEnter));
    EXPECT_EQ(Popup()->chouKaBox->insObjList.size(), 3u);
    EXPECT_TRUE(Shown(Paid(2)->cdObj));
    EXPECT_TRUE(Shown(Paid(1)->buyObj) && Shown(Paid(3)->buyObj));
    EXPECT_EQ(Cooldown(1), 0);
    EXPECT_EQ(Cooldown(3), 0);
    // The entry writes its countdown every frame.
    Seconds(10);
    // 2.2 s of opening and 10 s of waiting make about 12 s off the full countdown, with 1 s
    // allowed for rounding.
    EXPECT_NEAR(Cooldown(2), box.TimesArr.front() - 12, 1);
    Press(Popup()->btnEnter);
    Seconds(0.5);
    // Closing the pop-up clears the card objects, so the next opening starts with none.
    EXPECT_TRUE(Popup()->chouKaBox->insObjList.empty());
}

TEST_F(MarketFlowTest, ACoolingBoxOpensItsPopupWithBuyGreyAndItsPurchaseIsRefused) {
    Buy(1);
    const long long before = Coins();
    const int parts = PartCount();
    Press(Paid(1)->btn);
    Seconds(0.5);
    ASSERT_TRUE(Popup()->IsVisible());
    EXPECT_FALSE(Popup()->btnBuy->IsInteractable());
    // A grey button takes no tap, so the action is run directly to show that it refuses by itself
    // and does not lean on the button's state.
    const Veltrix::ActionOutcome out = Veltrix::Actions::Run(BuyPartBox(*Paid(1)->dataC, [] {}));
    EXPECT_TRUE(out.Refused(Veltrix::RefusalReason::Cooldown));
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(PartCount(), parts);
}

TEST_F(MarketFlowTest, AnEntrysNewCountdownReplacesItsOldOne) {
    // Counted before either start, so that two starts must leave one timer more and not two.
    const size_t timers = TimeCDTool::Instance()->timerDict.size();
    auto& bus = Veltrix::EventManager::Instance();
    bus.Broadcast<Veltrix::EventType::StartPartCardBoxCDTime>(1, 60);
    // Has to be read between the two broadcasts, since the second puts a new timer in the entry.
    const int first = Paid(1)->timerID1;
    bus.Broadcast<Veltrix::EventType::StartPartCardBoxCDTime>(1, 90);
    EXPECT_FALSE(TimeCDTool::Instance()->Has(first));
    EXPECT_EQ(TimeCDTool::Instance()->timerDict.size(), timers + 1);
    // No frame runs after the broadcast, so the value is exact: the new 90, not the old 60 nor a
    // sum.
    EXPECT_EQ(Cooldown(1), 90);
}

TEST_F(MarketFlowTest, CoinsShortShowTheToastAndChargeNothingUnlessAGuideStageRuns) {
    // Less than the price of box 3, yet not zero, so that a partial charge would show.
    SetCoins(10);
    Press(Paid(3)->btn);
    Seconds(0.5);
    Press(Popup()->btnBuy);
    ASSERT_EQ(toasts_->tips.size(), 1u);
    EXPECT_EQ(toasts_->tips[0], *config().GetCurLan(260044));
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Cooldown(3), 0);
    // The refused purchase leaves the pop-up on its first panel, which lets the same button be
    // pressed again below.
    EXPECT_TRUE(Shown(Popup()->panel1));
    // During a stage the box is free, cools and opens all the same, into the guide's cards.
    guide_->guiding = true;
    const int parts = PartCount();
    Press(Popup()->btnBuy);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Cooldown(3), Paid(3)->dataC->TimesArr.front());
    // The guide's cards for a paid box are the fourth, second and third rows of this list, in that
    // order. They don't come from rolls, so they can be compared one by one.
    const auto first = config().GetCardByCardType(1);
    const auto& cards = Popup()->chouKaBox->draw.selList;
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0].dataC, first[3]);
    EXPECT_EQ(cards[1].dataC, first[1]);
    EXPECT_EQ(cards[2].dataC, first[2]);
    EXPECT_EQ(PartCount(), parts + 3);
}

TEST_F(MarketFlowTest, AClaimedRefreshFreesEveryPaidBoxAndRestartsTheCountdown) {
    Buy(1);
    Buy(3);
    // Without two boxes really cooling, the checks after the refresh would pass with nothing
    // freed.
    ASSERT_TRUE(Shown(Paid(1)->cdObj) && Shown(Paid(3)->cdObj));
    Press(market_->btnTimer);
    // A second press while the claim is pending asks nothing.
    EXPECT_FALSE(Veltrix::Actions::Run(RefreshPartMarket(market_, market_->refreshAsk)));
    // Gives the pending claim time to be granted; its effects are checked only after this.
    Seconds(0.5);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(Shown(Paid(n)->buyObj)) << n;
        EXPECT_EQ(Cooldown(Paid(n)->dataC->ID), 0) << n;
    }
    // The countdown starts again from its full length, and the half second just run accounts for
    // the tolerance.
    EXPECT_NEAR(static_cast<double>(dm().systemData->peiJianMarketTime), Veltrix::ConfigManager::periJianMarketTimer, 1);
    EXPECT_FALSE(dm().systemData->peiJianMarketTimeCanRefreshItemBoxs);
}

TEST_F(MarketFlowTest, TheThirdFreeOpeningShowsTheOverLookAndStartsNoCooldown) {
    const CardBoxConfigData& free = *Free()->dataC;
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        const int parts = PartCount();
        // The free entry has no buying step: this one press draws the cards and opens the pop-up
        // on them.
        Press(Free()->btn);
        EXPECT_EQ(PartCount(), parts + 3);
        // Openings 1 and 2 start the cooldown; the third, the last, leaves it at 0.
        EXPECT_EQ(Cooldown(kFreeBox), opening < 3 ? free.TimesArr.front() : 0);
        Seconds(2.2);
        Press(Popup()->btnEnter);
        Seconds(0.5);
        if (opening < 3) {
            EXPECT_TRUE(Shown(Free()->cdObj));
            // A cooling free box takes no press.
            EXPECT_FALSE(Free()->btn->IsInteractable());
            EXPECT_FALSE(Veltrix::Actions::Run(OpenFreePartBox(free, [] {})));
            // Waits out the whole cooldown, since the next round's press needs an interactable
            // button.
            Seconds(free.TimesArr.front() + 1);
            EXPECT_TRUE(Shown(Free()->buyObj));
        }
    }
    EXPECT_TRUE(Shown(Free()->overObj));
    EXPECT_FALSE(Shown(Free()->cdObj));
    EXPECT_EQ(Cooldown(kFreeBox), 0);
    // No cooldown is running now, so the reason has to be Claimed; a Cooldown refusal here would
    // mean the wrong rule had answered.
    EXPECT_TRUE(Veltrix::Actions::Run(OpenFreePartBox(free, [] {})).Refused(Veltrix::RefusalReason::Claimed));
    EXPECT_EQ(dm().GetMapData()->partMarketFreeBoxNum, 0);
}

TEST_F(MarketFlowTest, PlusOneAddsAFourthCardToTheInventoryAndItsSwitchCoolsDown) {
    dm().systemData->havePlusOne = true;
    // The length in seconds of the cooldown that using plus one starts.
    dm().systemData->plusOneTimeCD = 600;
    const int parts = PartCount();
    Press(Paid(1)->btn);
    Seconds(0.5);
    Press(Popup()->btnBuy);
    EXPECT_EQ(Popup()->chouKaBox->draw.selList.size(), 4u);
    EXPECT_TRUE(Popup()->chouKaBox->draw.selList[3].skillOnePlus);
    EXPECT_EQ(PartCount(), parts + 4);
    EXPECT_TRUE(dm().canusePlusOneCding);
    Seconds(2.2);
    EXPECT_EQ(Popup()->chouKaBox->insObjList.size(), 4u);
    // The next opening of the pop-up finds the switch off under its cooldown.
    Press(Popup()->btnEnter);
    Seconds(0.5);
    // Box 2, because box 1 is cooling from the purchase above and its buy button would be grey.
    Press(Paid(2)->btn);
    Seconds(0.5);
    Press(Popup()->btnBuy);
    EXPECT_EQ(Popup()->chouKaBox->draw.selList.size(), 3u);
    // Since the first purchase 2.2, 0.5 and 0.5 s have passed, and a few frames of presses: a
    // little over 3 s.
    EXPECT_NEAR(dm().GetOnePlusCDTimer(), 600 - 3, 1);
}

TEST_F(MarketFlowTest, TheKeyFourSwapsTheInventoryWithTheCardOnlyInADeveloperRun) {
    // Boxes 1 and 2 yield nothing above quality 4: the finger always finds a card.
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        GameConfig::isDebug = developer;
        // The second round takes box 2, as box 1 still cools from the first.
        Press(PaidBox(developer ? 2 : 1)->btn);
        Seconds(0.5);
        Press(Popup()->btnBuy);
        Seconds(2.2);
        // A copy, since the swap changes selList in place; the inventory is copied for the same
        // reason.
        const PartDraw::Cards before = Popup()->chouKaBox->draw.selList;
        const auto inventory = dm().GetMapData()->partDict;
        engine::Input::Of(world()).TapKey(engine::Key::Alpha4);
        Frames(1.0 / 60, 2);
        const PartDraw::Cards& after = Popup()->chouKaBox->draw.selList;
        ASSERT_EQ(after.size(), before.size());
        std::vector<size_t> changed;
        for (size_t i = 0; i < after.size(); ++i)
            if (after[i].dataC != before[i].dataC) changed.push_back(i);
        if (!developer) {
            EXPECT_TRUE(changed.empty());
            // Counts the copied inventory just as PartCount counts the live one.
            EXPECT_EQ(PartCount(), [&] {
                int n = 0;
                for (const auto& [slot, qualities] : inventory)
                    for (const auto& [quality, ids] : qualities) n += static_cast<int>(ids.size());
                return n;
            }());
        } else {
            ASSERT_EQ(changed.size(), 1u);
            const auto* was = before[changed[0]].dataC;
            const auto* now = after[changed[0]].dataC;
            // Looks up the part's slot, then its quality. A missing level counts as 0, as a
            // quality the player had no part of has no list yet.
            auto count = [](const auto& dict, const RowPakSpace::CardConfigData* part) {
                const auto* qualities = dict.get(part->cardType);
                const auto* ids = qualities ? qualities->get(part->pingzhi) : nullptr;
                return ids ? static_cast<int>(ids->size()) : 0;
            };
            // The upgrade changes the quality, so the old and the new part sit in different lists:
            // one loses an ID and the other gains one.
            EXPECT_EQ(count(dm().GetMapData()->partDict, was), count(inventory, was) - 1);
            EXPECT_EQ(count(dm().GetMapData()->partDict, now), count(inventory, now) + 1);
        }
        Press(Popup()->btnEnter);
        Seconds(0.5);
    }
}

TEST_F(MarketFlowTest, CooldownsAreSavedAndResumeAfterARestart) {
    Buy(3);
    Seconds(20);
    const int left = Cooldown(3);
    // With nothing left, the comparison after the restart would hold even if no cooldown had been
    // saved.
    EXPECT_GT(left, 0);
    Restart();
    // Keeps the price out of the last check, so that only the cooldown can refuse.
    SetCoins(1000000000);
    // Read before the market opens, whose frames would take time off it.
    EXPECT_EQ(Cooldown(3), left);
    OpenMarket();
    EXPECT_TRUE(Shown(Paid(3)->cdObj));
    EXPECT_TRUE(Shown(Paid(1)->buyObj));
    EXPECT_TRUE(Veltrix::Actions::Run(BuyPartBox(*Paid(3)->dataC, [] {})).Refused(Veltrix::RefusalReason::Cooldown));
}

}  // namespace
}  // namespace markettest

namespace markettest {
namespace {

// The run ends in the frame the pop-up was made, before its switches started.
TEST_F(MarketTest, APopupDestroyedBeforeItsFirstFrameLeavesNoErrors) {
    // Taken first, so that errors logged while the game started don't count against the teardown.
    const size_t errors = quiet_.Count(engine::LogLevel::Error);
    Veltrix::UI::UIManager::Show<PartMarketBuyPanelUIQ, PopupPanelLayerSetting>(std::any{}, nullptr);
    ASSERT_TRUE(Veltrix::UI::UIManager::GetView<PartMarketBuyPanelUIQ>());
    // The same order as in TearDown, which later finds both empty and does nothing more with them.
    // The log capture belongs to the fixture, so it is still there to be read.
    started_.reset();
    run_.reset();
    EXPECT_EQ(quiet_.Count(engine::LogLevel::Error), errors);
    for (const auto& e : quiet_.Entries())
        if (e.level == engine::LogLevel::Error) ADD_FAILURE() << e.message;
}

}  // namespace
}  // namespace markettest
