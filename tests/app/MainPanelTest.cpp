// The main screen in a new game played to load done on the shipped tables: the
// ticker takes the garage's sales, buy-ins and wages (also while the repair
// panel hides the screen), keeps the latest 20 and folds itself away two
// seconds after the last touch; the guide's hold on the market and workshop
// buttons; the market's dot with the free box ready.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Startup.h"
#include "core/EventManager.h"
#include "core/Extension.h"
#include "core/VoNumber.h"
#include "data/state/DataManager.h"
#include "data/state/MapData.h"
#include "engine/loop/Clock.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"
#include "panels/economy/MainPanelUIQ.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;
using Veltrix::HistoryItemData;
using Veltrix::HistoryType;
using Veltrix::Data::DataManager;

class MainPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) / ("sg-mainpanel-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        secondgear::Options options;
        options.dataDir = dir_ / "data";
        options.newGame = true;
        options.seed = 1;
        options.startTime = 1798761600;
        started_.emplace(secondgear::StartGame(run_.game(), options, SG_BINARY_DIR "/resources", {}, 1000));
        for (int f = 0; f < 60 * 10 && !secondgear::Loading().done; ++f) Frames(1.0 / 60, 1);
        ASSERT_TRUE(secondgear::Loading().done);
        engine::GameObject* object = run_.world().Find("mainPanel(Clone)");
        ASSERT_TRUE(object);
        panel_ = object->GetComponent<MainPanelUIQ>();
        ASSERT_TRUE(panel_);
    }
    void TearDown() override {
        started_.reset();
        fs::remove_all(dir_);
    }

    void Frames(double dt, int n) {
        for (int i = 0; i < n; ++i) {
            run_.wallClock().Advance(dt);
            run_.Step(dt);
        }
    }
    void Seconds(double s) { Frames(1.0 / 60, static_cast<int>(s * 60 + 0.5)); }
    DataManager& dm() { return *started_->dm; }
    HistoryItemUI* Line(size_t i) {
        engine::GameObject* o = panel_->historyItemUIs.at(i).Get();
        return o ? o->GetComponent<HistoryItemUI>() : nullptr;
    }
    float Inset() { return panel_->scrollView->viewport->offsetMin().y; }

    engine::LogCapture quiet_;
    testsupport::TestGame run_;
    std::optional<secondgear::Started> started_;
    fs::path dir_;
    MainPanelUIQ* panel_ = nullptr;
};

