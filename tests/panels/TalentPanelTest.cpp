// The talent tree and its reset, tapped as a finger taps them, from the fixture
// save of a master with one talent point and the talent guide not yet played.
#include <gtest/gtest.h>

#include <memory>

#include "core/EventManager.h"
#include "core/GameActions.h"
#include "core/Screens.h"
#include "data/config/ConfigManager.h"
#include "data/save/SaveSeams.h"
#include "engine/util/Log.h"
#include "panels/features/FeatureViews.h"
#include "panels/features/TalentActions.h"
#include "tests/support/PanelHarness.h"
#include "tests/support/SwitchedSeams.h"

namespace {

using testsupport::Fixture;
using testsupport::PanelHarness;
using testsupport::SwitchedGuide;
using testsupport::ToastLog;
using Veltrix::EventType;
using Veltrix::RefusalReason;

constexpr const char* kPanel = "TianFuPanel(Clone)";
// The buy button of the small description box; last nodes use the big box, which has its own.
constexpr const char* kLittleBuy = "TianFuPanel(Clone)/buyDesObjLittle/btnBuy";
constexpr const char* kReset = "TianFuResetPanel(Clone)/btnEnter";

// A node's object name carries its table id, so Node(100102) ends in "/TianFuBtn_100102".
std::string Node(int id) { return std::string(kPanel) + "/TianFuBtn_" + std::to_string(id); }

// Runs the tree on a full game with two services swapped: a guide the test can switch on and a
// toast log it can read.
class TalentPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto g = std::make_unique<SwitchedGuide>();
        // The plain pointer is taken before the move, after which the game owns the guide. It is
        // good for as long as that binding stands.
        guide = g.get();
        h.run().game().Bind<Veltrix::GuideQueries>(std::move(g));
        // Takes the Screens bound so far, so it has to be made before Bind puts it in their place.
        auto t = std::make_unique<ToastLog>(Screens::Bound());
        toasts = t.get();
        h.run().game().Bind<Screens>(std::move(t));
    }
    // As the tests read it: 1 can be bought, 2 is bought, and 3 is shut because its alternative
    // was bought.
    int State(int id) { return h.data().GetTianFuState(id); }
    int Points() { return h.data().Currency().GetTianFuNum(); }
    // The master at the top level, so that no level-up of the coin bar adds points or takes exp.
    void SetExp(double exp) {
        h.data().GetMapData()->masterLv = 20;
        h.data().GetMapData()->expNum = exp;
    }
    bool Shown(std::string_view path) { return h.Object(path) != nullptr; }
    TianFuPanekUIQ* OpenTree() { return h.Open<TianFuPanekUIQ>(); }
    // Buys a node through its button and the description's buy button.
    ::testing::AssertionResult Buy(int id) {
        // Hands a failed click back as it is, so the caller's ASSERT prints that click's own
        // message.
        if (auto r = h.Click(Node(id)); !r) return r;
        // The description box follows the selection; without this frame its buy button may not be
        // there to click.
        h.Frame();
        const auto* row = Veltrix::ConfigManager::Instance().GetTianFuDataByID(id);
        // A last node is described in the big box and the others in the small one. An id without a
        // row falls to the small one.
        const std::string box = row && row->IsLast ? "buyDesObjBig" : "buyDesObjLittle";
        return h.Click(std::string(kPanel) + "/" + box + "/btnBuy");
    }

    engine::LogCapture quiet;
    PanelHarness h{Fixture::BeforeTalentGuide};
    // Neither pointer owns anything. SetUp fills both, and the objects live inside the harness.
    SwitchedGuide* guide = nullptr;
    ToastLog* toasts = nullptr;
};

