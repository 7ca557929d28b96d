// The timed reward offers in a new game played to load done on the shipped
// tables (its first guide stage passed, so the offers count from there): when each
// offer's button comes, what its pop-up shows, what closing and claiming do,
// the speed-up, the coins when short, and the copy button.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Startup.h"
#include "core/EventManager.h"
#include "core/VoAudio.h"
#include "data/config/ConfigManager.h"
#include "data/config/Rows.h"
#include "data/save/EventManagerQ.h"
#include "data/save/TimeCDTool.h"
#include "data/state/DataManager.h"
#include "data/state/MapData.h"
#include "engine/loop/Clock.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"
#include "platform/Clipboard.h"
#include "platform/PlatformViews.h"
#include "platform/RewardOffers.h"
#include "tests/support/PanelHarness.h"
#include "tests/support/NewGameTest.h"
#include "ui/LayerBase.h"
#include "ui/Toasts.h"
#include "ui/UIManager.h"

namespace {

namespace fs = std::filesystem;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;
using Veltrix::UI::UIManager;

class OfferTest : public testsupport::NewGameTest {
protected:
    void SetUp() override {
        StartNewGame("sg-offer");
        if (HasFatalFailure()) return;
        engine::GameObject* strip = run_.world().Find("adPopParent");
        ASSERT_TRUE(strip);
        offers_ = strip->GetComponent<RightADPopuiq>();
        ASSERT_TRUE(offers_);
        EventManager& bus = EventManager::Instance();
        bus.AddListener<EventType::PlayCoinBloomWithParameter>(
            EventManager::CallBack<double>::Make([this](double coins) { paid_.push_back(coins); }, this));
        bus.AddListener<EventType::AI_VIP_Car_Leave>(EventManager::CallBack<>::Make([this] { ++vipLeft_; }, this));
    }
    void Seconds(double s) { Frames(0.25, static_cast<int>(s / 0.25 + 0.5)); }
    // Steps 0.1 s frames until the game time reaches `t`.
    void Until(double t) {
        while (engine::Time::time() < t) Frames(0.1, 1);
    }

    std::vector<ADPopBtnADUIQ*> Buttons(int row) const {
        std::vector<ADPopBtnADUIQ*> out;
        for (ADPopBtnADUIQ* b : offers_->Buttons())
            if (b->dataC && b->dataC->ID == row) out.push_back(b);
        return out;
    }
    static void Press(const engine::Ref<engine::ui::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->interactable()) << button->gameObject()->name();
        button->onClick.Invoke();
    }
    // Taps an offer button and waits until its pop-up is up.
    PopupPanelUIQ* Open(ADPopBtnADUIQ* button) {
        Press(button->btnClick);
        Frames(0.1, 30);
        PopupPanelUIQ* panel = UIManager::GetView<PopupPanelUIQ>();
        EXPECT_TRUE(panel && panel->IsVisible() && !panel->IsAnimating());
        return panel;
    }
    PopupPanelUIQ* Panel() { return UIManager::GetView<PopupPanelUIQ>(); }
    TimeCDTool& timers() { return *TimeCDTool::Instance(); }

    RightADPopuiq* offers_ = nullptr;
    std::vector<double> paid_;
    int vipLeft_ = 0;
};

TEST_F(OfferTest, EachTimedOfferComesWhenLessThanASecondOfItsWaitIsLeft) {
    // Row 3 waits 240 s, row 1 300 s, from load done.
    Seconds(238.5);
    EXPECT_TRUE(Buttons(3).empty());
    Seconds(1.5);
    ASSERT_EQ(Buttons(3).size(), 1u);
    EXPECT_EQ(Buttons(3)[0]->adPosid, 3);
    Seconds(58.5);
    EXPECT_TRUE(Buttons(1).empty());
    Seconds(1.5);
    ASSERT_EQ(Buttons(1).size(), 1u);
    EXPECT_EQ(Buttons(1)[0]->adPosid, 1);
    EXPECT_EQ(Buttons(1).size() + Buttons(3).size(), 2u);
    // The offers wait for the player: no second button of either comes (a
    // visiting VIP car's offer may come beside them).
    Seconds(600);
    EXPECT_EQ(Buttons(1).size(), 1u);
    EXPECT_EQ(Buttons(3).size(), 1u);
}

