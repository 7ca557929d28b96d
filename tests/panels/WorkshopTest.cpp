// The car workshop played by a finger from the fixture saves: the grid, the
// slots, the merge with fixed rolls, its effect and its result panels.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "core/EventManager.h"
#include "data/config/ConfigManager.h"
#include "engine/util/Log.h"
#include "panels/economy/EconomyViews.h"
#include "panels/economy/WorkshopActions.h"
#include "tests/support/PanelHarness.h"

namespace {

using testsupport::Fixture;
using testsupport::PanelHarness;
using Veltrix::EventType;

// Ends in a slash so that a child's name can be appended directly.
constexpr const char* kDev = "CarMergePanel(Clone)/DevPanel/";

// Rolls given in order; 0 once they run out.
class FixedRolls final : public MergeRule::Rolls {
public:
    explicit FixedRolls(std::vector<int> r) : rolls_(std::move(r)) {}
    // The bound is ignored on purpose, so a test can hand in a roll such as 10000 that no real
    // draw would give. A merge takes two rolls: the first picks the model, the second decides
    // success. Running out gives 0, the first model and the luckiest roll.
    int Below(int) override { return next_ < rolls_.size() ? rolls_[next_++] : 0; }

private:
    std::vector<int> rolls_;
    size_t next_ = 0;
};

// The lookup is dereferenced unchecked, so the id must exist in the config, and the harness must
// be built before the first call.
const RowPakSpace::CardConfigData& Part(int id) { return *Veltrix::ConfigManager::Instance().GetCardByID(id); }

class Workshop {
public:
    // The panel is opened here, but a constructor cannot assert, so view may be null until a test
    // checks it.
    explicit Workshop(Fixture f) : h(f) { view = h.Open<CarMergePanelUIQ>(); }

    // Looked up afresh on each call, and null when the object or its component is absent.
    DevPanel* Dev() {
        engine::GameObject* go = h.Object("CarMergePanel(Clone)/DevPanel");
        return go ? go->GetComponent<DevPanel>() : nullptr;
    }
    // Card names count from 1, while the panel's list counts from 0: Card(1) is list[0].
    std::string Card(int n) { return std::string(kDev) + "MergeCarditem(Clone)" + std::to_string(n); }
    ::testing::AssertionResult Tab(int t) { return h.Click(std::string(kDev) + "TabBtnMerge" + std::to_string(t)); }
    // The first grid card of each slot type 1 to 4: the highest quality held.
    void PlaceFour() {
        // Every tab rebuilds the grid, so the same path Card(1) means another part each time
        // round. A failed ASSERT leaves only this helper, and callers notice through their later
        // checks.
        for (int t = 1; t <= 4; ++t) {
            ASSERT_TRUE(Tab(t));
            ASSERT_TRUE(h.Click(Card(1)));
        }
    }
    // Counts the inventory over all slots and qualities. A placed part has left it, so each filled
    // slot lowers this by one.
    int Held() {
        int n = 0;
        for (const auto& [slot, qualities] : h.data().GetMapData()->partDict)
            for (const auto& [q, ids] : qualities) n += static_cast<int>(ids.size());
        return n;
    }
    // A reference to the live list, which merging and closing empty. Tests that need the parts
    // afterwards copy it first.
    std::vector<int>& Placed() { return h.data().systemData->willUseCardMergeList; }
    int HeldOf(int id) { return h.data().GetPartNumByPartId(id); }
    // The view has hidden to its end (its object inactive).
    template <class View>
    bool Gone() {
        // A view that does not exist also counts as gone, so this proves a closing only where the
        // view was seen open before.
        return h.Until(
            [] {
                View* v = Veltrix::UI::UIManager::GetView<View>();
                return !v || !v->gameObject()->activeInHierarchy();
            },
            2);
    }