TEST_F(TalentPanelTest, BuyingTheFirstNodeSpendsItsPointOpensTheNextTierAndShutsItsAlternative) {
    ASSERT_TRUE(OpenTree());
    // Nothing is bought yet, so there is nothing to give back and the reset rests.
    EXPECT_FALSE(h.Interactable(std::string(kPanel) + "/btnReset"));
    EXPECT_EQ(h.Text(std::string(kPanel) + "/pointsChip/txtTFHaveNum"), "Talent points: 1");
    ASSERT_TRUE(h.Click(Node(100102)));
    h.Frame();
    EXPECT_TRUE(Shown(std::string(kPanel) + "/buyDesObjLittle"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "/buyDesObjBig"));
    EXPECT_TRUE(Shown(Node(100102) + "/lvQuanObj"));
    EXPECT_TRUE(Shown(Node(100102) + "/canBuyObj"));
    // Drops what opening and selecting sent, so that only the purchase's events are compared.
    h.events().Clear();
    ASSERT_TRUE(h.Click(kLittleBuy));
    h.Frame();
    // The order counts: the bought event comes first, then the selection is sent again and redraws
    // the node with its new state.
    EXPECT_EQ(h.events().Only({EventType::TianFuBtnSelBuyDone, EventType::TianFuBtnSelWillBuy}),
              (std::vector<EventType>{EventType::TianFuBtnSelBuyDone, EventType::TianFuBtnSelWillBuy}));
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(State(100102), 2);
    // 100103 is the alternative to 100102 and is shut, while the two nodes of the next tier open,
    // though no point is left to pay for them.
    EXPECT_EQ(State(100103), 3);
    EXPECT_EQ(State(100104), 1);
    EXPECT_EQ(State(100105), 1);
    // The bought node keeps the ring in its bought look; the description says bought.
    EXPECT_TRUE(Shown(Node(100102) + "/unlockObj"));
    EXPECT_TRUE(Shown(Node(100102) + "/lvQuanObj"));
    EXPECT_TRUE(Shown(Node(100104) + "/canBuyObj"));
    EXPECT_FALSE(Shown(kLittleBuy));
    // The tick stands where the buy button was; the two are never on show together.
    EXPECT_TRUE(Shown(std::string(kPanel) + "/buyDesObjLittle/imgDuigou"));
    EXPECT_TRUE(h.Interactable(std::string(kPanel) + "/btnReset"));
    EXPECT_EQ(h.Text(std::string(kPanel) + "/pointsChip/txtTFHaveNum"), "Talent points: 0");
}

TEST_F(TalentPanelTest, TheDescriptionFollowsTheSelectedNode) {
    ASSERT_TRUE(OpenTree());
    const std::string little = std::string(kPanel) + "/buyDesObjLittle", big = std::string(kPanel) + "/buyDesObjBig";
    // With no node selected, neither box shows.
    EXPECT_FALSE(Shown(little));
    EXPECT_FALSE(Shown(big));
    auto height = [&] { return h.Object(std::string(kPanel) + "/desBg")->rectTransform()->sizeDelta().y; };
    struct Case {
        std::string tap;
        bool bigBox;
        float height;
        const char* mark;  // shown in place of the buy button, or none
    };
    const Case cases[] = {
        {Node(100108), true, 970, "imgNeedLast"},                    // a last node
        {Node(100104), false, 870, "imgNeedLast"},                   // locked
        {std::string(kPanel) + "/TianFuFenLei_100201", false, 870, nullptr},  // a header: no button, no mark
        {Node(100202), false, 870, nullptr},                         // buyable
    };
    // The taps follow each other on one open tree, so each case also proves that the box and mark
    // of the one before are gone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        ASSERT_TRUE(h.Click(c.tap));
        h.Frame();
        const std::string box = c.bigBox ? big : little;
        EXPECT_TRUE(Shown(box));
        // Exactly one box is on show.
        EXPECT_NE(Shown(little), Shown(big));
        EXPECT_EQ(height(), c.height);
        // At most one mark shows. The null check comes first, so a case without a mark expects
        // false for all three and never builds a string from null.
        for (const char* mark : {"imgDuigou", "img2Xuan1", "imgNeedLast"})
            EXPECT_EQ(Shown(box + "/" + mark), c.mark && std::string(c.mark) == mark) << mark;
        const bool header = c.tap.find("FenLei") != std::string::npos;
        // The buy button is left only for a node that is no header and has no mark, here 100202.
        EXPECT_EQ(Shown(box + "/btnBuy"), !header && !c.mark);
        EXPECT_FALSE(h.Text(box + "/txtName").value_or("").empty());
    }
}