TEST_F(OfferTest, TheMaskHidesThePopUpAndLeavesTheOfferTheCloseButtonReleasesIt) {
    Seconds(300);
    ASSERT_EQ(Buttons(1).size(), 1u);
    PopupPanelUIQ* panel = Open(Buttons(1)[0]);
    ASSERT_TRUE(panel);
    // The coin offer: the coins of two minutes of income, at least 1000 a minute.
    const double coins = dm().GetCoinByMinGet(2);
    EXPECT_EQ(panel->getcoinNum, coins);
    EXPECT_EQ(panel->txtBonusNum->text(), "+" + std::to_string(static_cast<long long>(coins)));
    EXPECT_TRUE(panel->imgCoinObj->activeSelf());
    EXPECT_FALSE(panel->imgTimerObj->activeSelf());
    EXPECT_EQ(panel->txtTitle->text(), *Veltrix::ConfigManager::Instance().GetCurLan(panel->dataC->titleID));
    EXPECT_TRUE(panel->btnADGet->interactable());
    EXPECT_FALSE(panel->btnADNo->activeSelf());

    Press(panel->btnBackMask);
    Frames(0.1, 10);
    EXPECT_FALSE(panel->IsVisible());
    ASSERT_EQ(Buttons(1).size(), 1u);
    // No new countdown while the offer is on screen.
    Seconds(30);
    EXPECT_FALSE(timers().Has(offers_->timerID1));
    EXPECT_FALSE(dm().canStartCDTest);
    panel = Open(Buttons(1)[0]);
    ASSERT_TRUE(panel);

    Press(panel->btnBack);
    Frames(0.1, 10);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_TRUE(Buttons(1).empty());
    EXPECT_TRUE(dm().canStartCDTest);
    EXPECT_TRUE(paid_.empty());
    // Counting again at the next look, every 10 s.
    Seconds(10);
    EXPECT_TRUE(timers().Has(offers_->timerID1));
    Seconds(300);
    EXPECT_EQ(Buttons(1).size(), 1u);
}

TEST_F(OfferTest, AClaimPaysOnceHoweverOftenTheClaimButtonIsPressed) {
    Seconds(300);
    ASSERT_EQ(Buttons(1).size(), 1u);
    PopupPanelUIQ* panel = Open(Buttons(1)[0]);
    ASSERT_TRUE(panel);
    const double coins = panel->getcoinNum;
    Press(panel->btnADGet);
    EXPECT_FALSE(panel->btnADGet->interactable());
    EXPECT_TRUE(panel->btnADNo->activeSelf());
    // A second press that reaches the pop-up before it redraws, within the
    // 0.2 s and again while it hides after the reward.
    panel->Btn_ADGet_Click();
    Frames(0.05, 5);
    ASSERT_EQ(paid_.size(), 1u);
    EXPECT_EQ(paid_[0], coins);
    panel->Btn_ADGet_Click();
    Frames(0.1, 10);
    EXPECT_EQ(paid_.size(), 1u);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_TRUE(Buttons(1).empty());
    EXPECT_TRUE(dm().canStartCDTest);
}

TEST_F(OfferTest, TheSpeedUpRunsTwoMinutesAndNoSecondOneStartsMeanwhile) {
    Seconds(240);
    ASSERT_EQ(Buttons(3).size(), 1u);
    PopupPanelUIQ* panel = Open(Buttons(3)[0]);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->txtBonusNum->text(), "X2");
    EXPECT_FALSE(panel->imgCoinObj->activeSelf());
    EXPECT_TRUE(panel->imgTimerObj->activeSelf());
    const int incomeWindow = EventManagerQ::Instance()->minGetCDTimerID;
    Press(panel->btnADGet);
    const double claimed = engine::Time::time();
    Frames(0.1, 3);
    const auto* speedMusic = Veltrix::ConfigManager::Instance().GetAudioConfig(4002);
    ASSERT_TRUE(speedMusic);
    EXPECT_TRUE(dm().isAddSpeed);
    EXPECT_EQ(dm().GetMapData()->gameSpeedUpFactor, 2.0f);
    EXPECT_EQ(VoWork::VoAudio::BgmAudioSourceName(), speedMusic->AudioName);
    EXPECT_TRUE(paid_.empty());
    // The sped-up minutes are no income window.
    EXPECT_FALSE(timers().Has(incomeWindow));
    EXPECT_FALSE(timers().Has(EventManagerQ::Instance()->minGetCDTimerID));
    Frames(0.1, 10);
    EXPECT_TRUE(Buttons(3).empty());

    // A saved pending speed-up offer shows during the speed-up; its claim is
    // refused and the offer stays.
    dm().systemData->idShowTuHaoPopADbtn = 3;
    Frames(0.1, 1);
    EXPECT_EQ(dm().systemData->idShowTuHaoPopADbtn, -1);
    ASSERT_EQ(Buttons(3).size(), 1u);
    panel = Open(Buttons(3)[0]);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Veltrix::Actions::Run(ClaimOffer(*panel)).Refused(Veltrix::RefusalReason::Cooldown));
    Press(panel->btnADGet);
    Frames(0.1, 10);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_TRUE(panel->btnADGet->interactable());
    EXPECT_EQ(Buttons(3).size(), 1u);
    Press(panel->btnBackMask);

    // Countdown 3 does not expire during the speed-up, even at 0 s left.
    Seconds(10);
    ASSERT_TRUE(timers().Has(offers_->timerID3));
    timers().GetTimer(offers_->timerID3)->timer = 0.5f;
    Seconds(5);
    EXPECT_TRUE(timers().Has(offers_->timerID3));

    // 120 s after the claim: normal speed and music, a new income window.
    Until(claimed + 0.2 + 119.5);
    EXPECT_TRUE(dm().isAddSpeed);
    Until(claimed + 0.2 + 120.5);
    EXPECT_FALSE(dm().isAddSpeed);
    EXPECT_FALSE(dm().canPlaySpeedBgMusic);
    EXPECT_FALSE(dm().haveStartedSpeedUp);
    EXPECT_EQ(dm().GetMapData()->gameSpeedUpFactor, 1.0f);
    EXPECT_NE(VoWork::VoAudio::BgmAudioSourceName(), speedMusic->AudioName);
    EXPECT_TRUE(timers().Has(EventManagerQ::Instance()->minGetCDTimerID));
    Frames(0.1, 2);
    EXPECT_FALSE(timers().Has(offers_->timerID3));
    EXPECT_EQ(Buttons(3).size(), 2u);
}

