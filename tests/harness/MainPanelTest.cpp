// The main screen on the shipped tables, from the fixture saves: the ticker
// takes the garage's sales, buy-ins and wages (also while the repair panel
// hides the screen), keeps the latest 20, opens on a press and folds away two
// seconds after the last touch; the guide's hold on the market and workshop
// buttons; the market's dot with the free box ready; the collection's dot.
#include <gtest/gtest.h>

#include <string>

#include "core/EventManager.h"
#include "core/Extension.h"
#include "core/VoNumber.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "data/state/MapData.h"
#include "engine/loop/Clock.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"
#include "panels/economy/EconomyViews.h"
#include "tests/support/PanelHarness.h"

namespace {

using testsupport::Fixture;
using testsupport::PanelHarness;
using Veltrix::HistoryType;

class MainPanelTest : public ::testing::Test {
protected:
    static HistoryItemUI* Line(MainPanelUIQ& panel, size_t i) {
        engine::GameObject* o = panel.historyItemUIs.at(i).Get();
        return o ? o->GetComponent<HistoryItemUI>() : nullptr;
    }
    static HistoryItemUI* Last(MainPanelUIQ& panel) { return Line(panel, panel.historyItemUIs.size() - 1); }
    static float Inset(MainPanelUIQ& panel) { return panel.scrollView->viewport->offsetMin().y; }
    static engine::Color Background(HistoryItemUI& line) {
        return line.gameObject()->GetComponent<engine::ui::Image>()->color();
    }

