// The card draw's rolls, guarantee and skills on the shipped part and box
// tables, each fed a fixed list of rolls.
#include <deque>

#include "MarketFixture.h"
#include "panels/features/PartDraw.h"

namespace markettest {
namespace {

using RowPakSpace::CardBoxConfigData;
using RowPakSpace::CardConfigData;

// Answers the rolls given, in order; a roll past the list fails the test.
class Fixed final : public PartDraw::Rolls {
public:
    Fixed(std::initializer_list<int> rolls) : rolls_(rolls) {}
    // Hands out the next roll whatever n is, but checks that a real roll below n could have given
    // it. The limit is at least 1, so a roll of 0 passes even for n = 0.
    int Below(int n) override {
        if (rolls_.empty()) {
            ADD_FAILURE() << "a roll more than given (below " << n << ")";
            // 0 is in range for any n, so the draw can go on after the failure is recorded.
            return 0;
        }
        const int r = rolls_.front();
        rolls_.pop_front();
        EXPECT_LT(r, std::max(n, 1)) << "a roll out of its range";
        return r;
    }
    // Rolls left over fail nothing by themselves; a test that cares about them has to ask here.
    bool Used() const { return rolls_.empty(); }

private:
    std::deque<int> rolls_;
};

class PartDrawTest : public MarketTest {
protected:
    // Throws on an unknown ID, which fails the test at once with the ID in the message.
    const CardBoxConfigData& Box(int id) {
        for (const CardBoxConfigData& b : config().GetCardBoxList())
            if (b.ID == id) return b;
        throw std::logic_error("no box " + std::to_string(id));
    }
    const CardConfigData* Part(int id) {
        for (int q = 1; q <= 6; ++q)
            for (const CardConfigData* row : config().GetCardByCardType(q))
                if (row->ID == id) return row;
        throw std::logic_error("no part " + std::to_string(id));
    }
    // Cards with no skill marked. In the IDs used here the last digit is the quality: 101 and 301
    // are quality 1, 202 is quality 2.
    PartDraw::Cards Cards(std::initializer_list<int> ids) {
        PartDraw::Cards out;
        for (int id : ids) out.push_back({Part(id), false, false, false});
        return out;
    }
    static std::vector<int> Ids(const PartDraw::Cards& cards) {
        std::vector<int> out;
        for (const auto& c : cards) out.push_back(c.dataC->ID);
        return out;
    }
};

TEST_F(PartDrawTest, TheQualityRollFollowsTheBoxWeightsAndTheTalentsWidenWithoutEnlargingTheSum) {
    // The senior box: 10|35|35|15|4|1, a sum of 100.
    const CardBoxConfigData& box = Box(3);
    Veltrix::TianFuSaveData none;
    Veltrix::TianFuSaveData widened;
    widened.marketGaoJiCardAddFactor = 0.5f;  // quality 3: ceil(17.5) = 18 more
    widened.chuanqoPartAddFactor = 0.1f;      // quality 4: ceil(1.5) = 2 more
    widened.shishiPartAddFactor = 0.3f;       // quality 5: ceil(1.2) = 2 more
    struct Case {
        int roll, plain, wide;
    };
    // Plain, the qualities end below 10, 45, 80, 95, 99 and 100. Widened, quality 3 has 53 and
    // ends below 98, and quality 4 has 17 and would end below 115. Rolls still stop at 99, so 98
    // and 99 give quality 4, and qualities 5 and 6 are out of reach.
    const Case cases[] = {{0, 1, 1},   {9, 1, 1},   {10, 2, 2},  {44, 2, 2},  {45, 3, 3}, {79, 3, 3},
                          {80, 4, 3},  {97, 5, 3},  {98, 5, 4},  {99, 6, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        // One list for each call, as a call uses up its roll.
        Fixed plain{c.roll}, wide{c.roll};
        EXPECT_EQ(PartDraw::QualityRoll(box, none, plain), c.plain);
        EXPECT_EQ(PartDraw::QualityRoll(box, widened, wide), c.wide);
    }
    // The free box has no quality 3 to widen: the factors change nothing.
    for (int roll : {0, 79, 80, 99}) {
        Fixed plain{roll}, wide{roll};
        EXPECT_EQ(PartDraw::QualityRoll(Box(6), none, plain), PartDraw::QualityRoll(Box(6), widened, wide));
    }
}

TEST_F(PartDrawTest, ACardRollDrawsAmongTheFirstFourRowsOnly) {
    CardConfigData rows[6];
    // The sum is 100, of which the first four rows hold 40: rolls 0 to 39 choose among them, ten
    // each.
    const int weights[6] = {10, 10, 10, 10, 30, 30};
    PartDraw::Rows six, two;
    for (int i = 0; i < 6; ++i) {
        rows[i].ID = i;
        rows[i].choesenOdds = weights[i];
        six.push_back(&rows[i]);
    }
    // With two rows the sum is 20, so rolls run from 0 to 19 and each falls on a row.
    two = {&rows[0], &rows[1]};
    struct Case {
        const PartDraw::Rows* list;
        int roll;
        size_t index;
    };
    // The sum counts every row, so rolls that fall past the fourth give the first.
    const Case cases[] = {{&six, 0, 0}, {&six, 19, 1}, {&six, 39, 3}, {&six, 40, 0}, {&six, 99, 0},
                          {&two, 9, 0}, {&two, 10, 1}, {&two, 19, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        Fixed rolls{c.roll};
        EXPECT_EQ(PartDraw::CardRoll(*c.list, rolls), c.index);
    }
    Fixed none{};
    // An empty list gives no index and takes no roll; the empty Fixed would fail on one.
    EXPECT_EQ(PartDraw::CardRoll({}, none), std::nullopt);
}

TEST_F(PartDrawTest, TheGuaranteeReplacesTheThirdCardOnlyWhenNoCardHasItsQuality) {
    // The middle box guarantees quality 2.
    const CardBoxConfigData& box = Box(2);
    ASSERT_EQ(PartDraw::GuaranteedQuality(box), 2);
    // 0 stands for a box without a guarantee.
    EXPECT_EQ(PartDraw::GuaranteedQuality(Box(1)), 0);
    PartDraw::Cards allCommon = Cards({101, 201, 301});
    Fixed rolls{60};  // the third of the quality-2 rows
    PartDraw::Guarantee(box, allCommon, rolls);
    EXPECT_EQ(Ids(allCommon), (std::vector<int>{101, 201, 302}));
    PartDraw::Cards met = Cards({101, 402, 301});
    // 402 already has quality 2, so the guarantee must return before it rolls.
    Fixed unused{};
    PartDraw::Guarantee(box, met, unused);
    EXPECT_EQ(Ids(met), (std::vector<int>{101, 402, 301}));
}

TEST_F(PartDrawTest, TheGoldenEyeFiresOnRollsUpToItsOddsAndNeverTouchesQualityFourOrMore) {
    // The first roll is held against the odds, and only if it fires does a second pick the card.
    // Index -1 therefore means that no second roll is due.
    struct Case {
        const char* what;
        std::vector<int> cards;
        int odd, roll, index;
        std::vector<int> after;
        int marked;  // -1: none
    };
    const Case cases[] = {
        {"odds 0 still fire on a roll of 0", {101, 202, 303}, 0, 0, 0, {103, 202, 303}, 0},
        {"a roll over the odds does nothing", {101, 202, 303}, 0, 1, -1, {101, 202, 303}, -1},
        {"quality 2 becomes the quality-3 part of its kind", {101, 202, 303}, 50, 50, 1, {101, 203, 303}, 1},
        {"quality 3 is marked, not changed", {101, 202, 303}, 50, 10, 2, {101, 202, 303}, 2},
        {"quality 4 is left alone", {104, 202, 303}, 50, 10, 0, {104, 202, 303}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartDraw::Cards sel;
        for (int id : c.cards) sel.push_back({Part(id), false, false, false});
        // The cards still open to the later skills. The eye changes sel and takes the card it
        // marks out of deal.
        PartDraw::Cards deal = sel;
        Fixed rolls = c.index < 0 ? Fixed{c.roll} : Fixed{c.roll, c.index};
        PartDraw::GoldenEye(sel, deal, c.odd, rolls);
        // Shows that the second roll was really asked for, also when it lands on a quality-4 card
        // and changes nothing.
        EXPECT_TRUE(rolls.Used());
        EXPECT_EQ(Ids(sel), c.after);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(sel[i].skillGoldenEye, i == c.marked) << i;
        // Only a marked card leaves the deal. The quality-4 card that was picked stays, so three
        // remain there.
        EXPECT_EQ(deal.size(), c.marked < 0 ? 3u : 2u);
    }
}

TEST_F(PartDrawTest, PlusOneCopiesACardTheEyeLeftAndTheFingerSkipsTheEyesCardTheCopyAndQualityFive) {
    PartDraw::Cards sel = Cards({101, 202, 105});
    PartDraw::Cards deal = sel;
    // The last 0 picks from what the eye left, 202 and 105, and the copied 202 then leaves the
    // deal as well.
    Fixed rolls{0, 0, 0};  // the eye fires on card 0 (101 -> 103); plus one copies 202
    PartDraw::GoldenEye(sel, deal, 0, rolls);
    PartDraw::PlusOne(sel, deal, rolls);
    ASSERT_EQ(sel.size(), 4u);
    EXPECT_EQ(sel[3].dataC->ID, 202);
    EXPECT_TRUE(sel[3].skillOnePlus);
    // Left to the finger: 105 alone, quality 5: nothing.
    EXPECT_EQ(PartDraw::GoldenFinger(sel, deal), std::nullopt);
    EXPECT_EQ(Ids(sel), (std::vector<int>{103, 202, 105, 202}));

    // Among equal qualities the later card comes first; the copy is never the one upgraded.
    PartDraw::Cards sel2 = Cards({101, 201, 102});
    // 102 is left out, as if the eye had taken it. That leaves 101 and 201, equal in quality, and
    // the later one, 201, is upgraded to 202.
    PartDraw::Cards deal2 = Cards({101, 201});
    sel2.push_back({Part(201), false, false, true});
    const auto up = PartDraw::GoldenFinger(sel2, deal2);
    ASSERT_TRUE(up);
    // The place in sel2, with the part that stood there before, which is what a caller needs to
    // swap it in the inventory.
    EXPECT_EQ(up->index, 1u);
    EXPECT_EQ(up->was->ID, 201);
    EXPECT_EQ(Ids(sel2), (std::vector<int>{101, 202, 102, 201}));
    EXPECT_TRUE(sel2[1].skillGoldenFinger);
    EXPECT_FALSE(sel2[3].skillGoldenFinger);
}

TEST_F(PartDrawTest, DuringAGuideStageTheCardsAreFixedAndUnmarked) {
    const PartDraw::Rows first = config().GetCardByCardType(1);
    PartDraw::Switches on;
    // Every skill is switched on, to show that the guide stage overrides them all.
    on.guiding = on.goldenEye = on.plusOne = on.goldenFinger = true;
    // Fixed cards need no rolls, so a single one asked for in either draw fails the test.
    Fixed none{};
    const PartDraw::Result paid = PartDraw::Draw(Box(3), {}, on, none);
    EXPECT_EQ(Ids(paid.selList), (std::vector<int>{first[3]->ID, first[1]->ID, first[2]->ID}));
    // The free box takes the first three rows in order, where the paid one puts the fourth row
    // first.
    on.fromFreeItem = true;
    const PartDraw::Result free = PartDraw::Draw(Box(6), {}, on, none);
    EXPECT_EQ(Ids(free.selList), (std::vector<int>{first[0]->ID, first[1]->ID, first[2]->ID}));
    for (const auto& c : free.selList) EXPECT_FALSE(c.skillGoldenEye || c.skillOnePlus || c.skillGoldenFinger);
}

}  // namespace
}  // namespace markettest