TEST_F(TalentPanelTest, ANodeIsRefusedWithoutItsPointsOrBeforeItsTier) {
    ASSERT_TRUE(OpenTree());
    // Takes away the fixture's single point, so the node is open but cannot be paid for.
    h.data().Currency().MinusTianFuNum(1);
    ASSERT_TRUE(h.Click(Node(100102)));
    h.Frames(0.1);
    EXPECT_TRUE(Shown(kLittleBuy));
    // The button stays on show but grey, and the harness's Click fails on it like a finger would.
    EXPECT_FALSE(h.Interactable(kLittleBuy));
    EXPECT_FALSE(h.Click(kLittleBuy));
    EXPECT_EQ(State(100102), 1);
    h.data().Currency().AddTianFuNum(5);
    // Five points are in hand, so a lack of points cannot be why these are refused; none of them
    // may cost anything.
    for (int id : {100104, 100101, 999999})
        EXPECT_FALSE(Veltrix::Actions::Run(BuyTalent(id))) << id;
    EXPECT_EQ(Points(), 5);
    EXPECT_TRUE(Veltrix::Actions::Run(BuyTalent(100102)));
    // The refusal comes from the bought alternative and not from the purse: four points are left.
    EXPECT_TRUE(Veltrix::Actions::Run(BuyTalent(100103)).Refused(RefusalReason::Locked));
}

TEST_F(TalentPanelTest, AResetGivesBackEveryPointSpentForTheExpOfItsMasterRow) {
    // The fixture's one point and these four make five.
    h.data().Currency().AddTianFuNum(4);
    SetExp(1000);
    ASSERT_TRUE(OpenTree());
    ASSERT_TRUE(Buy(100102));
    // 1 + 2 points are spent, which leaves two.
    ASSERT_TRUE(Buy(100104));  // 2 points
    ASSERT_EQ(Points(), 2);
    // Read after the purchases, so the difference below is the reset's price alone.
    const double exp = h.data().Currency().GetExp();
    ASSERT_TRUE(h.Click(std::string(kPanel) + "/btnReset"));
    ASSERT_TRUE(h.Until([&] { return h.Shown<TianFuResetPanelUIQ>() != nullptr; }, 2));
    EXPECT_EQ(h.Text("TianFuResetPanel(Clone)/btnEnter/txtBtnCost"), "50");
    EXPECT_NE(h.Text("TianFuResetPanel(Clone)/Panel/Body/txtDes").value_or("").find("get back 3 talent points."),
              std::string::npos);
    ASSERT_TRUE(h.Click(kReset));
    ASSERT_TRUE(h.Until([&] { return !h.Shown<TianFuResetPanelUIQ>(); }, 2));
    // The three points spent come back on top of the two left.
    EXPECT_EQ(Points(), 5);
    EXPECT_EQ(h.data().Currency().GetExp(), exp - 50);
    // The count names the row that prices the next reset, so it stands at 2 after the first one.
    EXPECT_EQ(h.data().GetResetTianFuNum(), 2);
    // Each row must be back at the state the table starts it with. Headers are left out of the
    // look check below, as they are not nodes to buy.
    for (const auto& row : Veltrix::ConfigManager::Instance().Config()->TianFuConfigData) {
        EXPECT_EQ(State(row.ID), row.state) << row.ID;
        if (!row.isFenLei) {
            EXPECT_TRUE(Shown(Node(row.ID) + (row.state == 1 ? "/canBuyObj" : "/noCanBuyObj"))) << row.ID;
        }
    }
    // The first header is selected: its description, no buy button.
    EXPECT_TRUE(Shown(std::string(kPanel) + "/buyDesObjLittle"));
    EXPECT_FALSE(Shown(kLittleBuy));
    EXPECT_FALSE(h.Interactable(std::string(kPanel) + "/btnReset"));
}

