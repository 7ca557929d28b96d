// The first car of a new game, on the shipped tables: bought in at the intake,
// repaired at the stations the game starts with, washed, parked, sold, then two
// minutes of wages. The steps call the rules in the order the car agents will.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "data/state/RepairMathHelper.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/util/Numeric.h"
#include "engine/util/Random.h"

namespace savetest {
namespace {

using Veltrix::CarSaveData;
using Veltrix::ConfigManager;
using Veltrix::HistoryType;
using Veltrix::RepairItemInfo;

constexpr int kGuideCar = 1001;
constexpr int kIntakeBay = 10010101;  // first car bay of the intake
constexpr int kBodyShop = 100201;
constexpr int kSalesDesk = 10100101;

enum class Repairs { Rolled, AllPerfect, NonePerfect };

struct Case {
    unsigned seed;
    Repairs repairs;
};

std::string Name(const ::testing::TestParamInfo<Case>& info) {
    const char* kind[] = {"Rolled", "AllPerfect", "NonePerfect"};
    return std::string(kind[static_cast<int>(info.param.repairs)]) + "Seed" + std::to_string(info.param.seed);
}

int64_t Coins(Veltrix::Data::DataManager& dm) { return dm.Currency().GetCoin().ToInt64(); }

class FirstCarTest : public SaveTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        resourceRoot_ = SG_BINARY_DIR "/resources";
        fixtureTable_ = false;
        SaveTest::SetUp();
        ASSERT_NO_THROW(ConfigManager::Instance()) << "build the packed tables (target sg_config_data)";

        StartGame();
        // The load-done sequence derives every item's figures once per map.
        Veltrix::MapData& m = map();
        ASSERT_FALSE(m.repairItemIsInit);
        for (auto& [id, info] : m.repairItemDic) RepairMathHelper::Instance()->DataRefresh(info);
        m.repairItemIsInit = true;
        engine::Random::Shared().Seed(GetParam().seed);
    }

    bool Perfect(int item) {
        switch (GetParam().repairs) {
            case Repairs::AllPerfect: return true;
            case Repairs::NonePerfect: return false;
            case Repairs::Rolled: break;
        }
        return dm().RepairTroubleIsPrefect(item);
    }

};

TEST_P(FirstCarTest, NewGameBuysRepairsAndSellsTheGuideCarAtAProfitThatOutlastsTheWages) {
    auto& d = dm();
    const int64_t coinsBefore = Coins(d);

    // Intake: the car spawns with its model's base score at its collection level.
    const auto* model = ConfigManager::Instance().GetCarConfigDataById(kGuideCar);
    ASSERT_NE(model, nullptr);
    const int level = d.GetCarLevel(kGuideCar);
    ASSERT_GE(level, 1) << "a new game owns the guide car's model";
    ASSERT_EQ(model->BaseScore.size(), 4u);
    int score = model->BaseScore[static_cast<size_t>(level - 1)];

    ASSERT_NE(d.GetRepairItemInfoByID(kIntakeBay), nullptr);
    const int intake = engine::TruncToInt(RepairMathHelper::Instance()->ReduceCollectCarCost(kIntakeBay) *
                                          (static_cast<float>(score) * 0.5f));
    ASSERT_GT(intake, 0);
    ASSERT_TRUE(d.Currency().IsSCoinEnough(intake));
    ASSERT_TRUE(d.Currency().MinusCoin(intake));
    d.AddHistoryData(HistoryType::Shouche, intake);
    EXPECT_EQ(Coins(d), coinsBefore - intake);

    // Repairs: one trouble per repair station the new game owns in the body shop.
    std::vector<int> stations;
    for (const RepairItemInfo* info : d.GetCurrentRoomItemsInfo(kBodyShop))
        if (info->goodsType == RowPakSpace::GoodsTypeEnum::XiuLi && d.GetWuPinLevel(info->ID) > 0)
            stations.push_back(info->ID);
    ASSERT_FALSE(stations.empty()) << "the first body-shop room repairs nothing";

    const auto& talent = map().tianFuSkillValue;
    const float repairFactor = 1 + talent.repaireRankAddFactor + talent.allAreaRankAddFactor;
    for (int item : stations) {
        const int s = d.GetRepairTroubleRandomScore(kGuideCar, item, Perfect(item));
        EXPECT_GE(s, 1);
        score += engine::TruncToInt(repairFactor * static_cast<float>(s));
        score += engine::TruncToInt(repairFactor * static_cast<float>(d.GetRepairTroubleAddScore(item)));
    }
    // The wash is rolled and scored with the car's latest repair station, without extra.
    const float washFactor = 1 + talent.washRankAddFactor + talent.allAreaRankAddFactor;
    const int washed = d.GetRepairTroubleRandomScore(kGuideCar, stations.back(), Perfect(stations.back()));
    EXPECT_GE(washed, 1);
    score += engine::TruncToInt(washFactor * static_cast<float>(washed));

    // Garage: the repaired car waits there until a customer takes it.
    auto car = std::make_shared<CarSaveData>();
    car->id = kGuideCar;
    car->score = score;
    d.CarGarageInCar(car, true);
    ASSERT_EQ(map().mCarSaveList.size(), 1u);
    EXPECT_EQ(map().mCarSaveList[0], car);

    // Sale: even a customer who asks for the full rank score finds the car.
    const int wanted = d.GetCustomerRankScore(false);
    const auto& garage = map().mCarSaveList;
    const auto chosen = std::find_if(garage.begin(), garage.end(),
                                     [&](const auto& c) { return c->score >= wanted && !c->isBindTuanGou; });
    ASSERT_NE(chosen, garage.end()) << "car score " << score << " below the customer's " << wanted;
    d.CarGarageOutCar(*chosen);
    EXPECT_TRUE(map().mCarSaveList.empty());
    const int sale = d.CustomerBuyCarCost(score, kSalesDesk);
    d.AddHistoryData(HistoryType::SellCar, sale);
    EXPECT_EQ(Coins(d), coinsBefore - intake + sale);
    EXPECT_GT(sale, intake) << "intake " << intake << ", score " << score << ", sale " << sale;

    // Wages: the ticker charges the staff of the built rooms each minute once the
    // guide's first stage is done; the car takes about two minutes.
    const int wageBill = d.GetStaffMoney();
    EXPECT_GT(wageBill, 0) << "the built rooms have staff";
    sys().completeGuideList.push_back(1001);
    const int64_t afterSale = Coins(d);
    Frames(120, 1.0);
    EXPECT_EQ(Coins(d), afterSale - 2 * wageBill);
    EXPECT_GT(Coins(d), coinsBefore) << "two minutes of wages ate the profit of the first car";

    RecordProperty("intake", intake);
    RecordProperty("score", score);
    RecordProperty("sale", sale);
    RecordProperty("coinsBefore", static_cast<int>(coinsBefore));
    RecordProperty("coinsAfterSale", static_cast<int>(afterSale));
    RecordProperty("wages", wageBill);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstCarTest,
                         ::testing::Values(Case{1, Repairs::Rolled}, Case{2, Repairs::Rolled},
                                           Case{3, Repairs::Rolled}, Case{7, Repairs::Rolled},
                                           Case{42, Repairs::Rolled}, Case{1, Repairs::AllPerfect},
                                           Case{1, Repairs::NonePerfect}, Case{5, Repairs::NonePerfect}),
                         Name);

}  // namespace
}  // namespace savetest