TEST_F(OfferTest, EachVipCarBringsAnOfferAndItsCloseSendsTheCarAway) {
    // Saved pending offers show once, with their saved id.
    dm().systemData->idShowBusPopADbtn = 5;
    Frames(0.1, 2);
    ASSERT_EQ(Buttons(2).size(), 1u);
    EXPECT_EQ(Buttons(2)[0]->adPosid, 5);
    EXPECT_EQ(dm().systemData->idShowBusPopADbtn, -1);
    EventManager::Instance().Broadcast<EventType::AI_VIP_Car_Reach>();
    Frames(0.1, 1);
    ASSERT_EQ(Buttons(2).size(), 2u);
    EXPECT_EQ(Buttons(2)[1]->adPosid, 2);
    // The camera goes to the car, then the pop-up opens.
    Press(Buttons(2)[1]->btnClick);
    Frames(0.1, 40);
    PopupPanelUIQ* panel = Panel();
    ASSERT_TRUE(panel && panel->IsVisible());
    EXPECT_EQ(panel->dataC->ID, 2);
    EXPECT_EQ(panel->getcoinNum, dm().GetCoinByMinGet(5));
    Press(panel->btnADGet);
    Frames(0.1, 10);
    ASSERT_EQ(paid_.size(), 1u);
    EXPECT_EQ(paid_[0], dm().GetCoinByMinGet(5));
    EXPECT_EQ(vipLeft_, 1);
    // Both buttons listen for the row: one claim takes both.
    EXPECT_TRUE(Buttons(2).empty());
}

TEST_F(OfferTest, AnOfferButtonWithoutItsPicturesStillGoesWithItsOffer) {
    RowPakSpace::PopADConfigData row = *Veltrix::ConfigManager::Instance().GetPopADConfigByID(1);
    row.btnPicName = "missing";
    engine::GameObject* copy = engine::Instantiate(offers_->objADBtn.Get(), offers_->gameObject());
    copy->SetActive(true);
    ADPopBtnADUIQ* button = copy->GetComponent<ADPopBtnADUIQ>();
    engine::LogCapture log;
    button->Init(&row, 1);
    EXPECT_TRUE(log.Contains("没有找见这个图片 id missing"));
    EventManager::Instance().Broadcast<EventType::PopBtnHide>(1);
    Frames(0.1, 1);
    EXPECT_TRUE(offers_->Buttons().empty());
}

