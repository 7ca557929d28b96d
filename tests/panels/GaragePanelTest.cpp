// The garage of repaired cars: its figures from given records, and its views
// played as a finger plays them from the fixture saves, on the shipped tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameActions.h"
#include "data/config/ConfigManager.h"
#include "engine/util/Log.h"
#include "panels/economy/EconomyViews.h"
#include "panels/economy/GaragePanelActions.h"
#include "panels/economy/GarageUI.h"
#include "sim/waypoints/LinkBase.h"
#include "sim/waypoints/TargetBase.h"
#include "tests/support/PanelHarness.h"
#include "ui/Toasts.h"

namespace {

using testsupport::Fixture;
using testsupport::PanelHarness;
using Veltrix::CarSaveData;
using Veltrix::EventType;
using Veltrix::UI::UIManager;
using Cars = std::vector<std::shared_ptr<CarSaveData>>;

// The rows are instances of one prefab and share this name, so the path leads to the first of
// them. The tests confirm it by the car the dialog then shows.
constexpr const char* kFirstRow = "GarageUI(Clone)/Panel/Body/parentTransform/Viewport/Content/GarageItemUI(Clone)";
constexpr const char* kSell = "GarageCarDialog(Clone)/Panel/Body/btnSell";
constexpr const char* kExpand = "GarageUI(Clone)/Panel/Body/kuojianButton";
constexpr const char* kSellAll = "GarageUI(Clone)/Panel/Body/AllGarageButton";
constexpr const char* kEightySell = "ScaleCarGarageUI(Clone)/Panel/Body/eightCard/btnEightSell";
constexpr const char* kFullSell = "ScaleCarGarageUI(Clone)/Panel/Body/fullCard/btnWatchAdSell";

// Each call makes a separate record. Lists of cars are compared by pointer, so two cars with the
// same figures still count as different.
std::shared_ptr<CarSaveData> Car(int score, VoWork::AIEnum kind = VoWork::AIEnum::CarSuv1, bool held = false) {
    auto car = std::make_shared<CarSaveData>();
    car->score = score;
    car->aiName = kind;
    car->isBindTuanGou = held;
    return car;
}

TEST(GarageFigures, ACarSellsForEightyPercentOfItsScoreRoundedDown) {
    // The fraction is dropped, not rounded to the nearest: 7 gives 5.6 and sells for 5, 84 gives
    // 67.2 and sells for 67, and a score of 1 sells for nothing.
    const std::pair<int, int> cases[] = {{7, 5}, {0, 0}, {60, 48}, {84, 67}, {100, 80}, {1, 0}};
    for (const auto& [score, price] : cases) EXPECT_EQ(GarageCarPrice(score), price) << score;
}

TEST(GarageFigures, TheTotalsAreSummedInWholeNumbersBeyondWhatAFloatHolds) {
    const GarageTotal small = SumGarage({Car(100), Car(200), Car(301)});
    EXPECT_EQ(small.all, 601);
    EXPECT_EQ(small.eighty, 480);
    // The added part is the rest of the full sum, 601 - 480 = 121, so the two parts together lose
    // no coin to rounding.
    EXPECT_EQ(small.Added(), 121);
    // Past 2^24 a float sum loses the odd units: 3 x 16777217 would read 50331648.
    const GarageTotal big = SumGarage({Car(16777217), Car(16777217), Car(16777217)});
    EXPECT_EQ(big.all, 50331651);
    // The rounding is done once, on the total: 80 percent of 50331651 is 40265320.8. Rounding each
    // car first would give 13421773 three times, or 40265319.
    EXPECT_EQ(big.eighty, 40265320);
    EXPECT_EQ(SumGarage({}).all, 0);
}

TEST(GarageFigures, TheRowsListFreeCarsFirstThenByKindKeepingTheGaragesOrderWithinEqualKeys) {
    using VoWork::AIEnum;
    // The scores 1 to 5 serve only as labels here. Held and free cars and both kinds are mixed, so
    // neither sort key is in order beforehand.
    const auto heldSuv = Car(1, AIEnum::CarSuv1, true), pc = Car(2, AIEnum::CarPc3), suvA = Car(3, AIEnum::CarSuv1),
               heldPc = Car(4, AIEnum::CarPc3, true), suvB = Car(5, AIEnum::CarSuv1);
    // The expected order rests on the enum's values. If they were ever rearranged, this stops the
    // test before it reports a misleading mismatch.
    ASSERT_LT(static_cast<int>(AIEnum::CarSuv1), static_cast<int>(AIEnum::CarPc3));
    // The free cars pc, suvA, suvB become suvA, suvB, pc by kind, with suvA still ahead of suvB.
    // The held ones follow, again by kind.
    EXPECT_EQ(GarageRowOrder({heldSuv, pc, suvA, heldPc, suvB}), (Cars{suvA, suvB, pc, heldSuv, heldPc}));
}

// A game with three cars in a garage for five, scored 60, 60 and 84, with helpers that read the
// open views. The figures expected in the tests below come from these scores.
class GaragePanel : public ::testing::Test {
protected:
    GaragePanel() : h(Fixture::GarageThreeCars) {}
    Veltrix::MapData& map() { return *h.data().GetMapData(); }
    GarageUI* OpenGarage() {
        // The checks here are EXPECT because ASSERT returns without a value and cannot be used in
        // a function that returns one. Callers must therefore assert on the result, which is null
        // if the garage did not open.
        EXPECT_TRUE(h.Click("mainPanel(Clone)/bottomObj/btnCar"));
        EXPECT_TRUE(h.Until([&] { return h.Shown<GarageUI>() != nullptr; }, 1));
        return h.Shown<GarageUI>();
    }
    std::vector<int> RowScores() {
        std::vector<int> scores;
        // The view is fetched whether or not it is the one in front, so the rows can be read under
        // a dialog too. Without a view the list is empty.
        if (GarageUI* g = UIManager::GetView<GarageUI>())
            for (GarageItemUI* row : g->garageItemUIs) scores.push_back(row->mData->score);
        return scores;
    }
    bool ToastShown(std::string_view text) {
        auto* toast = UIManager::GetView<BlackToastViewQ>();
        // The text alone would not prove a toast is up, since a hidden one can still carry its
        // last message. The object must be active in the scene as well.
        return toast && toast->gameObject()->activeInHierarchy() && toast->text && toast->text->text() == text;
    }