    // Member order matters: the capture is built before the harness and destroyed after it, so it
    // covers the game's start and its teardown.
    engine::LogCapture quiet;
    PanelHarness h;
    CarMergePanelUIQ* view = nullptr;
};

TEST(Workshop, TheGridShowsOneCardPerQualityHighestFirstAndTheSpecialTabEverySpecialKind) {
    Workshop w(Fixture::EveryPartKind);
    ASSERT_TRUE(w.view && w.Dev());
    for (int t : {1, 3}) {
        ASSERT_TRUE(w.Tab(t));
        ASSERT_EQ(w.Dev()->list.size(), 5u);
        for (int n = 1; n <= 5; ++n) {
            const MergeCarditem* card = w.Dev()->list[static_cast<size_t>(n - 1)].Get();
            // Ids are the slot type times 100 plus the quality, so for type 1 card 1 is 100 + 6 -
            // 1 = 105 and card 5 is 101.
            EXPECT_EQ(card->dataC->ID, t * 100 + 6 - n);
            EXPECT_EQ(card->cardNum, 2);
            EXPECT_EQ(card->gameObject()->name(), "MergeCarditem(Clone)" + std::to_string(n));
        }
        EXPECT_EQ(w.h.Text(w.Card(1) + "/count/txtNum"), "2");
    }
    ASSERT_TRUE(w.Tab(5));
    ASSERT_EQ(w.Dev()->list.size(), 4u);
    EXPECT_EQ(w.Dev()->list[0]->dataC->ID, 1006);
    EXPECT_EQ(w.Dev()->list[3]->dataC->ID, 1306);
    // The guide's card resolves to the new grid's first card.
    EXPECT_EQ(w.h.Object(w.Card(1)), w.Dev()->list[0]->gameObject());
}

TEST(Workshop, PlacedPartsLeaveTheInventoryASecondOfAKindGivesTheFirstBackAndClosingReturnsThemAll) {
    Workshop w(Fixture::EveryPartKind);
    const int held = w.Held();
    // No tab is chosen first, because the workshop opens on the tyres. One of the two quality-5
    // tyres goes into the slot and one stays.
    ASSERT_TRUE(w.h.Click(w.Card(1)));  // tyres, quality 5
    EXPECT_EQ(w.Placed(), std::vector<int>{105});
    EXPECT_EQ(w.HeldOf(105), 1);
    EXPECT_FALSE(w.h.Object(std::string(kDev) + "btnMerge"));
    // Card 2 is still quality 4, because a quality-5 tyre remains to fill card 1. After the swap
    // one part in all is out of the inventory, not two.
    ASSERT_TRUE(w.h.Click(w.Card(2)));  // tyres, quality 4: the quality-5 tyre goes back
    EXPECT_EQ(w.Placed(), std::vector<int>{104});
    EXPECT_EQ(w.HeldOf(105), 2);
    EXPECT_EQ(w.Held(), held - 1);
    // A press on the slot gives its part back.
    ASSERT_TRUE(w.h.Click(std::string(kDev) + "slot1"));
    EXPECT_TRUE(w.Placed().empty());
    EXPECT_EQ(w.Held(), held);

    w.PlaceFour();
    ASSERT_TRUE(w.Tab(5));
    ASSERT_TRUE(w.h.Click(w.Card(2)));  // a special part, into the special slot
    EXPECT_EQ(w.Placed().size(), 5u);
    EXPECT_TRUE(w.h.data().haveSepcialPart);
    EXPECT_TRUE(w.h.Interactable(std::string(kDev) + "btnMerge"));
    // Four ordinary parts and one special part are out, and closing the panel must bring this back
    // to the starting number.
    EXPECT_EQ(w.Held(), held - 5);
    ASSERT_TRUE(w.h.Click("CarMergePanel(Clone)/btnBack"));
    ASSERT_TRUE(w.Gone<CarMergePanelUIQ>());
    EXPECT_TRUE(w.Placed().empty());
    EXPECT_FALSE(w.h.data().haveSepcialPart);
    EXPECT_EQ(w.Held(), held);
}

TEST(Workshop, FourPlacedPartsMergeIntoANewModelShownByTheSuccessPanelWhoseConfirmEndsTheEffect) {
    Workshop w(Fixture::EveryPartKind);
    const int held = w.Held();
    w.PlaceFour();
    const int models = w.h.data().GetUnlockCarNum();
    FixedRolls rolls({1, 0});  // the second locked model of tier 1; a roll of 0
    w.h.events().Clear();
    // The roller is passed by address and stays owned by the test.
    ASSERT_TRUE(w.Dev()->Merge(&rolls));
    EXPECT_EQ(w.h.events().Count(EventType::MergeCarStart), 1);
    // The chosen model stands before the render camera, whose picture the overlay shows.
    auto* show = w.h.Object(std::string(kDev) + "MergeCarShowCtrl")->GetComponent<MergeCarShowCtrl>();
    ASSERT_TRUE(show->carModel);
    // Copied as a string, because the model is gone once the success panel is confirmed.
    const std::string model = show->carModel->name();
    // rfind from position 0 tests for a prefix: it gives 0 only if the name starts with car_10.
    EXPECT_EQ(model.rfind("car_10", 0), 0u) << model;
    // No frame has run since the merge, so the parts are spent and the model unlocked at once. The
    // overlay and the success panel only show a result that is already settled.
    EXPECT_EQ(w.Held(), held - 4);
    EXPECT_TRUE(w.Placed().empty());
    EXPECT_EQ(w.h.data().GetUnlockCarNum(), models + 1);
    EXPECT_EQ(w.h.data().GetMergeCarNum(), 1);
    EXPECT_TRUE(w.h.data().mergeCardList.empty());
    // The overlay pulses for about four seconds, then the new model shows.
    w.h.Frames(1);
    EXPECT_TRUE(w.h.Object(std::string(kDev) + "mergeEffectPanel"));
    EXPECT_FALSE(w.h.Shown<MergeSuccessPanel>());
    ASSERT_TRUE(w.h.Until([&] { return w.h.Shown<MergeSuccessPanel>() != nullptr; }, 5));
    EXPECT_EQ(w.h.events().Count(EventType::VoGuide_UIAnimationFinish), 1);
    // Has to be read here, because closing the workshop resets it to -999.
    const int unlocked = w.h.data().nowUnlockCariId;
    EXPECT_EQ(w.h.Shown<MergeSuccessPanel>()->dataC->ID, unlocked);
    EXPECT_EQ(model, w.h.Shown<MergeSuccessPanel>()->dataC->carMergeModelName + "(Clone)");
    ASSERT_TRUE(w.h.Click("MergeSuccessPanel(Clone)/btnEnter"));
    EXPECT_EQ(w.h.events().Count(EventType::MergeHideEffectPanel), 1);
    EXPECT_EQ(w.h.events().Count(EventType::MergeCarEnd), 1);
    EXPECT_FALSE(show->carModel);
    EXPECT_FALSE(w.h.Object(std::string(kDev) + "mergeEffectPanel"));
    // Closing the workshop, the camera visits the new model.
    ASSERT_TRUE(w.Gone<MergeSuccessPanel>());
    ASSERT_TRUE(w.h.Click("CarMergePanel(Clone)/btnBack"));
    ASSERT_TRUE(w.Gone<CarMergePanelUIQ>());
    EXPECT_EQ(w.h.data().nowUnlockCariId, -999);
}

TEST(Workshop, AFailedMergeRefundsEachCardOnConfirmAndOnlyTheCardsOfThatMerge) {
    Workshop w(Fixture::EveryPartKind);
    w.h.data().GetMapData()->minGetForCoin = 500;  // the refund counts at least 1000
    // Five parts fail first (a roll above any threshold), then four.
    w.PlaceFour();
    ASSERT_TRUE(w.Tab(5));
    ASSERT_TRUE(w.h.Click(w.Card(1)));
    // The first roll picks the first model and the second lies above any threshold, so the merge
    // fails whatever the parts weigh.
    FixedRolls high({0, 10000});
    ASSERT_TRUE(w.Dev()->Merge(&high));
    // The spent cards wait in this list until the failure panel is confirmed. If it were not
    // emptied then, the next merge would refund nine cards instead of four.
    EXPECT_EQ(w.h.data().systemData->pendingMergeCardList.size(), 5u);
    ASSERT_TRUE(w.h.Until([&] { return w.h.Shown<MergeFailPanelUIQ>() != nullptr; }, 5));
    ASSERT_TRUE(w.h.Click("MergeFailPanel(Clone)/btnEnter"));
    ASSERT_TRUE(w.Gone<MergeFailPanelUIQ>());
    EXPECT_TRUE(w.h.data().systemData->pendingMergeCardList.empty());

    w.PlaceFour();
    // A copy, since the merge empties the slots and the refund is worked out from these ids
    // afterwards.
    const std::vector<int> used = w.Placed();
    FixedRolls again({0, 10000});
    ASSERT_TRUE(w.Dev()->Merge(&again));
    ASSERT_TRUE(w.h.Until([&] { return w.h.Shown<MergeFailPanelUIQ>() != nullptr; }, 5));
    w.h.Frames(4);  // the cards flip to their coins
    const engine::BigInt before = w.h.Coins();
    w.h.events().Clear();
    ASSERT_TRUE(w.h.Click("MergeFailPanel(Clone)/btnEnter"));
    w.h.Frames(0.1);
    EXPECT_EQ(w.h.events().Count(EventType::PlayCoinBloomWithParameter), 4);
    double refund = 0;
    // The income of 500 is raised to 1000 before it is multiplied by each part's own refund
    // factor.
    for (int id : used) refund += 1000.0 * Part(id).failReturnCoin;
    EXPECT_EQ(w.h.Coins(), before + engine::BigInt::FromDouble(refund));
    // A second confirm of the same merge pays nothing.
    const Veltrix::ActionOutcome twice = Veltrix::Actions::Run(ConfirmMergeResult({{&Part(101), false, 1e6}}, {}));
    EXPECT_TRUE(twice.Refused(Veltrix::RefusalReason::Claimed));
}

TEST(Workshop, WithTheRebornTalentExactlyOneCardIsKeptAndReturnsItsPart) {
    Workshop w(Fixture::EveryPartKind);
    w.h.data().systemData->haveRebornSkill = true;
    w.PlaceFour();
    // Taken after the four parts are placed, so the one that comes back makes it held + 1 at the
    // end.
    const int held = w.Held();
    FixedRolls high({0, 10000});
    ASSERT_TRUE(w.Dev()->Merge(&high));
    ASSERT_TRUE(w.h.Until([&] { return w.h.Shown<MergeFailPanelUIQ>() != nullptr; }, 5));
    auto* panel = w.h.Shown<MergeFailPanelUIQ>();
    int kept = 0, shown = 0;
    const RowPakSpace::CardConfigData* keptPart = nullptr;
    // The list may hold inactive cards beyond those of this merge, so only active ones are
    // counted.
    for (const auto& c : panel->listItems)
        if (c->gameObject()->activeSelf()) {
            ++shown;
            // The comma joins both steps under the one condition, so keptPart is set only for a
            // kept card.
            if (c->haveRebornSkill) ++kept, keptPart = c->dataC;
            EXPECT_EQ(c->imgSkillObj->activeSelf(), c->haveRebornSkill);
            EXPECT_EQ(c->imgBreakObj->activeSelf(), !c->haveRebornSkill);
        }
    EXPECT_EQ(shown, 4);
    ASSERT_EQ(kept, 1);
    const int keptBefore = w.HeldOf(keptPart->ID);
    w.h.events().Clear();
    ASSERT_TRUE(w.h.Click("MergeFailPanel(Clone)/btnEnter"));
    // The kept card returns its part and pays no coins, so three of the four cards send coins.
    EXPECT_EQ(w.h.events().Count(EventType::PlayCoinBloomWithParameter), 3);
    EXPECT_EQ(w.HeldOf(keptPart->ID), keptBefore + 1);
    EXPECT_EQ(w.Held(), held + 1);
}

TEST(Workshop, TheMergeRefusalsLeaveThePartsInPlace) {
    Workshop w(Fixture::EveryPartKind);
    // Every special car of type 10 unlocked: a merge with its part is refused with 260040.
    for (const auto* car : Veltrix::ConfigManager::Instance().GetCarConfigDataByLevel(10, 10)) w.h.data().UnlockCar(*car);
    w.PlaceFour();
    ASSERT_TRUE(w.Tab(5));
    // Card 1 of the special tab is part 1006, which aims at the type 10 cars unlocked above, so no
    // model is left to win.
    ASSERT_TRUE(w.h.Click(w.Card(1)));
    const std::vector<int> placed = w.Placed();
    const int held = w.Held();
    const Veltrix::ActionOutcome out = w.Dev()->Merge(nullptr);
    ASSERT_TRUE(out.refusal);
    EXPECT_EQ(out.refusal->toastText, 260040);
    // The refusal comes before anything is spent: the slots keep their parts and the inventory
    // does not move.
    EXPECT_EQ(w.Placed(), placed);
    EXPECT_EQ(w.Held(), held);
    EXPECT_TRUE(w.h.data().mergeCardList.empty());
}

TEST(MergeRule, TheThresholdGrowsWithThePityBonusUpToItsCap) {
    struct Case {
        float successAdd, pity;
        int sum, threshold;
    };
    // The bonus scales the sum: 40 * 1.1 = 44 and 40 * 1.2 = 48. With the cap, 40 * 1.4 = 56,
    // where an uncapped 0.45 would give 58.
    const Case cases[] = {
        {0, 0, 40, 40},                              // rolls 0 to 40 succeed: 41 of 100
        {0, 0.1f, 40, 44},                           // after one failure with a talent of 0.1
        {0, MergeRule::CappedPity(0.45f), 40, 56},   // 0.45 rolls as 0.4
        {0.2f, 0, 40, 48},
    };
    for (const Case& c : cases) EXPECT_EQ(MergeRule::Threshold(c.successAdd, c.pity, c.sum), c.threshold) << c.pity;
}

TEST(MergeRule, ARollAboveTheThresholdFailsAndAGuideStageAlwaysSucceeds) {
    PanelHarness h(Fixture::Default);
    // Four quality-1 parts weigh 32 against a tier-1 model's 100.
    const std::vector<const RowPakSpace::CardConfigData*> parts = {&Part(101), &Part(201), &Part(301), &Part(401)};
    struct Case {
        int roll;
        float pity;
        bool guiding, ok;
    };
    // A roll equal to the threshold still succeeds, so 32 passes and 33 fails. A pity of 0.1 lifts
    // 32 to 35.2, cut to 35, so 35 passes and 36 fails. Guiding lets even 99 through.
    const Case cases[] = {{32, 0, false, true}, {33, 0, false, false}, {35, 0.1f, false, true},
                          {36, 0.1f, false, false}, {44, 0.45f, false, true}, {99, 0, true, true}};
    for (const Case& c : cases) {
        // Built anew for each case, because the roller remembers how far it has read.
        FixedRolls rolls({0, c.roll});
        const MergeRule::Verdict v = MergeRule::Decide(parts, 1, 0, c.pity, c.guiding, rolls);
        ASSERT_TRUE(v.car);
        EXPECT_EQ(v.car->carLevel, 1);
        EXPECT_EQ(v.ok, c.ok) << c.roll << " " << c.pity;
    }
    // A special part aims only at its own special cars.
    FixedRolls rolls({0, 0});
    // The tier passed is still 1, but part 1106 overrides it and the car comes from level 11.
    const MergeRule::Verdict special = MergeRule::Decide({&Part(101), &Part(201), &Part(301), &Part(401), &Part(1106)}, 1,
                                                         0, 0, false, rolls);
    ASSERT_TRUE(special.car);
    EXPECT_EQ(special.car->carLevel, 11);
    EXPECT_TRUE(special.ok);
}

}  // namespace