TEST_F(OfferTest, TheCoinsWhenShortAreTenMinutesOfIncomePaidOnce) {
    dm().GetMapData()->minGet = 1234.56;
    UIManager::Show<AdMoneyPanel, PopupPanelLayerSetting>();
    Frames(0.1, 10);
    AdMoneyPanel* panel = UIManager::GetView<AdMoneyPanel>();
    ASSERT_TRUE(panel && panel->IsVisible());
    EXPECT_EQ(panel->GetMoneyTxt->text(), "+12345");
    Press(panel->btnGet);
    EXPECT_FALSE(panel->btnGet->interactable());
    EXPECT_TRUE(Veltrix::Actions::Run(TakeCoinsWhenShort(*panel)).Refused(Veltrix::RefusalReason::Claimed));
    Frames(0.1, 10);
    ASSERT_EQ(paid_.size(), 1u);
    EXPECT_EQ(paid_[0], 12345.0);
    EXPECT_FALSE(panel->IsVisible());
    // Its close button only closes it.
    UIManager::Show<AdMoneyPanel, PopupPanelLayerSetting>();
    Frames(0.1, 10);
    Press(panel->btnBack);
    Frames(0.1, 10);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(paid_.size(), 1u);
    // The income as coins: truncated, held to the int range.
    for (const auto& [income, coins] : std::vector<std::pair<double, int>>{
             {0, 0}, {0.19, 1}, {1e12, std::numeric_limits<int>::max()}, {std::nan(""), 0}})
        EXPECT_EQ(AdMoneyPanel::CoinsFor(income), coins) << income;
}

TEST_F(OfferTest, TheCopyButtonPutsTheChatGroupOnTheClipboard) {
    engine::GameObject* object = run_.world().CreateObject("copy", nullptr, false);
    object->AddComponent<engine::ui::Text>();
    object->AddComponent<engine::ui::Button>();
    CpoyButtonWord* copy = object->AddComponent<CpoyButtonWord>();
    Frames(0.1, 1);
    copy->button->onClick.Invoke();
    EXPECT_EQ(Clipboard::Bound().GetText(), Veltrix::ConfigManager::chatGroupNumber);
    Frames(0.1, 2);
    BlackToastViewQ* toast = UIManager::GetView<BlackToastViewQ>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text->text(), "QQ已复制");
}

// From the default fixture, as a player's finger: the offer buttons on the main
// screen, the pop-up's claim, its close.
TEST(OfferByFinger, TheOffersAreTappedClaimedAndClosedOnTheMainScreen) {
    engine::LogCapture quiet;
    testsupport::PanelHarness h;
    // Long frames to the offers (the harness's own are 1/60 s).
    for (int i = 0; i < 4 * 300; ++i) {
        h.run().wallClock().Advance(0.25);
        h.run().Step(0.25);
    }
    ASSERT_TRUE(h.Interactable("ADPopBtnADUIQ(Clone)/btnClick"));
    // The strip keeps the speed-up offer (240 s) above the coin offer (300 s).
    ASSERT_TRUE(h.Click("adPopParent/ADPopBtnADUIQ(Clone)/btnClick"));
    ASSERT_TRUE(h.Until([&] { return h.Shown<PopupPanelUIQ>() != nullptr; }, 2));
    EXPECT_EQ(h.Text("PopupPanel(Clone)/Panel/Body/bonus/txtBonusNum"), "X2");
    ASSERT_TRUE(h.Click("PopupPanel(Clone)/Panel/Body/btnADGet"));
    auto gone = [&] { return !UIManager::GetView<PopupPanelUIQ>()->gameObject()->activeSelf(); };
    EXPECT_TRUE(h.Until([&] { return h.data().isAddSpeed && gone(); }, 2));
    ASSERT_TRUE(h.Click("ADPopBtnADUIQ(Clone)/btnClick"));
    ASSERT_TRUE(h.Until([&] { return h.Shown<PopupPanelUIQ>() != nullptr; }, 2));
    // A visiting VIP car's offer may stand before the coin offer: closed, it goes.
    if (h.Text("PopupPanel(Clone)/Panel/Body/bonus/txtBonusNum") == "+5000") {
        ASSERT_TRUE(h.Click("PopupPanel(Clone)/btnBack"));
        ASSERT_TRUE(h.Until(gone, 2));
        ASSERT_TRUE(h.Click("ADPopBtnADUIQ(Clone)/btnClick"));
        ASSERT_TRUE(h.Until([&] { return h.Shown<PopupPanelUIQ>() != nullptr; }, 2));
    }
    EXPECT_EQ(h.Text("PopupPanel(Clone)/Panel/Body/bonus/txtBonusNum"), "+2000");
    ASSERT_TRUE(h.Click("PopupPanel(Clone)/btnBack"));
    EXPECT_TRUE(h.Until([&] { return gone() && !h.Object("ADPopBtnADUIQ(Clone)"); }, 2));
    EXPECT_TRUE(h.data().canStartCDTest);
    EXPECT_EQ(h.events().Count(EventType::PlayCoinBloomWithParameter), 0);
}

}  // namespace
