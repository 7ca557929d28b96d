// Car level-up: the bar arithmetic by table, and the model pop-up tapped as a
// finger taps it, from the fixture save that holds two copies of every part.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/GameActions.h"
#include "data/config/ConfigManager.h"
#include "engine/util/Log.h"
#include "panels/economy/EconomyViews.h"
#include "panels/economy/LvUpActions.h"
#include "tests/support/PanelHarness.h"

namespace {

using testsupport::Fixture;
using testsupport::PanelHarness;
using Veltrix::RefusalReason;

// Each row is fed part by part and only the end state is compared. In the first row 30 + 80 = 110
// passes the need of 100, so the bar moves to level 2 with 10 left over and takes that level's
// need, 200.
TEST(LvUpFeed, RaisesTheBarByAtMostOneLevelAPartAndCarriesTheRest) {
    // Entry i is what level i + 1 needs, so three costs make level 4 the top. It has no entry of
    // its own and the bar keeps the last need, 400.
    const std::vector<int> costs{100, 200, 400};
    struct Case {
        LvUpBar from;
        std::vector<int> parts;
        LvUpBar to;
    };
    const Case cases[] = {
        {{1, 30, 100}, {80}, {2, 10, 200}},
        {{3, 350, 400}, {60}, {4, 410, 400}},        // the top level keeps the experience
        {{1, 0, 100}, {350}, {2, 250, 200}},         // one step a part: the bar over full
        {{1, 0, 100}, {350, 350}, {3, 400, 400}},    // the next part takes the next step
        {{1, 0, 100}, {99}, {1, 99, 100}},
        {{4, 400, 400}, {500}, {4, 400, 400}},       // nothing more at the top
    };
    for (const Case& c : cases) {
        LvUpBar bar = c.from;
        // The result goes back in as the next start, so an over-full bar waits for another part
        // before it steps again: 350 leaves 250/200 at level 2, and a second 350 makes 600, which
        // less 200 is 400 at level 3.
        for (int exp : c.parts) bar = LvUpFeed(bar, costs, exp);
        // The message reads the first part, so a row needs at least one.
        EXPECT_EQ(bar, c.to) << c.from.level << " " << c.from.exp << "/" << c.from.need << " +" << c.parts.front();
    }
}

constexpr const char* kPopup = "MergeLvupPopupPanel(Clone)";
constexpr int kCar = 1001;  // needs 30, 80, 200

// Stored and Held read the save while Exp reads the text on screen. Comparing the two is how the
// tests tell a preview, which lives on screen, from a confirmed level-up.
class LvUpPanelTest : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, which matters because Stored and SetStored
    // dereference the saved model without checking it.
    void SetUp() override { ASSERT_TRUE(Saved()) << "the fixture's first model"; }
    const RowPakSpace::CarConfigData& Car() { return *Veltrix::ConfigManager::Instance().GetCarConfigDataById(kCar); }
    const Veltrix::CarDataSave* Saved() { return h.data().GetCarSaveData(kCar); }
    LvUpBar Stored() { return LvUpBar{Saved()->level, Saved()->expHave, Saved()->expNeed}; }
    int Held(int part) { return h.data().GetPartNumByPartId(part); }
    // The list has an entry for each copy, not for each kind, so its size moves by one with each
    // part saved or used.
    int HeldOfQuality(int q) { return static_cast<int>(h.data().GetPartsByPingZhi(q).size()); }
    static std::string Item(int part) { return std::string(kPopup) + "/Panel/Body/content/Viewport/Content/itemObj(Clone)" + std::to_string(part); }
    MergeLvupPopupPanelUIQ* Open() { return h.Open<MergeLvupPopupPanelUIQ>(std::any(&Car())); }
    std::optional<std::string> Exp() { return h.Text(std::string(kPopup) + "/Panel/Body/bar/txtExp"); }
    // Writes straight into the save, past the action layer. Call it before Open so that the pop-up
    // starts from this bar, and give it the need that belongs to the level, as in 200 for level 3.
    void SetStored(LvUpBar bar) {
        auto* saved = h.data().GetCarSaveData(kCar);
        saved->level = bar.level;
        saved->expHave = bar.exp;
        saved->expNeed = bar.need;
    }

