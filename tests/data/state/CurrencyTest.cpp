// The record's views: coins, diamonds, talent points, experience; history,
// counters, the income windows and the record access.
#include <string>
#include <vector>

#include "data/config/ConfigManager.h"
#include "StateFixture.h"

namespace statetest {
namespace {

using engine::BigInt;
using Strings = std::vector<std::string>;

// Coins are held as decimal text in the system record, while talent points and experience belong
// to the current map. The tests write those fields directly and then use the view, so a refused
// call can be checked against an unchanged field.
class CurrencyTest : public StateTest {
protected:
    Veltrix::Data::CurrencyData& C() { return dm().Currency(); }
};

TEST_F(CurrencyTest, CoinsRefuseAmountsOfZeroOrLessAndAnythingTheyCannotCover) {
    sys().coinNum = "5";
    EXPECT_FALSE(C().AddCoin(BigInt(0)));
    EXPECT_FALSE(C().AddCoin(BigInt(-3)));
    EXPECT_FALSE(C().MinusCoin(BigInt(0)));
    EXPECT_FALSE(C().MinusCoin(BigInt(-3)));
    EXPECT_FALSE(C().MinusCoin(BigInt(6)));
    // Zero is never enough, even with 5 coins held, because an amount that is not positive is
    // refused before any comparison.
    EXPECT_FALSE(C().IsSCoinEnough(BigInt(0)));
    EXPECT_EQ(sys().coinNum, "5");
    EXPECT_TRUE(events().Log().empty());
    EXPECT_TRUE(C().IsSCoinEnough(BigInt(5)));
    // Spending the exact balance is allowed and leaves the text 0. This one success accounts for
    // the single notice in the log.
    EXPECT_TRUE(C().MinusCoin(BigInt(5)));
    EXPECT_EQ(sys().coinNum, "0");
    EXPECT_EQ(events().Log(), Strings{"UpdateCurrency(1)"});
}

TEST_F(CurrencyTest, CoinsBeyondSixtyFourBitsAreExact) {
    sys().coinNum = "18446744073709551615";  // 2^64 - 1
    // The sum is 2^64 - 1 plus 2^64 + 1, which is 2^65. Taking away one less than that must leave
    // exactly 1, which would fail if the sums passed through a 64-bit integer or a double.
    EXPECT_TRUE(C().AddCoin(BigInt::Parse("18446744073709551617")));
    EXPECT_EQ(sys().coinNum, "36893488147419103232");
    EXPECT_TRUE(C().MinusCoin(BigInt::Parse("36893488147419103231")));
    EXPECT_EQ(sys().coinNum, "1");
    // 2^65 is a power of two, so a double holds it exactly and the comparison needs no tolerance.
    sys().coinNum = "36893488147419103232";
    EXPECT_DOUBLE_EQ(C().GetNowCoinNum(), 36893488147419103232.0);
}

TEST_F(CurrencyTest, UnreadableCoinTextCountsAsNoCoins) {
    // The leading digits are not salvaged: the text counts as 0, not as 12, so even a single coin
    // cannot be spent.
    sys().coinNum = "12x4";
    engine::LogCapture log;
    EXPECT_EQ(C().GetNowCoinNum(), 0);
    EXPECT_FALSE(C().MinusCoin(BigInt(1)));
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(CurrencyTest, LerpWorksInTenThousandthsAndClampsT) {
    // The factor is limited to 0 to 1 and turned into whole ten-thousandths. From 0 to 3 at 0.5
    // gives 3 * 5000 / 10000, which integer division cuts to 1. From 2000 down to 1000 at 0.25
    // gives 2000 - 250 = 1750.
    struct Case {
        long a, b;
        float t;
        long expected;
    } cases[] = {{1000, 2000, 0.5f, 1500}, {1000, 2000, 1.7f, 2000}, {1000, 2000, -1, 1000},
                 {1000, 2000, 1, 2000},    {0, 3, 0.5f, 1},          {2000, 1000, 0.25f, 1750}};
    for (const auto& c : cases)
        EXPECT_EQ(Veltrix::Data::CurrencyData::Lerp(BigInt(c.a), BigInt(c.b), c.t), BigInt(c.expected))
            << c.a << " " << c.b << " " << c.t;
}

TEST_F(CurrencyTest, Diamonds) {
    EXPECT_FALSE(C().AddDia(0));
    EXPECT_FALSE(C().AddDia(-1));
    EXPECT_TRUE(C().AddDia(4));
    EXPECT_FALSE(C().MinusDia(5));
    EXPECT_TRUE(C().MinusDia(3));
    EXPECT_EQ(C().GetNowDiaNum(), 1);
    // The two notices come from the two accepted changes, adding 4 and spending 3. Currency 2
    // stands for diamonds here, where coins use 1.
    EXPECT_EQ(events().Log(), (Strings{"UpdateCurrency(2)", "UpdateCurrency(2)"}));
    engine::LogCapture log;
    // Zero takes the same path as a negative amount: the answer is false and an error is logged.
    EXPECT_FALSE(C().DiamondIsEnough(0));
    EXPECT_TRUE(log.Contains("DiamondIsEnough Error传进来的钻石为负数"));
}

TEST_F(CurrencyTest, NegativeTalentPointsAndExperienceChangeNothing) {
    // Starting from values other than zero makes a wrongly applied sign visible: adding -1 would
    // leave 1 point and spending -1 would leave 3.
    map().tianFuNum = 2;
    map().expNum = 10;
    engine::LogCapture log;
    EXPECT_FALSE(C().AddTianFuNum(-1));
    EXPECT_FALSE(C().MinusTianFuNum(-1));
    EXPECT_FALSE(C().AddExp(-1));
    EXPECT_FALSE(C().MinusExp(-1));
    EXPECT_EQ(C().GetTianFuNum(), 2);
    EXPECT_EQ(C().GetExp(), 10);
    EXPECT_TRUE(log.Contains("你要添加的天赋点数目小于0"));
    EXPECT_TRUE(log.Contains("你要消耗的天赋点数目小于0"));
    EXPECT_TRUE(log.Contains("你要添加的经验数目小于0"));
    EXPECT_TRUE(log.Contains("你要消耗的经验数目小于0"));
    EXPECT_TRUE(events().Log().empty());
}

TEST_F(CurrencyTest, TalentPoints) {
    map().tianFuNum = 2;
    EXPECT_FALSE(C().MinusTianFuNum(3));
    EXPECT_EQ(C().GetTianFuNum(), 2);
    EXPECT_TRUE(C().MinusTianFuNum(2));
    // The two points were just spent, and a balance of 0 does not allow a click.
    EXPECT_FALSE(C().CurTianFuIsEnoughForClick());
    EXPECT_TRUE(C().AddTianFuNum(5));
    EXPECT_EQ(C().GetTianFuNum(), 5);
}

TEST_F(CurrencyTest, ExperienceMayPassTheCapOnceThenIsHeldAtIt) {
    Veltrix::ConfigManager::masterMaxLvExpNeed = 100;
    map().expNum = 90;
    // The cap is compared with the experience held before the addition. 90 is below 100, so the
    // whole 50 is added and the result is 140.
    EXPECT_TRUE(C().AddExp(50));
    EXPECT_EQ(C().GetExp(), 140);
    EXPECT_EQ(events().Log(), Strings{"UpdateExpSlider"});
    events().Clear();
    // Now 140 is already past the cap. The addition is refused, the value is cut back to 100, and
    // no slider notice goes out although the number changed.
    EXPECT_FALSE(C().AddExp(1));
    EXPECT_EQ(C().GetExp(), 100);
    EXPECT_TRUE(events().Log().empty());
    EXPECT_FALSE(C().MinusExp(101));
    EXPECT_TRUE(C().MinusExp(40));
    EXPECT_EQ(C().GetExp(), 60);
    EXPECT_EQ(events().Log(), Strings{"UpdateExpSlider"});
}

TEST_F(CurrencyTest, HistoryKeepsTheLastTwentyEntries) {
    for (int i = 1; i <= 21; ++i) dm().AddHistoryData(Veltrix::HistoryType::SellCar, i);
    ASSERT_EQ(map().historyItemDatas.size(), 20u);
    // The 21st entry pushed out the oldest one, whose amount was 1.
    EXPECT_EQ(map().historyItemDatas.front().money, 2);
    EXPECT_EQ(map().historyItemDatas.back().money, 21);
    EXPECT_EQ(events().Count("AddHistory(0,21)"), 1u);
}

TEST_F(CurrencyTest, MissingMapIsNullAndRulesOnItDoNothing) {
    // No map is stored under this id, so each rule below has to handle a null map. Getters answer
    // 0, changes answer false, and the building and parking calls return after logging.
    sys().curMapId = 7;
    EXPECT_EQ(dm().GetMapData(), nullptr);
    engine::LogCapture log;
    dm().BuyBuilding(1002);
    dm().CarGarageInCar(std::make_shared<Veltrix::CarSaveData>(), true);
    EXPECT_EQ(C().GetTianFuNum(), 0);
    EXPECT_FALSE(C().AddTianFuNum(1));
    EXPECT_GE(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(CurrencyTest, ViewsReadTheRecord) {
    map().gameSpeedUpFactor = 2;
    // A speed factor of 2 doubles the movement ratio and halves the repair ratio, which is its
    // inverse.
    EXPECT_EQ(dm().AI().GetSpeedRatio(), 2.0f);
    EXPECT_EQ(dm().AI().GetRepairSpeedRatio(), 0.5f);
    EXPECT_EQ(dm().AI().GetRenLiuLiang(1001, 4), 15.0f);
    dm().SetAIMoveSpeed(1);
    EXPECT_EQ(map().gameSpeedUpFactor, 1.0f);
    sys().canPlaySound = false;
    EXPECT_FALSE(dm().Audio().GetSystemSEStatus());
    EXPECT_TRUE(dm().Audio().GetSystemBGMStatus());
    dm().Guide.SaveGuidStep(1001);
    // Saving a step twice must not list it twice.
    dm().Guide.SaveGuidStep(1001);
    EXPECT_EQ(sys().completeGuideList, (std::vector<int>{1001}));
    EXPECT_TRUE(dm().Guide.DoesFirstGuideStagePassed());
    EXPECT_FALSE(dm().Guide.DoesMergeGuidePassed());
}

TEST_F(CurrencyTest, CountersAddTheAmountGiven) {
    dm().CountRepairedCar(2);
    dm().CountTaskWashCarCount(3);
    dm().AddMergeCarNum(4);
    // The amount is added as given, without a lower limit, so a negative one brings the count
    // below zero.
    dm().AddCarSaleTuanGouNum(-1);
    EXPECT_EQ(sys().hadRepairedCarCount, 2);
    EXPECT_EQ(dm().GetTaskCarNum(2), 3);
    EXPECT_EQ(dm().GetMergeCarNum(), 4);
    EXPECT_EQ(dm().GetCarSaleTuanGouNum(), -1);
}

// The income windows: the garage samples parked cars; once the ticker closes a
// window, the same calls evaluate it.
class IncomeWindowTest : public StateTest {
protected:
    // Both samplers have to be fed, since one feeds minGet and the other minGetForCoin. The flag
    // must be cleared before the last call, which then evaluates the window instead of taking its
    // 0 as another sample.
    void Window(std::vector<int> scores) {
        dm().canCalMinGet = true;
        for (int s : scores) {
            dm().CalculateMinGetForTongJiPanel(s);
            dm().CalculateMinGetForCoinXiShu(s);
        }
        dm().canCalMinGet = false;
        dm().CalculateMinGet(0);
    }
};

TEST_F(IncomeWindowTest, RateIsTheMeanWithoutTheExtremesAndOnlyRisesWithoutBullets) {
    // One window has no extremes to leave out, so its sum of 1500 becomes the rate directly.
    Window({1500});
    EXPECT_EQ(map().minGetForCoin, 1500);
    EXPECT_EQ(map().minGet, 1500);
    EXPECT_EQ(map().minSaleCarNum, 1);
    map().minGet10List.clear();
    map().minGetForCoin = 1000;
    // With the lowest sum, 10, and the highest, 5000, left out, the mean is (100 + 200 + 300) / 3
    // = 200. That is below the current 1000, so without bullets the rate stays.
    for (int sum : {100, 200, 300, 5000, 10}) Window({sum});
    EXPECT_EQ(map().minGetForCoin, 1000);
    map().minGet10List = {100, 200, 300, 5000};
    // The same five sums are evaluated with bullets in stock. A bullet lets the rate follow the
    // mean downwards and is used up by that one window.
    map().tianFuBulletNum = 2;
    Window({10});
    EXPECT_EQ(map().minGetForCoin, 1000);  // mean 200, held at the floor
    EXPECT_EQ(map().tianFuBulletNum, 1);
}

TEST_F(IncomeWindowTest, EmptyWindowChangesNothingAndTenWindowsAreKept) {
    map().minGet = 7;
    // A window without cars is skipped. Recording it as 0 would pull down the mean of the windows
    // that follow.
    Window({});
    EXPECT_EQ(map().minGet, 7);
    EXPECT_TRUE(map().minGet10List.empty());
    // Each window sums two scores, giving 101, 201 and so on up to 1101. The eleventh pushes out
    // 101, so 201 comes first.
    for (int i = 1; i <= 11; ++i) Window({i * 100, 1});
    ASSERT_EQ(map().minGet10List.size(), 10u);
    EXPECT_EQ(map().minGet10List.front(), 201);
    EXPECT_EQ(map().minSaleCarNum, 2);
    map().minGetForCoin = 800;
    // The result is 2 times the floor of 1000, not 2 times the stored rate of 800.
    EXPECT_EQ(dm().GetCoinByMinGet(2), 2000);
}

}  // namespace
}  // namespace statetest
