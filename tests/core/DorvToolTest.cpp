/*
 * Checks the helper functions of DorvTool, most of which depend on exact rules for text, rounding
 * or ranges. Where a helper reads shared state, the test first creates a game and then sets the
 * clock, seeds the random generator or binds a fake, so each result is fixed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DorvTool.h"
#include "core/LanguageText.h"
#include "engine/util/Random.h"
#include "engine/util/WallClock.h"
#include "tests/support/FakeTexts.h"
#include "tests/support/TestGame.h"

namespace {

// Numbers are handled as decimal text: characters are cut or appended and the rest is parsed
// again. The last two characters of 101101 are "01", which parse to 1.
TEST(DorvTool, DigitOperations) {
    EXPECT_EQ(DorvTool::Minus2Char(10110105), 101101);
    EXPECT_EQ(DorvTool::Minus2Char(101101), 1011);
    EXPECT_EQ(DorvTool::GetLastNumber(101101), 1);
    EXPECT_EQ(DorvTool::GetLastNumber(10110130), 30);
    EXPECT_EQ(DorvTool::Minus4Char(10110105), 1011);
    EXPECT_EQ(DorvTool::GetFirst2Char(1001), 10);
    EXPECT_EQ(DorvTool::AddToNum(12, "05"), 1205);
    EXPECT_EQ(DorvTool::Minus2Char(-1234), -12);  // the sign is a character

    // Cutting both characters leaves an empty text, which does not parse, so a number needs more
    // digits than are removed.
    EXPECT_THROW(DorvTool::Minus2Char(12), std::invalid_argument);
    EXPECT_THROW(DorvTool::Minus2Char(-12), std::invalid_argument);  // "-" alone is no number
    EXPECT_THROW(DorvTool::Minus4Char(1234), std::invalid_argument);
    EXPECT_THROW(DorvTool::GetFirst2Char(7), std::invalid_argument);
    EXPECT_THROW(DorvTool::AddToNum(12, "x"), std::invalid_argument);
    // The joined text 9999999999 is a valid number but does not fit an int, hence the different
    // exception.
    EXPECT_THROW(DorvTool::AddToNum(999999, "9999"), std::out_of_range);
}

TEST(DorvTool, TimeStampRoundsHalvesToEven) {
    testsupport::TestGame run;
    struct Case {
        double now;
        int64_t seconds;
        int64_t millis;
    };
    // Seconds ending in exactly .5 go to the even neighbour: 43200.5 gives 43200 but 43201.5 gives
    // 43202. In milliseconds those values are whole, so only the last row, half a millisecond,
    // exercises the rule there.
    const Case cases[] = {
        {43200.5, 43200, 43200500},   // 12:00:00.5 on 1970-01-01: the even neighbour
        {43201.5, 43202, 43201500},
        {43200.6, 43201, 43200600},
        {1700000000.4, 1700000000, 1700000000400},
        {1700000000.0005, 1700000000, 1700000000000},
    };
    for (const auto& c : cases) {
        engine::WallClock::Shared().Set(c.now);
        EXPECT_EQ(DorvTool::GetTimeStamp(true), c.seconds) << c.now;
        EXPECT_EQ(DorvTool::GetTimeStamp(false), c.millis) << c.now;
    }
}

TEST(DorvTool, QualityNamesAndNumberText) {
    testsupport::TestGame run;
    // The fake echoes the requested id, which exposes the mapping: quality 1 asks for 260020 and 6
    // for 260025, while values outside 1 to 6 give an empty text.
    run.game().Bind<LanguageText>(std::make_unique<testsupport::FakeTexts>(
        [](int id, std::span<const engine::FormatArg>) -> std::optional<std::string> { return "q" + std::to_string(id); }));
    EXPECT_EQ(DorvTool::SetPinZhi(1), "q260020");
    EXPECT_EQ(DorvTool::SetPinZhi(6), "q260025");
    EXPECT_EQ(DorvTool::SetPinZhi(0), "");
    EXPECT_EQ(DorvTool::SetPinZhi(7), "");

    EXPECT_EQ(DorvTool::IntOrFloatNum(3.0f), "3");
    // A remainder of 0.005 after cutting to an integer still counts as whole, while 0.5 brings two
    // decimals.
    EXPECT_EQ(DorvTool::IntOrFloatNum(3.005f), "3");
    EXPECT_EQ(DorvTool::IntOrFloatNum(2.999f), "3.00");  // cut to 2, which is 0.999 away
    EXPECT_EQ(DorvTool::IntOrFloatNum(1.5f), "1.50");
    EXPECT_EQ(DorvTool::IntOrFloatNum(-0.004f), "0");

    auto screens = std::make_unique<testsupport::RecordedScreens>();
    // Taken before the move below. Moving the unique_ptr hands over ownership without relocating
    // the object, so the reference stays valid.
    const auto& tips = screens->tips;
    run.game().Bind<Screens>(std::move(screens));
    DorvTool::ShowTipBar("hello");
    EXPECT_EQ(tips, std::vector<std::string>{"hello"});
}

TEST(DorvTool, RandomSortKeepsItsShape) {
    testsupport::TestGame run;
    engine::Random::Shared().Seed(11);
    std::vector<int> empty, one{5};
    DorvTool::RandomSort(empty);
    DorvTool::RandomSort(one);
    EXPECT_EQ(one, std::vector<int>{5});

    std::set<std::vector<int>> threes;
    std::set<int> firstEnds;
    // Many repetitions let the sets collect every position that occurs, so the checks after the
    // loop cover both what can happen and what cannot.
    for (int run = 0; run < 300; ++run) {
        std::vector<int> two{1, 2};
        DorvTool::RandomSort(two);
        EXPECT_EQ(two, (std::vector<int>{1, 2}));

        std::vector<int> three{1, 2, 3};
        DorvTool::RandomSort(three);
        EXPECT_EQ(three[0], 1);
        threes.insert(three);

        std::vector<int> six{0, 1, 2, 3, 4, 5};
        DorvTool::RandomSort(six);
        std::vector<int> sorted = six;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        // Records the index at which the original first element landed.
        firstEnds.insert(static_cast<int>(std::find(six.begin(), six.end(), 0) - six.begin()));
    }
    EXPECT_EQ(threes.size(), 2u);                    // 1 2 3 and 1 3 2
    EXPECT_EQ(firstEnds, (std::set<int>{0, 1, 2, 3}));  // never at size - 2 or last

    // A seeded run repeats.
    auto shuffled = [](uint64_t seed) {
        // Seeding inside the lambda gives each call the same starting state, whatever was drawn
        // before.
        engine::Random::Shared().Seed(seed);
        std::vector<std::string> v{"a", "b", "c", "d", "e", "f", "g"};
        DorvTool::RandomSort(v);
        return v;
    };
    EXPECT_EQ(shuffled(5), shuffled(5));
}

}  // namespace
