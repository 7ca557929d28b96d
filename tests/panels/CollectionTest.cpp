// The car collection from the fixture saves on the shipped car table: the cards'
// states and order, the pop-up's requirement, its pay and reward routes, and the
// go button's jumps to another model's card or into the garage.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "core/Extension.h"
#include "core/GameActions.h"
#include "core/ResourceManager.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "engine/util/Log.h"
#include "panels/features/CollectionActions.h"
#include "panels/features/FeatureViews.h"
#include "panels/features/TuJian.h"
#include "tests/support/PanelHarness.h"
#include "world/PlayerActions.h"

namespace {

using RowPakSpace::CarConfigData;
using testsupport::Fixture;
using testsupport::PanelHarness;
using Veltrix::EventType;
using Veltrix::Data::CurLanguageEnum;

// The path ends in a slash because a card's object is named by its model's ID: kCards plus "1002"
// is the card of model 1002.
constexpr const char* kCards = "TuJianPanel(Clone)/Panel/Body/mScrollView/Viewport/Content/";
constexpr const char* kPopup = "TuJianPopupPanel(Clone)/Panel/Body/";

// Helpers shared by the collection tests. Each test makes its own harness in its body and passes
// it in, so one test can play several games. The log capture is a member here, so it exists before
// any harness and outlives it.
class CollectionTest : public ::testing::Test {
protected:
    // The lookup's result is dereferenced unchecked, so the ID must be in the car table. The
    // reference is to the table's own row: copy it before changing anything.
    static const CarConfigData& Car(int id) { return *Veltrix::ConfigManager::Instance().GetCarConfigDataById(id); }
    // The model owned at `level`, through the game's own operations.
    static void Own(PanelHarness& h, int id, int level) {
        const CarConfigData& car = Car(id);
        // The unlock comes first, then the level rises by one per call until it is reached. A
        // model already at or above the level is left as it is, so this helper can raise a level
        // but not lower one.
        if (!h.data().IsUnlockCar(car)) h.data().UnlockCar(car);
        while (h.data().GetCurCarLevel(id) < level) h.data().SaveCarData(car, 1);
    }
    static TuJianCarditem* Card(PanelHarness& h, int id) {
        engine::GameObject* o = h.Object(kCards + std::to_string(id));
        return o ? o->GetComponent<TuJianCarditem>() : nullptr;
    }
    static std::string In(const std::string& rest) { return kPopup + rest; }
    // The collection, then the card's pop-up through the tap area of its look.
    static TuJianPopupPanelUIQ* OpenCard(PanelHarness& h, int id) {
        // The collection is opened only when it is not up yet, so a test may open it first and
        // look at the cards before calling this.
        if (!h.Shown<TuJianPanelUIQ>() && !h.Open<TuJianPanelUIQ>()) return nullptr;
        TuJianCarditem* card = Card(h, id);
        if (!card) return nullptr;
        // Each look of a card has its own tap area, so the path depends on the state: a locked
        // 1002 is tapped at "1002/lockPanel/lockBtn". The last branch serves the state that is
        // ready to be unlocked.
        const char* area = card->state == CarState::UNLOCK ? "unLockBtn"
                           : card->state == CarState::LOCK ? "lockPanel/lockBtn"
                                                           : "ProductPanel/productBtn";
        if (!h.Click(kCards + std::to_string(id) + "/" + area)) return nullptr;
        // The wait's result is dropped on purpose: the line below asks again and gives null if the
        // pop-up did not come within the second.
        h.Until([&] { return h.Shown<TuJianPopupPanelUIQ>() != nullptr; }, 1);
        return h.Shown<TuJianPopupPanelUIQ>();
    }

