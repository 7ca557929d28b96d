// The first ten minutes of a new game on the shipped content, played through the
// real start-up and scenes: the first car's road as the tables tell it (bought in
// at the intake for half its base score times the bay's factor, repaired in the
// body shop, washed, parked, sold at the desk for its score and the desk's fee),
// every booking in the history by the tables' figures, the wages, and the coins
// adding up to what was booked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Startup.h"
#include "core/EventManager.h"
#include "data/config/ConfigManager.h"
#include "data/state/CarSaveData.h"
#include "data/state/DataManager.h"
#include "data/state/RepairMathHelper.h"
#include "data/state/StateEvents.h"
#include "engine/util/Log.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;
using Veltrix::HistoryType;

constexpr int kFirstModel = 1001;      // the one model of a new game's collection
constexpr int kIntakeBay = 10010101;   // the intake's one bay
constexpr int kDesk = 10100101;        // the showroom's one desk
constexpr int kBodyShop = 100201;      // the one repair room: panel beating (3) and paint (4)

struct Booking {
    HistoryType type;
    int money;
    double at;  // game seconds
};

class FirstMinutesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) / ("sg-first-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        options_.dataDir = dir_ / "data";
        options_.newGame = true;
        options_.seed = 1;
        options_.startTime = 1798761600;  // 2027-01-01 00:00:00 UTC
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    secondgear::Options options_;
    engine::LogCapture quiet_;
};

TEST_F(FirstMinutesTest, TheFirstTenMinutesOfANewGameBookWhatTheTablesSay) {
    testsupport::TestGame run;
    secondgear::Started started = secondgear::StartGame(run.game(), options_, SG_BINARY_DIR "/resources", {}, 1000);
    ASSERT_TRUE(started.newGame);
    Veltrix::Data::DataManager& dm = *started.dm;
    // The first-run stage done before the guide wakes: these are the garage's own
    // first minutes, its pools open (the stage has its own tests).
    dm.Guide.SaveGuidStep(1001);
    const RowPakSpace::Table& t = *Veltrix::ConfigManager::Instance().Config();

    double now = 0;
    std::vector<Booking> book;
    Veltrix::EventManager::Instance().AddListener(
        Veltrix::EventType::AddHistory,
        engine::Delegate<Veltrix::HistoryItemData>::Make([&](Veltrix::HistoryItemData e) { book.push_back({e.historyType, e.money, now}); },
                                                        &book));
    // The scores of the cars the buyers take from the garage, in the order they take them.
    std::vector<int> taken;
    Veltrix::EventManager::Instance().AddListener(
        Veltrix::EventType::AI_CarGarage_Create_Car,
        engine::Delegate<std::shared_ptr<Veltrix::CarSaveData>>::Make(
            [&](std::shared_ptr<Veltrix::CarSaveData> car) { taken.push_back(car->score); }, &taken));
    const int64_t coinsAtStart = dm.Currency().GetCoin().ToInt64();
    EXPECT_EQ(coinsAtStart, 1000);
    for (int f = 1; f <= 60 * 600; ++f) {
        run.wallClock().Advance(1.0 / 60);
        run.Step(1.0 / 60);
        now = f / 60.0;
    }
    const Veltrix::MapData& map = *dm.GetMapData();

    // The tables' figures for the first car's road.
    const RowPakSpace::CarConfigData* model = t.CarConfigDataByID.Find(kFirstModel);
    ASSERT_TRUE(model);
    const int base = model->BaseScore[0];
    const int buyIn = static_cast<int>(std::trunc(RepairMathHelper::Instance()->ReduceCollectCarCost(kIntakeBay) *
                                                  (static_cast<float>(base) * 0.5f)));
    const int fee = map.repairItemDic.get(kDesk)->ShouXuMoney;
    // Each job adds at most the model's repair score (perfect) and the station's extra; the wash no extra.
    const int job = model->RepairScore[0];
    int extra = 0;
    for (int item : {kBodyShop * 100 + 3, kBodyShop * 100 + 4}) extra = std::max(extra, dm.GetRepairTroubleAddScore(item));
    const int wage = dm.GetStaffMoney();
    EXPECT_EQ(buyIn, 29) << "half of 60 times 0.995";
    EXPECT_EQ(fee, 12);
    EXPECT_EQ(wage, 15) << "the inspector, the mechanic and the washer";

    int bought = 0, sold = 0, wages = 0;
    int64_t booked = 0;
    double firstBuy = -1, firstSale = -1;
    for (const Booking& b : book) {
        switch (b.type) {
            case HistoryType::Shouche:
                ++bought;
                EXPECT_EQ(b.money, buyIn) << "at " << b.at << " s";
                booked -= b.money;
                if (firstBuy < 0) firstBuy = b.at;
                break;
            case HistoryType::SellCar:
                ++sold;
                // The desk's fee and the score: the base, one or two jobs with their extra, the wash.
                EXPECT_GE(b.money, fee + base + (1 + extra) + 1) << "at " << b.at << " s";
                EXPECT_LE(b.money, fee + base + 2 * (job + extra) + job) << "at " << b.at << " s";
                // One desk: the buyers pay in the order they took their cars, the fee and the score.
                if (static_cast<size_t>(sold) <= taken.size()) {
                    EXPECT_EQ(b.money, fee + taken[static_cast<size_t>(sold) - 1]);
                }
                booked += b.money;
                if (firstSale < 0) firstSale = b.at;
                break;
            case HistoryType::StaffSalary:
                ++wages;
                EXPECT_EQ(b.money, wage);
                booked -= b.money;
                break;
            default: ADD_FAILURE() << "a booking of kind " << static_cast<int>(b.type);
        }
    }
    // The first car is bought within half a minute and sold within three.
    EXPECT_GE(firstBuy, 0);
    EXPECT_LT(firstBuy, 30);
    EXPECT_GT(firstSale, firstBuy);
    EXPECT_LT(firstSale, 180);
    EXPECT_EQ(wages, 9) << "a wage at every minute but the first";
    // A car a minute or more goes the whole road.
    EXPECT_GE(bought, 10);
    EXPECT_GE(sold, 10);
    const Veltrix::SystemData& s = *dm.systemData;
    EXPECT_EQ(s.hadRepairedCarCount, s.hadSaleCarCount + static_cast<int>(map.mCarSaveList.size()))
        << "every car parked is sold or still in the garage";
    EXPECT_EQ(s.hadSaleCarCount, static_cast<int>(taken.size()));
    EXPECT_GE(s.hadSaleCarCount, sold) << "a car is counted sold when its buyer takes it, paid at the desk";
    EXPECT_LE(s.hadSaleCarCount - sold, 2);
    EXPECT_LE(bought - s.hadRepairedCarCount, 4) << "cars bought in are on the road or parked";
    // The coins are the start and what was booked, not a coin more or less.
    EXPECT_EQ(dm.Currency().GetCoin().ToInt64(), coinsAtStart + booked);
    EXPECT_GT(booked, 0) << "the garage earns more than it pays";
    EXPECT_FALSE(secondgear::QuitAndSave(run, started));
}

}  // namespace
