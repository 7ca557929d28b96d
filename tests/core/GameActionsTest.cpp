// The actions layer itself: claims, refusals shown to the player, the log line.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameActions.h"
#include "engine/util/Log.h"
#include "tests/support/FakeTexts.h"
#include "tests/support/TestGame.h"

namespace {

using Veltrix::Actions;
using Veltrix::ClaimKey;
using Veltrix::Refusal;
using Veltrix::RefusalReason;

// A reward of one day: granted once, plain or doubled.
struct DayReward final : Veltrix::GameAction {
    int day;
    // Multiplies the 100 coins of the grant; a negative factor makes Apply throw and so plays a
    // grant that fails.
    int factor;
    // Points at the fixture's counter, so several rewards pay into the same purse and a double
    // payment shows in the sum.
    int* coins;
    std::function<std::optional<Refusal>()> check = [] { return std::nullopt; };
    // Optional counter of Check calls, shared between actions to prove that a claimed delivery is
    // refused before its check.
    int* checks = nullptr;

    DayReward(int d, int f, int* c) : day(d), factor(f), coins(c) {}
    void Describe(std::string& line) const override { line += "DayReward " + std::to_string(day); }
    // The key holds the day but not the factor, which is what makes the plain and the doubled
    // reward of one day exclude each other.
    std::optional<ClaimKey> Claim() const override { return ClaimKey{"Day", day}; }
    std::optional<Refusal> Check() const override {
        if (checks) ++*checks;
        return check();
    }
    void Apply() override {
        // Throws before the coins change, so a failed grant pays nothing.
        if (factor < 0) throw std::runtime_error("the grant failed");
        *coins += 100 * factor;
    }
};

class GameActionsTest : public ::testing::Test {
protected:
    // Both fakes are bound before an action runs. Only id 260044 has a text, so other ids show
    // what a refusal does without one.
    GameActionsTest() {
        run_.game().Bind<LanguageText>(std::make_unique<testsupport::FakeTexts>(
            [](int id, auto) -> std::optional<std::string> {
                if (id == 260044) return std::string("Not enough coins");
                return std::nullopt;
            }));
        auto screens = std::make_unique<testsupport::RecordedScreens>();
        // The raw pointer is taken before the move hands ownership to the game; it may be used
        // only while run_ keeps the object.
        screens_ = screens.get();
        run_.game().Bind<Screens>(std::move(screens));
    }

    testsupport::TestGame run_;
    testsupport::RecordedScreens* screens_ = nullptr;
    int coins_ = 0;
};

TEST_F(GameActionsTest, ADeliveryIsClaimedOnceWhateverActionCarriesIt) {
    int checks = 0;
    DayReward plain(3, 1, &coins_), doubled(3, 2, &coins_), nextDay(4, 1, &coins_);
    plain.checks = doubled.checks = &checks;
    // Not ready yet: refused by its check, and the day is not taken.
    plain.check = [] { return Refusal::Silent(RefusalReason::Cooldown); };
    // A refusal by the check must leave the key free, or a reward tapped too early would be lost
    // for good.
    EXPECT_TRUE(Actions::Run(plain).Refused(RefusalReason::Cooldown));
    EXPECT_FALSE(Actions::Instance().IsClaimed({"Day", 3}));

    plain.check = [] { return std::nullopt; };
    EXPECT_TRUE(Actions::Run(plain));
    EXPECT_TRUE(Actions::Instance().IsClaimed({"Day", 3}));
    // The doubled reward of the same day, and a double tap: refused before their check.
    EXPECT_TRUE(Actions::Run(doubled).Refused(RefusalReason::Claimed));
    EXPECT_TRUE(Actions::Run(plain).Refused(RefusalReason::Claimed));
    // Two checks: the cooldown refusal and the successful run. The two claimed attempts added
    // none, and the coins stay at 100.
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(coins_, 100);
    EXPECT_TRUE(screens_->tips.empty());
    EXPECT_TRUE(screens_->shown.empty());

    EXPECT_TRUE(Actions::Run(nextDay));
    EXPECT_EQ(coins_, 200);
    // The number alone is not the key: 3 is taken under "Day" but free under "Other".
    EXPECT_FALSE(Actions::Instance().IsClaimed({"Other", 3}));
}

TEST_F(GameActionsTest, ARefusalShowsWhatThePlayerIsToSee) {
    struct Case {
        Refusal refusal;
        std::vector<std::string> tips;
        std::vector<std::string> views;
    };
    const Case cases[] = {
        {Refusal::Silent(RefusalReason::LevelCap), {}, {}},
        {Refusal::Toast(RefusalReason::Coins, 260044), {"Not enough coins"}, {}},
        {Refusal::Toast(RefusalReason::Coins, 1), {}, {}},  // no text: no toast of a raw id
        {Refusal::Popup(RefusalReason::Coins, "AdMoneyPanel"), {}, {"AdMoneyPanel"}},
    };
    for (const Case& c : cases) {
        screens_->tips.clear();
        screens_->shown.clear();
        // Day 1 can be reused in each case because a refused action takes no claim; otherwise the
        // second case would be refused as claimed and not for its own reason.
        DayReward action(1, 1, &coins_);
        action.check = [&] { return c.refusal; };
        const Veltrix::ActionOutcome out = Actions::Run(action);
        // Stops here on success, since the next line dereferences the refusal.
        ASSERT_FALSE(out);
        EXPECT_EQ(*out.refusal, c.refusal);
        EXPECT_EQ(screens_->tips, c.tips);
        std::vector<std::string> views;
        for (const auto& s : screens_->shown) views.push_back(s.view);
        EXPECT_EQ(views, c.views);
    }
    EXPECT_EQ(coins_, 0);
}

TEST_F(GameActionsTest, EachRunWritesOneLogLine) {
    engine::LogCapture log;
    DayReward done(1, 1, &coins_), refused(2, 1, &coins_), failing(5, -1, &coins_);
    // Silent means nothing on screen; the second argument still reaches the log line, after the
    // words for the reason.
    refused.check = [] { return Refusal::Silent(RefusalReason::LevelCap, "[RepairUI]当前已满级"); };
    Actions::Run(done);
    Actions::Run(refused);
    // The exception passes through Run to the caller, but the line is written first, at Error
    // level, and the claim on day 5 stays taken.
    EXPECT_THROW(Actions::Run(failing), std::runtime_error);
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].message, "action DayReward 1: done");
    EXPECT_EQ(log.Entries()[1].message, "action DayReward 2: refused, at the highest level: [RepairUI]当前已满级");
    EXPECT_EQ(log.Entries()[2].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[2].message, "action DayReward 5: failed");
    // A delivery that failed half-way is not offered again.
    EXPECT_TRUE(Actions::Instance().IsClaimed({"Day", 5}));
}

}  // namespace