    engine::LogCapture quiet_;
};

TEST_F(CollectionTest, AModelRequirementIsMetAtTheOtherModelsLevelAndTheCardsComeUnlockedFirstByCarLevel) {
    PanelHarness h;
    const CarConfigData& second = Car(1002);  // its unlock needs model 1001 at level 2
    struct Case {
        int firstLevel;
        CarState state;
    };
    // The levels must rise from case to case, because all three share one game and Own cannot
    // lower a level. Level 1 is short of the needed 2, level 2 meets it exactly and level 4
    // exceeds it.
    for (const Case c : {Case{1, CarState::LOCK}, Case{2, CarState::PRODUCT}, Case{4, CarState::PRODUCT}}) {
        Own(h, 1001, c.firstLevel);
        EXPECT_EQ(CollectionRules::StateOf(second), c.state) << "model 1001 at level " << c.firstLevel;
    }
    // An item requirement reads the item's level; a target that is neither reads nothing.
    CarConfigData row = second;
    // The row is a copy, so these writes leave the shared table alone. All four entries are alike,
    // and the check below asks about index 0.
    row.UnLockItemID = {10020103, 10020103, 10020103, 10020103};
    row.UnLockItemLevel = {1, 1, 1, 1};
    EXPECT_TRUE(CollectionRules::RequirementMet(row, 0));
    // The target 100201 is neither a model nor an item, so its level reads as nothing and falls
    // short of the need of 1 set above.
    row.UnLockItemID = {100201, 0, 0, 0};
    EXPECT_FALSE(CollectionRules::RequirementMet(row, 0));
    row.UnLockItemLevel = {0, 0, 0, 0};
    EXPECT_TRUE(CollectionRules::RequirementMet(row, 0)) << "a need of level 0 is met by anything";

    // A second owned model gives the unlocked group more than one card to sort.
    Own(h, 1009, 1);
    const auto order = CollectionRules::CardOrder();
    ASSERT_EQ(order.size(), Veltrix::ConfigManager::Instance().GetCarConfigDataAll().size());
    // Everything from the first locked card to the end must be locked too, which proves that no
    // unlocked card stands behind a locked one. The same iterator then splits the list for the two
    // sorting checks.
    const auto firstLocked = std::find_if(order.begin(), order.end(), [&](auto* c) { return !h.data().IsUnlockCar(*c); });
    EXPECT_TRUE(std::all_of(firstLocked, order.end(), [&](auto* c) { return !h.data().IsUnlockCar(*c); }));
    // The comparison is strict, so models of equal car level may stand in either order without
    // failing.
    auto byLevel = [](auto* a, auto* b) { return a->carLevel < b->carLevel; };
    EXPECT_TRUE(std::is_sorted(order.begin(), firstLocked, byLevel));
    EXPECT_TRUE(std::is_sorted(firstLocked, order.end(), byLevel));
    EXPECT_EQ(order[1]->ID, 1009);
}

TEST_F(CollectionTest, ModelOneAtLevelTwoMakesTheSecondReadyAndItsPopupNamesTheRequirement) {
    // The expected sentences below are Chinese literals, so the game has to start in that
    // language.
    PanelHarness h({.language = CurLanguageEnum::Chinese});
    Own(h, 1001, 2);
    ASSERT_TRUE(h.Open<TuJianPanelUIQ>());
    ASSERT_TRUE(Card(h, 1002));
    EXPECT_EQ(Card(h, 1002)->state, CarState::PRODUCT);
    // A card shows its state by which of its panels is active: 1002 has the ready panel and not
    // the lock, while 1003 still has the lock.
    EXPECT_TRUE(h.Object(kCards + std::string("1002/ProductPanel")));
    EXPECT_FALSE(h.Object(kCards + std::string("1002/lockPanel")));
    EXPECT_TRUE(h.Object(kCards + std::string("1003/lockPanel")));
    // A missing text object reads as an empty string here, so it fails in the same way as a text
    // that was not filled in.
    EXPECT_FALSE(h.Text("TuJianPanel(Clone)/Panel/Body/coins/moenyText").value_or("").empty());
    ASSERT_TRUE(OpenCard(h, 1002));
    const std::string need = h.Text(In("toggleBg/unLockConditions")).value_or("");
    // The sentence is the localised name of the required model followed by the needed level, 2.
    EXPECT_EQ(need, Extension::GetLanguage(Car(1001).nameid) + "提升至2级");
    // A requirement that is met shows the tick object in place of the button that leads to it.
    EXPECT_TRUE(h.Object(In("toggleBg/gouObj")));
    EXPECT_FALSE(h.Object(In("toggleBg/upgradeBtnObj")));
    EXPECT_EQ(h.Text("TuJianPopupPanel(Clone)/Panel/TitleBar/Title"), "解锁");
    EXPECT_EQ(h.Text(In("unlockBtnObj/unlockBtn/Text")), "解锁");
}

TEST_F(CollectionTest, ShortOfCoinsThePayButtonIsOffAndTheRewardCompletesTheStepForNothing) {
    PanelHarness h;
    Own(h, 1001, 2);
    // One coin below the price puts the test right at the edge: 4499 against 4500.
    h.SetCoins(engine::BigInt(4499));  // the unlock of 1002 costs 4500
    ASSERT_TRUE(OpenCard(h, 1002));
    EXPECT_FALSE(h.Interactable(In("unlockBtnObj/unlockBtn")));
    // The rule holds in the action as well as in the button: run directly, the paid route is
    // refused for the same missing coin.
    EXPECT_FALSE(Veltrix::Actions::Run(CompleteCollectionStep(Car(1002), CompleteCollectionStep::Route::Paid)));
    h.events().Clear();
    ASSERT_TRUE(h.Click(In("adBtnObj/adBtn")));
    // The reward arrives some time after the tap, so the unlock is waited for and not read at
    // once.
    ASSERT_TRUE(h.Until([&] { return h.data().IsUnlockCar(Car(1002)); }, 1));
    h.Frames(0.5);
    // The coins still read 4499 after the extra half second, so the reward route charged nothing,
    // not even late.
    EXPECT_EQ(h.Coins(), engine::BigInt(4499));
    EXPECT_EQ(h.data().nowUnlockCariId, 1002);
    EXPECT_EQ(h.events().Count(EventType::ReshefAllTuJianPeiZhi), 1);
    // The pop-up shows the model's next step, and its card turned.
    EXPECT_EQ(Card(h, 1002)->state, CarState::UNLOCK);
    EXPECT_EQ(h.Text(In("carLevel")), "LV.1");
    EXPECT_TRUE(h.Object(In("toggleBg/upgradeBtnObj"))) << "the next step's item is below level 10";
}

TEST_F(CollectionTest, AStepIsPaidAtItsExactPriceAndALevelRiseKeepsTheModelListedOnce) {
    PanelHarness h;
    Own(h, 1001, 2);
    // Coins beyond single precision's whole numbers (16777219 reads as 16777220
    // there): one coin short must show as short.
    CarConfigData dear = Car(1002);
    // Above 2^24 single precision holds only even whole numbers, so a comparison in floats would
    // take 16777219 for the full price and let the step through. All four prices are alike, so
    // whichever one the step reads is the large one.
    dear.UpgradePrice = {16777220, 16777220, 16777220, 16777220};
    h.SetCoins(engine::BigInt(16777219));
    CarPanelInfo info;
    // The pop-up gets the address of the changed copy, so it reads the raised price and not the
    // table's.
    info.carConfigData = &dear;
    info.state = CarState::PRODUCT;
    ASSERT_TRUE(h.Open<TuJianPopupPanelUIQ>(std::any(info)));
    EXPECT_FALSE(h.Interactable(In("unlockBtnObj/unlockBtn")));
    EXPECT_FALSE(Veltrix::Actions::Run(CompleteCollectionStep(dear, CompleteCollectionStep::Route::Paid)));
    h.SetCoins(engine::BigInt(16777220));
    // The pop-up is hidden and opened again with the same info, so its button is judged afresh
    // against the new sum.
    Veltrix::UI::UIManager::Hide<TuJianPopupPanelUIQ>();
    h.Frames(0.5);
    ASSERT_TRUE(h.Open<TuJianPopupPanelUIQ>(std::any(info)));
    ASSERT_TRUE(h.Click(In("unlockBtnObj/unlockBtn")));
    // Coins equal to the price are enough, and nothing is left over.
    EXPECT_EQ(h.Coins(), engine::BigInt(0));
    EXPECT_TRUE(h.data().IsUnlockCar(dear));

    // The paid level rise of model 1001 from 2 (its item requirement: 10020103 at level 30).
    h.SetCoins(engine::BigInt(100000000));
    while (h.data().GetRepairItemLevel(10020103) < 30) ASSERT_TRUE(Veltrix::Actions::Run(LevelItem(10020103)));
    // Levelling the item used up coins, so the sum is set again to a known figure: 100000 less the
    // step's 9000 must leave 91000.
    h.SetCoins(engine::BigInt(100000));
    ASSERT_TRUE(Veltrix::Actions::Run(CompleteCollectionStep(Car(1001), CompleteCollectionStep::Route::Paid)));
    EXPECT_EQ(h.data().GetCurCarLevel(1001), 3);
    EXPECT_EQ(h.Coins(), engine::BigInt(100000 - 9000));
    // The model has been unlocked once and raised since. A rise that listed it again would give a
    // count of 2 here.
    const auto& tier = *h.data().GetMapData()->haveUnlockCarIDDict.get(1);
    EXPECT_EQ(std::count(tier.begin(), tier.end(), 1001), 1);
}

TEST_F(CollectionTest, AtLevelFourThePopupShowsTheTopMarkAndNoStepIsLeft) {
    PanelHarness h;
    Own(h, 1001, 4);
    ASSERT_TRUE(OpenCard(h, 1001));
    EXPECT_FALSE(h.Object(kCards + std::string("1001/waitForLevel")));
    EXPECT_TRUE(h.Object(In("maxObj")));
    // With no step left, both ways of completing one are hidden, the paid one and the rewarded
    // one.
    EXPECT_FALSE(h.Object(In("unlockBtnObj")));
    EXPECT_FALSE(h.Object(In("adBtnObj")));
    // The reward route costs no coins, so a refusal here cannot come from the price. The reason is
    // checked as well, to tell the level cap from any other refusal.
    EXPECT_TRUE(Veltrix::Actions::Run(CompleteCollectionStep(Car(1001), CompleteCollectionStep::Route::Reward))
                    .Refused(Veltrix::RefusalReason::LevelCap));
}

TEST_F(CollectionTest, TheGoButtonLeadsToTheOtherModelsCardOrIntoTheGarage) {
    {
        // A model requirement: the pop-up closes and the other model's card opens its own a second later.
        PanelHarness h;
        // In a new game model 1001 is below level 2, so the requirement of 1002 is unmet and the
        // go button is there to tap. Each block builds its own harness, so no ownership carries
        // over.
        ASSERT_TRUE(OpenCard(h, 1002));
        h.events().Clear();
        ASSERT_TRUE(h.Click(In("toggleBg/upgradeBtnObj/upgradeBtn")));
        // The jump is announced within the tap itself, before any frame has run.
        EXPECT_EQ(h.events().Count(EventType::JumpCarPage), 1);
        ASSERT_TRUE(h.Until([&] { return h.Shown<TuJianPopupPanelUIQ>() != nullptr; }, 2));
        // The model's ID tells the new pop-up from the one just left, which showed 1002.
        EXPECT_EQ(h.Shown<TuJianPopupPanelUIQ>()->CurInfo.carConfigData->ID, 1001);
        EXPECT_TRUE(h.Shown<TuJianPanelUIQ>());
    }
    {
        // An item in a building at level 0: the camera goes there and the toast says so; nothing opens.
        PanelHarness h({.language = CurLanguageEnum::Chinese});
        // Owning the model moves it on to its next step, whose requirement is an item and not
        // another model.
        Own(h, 1009, 1);
        ASSERT_TRUE(OpenCard(h, 1009));
        h.events().Clear();
        ASSERT_TRUE(h.Click(In("toggleBg/upgradeBtnObj/upgradeBtn")));
        EXPECT_EQ(h.events().Count(EventType::G_UIToFocusBuilding), 1);
        EXPECT_TRUE(h.Until([&] { return h.Text("BlackToastq(Clone)/bg/Text") == "该区域还未解锁"; }, 3));
        // The camera's move is announced but the build pop-up is not asked for. This is read after
        // the toast has appeared, so a late request would be counted too.
        EXPECT_EQ(h.events().Count(EventType::U_BuildBuildingID), 0);
        EXPECT_FALSE(h.Shown<TuJianPanelUIQ>());
    }
    {
        // An item in a building for sale: its build pop-up opens.
        PanelHarness h;
        // Model 1005 is owned for the same reason as 1009 above, but its item stands in a building
        // that can already be bought.
        Own(h, 1005, 1);
        ASSERT_TRUE(OpenCard(h, 1005));
        ASSERT_TRUE(h.Click(In("toggleBg/upgradeBtnObj/upgradeBtn")));
        EXPECT_TRUE(h.Until([&] { return h.Shown<BuildBuildingPanelUIQ>() != nullptr; }, 3));
    }
}

TEST_F(CollectionTest, TheCoinTextStartsAtTheCoinsAndCountsToEachChange) {
    PanelHarness h;
    // The coins are set before the panel opens, so its first text must be the full 2500 and not a
    // step of a count upwards.
    h.SetCoins(engine::BigInt(2500));
    ASSERT_TRUE(h.Open<TuJianPanelUIQ>());
    const std::string coins = "TuJianPanel(Clone)/Panel/Body/coins/moenyText";
    EXPECT_EQ(h.Text(coins), "2500");
    EXPECT_EQ(h.Text("TuJianPanel(Clone)/Panel/Body/diamonds/carHouseText"), "0");
    h.SetCoins(engine::BigInt(3700));
    // A change made while the panel is open runs through values between 2500 and 3700, so the
    // final text is waited for.
    EXPECT_TRUE(h.Until([&] { return h.Text(coins) == "3700"; }, 2));
}

TEST_F(CollectionTest, LeavingByThePartMarketButtonOpensTheMarketOnceTheCollectionHasHidden) {
    PanelHarness h;
    ASSERT_TRUE(h.Open<TuJianPanelUIQ>());
    ASSERT_TRUE(h.Click("TuJianPanel(Clone)/Panel/Body/btnGoToPartMarket"));
    ASSERT_TRUE(h.Until([&] { return h.Shown<PartMarketPanelUIq>() != nullptr; }, 2));
    // The market is up at this point, and the collection must be gone by then and not lie beneath
    // it.
    EXPECT_FALSE(h.Shown<TuJianPanelUIQ>());
}

TEST_F(CollectionTest, ALaterShowFillsItsCardsAgainInTheNewOrderEachWithItsOwnModelsPicture) {
    PanelHarness h;
    // The pointer is kept to watch the view through its hide, so the view object has to outlive
    // its first showing.
    TuJianPanelUIQ* first = h.Open<TuJianPanelUIQ>();
    ASSERT_TRUE(first);
    ASSERT_TRUE(h.Click("TuJianPanel(Clone)/btnBack"));
    // The hide must finish before the next Open, otherwise the test would not exercise a second
    // show.
    ASSERT_TRUE(h.Until([&] { return !first->IsVisible(); }, 2));
    Own(h, 1009, 1);  // unlocked: its card moves up to the second place
    TuJianPanelUIQ* panel = h.Open<TuJianPanelUIQ>();
    ASSERT_TRUE(panel);
    const auto order = CollectionRules::CardOrder();
    // Equal sizes are required before the loop below, which uses one index for both lists.
    ASSERT_EQ(panel->itemInsList.size(), order.size());
    ASSERT_TRUE(panel->content);
    // The list could be right while old objects remain in the scene, so the children themselves
    // are counted too.
    EXPECT_EQ(panel->content->gameObject()->childCount(), order.size()) << "no card left over or made twice";
    // Name, place and picture are checked for each card separately. A card filled again for
    // another model could get the new name and still keep the old picture.
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]->ID);
        TuJianCarditem* card = panel->itemInsList[i].Get();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->gameObject()->name(), std::to_string(order[i]->ID));
        EXPECT_EQ(card->gameObject()->GetSiblingIndex(), static_cast<int>(i));
        ASSERT_TRUE(card->carIcon);
        // The sprites are compared by identity, which relies on the resource manager giving the
        // same object for the same path.
        EXPECT_EQ(card->carIcon->sprite, Veltrix::ResourceManager::Instance().LoadSprite("carPic/" + order[i]->carMergeModelName));
    }
    EXPECT_EQ(Card(h, 1009)->state, CarState::UNLOCK);
}

}  // namespace