TEST_F(MainPanelTest, TheGaragesSalesBuyInsAndWagesComeAsLinesSignedAndColouredByKind) {
    // The garage plays until its first sale.
    ASSERT_TRUE(panel_->historyItemUIs.empty());
    for (int s = 0; s < 300 && (panel_->historyItemUIs.empty() ||
                                Line(panel_->historyItemUIs.size() - 1)->historyItemData.historyType != HistoryType::SellCar);
         ++s)
        Seconds(1);
    ASSERT_FALSE(panel_->historyItemUIs.empty()) << "no sale in 5 minutes";
    HistoryItemUI* sale = Line(panel_->historyItemUIs.size() - 1);
    ASSERT_EQ(sale->historyItemData.historyType, HistoryType::SellCar);
    EXPECT_EQ(sale->moneyText->text(), "+" + StringExtension::GetCoinDanWei(std::to_string(sale->historyItemData.money)));
    EXPECT_EQ(sale->typeText->text(), Extension::GetLanguage(240018));
    EXPECT_EQ(sale->gameObject()->GetComponent<engine::ui::Image>()->color(), sale->green);
    // The entries the record keeps are the lines.
    const auto& saved = dm().GetMapData()->historyItemDatas;
    ASSERT_EQ(saved.size(), panel_->historyItemUIs.size());
    for (size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(Line(i)->historyItemData.money, saved[i].money);

    struct Case {
        HistoryType type;
        int money;
        const char* sign;
        int label;
    };
    for (const Case c : {Case{HistoryType::Shouche, 320, "- ", 240019}, Case{HistoryType::StaffSalary, 1500, "- ", 240020}}) {
        dm().AddHistoryData(c.type, c.money);
        HistoryItemUI* line = Line(panel_->historyItemUIs.size() - 1);
        EXPECT_EQ(line->moneyText->text(), c.sign + StringExtension::GetCoinDanWei(std::to_string(c.money)));
        EXPECT_EQ(line->typeText->text(), Extension::GetLanguage(c.label));
        EXPECT_EQ(line->gameObject()->GetComponent<engine::ui::Image>()->color(), line->red);
    }
}

TEST_F(MainPanelTest, TheTickerKeepsTheLatest20AlsoWhileTheRepairPanelHidesTheScreen) {
    for (int i = 1; i <= 20; ++i) dm().AddHistoryData(HistoryType::Shouche, i);
    ASSERT_EQ(panel_->historyItemUIs.size(), 20u);
    // A tap on the first repair room opens its panel, which hides the main screen.
    Veltrix::EventManager::Instance().Broadcast<Veltrix::EventType::halfPanelShow>(100201, 0, 20.0f,
                                                                                    engine::Vector3{0, 50, -42});
    Seconds(1);
    ASSERT_FALSE(panel_->gameObject()->activeSelf());
    dm().AddHistoryData(HistoryType::SellCar, 21);
    Seconds(0.1);
    ASSERT_EQ(panel_->historyItemUIs.size(), 20u);
    EXPECT_EQ(Line(0)->historyItemData.money, 2);
    EXPECT_EQ(Line(19)->historyItemData.money, 21);
    EXPECT_EQ(Line(19)->moneyText->text(), "+" + StringExtension::GetCoinDanWei("21"));
    // The line dropped is gone from the screen too.
    EXPECT_EQ(panel_->historyItemParent->gameObject()->childCount(), 20u);
}

TEST_F(MainPanelTest, TheTickerFoldsAwayTwoSecondsAfterTheLastTouchWhateverTheGameSpeed) {
    panel_->ShowHistory();
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Inset(), MainPanelUIQ::kShownInset);
    EXPECT_FALSE(panel_->historyIsHide);
    EXPECT_TRUE(panel_->scrollView->vertical);
    Seconds(1.5);  // 1.8 s untouched
    EXPECT_FALSE(panel_->historyIsHide);
    Seconds(0.5);
    EXPECT_TRUE(panel_->historyIsHide);
    EXPECT_FALSE(panel_->scrollView->vertical);
    // The fold takes 0.2 s of real time even at a quarter speed.
    run_.clock().SetTimeScale(0.25f);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(Inset(), MainPanelUIQ::kHiddenInset);
    // Opened again, it stays open while touched.
    panel_->ShowHistory();
    for (int i = 0; i < 8; ++i) {
        Seconds(1);
        panel_->ShowHistory();
    }
    EXPECT_FALSE(panel_->historyIsHide);
    EXPECT_FLOAT_EQ(Inset(), MainPanelUIQ::kShownInset);
}

TEST_F(MainPanelTest, TheMarketAndWorkshopButtonsWaitForTheMergeGuideAndTheMarketDotForTheFreeBox) {
    engine::World& w = run_.world();
    // A new game has passed the first guide stage, not the merge guide.
    ASSERT_TRUE(dm().Guide.DoesFirstGuideStagePassed());
    ASSERT_FALSE(dm().Guide.DoesMergeGuidePassed());
    Seconds(1);
    EXPECT_TRUE(w.Find("mainPanel(Clone)/bottomObj"));
    EXPECT_FALSE(w.Find("mainPanel(Clone)/BtnPartMarket"));
    EXPECT_FALSE(w.Find("mainPanel(Clone)/BtnCarMerge"));
    // The guide reveals them one by one.
    dm().ShowMarketBoxBtn();
    Seconds(0.1);
    engine::GameObject* market = w.Find("mainPanel(Clone)/BtnPartMarket");
    ASSERT_TRUE(market);
    EXPECT_FALSE(w.Find("mainPanel(Clone)/BtnCarMerge"));
    dm().ShowMergeBoxBtn();
    Seconds(0.1);
    EXPECT_TRUE(w.Find("mainPanel(Clone)/BtnCarMerge"));
    // A new game's free box is ready at once.
    EXPECT_TRUE(dm().canShowMarketRedDot);
    EXPECT_TRUE(market->FindChild("marketRedDotObj")->activeSelf());
}

}  // namespace