    engine::LogCapture quiet_;
};

TEST_F(MainPanelTest, TheGaragesSalesBuyInsAndWagesComeAsLinesSignedAndColouredByKind) {
    PanelHarness h;
    MainPanelUIQ* panel = h.Shown<MainPanelUIQ>();
    ASSERT_TRUE(panel);
    // The garage plays until its first sale.
    ASSERT_TRUE(h.Until([&] { return !panel->historyItemUIs.empty() &&
                                     Last(*panel)->historyItemData.historyType == HistoryType::SellCar; },
                        300))
        << "no sale in 5 minutes";
    HistoryItemUI* sale = Last(*panel);
    EXPECT_EQ(sale->moneyText->text(), "+" + StringExtension::GetCoinDanWei(std::to_string(sale->historyItemData.money)));
    EXPECT_EQ(sale->typeText->text(), Extension::GetLanguage(240018));
    EXPECT_EQ(Background(*sale), sale->green);
    // The lines are the entries the record keeps.
    const auto& saved = h.data().GetMapData()->historyItemDatas;
    ASSERT_EQ(saved.size(), panel->historyItemUIs.size());
    for (size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(Line(*panel, i)->historyItemData.money, saved[i].money);

    struct Case {
        HistoryType type;
        int money;
        int label;
    };
    for (const Case c : {Case{HistoryType::Shouche, 320, 240019}, Case{HistoryType::StaffSalary, 1500, 240020}}) {
        h.data().AddHistoryData(c.type, c.money);
        HistoryItemUI* line = Last(*panel);
        EXPECT_EQ(line->moneyText->text(), "- " + StringExtension::GetCoinDanWei(std::to_string(c.money)));
        EXPECT_EQ(line->typeText->text(), Extension::GetLanguage(c.label));
        EXPECT_EQ(Background(*line), line->red);
    }
}

TEST_F(MainPanelTest, TheTickerKeepsTheLatest20AlsoWhileTheRepairPanelHidesTheScreen) {
    PanelHarness h;
    MainPanelUIQ* panel = h.Shown<MainPanelUIQ>();
    ASSERT_TRUE(panel);
    for (int i = 1; i <= 20; ++i) h.data().AddHistoryData(HistoryType::Shouche, i);
    ASSERT_EQ(panel->historyItemUIs.size(), 20u);
    // A tap on the first repair room opens its panel, which hides the main screen.
    ASSERT_TRUE(h.ClickScene("Room_100201/交互区域"));
    ASSERT_TRUE(h.Until([&] { return h.Shown<RepairUI>(); }, 2));
    ASSERT_FALSE(panel->gameObject()->activeSelf());
    h.data().AddHistoryData(HistoryType::SellCar, 21);
    h.Frames(0.1);
    ASSERT_EQ(panel->historyItemUIs.size(), 20u);
    EXPECT_EQ(Line(*panel, 0)->historyItemData.money, 2);
    EXPECT_EQ(Last(*panel)->historyItemData.money, 21);
    EXPECT_EQ(Last(*panel)->moneyText->text(), "+" + StringExtension::GetCoinDanWei("21"));
    EXPECT_EQ(panel->historyItemParent->gameObject()->childCount(), 20u) << "the dropped line is gone too";
    // Closed, the panel brings the screen back with the line.
    ASSERT_TRUE(h.Click("RepairUI(Clone)/hideButton"));
    ASSERT_TRUE(h.Until([&] { return h.Shown<MainPanelUIQ>(); }, 2));
    EXPECT_EQ(Last(*panel)->historyItemData.money, 21);
}

TEST_F(MainPanelTest, APressOpensTheTickerAndTwoSecondsUntouchedFoldItWhateverTheGameSpeed) {
    PanelHarness h;
    MainPanelUIQ* panel = h.Shown<MainPanelUIQ>();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(h.Hold("extraButton", 0.1));
    h.Frames(0.2);
    EXPECT_FLOAT_EQ(Inset(*panel), MainPanelUIQ::kShownInset);
    EXPECT_FALSE(panel->historyIsHide);
    EXPECT_TRUE(panel->scrollView->vertical);
    h.Frames(1.5);  // 1.7 s after the press began
    EXPECT_FALSE(panel->historyIsHide);
    ASSERT_TRUE(h.Until([&] { return panel->historyIsHide; }, 0.5));
    EXPECT_FALSE(panel->scrollView->vertical);
    // The fold takes 0.2 s of real time, even at a quarter of the speed.
    h.run().clock().SetTimeScale(0.25f);
    h.Frames(0.25);
    EXPECT_FLOAT_EQ(Inset(*panel), MainPanelUIQ::kHiddenInset);
    h.run().clock().SetTimeScale(1);
    // Pressed again and again, it stays open.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(h.Hold("extraButton", 0.1));
        h.Frames(1);
    }
    EXPECT_FALSE(panel->historyIsHide);
    EXPECT_FLOAT_EQ(Inset(*panel), MainPanelUIQ::kShownInset);
}

TEST_F(MainPanelTest, TheFoldedTickerShowsTheNewestLineAndNothingOfTheOlderOnes) {
    PanelHarness h;
    MainPanelUIQ* panel = h.Shown<MainPanelUIQ>();
    ASSERT_TRUE(panel);
    // The height a rectangle shows inside the viewport, in world units.
    engine::RectTransform* viewport = panel->scrollView->viewport.Get();
    auto shown = [&](engine::RectTransform* r) {
        const auto v = viewport->GetWorldCorners(), c = r->GetWorldCorners();
        return std::max(0.0f, std::min(v[1].y, c[1].y) - std::max(v[0].y, c[0].y));
    };
    for (const int lines : {2, 5, 8}) {
        SCOPED_TRACE(lines);
        while (panel->historyItemUIs.size() < static_cast<size_t>(lines)) h.data().AddHistoryData(HistoryType::Shouche, 1);
        h.Frames(0.1);
        panel->hideHistoryTime = 100;
        h.Frames(0.5);
        ASSERT_TRUE(panel->historyIsHide);
        ASSERT_FLOAT_EQ(Inset(*panel), MainPanelUIQ::kHiddenInset);
        auto* newest = Last(*panel)->gameObject()->rectTransform();
        EXPECT_NEAR(shown(newest), newest->GetWorldCorners()[1].y - newest->GetWorldCorners()[0].y, 1e-3f);
        for (size_t i = 0; i + 1 < panel->historyItemUIs.size(); ++i)
            EXPECT_EQ(shown(Line(*panel, i)->gameObject()->rectTransform()), 0) << "line " << i;
    }
}

TEST_F(MainPanelTest, TheMarketAndWorkshopButtonsWaitForTheMergeGuide) {
    {
        PanelHarness h(Fixture::BeforeMergeGuide);
        h.Frames(2);
        EXPECT_TRUE(h.Object("mainPanel(Clone)/bottomObj/btnSetting"));
        EXPECT_FALSE(h.Object("mainPanel(Clone)/BtnPartMarket"));
        EXPECT_FALSE(h.Object("mainPanel(Clone)/BtnCarMerge"));
        // The guide reveals them one by one.
        h.data().ShowMarketBoxBtn();
        h.Frame();
        EXPECT_TRUE(h.Interactable("mainPanel(Clone)/BtnPartMarket"));
        EXPECT_FALSE(h.Object("mainPanel(Clone)/BtnCarMerge"));
        h.data().ShowMergeBoxBtn();
        h.Frame();
        EXPECT_TRUE(h.Interactable("mainPanel(Clone)/BtnCarMerge"));
    }
    // Past the merge guide both are there from the start, and the market's
    // button opens the market.
    PanelHarness h;
    EXPECT_TRUE(h.Interactable("mainPanel(Clone)/BtnCarMerge"));
    ASSERT_TRUE(h.Click("mainPanel(Clone)/BtnPartMarket"));
    EXPECT_TRUE(h.Until([&] { return h.Object("PartMarketPanel(Clone)"); }, 2));
}

TEST_F(MainPanelTest, TheMarketDotLightsWithTheFreeBoxReady) {
    PanelHarness h;
    h.Frame();
    EXPECT_TRUE(h.data().canShowMarketRedDot);
    EXPECT_TRUE(h.Object("mainPanel(Clone)/BtnPartMarket/marketRedDotObj"));
    h.data().canShowMarketRedDot = false;
    h.Frame();
    EXPECT_FALSE(h.Object("mainPanel(Clone)/BtnPartMarket/marketRedDotObj"));
}

TEST_F(MainPanelTest, TheCollectionDotLightsWhenAModelsNextRequirementIsMet) {
    PanelHarness h;
    Veltrix::MapData& map = *h.data().GetMapData();
    const auto& cars = Veltrix::ConfigManager::Instance().GetCarConfigDataAll();
    ASSERT_FALSE(cars.empty());
    // Every model at the top level: none can be levelled, whatever the equipment.
    for (const auto& car : cars) {
        Veltrix::CarDataSave save;
        save.level = 4;
        map.carSaveDict.insert_or_assign(car.ID, save);
    }
    for (auto& [id, item] : map.repairItemDic) item.level = 100;
    EXPECT_FALSE(MainPanelUIQ::IsHaveUplv());
    const char* dot = "mainPanel(Clone)/bottomObj/btnCard/TuJianRedPoint";
    h.Frames(1.1);
    EXPECT_FALSE(h.Object(dot));
    // The first model back at level 0 waits for its first requirement: a piece
    // of equipment at a level.
    const auto& first = cars.front();
    ASSERT_GE(first.UnLockItemID.front(), 10000) << "the first model's first requirement names equipment";
    const int item = first.UnLockItemID.front(), need = first.UnLockItemLevel.front();
    map.carSaveDict.get(first.ID)->level = 0;
    map.repairItemDic.get(item)->level = need - 1;
    EXPECT_FALSE(MainPanelUIQ::IsHaveUplv());
    map.repairItemDic.get(item)->level = need;
    EXPECT_TRUE(MainPanelUIQ::IsHaveUplv());
    h.Frames(1.1);
    EXPECT_TRUE(h.Object(dot));
}

}  // namespace