    // Members are built in order and destroyed in reverse, so declaring the capture first keeps it
    // in place for the harness's whole life, start and shutdown included.
    engine::LogCapture quiet;
    PanelHarness h;
};

TEST_F(GaragePanel, SellingOneOfTwoAlikeCarsLeavesTheOtherAndPaysEightyPercentWithoutAToast) {
    GarageUI* garage = OpenGarage();
    ASSERT_TRUE(garage);
    EXPECT_EQ(h.Text("GarageUI(Clone)/Panel/Body/capacityText"), "3/5");
    EXPECT_EQ(RowScores(), (std::vector<int>{60, 60, 84}));
    // A copy of the list, so the cars' identities are still known after the sale has changed the
    // garage.
    const Cars before = map().mCarSaveList;
    ASSERT_TRUE(h.Click(kFirstRow));
    ASSERT_TRUE(h.Until([&] { return h.Shown<GarageCarDialog>() != nullptr; }, 1));
    EXPECT_EQ(h.Text("GarageCarDialog(Clone)/Panel/Body/Score"), "60");
    EXPECT_EQ(h.Text("GarageCarDialog(Clone)/Panel/Body/OutPrice"), "48");
    // Two cars score 60, so the texts cannot tell which one was opened. The pointer can.
    EXPECT_EQ(UIManager::GetView<GarageCarDialog>()->_saveData, before[0]);

    h.events().Clear();
    const engine::BigInt coins = h.Coins();
    const int sales = h.data().systemData->hadSaleCarCount;
    ASSERT_TRUE(h.Click(kSell));
    ASSERT_TRUE(h.Until([&] { return !h.Shown<GarageCarDialog>(); }, 1));
    // The extra time lets the payment finish and would also let an unwanted toast appear before
    // the checks.
    h.Frames(1.5);
    // Exactly the tapped car is gone. Removing by equal figures could have taken its twin instead.
    EXPECT_EQ(map().mCarSaveList, (Cars{before[1], before[2]}));
    EXPECT_EQ(RowScores(), (std::vector<int>{60, 84}));
    EXPECT_EQ(h.Text("GarageUI(Clone)/Panel/Body/capacityText"), "2/5");
    EXPECT_EQ(h.Coins(), coins + engine::BigInt(48));
    // Only the four listed types are compared, so other events do not disturb the check. Their
    // order and number both matter: the car leaves, the data is reset, the waiting place is
    // released, then the coins are paid.
    EXPECT_EQ(h.events().Only({EventType::DestroyGarageCar, EventType::ResetCarGarageData,
                               EventType::VoPath_Dynamic_Unlock_Target, EventType::PlayCoinBloomWithParameter}),
              (std::vector<EventType>{EventType::DestroyGarageCar, EventType::ResetCarGarageData,
                                      EventType::VoPath_Dynamic_Unlock_Target, EventType::PlayCoinBloomWithParameter}));
    EXPECT_FALSE(ToastShown(GarageCarDialog::kSoldMeanwhile));
    // The sale counts as no customer's.
    EXPECT_EQ(h.data().systemData->hadSaleCarCount, sales);
    // The rows filled in again open their own cars.
    ASSERT_TRUE(h.Click(kFirstRow));
    ASSERT_TRUE(h.Until([&] { return h.Shown<GarageCarDialog>() != nullptr; }, 1));
    // The twin has moved up to the first row. A row that kept its earlier car would open the sold
    // one here.
    EXPECT_EQ(UIManager::GetView<GarageCarDialog>()->_saveData, before[1]);
}

TEST_F(GaragePanel, ACustomerTakingTheShownCarClosesTheDialogWithTheToastAndItsSaleIsRefused) {
    ASSERT_TRUE(OpenGarage());
    ASSERT_TRUE(h.Click(kFirstRow));
    ASSERT_TRUE(h.Until([&] { return h.Shown<GarageCarDialog>() != nullptr; }, 1));
    // This shared pointer keeps the record alive after the garage has let go of it, so the refused
    // sale below can still name it.
    const auto shown = UIManager::GetView<GarageCarDialog>()->_saveData;
    // The car is taken out directly in the data, as a customer would, without the dialog being
    // told.
    h.data().CarGarageOutCar(shown);
    h.Frame();
    // The dialog stops being open within one frame, while its disappearance takes longer and is
    // waited for separately below.
    EXPECT_FALSE(UIManager::GetView<GarageCarDialog>()->isOpening);
    EXPECT_TRUE(h.Until([&] { return ToastShown(GarageCarDialog::kSoldMeanwhile); }, 1));
    EXPECT_TRUE(h.Until([&] { return !h.Shown<GarageCarDialog>(); }, 1));
    const engine::BigInt coins = h.Coins();
    // The action looks the car up again at the moment of sale, so a car already gone is refused as
    // missing and is not paid for a second time.
    EXPECT_TRUE(Veltrix::Actions::Run(SellGarageCar(shown)).Refused(Veltrix::RefusalReason::Missing));
    EXPECT_EQ(map().mCarSaveList.size(), 2u);
    h.Frames(1.5);
    EXPECT_EQ(h.Coins(), coins);
}

TEST_F(GaragePanel, SellingAllAtEightyPercentEmptiesTheGarageAndAGroupBuysHeldList) {
    // This places every car of the garage in the list held for a group buy, so the sale has two
    // lists to empty.
    h.data().CacheTuanGouCar();
    ASSERT_EQ(map().mCarSellList.size(), 3u);
    ASSERT_TRUE(OpenGarage());
    ASSERT_TRUE(h.Click(kSellAll));
    ASSERT_TRUE(h.Until([&] { return h.Shown<ScaleCarGarageUI>() != nullptr; }, 1));
    // 60 + 60 + 84 = 204: 163 at once, or 41 more for the reward.
    EXPECT_EQ(h.Text("ScaleCarGarageUI(Clone)/Panel/Body/eightCard/eigthMoney"), "163");
    // The offer is split in two texts, the 163 of the plain sale with a plus sign and the 41 the
    // reward adds.
    EXPECT_EQ(h.Text("ScaleCarGarageUI(Clone)/Panel/Body/fullCard/eightPrice"), "163+");
    EXPECT_EQ(h.Text("ScaleCarGarageUI(Clone)/Panel/Body/fullCard/originalPrice"), "41");
    const engine::BigInt coins = h.Coins();
    ASSERT_TRUE(h.Click(kEightySell));
    ASSERT_TRUE(h.Until([&] { return !h.Shown<ScaleCarGarageUI>(); }, 1));
    h.Frames(1.5);
    EXPECT_TRUE(map().mCarSaveList.empty());
    EXPECT_TRUE(map().mCarSellList.empty());
    EXPECT_EQ(h.Coins(), coins + engine::BigInt(163));
    EXPECT_TRUE(RowScores().empty());
    // With nothing left to sell the button takes no tap, and the grey material below shows it.
    EXPECT_FALSE(h.Interactable(kSellAll));
    EXPECT_TRUE(h.Object(kSellAll)->GetComponent<engine::ui::Image>()->material) << "drawn grey";
}

TEST_F(GaragePanel, TheFullPriceSalePaysOnceAndThePlainSaleMissesWhileItsRewardIsOnItsWay) {
    ASSERT_TRUE(OpenGarage());
    ASSERT_TRUE(h.Click(kSellAll));
    ASSERT_TRUE(h.Until([&] { return h.Shown<ScaleCarGarageUI>() != nullptr; }, 1));
    h.events().Clear();
    const engine::BigInt coins = h.Coins();
    ASSERT_TRUE(h.Click(kFullSell));
    // This button still takes the press, unlike a disabled one, so Click returns true. Only the
    // unchanged count of cars shows that the sale did not happen.
    EXPECT_TRUE(h.Click(kEightySell));  // pressed, and refused: the reward is pending
    EXPECT_EQ(map().mCarSaveList.size(), 3u);
    ASSERT_TRUE(h.Until([&] { return !h.Shown<ScaleCarGarageUI>(); }, 1));
    h.Frames(1.5);
    EXPECT_TRUE(map().mCarSaveList.empty());
    EXPECT_EQ(h.events().Count(EventType::PlayCoinBloomWithParameter), 1);
    // The full 204 is paid once, 163 plus 41. Had the plain sale gone through too, the sum would
    // be 367.
    EXPECT_EQ(h.Coins(), coins + engine::BigInt(204));
}

TEST_F(GaragePanel, ASaleFromTheDialogDropsTheCarFromAPendingGroupBuy) {
    h.data().CacheTuanGouCar();
    ASSERT_TRUE(OpenGarage());
    // Every car is held: the rows keep the garage's order.
    const Cars held = map().mCarSellList;
    ASSERT_TRUE(h.Click(kFirstRow));
    ASSERT_TRUE(h.Until([&] { return h.Shown<GarageCarDialog>() != nullptr; }, 1));
    // The car is noted before the sale, since the dialog may let go of it afterwards.
    const auto sold = UIManager::GetView<GarageCarDialog>()->_saveData;
    ASSERT_TRUE(h.Click(kSell));
    h.Frames(0.5);
    ASSERT_EQ(map().mCarSellList.size(), 2u);
    // The size alone would allow the wrong car to have been dropped, so each remaining one is
    // compared with the sold one.
    for (const auto& car : map().mCarSellList) EXPECT_NE(car, sold);
}

TEST_F(GaragePanel, TheGarageExpandsLevelByLevelUpToFiftyAndThenShowsMax) {
    GarageUI* garage = OpenGarage();
    ASSERT_TRUE(garage);
    auto* button = garage->kuojianButton.Get();
    // The sprite is read anew at each call, so the grey look and the normal one can be compared
    // after the coins change.
    auto sprite = [&] { return button->gameObject()->GetComponent<engine::ui::Image>()->sprite; };
    const auto& config = Veltrix::ConfigManager::Instance();
    // Short of coins the button is grey and takes no tap.
    h.SetCoins(engine::BigInt(0));
    // The button follows the coins from one frame to the next, so a frame must pass before its
    // state is read.
    h.Frame();
    EXPECT_FALSE(h.Interactable(kExpand));
    const auto grey = sprite();
    // With the coins the taps expand: the level, the capacity of its row, the price charged.
    h.SetCoins(engine::BigInt(int64_t{1} << 40));
    h.Frame();
    EXPECT_TRUE(h.Interactable(kExpand));
    EXPECT_NE(sprite(), grey);
    // The price is read for level 1 before the tap, because the tap raises the level and with it
    // the next price.
    const int price = config.GetKuoJianMoney(1);
    engine::BigInt coins = h.Coins();
    ASSERT_TRUE(h.Click(kExpand));
    EXPECT_EQ(map().garage.level, 2);
    EXPECT_EQ(map().garage.maxCount, config.GetGarageMaxCount(2));
    EXPECT_EQ(h.Coins(), coins - engine::BigInt(price));
    EXPECT_EQ(h.Text("GarageUI(Clone)/Panel/Body/capacityText"), "3/" + std::to_string(config.GetGarageMaxCount(2)));
    // The loop ends when the button disappears at the top level. The limit of 60 taps only keeps
    // the test from running on forever if it never does.
    for (int taps = 0; taps < 60 && h.Object(kExpand); ++taps) ASSERT_TRUE(h.Click(kExpand)) << map().garage.level;
    EXPECT_EQ(map().garage.maxCount, kGarageCapacityCap);
    EXPECT_TRUE(h.Object("GarageUI(Clone)/Panel/Body/maxImage"));
    coins = h.Coins();
    // The coins would still cover an expansion, so the refusal must come from the cap, and the sum
    // stays as it was.
    EXPECT_TRUE(Veltrix::Actions::Run(ExpandGarage()).Refused(Veltrix::RefusalReason::LevelCap));
    EXPECT_EQ(h.Coins(), coins);
}

TEST_F(GaragePanel, AFullGaragesWaitingCarMovesOnAfterASaleFromTheDialogAndAfterSellingAll) {
    // Cars no customer buys (some ask for 0) keep the garage full.
    for (const auto& car : map().mCarSaveList) car->score = -1;
    for (int i = 0; i < 2; ++i) {
        // Each car is a copy in its own record, made after the scores were lowered, so the copies
        // are not bought either. Three and two fill the garage's five places.
        auto car = std::make_shared<CarSaveData>(*map().mCarSaveList.front());
        h.data().CarGarageInCar(car, false);
    }
    ASSERT_EQ(map().mCarSaveList.size(), 5u);
    engine::GameObject* pointObject = h.run().world().FindPath("/Environment/VoPath/Cars/ShouChe1/Park", true);
    ASSERT_TRUE(pointObject);
    const auto* point = pointObject->GetComponent<VoWork::TargetBase>();
    const auto* stop = pointObject->GetComponent<LinkSelector>();
    ASSERT_TRUE(point && stop);
    ASSERT_TRUE(h.Until([&] { return point->AI != nullptr; }, 300)) << "a repaired car waits at the full garage";
    // The flag holds the stop closed, so the waiting car stays at this point until a place becomes
    // free.
    EXPECT_TRUE(stop->ForbidenUpdate);
    // Five more seconds show that the car is really held and was not just passing through.
    h.Frames(5);
    ASSERT_TRUE(point->AI) << "it waits there";
    ASSERT_EQ(map().mCarSaveList.size(), 5u);
    for (const auto& car : map().mCarSaveList) car->score = 0;

    ASSERT_TRUE(OpenGarage());
    ASSERT_TRUE(h.Click(kFirstRow));
    ASSERT_TRUE(h.Until([&] { return h.Shown<GarageCarDialog>() != nullptr; }, 1));
    ASSERT_TRUE(h.Click(kSell));
    // The sale brings the garage down to four cars, and only the stored waiting car can bring it
    // back to five.
    EXPECT_TRUE(h.Until([&] { return map().mCarSaveList.size() == 5u; }, 10)) << "the waiting car is stored";

    ASSERT_TRUE(h.Click(kSellAll));
    ASSERT_TRUE(h.Until([&] { return h.Shown<ScaleCarGarageUI>() != nullptr; }, 1));
    ASSERT_TRUE(h.Click(kEightySell));
    // The stop is read straight after the tap, without a frame between, so selling all has to
    // release it within the sale itself.
    EXPECT_FALSE(stop->ForbidenUpdate);
}

}  // namespace