    // Declared before the harness because members are built in order and destroyed in reverse: the
    // log is captured from before the harness starts until after it is gone.
    engine::LogCapture quiet;
    PanelHarness h{Fixture::EveryPartKind};
};

TEST_F(LvUpPanelTest, AConfirmedPreviewIsStoredWithItsOverFullBarAndConsumesTheCopiesFed) {
    ASSERT_EQ(Stored(), (LvUpBar{1, 0, 30}));
    auto* pop = Open();
    ASSERT_TRUE(pop);
    EXPECT_EQ(Exp(), "0/30");
    // A legendary tyre (400): one level step, the bar over full.
    ASSERT_TRUE(h.Click(Item(105)));
    h.Frames(0.4);
    // 400 less the 30 of level 1 leaves 370. That is well over the 80 of level 2, yet one part
    // gives one step.
    EXPECT_EQ(Exp(), "370/80");
    EXPECT_EQ(h.Text(std::string(kPopup) + "/Panel/Body/lvNextObj/txtLVNext"), "3");
    EXPECT_EQ(h.Text(Item(105) + "/count/txtNum"), "1");
    // The item already counts down to 1, but until the confirm both the bar and the two copies in
    // the save stay as they were.
    EXPECT_EQ(Stored(), (LvUpBar{1, 0, 30}));
    EXPECT_EQ(Held(105), 2);
    ASSERT_TRUE(h.Click(std::string(kPopup) + "/btnLvUp"));
    EXPECT_EQ(Stored(), (LvUpBar{2, 370, 80}));
    EXPECT_EQ(Held(105), 1);
    // The bars refill from 0 to the stored state.
    float lowest = 1;
    // The final fill of 1 would look the same without a refill, so the lowest value over the 60
    // frames is kept to prove that the bar dropped first.
    for (int f = 0; f < 60; ++f, h.Frame()) lowest = std::min(lowest, pop->imgFillG->fillAmount());
    EXPECT_LT(lowest, 0.5f);
    EXPECT_FLOAT_EQ(pop->imgFillG->fillAmount(), 1.0f);
    EXPECT_EQ(Exp(), "370/80");
    // The confirm used up the pending preview, so a second one finds nothing to store and cannot
    // consume another copy.
    EXPECT_TRUE(Veltrix::Actions::Run(ConfirmLvUp(Car())).Refused(RefusalReason::Missing));
}

TEST_F(LvUpPanelTest, AnotherPartKindStartsThePreviewAgainAndClosingDropsIt) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(h.Click(Item(101)));
    ASSERT_TRUE(h.Click(Item(101)));
    EXPECT_EQ(Exp(), "20/30");
    EXPECT_EQ(h.Text(Item(101) + "/count/txtNum"), "0");
    EXPECT_FALSE(h.Interactable(Item(101)));
    ASSERT_TRUE(h.Click(Item(102)));
    // The 25 comes from part 102 alone. Had the 20 of part 101 been carried along, 45 would have
    // passed the need of 30 and raised the level.
    EXPECT_EQ(Exp(), "25/30");
    EXPECT_EQ(h.Text(Item(101) + "/count/txtNum"), "2");
    EXPECT_TRUE(h.Interactable(Item(101)));
    // The pending part and its count sit in the shared data, not in the panel, so closing has to
    // clear them; the refused confirm at the end checks that.
    EXPECT_EQ(h.data().nowUsedCardConfigForMergeLvup.configID, 102);
    EXPECT_EQ(h.data().nowUsedCardConfigForMergeLvup.usedCount, 1);
    // Cleared so that the count below covers the closing alone.
    h.events().Clear();
    ASSERT_TRUE(h.Click(std::string(kPopup) + "/btnBack"));
    ASSERT_TRUE(h.Until([&] { return !h.Shown<MergeLvupPopupPanelUIQ>(); }, 2));
    EXPECT_EQ(h.events().Count(Veltrix::EventType::MergeLvupOutSideUpdate), 1);
    EXPECT_EQ(Stored(), (LvUpBar{1, 0, 30}));
    EXPECT_EQ(Held(101), 2);
    EXPECT_EQ(Held(102), 2);
    EXPECT_FALSE(Veltrix::Actions::Run(ConfirmLvUp(Car())));
}