TEST_F(TalentPanelTest, OnePointSpentTheResetSaysOnePoint) {
    h.data().Currency().AddTianFuNum(4);
    ASSERT_TRUE(OpenTree());
    ASSERT_TRUE(Buy(100102));
    ASSERT_TRUE(h.Click(std::string(kPanel) + "/btnReset"));
    ASSERT_TRUE(h.Until([&] { return h.Shown<TianFuResetPanelUIQ>() != nullptr; }, 2));
    // The full stop is part of the search: "1 talent point." is not found in a text that says
    // "points."
    EXPECT_NE(h.Text("TianFuResetPanel(Clone)/Panel/Body/txtDes").value_or("").find("get back 1 talent point."),
              std::string::npos);
}

TEST_F(TalentPanelTest, TheResetCostFollowsTheResetCountUpToRowTwenty) {
    const auto& config = Veltrix::ConfigManager::Instance();
    // Enough exp for all 22 resets, so none is refused for want of it.
    SetExp(1e6);
    // Resets 1 to 22: rows 1 to 20, then row 20 again.
    for (int n = 1; n <= 22; ++n) {
        SCOPED_TRACE(n);
        const double before = h.data().Currency().GetExp();
        // No node is bought here, yet the action runs and charges; the test needs only the price.
        ASSERT_TRUE(Veltrix::Actions::Run(ResetTalents()));
        // The price comes from the master row of the reset's number: n = 3 pays row 3, n = 21 and
        // 22 pay row 20.
        EXPECT_EQ(before - h.data().Currency().GetExp(), config.GetMasterConfigList(std::min(n, 20))->costExp);
    }
    // The count stops at 20 rather than running on to 23, so it never points past the last price
    // row.
    EXPECT_EQ(h.data().GetResetTianFuNum(), 20);
}

TEST_F(TalentPanelTest, ShortOfExpTheResetIsGreyAndRefusedUnlessAGuideStageRuns) {
    h.data().Currency().AddTianFuNum(1);
    ASSERT_TRUE(Veltrix::Actions::Run(BuyTalent(100102)));
    // Set after the purchase: the talent is bought and one point is left, but there is no exp to
    // pay with.
    SetExp(0);
    ASSERT_TRUE(h.Open<TianFuResetPanelUIQ>());
    h.Frame();
    EXPECT_FALSE(h.Interactable(kReset));
    EXPECT_TRUE(Veltrix::Actions::Run(ResetTalents()).Refused(RefusalReason::Points));
    // The refused action tells the player why, once, with the table's text; the talent stays
    // bought.
    ASSERT_EQ(toasts->tips.size(), 1u);
    EXPECT_EQ(toasts->tips[0], Veltrix::ConfigManager::Instance().GetCurLan(260049));
    EXPECT_EQ(State(100102), 2);
    guide->guiding = true;
    // The panel looks at the guide again on the next frame and frees the button, though the exp is
    // still 0.
    h.Frame();
    EXPECT_TRUE(h.Interactable(kReset));
    ASSERT_TRUE(h.Click(kReset));
    EXPECT_EQ(State(100102), 1);
    EXPECT_EQ(Points(), 2);
    // Under the guide the reset is free: the node opens and its point returns, and the exp stays
    // at 0 instead of dropping below it.
    EXPECT_EQ(h.data().Currency().GetExp(), 0);
}

}  // namespace