TEST_F(LvUpPanelTest, ThePreviewReachingTheTopLevelLocksThePartAndTheConfirmStoresAFullBar) {
    SetStored({3, 150, 200});
    ASSERT_TRUE(Open());
    ASSERT_TRUE(h.Click(Item(103)));  // 60: 210 of 200
    EXPECT_EQ(Exp(), "200/200");
    EXPECT_NE(h.Text(std::string(kPopup) + "/Panel/Body/txtLv").value_or("").find("MAX"), std::string::npos);
    EXPECT_FALSE(h.Interactable(Item(103)));
    // A locked item cannot be tapped, so the action is run directly to show that it refuses by
    // itself at the top level.
    EXPECT_TRUE(Veltrix::Actions::Run(FeedLvUpPart(Car(), *Veltrix::ConfigManager::Instance().GetCardByID(103)))
                    .Refused(RefusalReason::LevelCap));
    ASSERT_TRUE(h.Click(std::string(kPopup) + "/btnLvUp"));
    h.Frames(0.5);
    // The experience reached 210, but at the top level the save takes exactly the need, 200.
    EXPECT_EQ(Stored(), (LvUpBar{4, 200, 200}));
    EXPECT_EQ(Held(103), 1);
    for (int part : {101, 102, 104, 201}) EXPECT_FALSE(h.Interactable(Item(part))) << part;
    // Shown again at the top level: every part and both buttons locked.
    ASSERT_TRUE(h.Click(std::string(kPopup) + "/btnBack"));
    h.Frames(1);
    ASSERT_TRUE(Open());
    EXPECT_FALSE(h.Interactable(Item(101)));
    EXPECT_FALSE(h.Interactable(std::string(kPopup) + "/btnLvUp"));
    EXPECT_FALSE(h.Interactable(std::string(kPopup) + "/btnOneClick"));
    EXPECT_EQ(Exp(), "200/200");
}

TEST_F(LvUpPanelTest, OneClickFeedsQualityOneFirstThenTwoAndStopsAtTheTopLevel) {
    const auto& config = Veltrix::ConfigManager::Instance();
    // 28 common parts bring 280: levels 2 and 3 (30 + 80) and 170 of 200; two fine ones (50) finish it.
    for (int i = 0; i < 20; ++i) h.data().SavePart(*config.GetCardByID(101), false);
    ASSERT_EQ(HeldOfQuality(1), 28);
    ASSERT_EQ(HeldOfQuality(2), 8);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(h.Click(Item(103)));  // a pending preview of another quality is dropped
    ASSERT_TRUE(h.Click(std::string(kPopup) + "/btnOneClick"));
    // After the common parts the bar is at 170/200. One fine part brings 195, still short, and the
    // second brings 220, which reaches level 4, so six of the eight fine parts remain.
    EXPECT_EQ(Stored(), (LvUpBar{4, 200, 200}));
    EXPECT_EQ(HeldOfQuality(1), 0);
    EXPECT_EQ(HeldOfQuality(2), 6);
    EXPECT_EQ(Held(103), 2);
    h.Frames(0.5);
    EXPECT_EQ(Exp(), "200/200");
    EXPECT_FALSE(h.Interactable(Item(104)));
}

TEST_F(LvUpPanelTest, OneClickWithoutCommonOrFinePartsDoesNothing) {
    for (int q : {1, 2})
        for (int id : h.data().GetPartsByPingZhi(q)) h.data().CostPart(*Veltrix::ConfigManager::Instance().GetCardByID(id), 1);
    ASSERT_EQ(HeldOfQuality(1) + HeldOfQuality(2), 0);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(h.Click(std::string(kPopup) + "/btnOneClick"));
    EXPECT_EQ(Stored(), (LvUpBar{1, 0, 30}));
    // Better parts are still held, but one click does not fall back on them.
    EXPECT_EQ(Held(103), 2);
    EXPECT_TRUE(Veltrix::Actions::Run(OneClickLvUp(Car())).Refused(RefusalReason::Missing));
}

}  // namespace
