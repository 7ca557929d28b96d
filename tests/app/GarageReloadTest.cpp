// The garage point of a saved game, played again through the real start-up and
// scenes: it is closed when the garage was saved full and open when there is
// room, a sale or a larger garage opens it, and the garage never holds more cars
// than it has room for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Startup.h"
#include "data/config/ConfigManager.h"
#include "data/state/CarSaveData.h"
#include "data/state/DataManager.h"
#include "engine/util/Log.h"
#include "sim/waypoints/LinkBase.h"
#include "sim/waypoints/TargetBase.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFirstModel = 1001;  // the one model of a new game's collection

class GarageReloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) / ("sg-garage-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        options_.dataDir = dir_ / "data";
        options_.seed = 1;
        options_.startTime = 1798761600;  // 2027-01-01 00:00:00 UTC
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Saves a new game whose garage holds `cars` cars and has room for `capacity`.
    // The cars score below every buyer's (some ask for 0), so none is taken: the
    // garage stays as it was saved.
    void SaveGarage(int cars, int capacity) {
        testsupport::TestGame run;
        options_.newGame = true;
        secondgear::Started started = secondgear::StartGame(run.game(), options_, SG_BINARY_DIR "/resources", {}, 1000);
        // A garage past the first-run stage, or the reload would make a new game.
        started.dm->Guide.SaveGuidStep(1001);
        Veltrix::MapData& map = *started.dm->GetMapData();
        map.mCarSaveList.clear();
        for (int i = 0; i < cars; ++i) {
            auto car = std::make_shared<Veltrix::CarSaveData>();
            car->id = kFirstModel;
            car->score = -1;
            map.mCarSaveList.push_back(car);
        }
        map.garage.maxCount = capacity;
        ASSERT_FALSE(secondgear::QuitAndSave(run, started));
    }

    // Starts the saved game and plays it to the end of its loading screen.
    secondgear::Started Reload(testsupport::TestGame& run) {
        options_.newGame = false;
        secondgear::Started started = secondgear::StartGame(run.game(), options_, SG_BINARY_DIR "/resources", {}, 1000);
        EXPECT_FALSE(started.newGame);
        for (int f = 0; f < 60 * 10 && !secondgear::Loading().done; ++f) Frame(run);
        EXPECT_TRUE(secondgear::Loading().done);
        return started;
    }

    static void Frame(testsupport::TestGame& run) {
        run.wallClock().Advance(1.0 / 60);
        run.Step(1.0 / 60);
    }
    static engine::GameObject* GaragePoint(testsupport::TestGame& run) {
        return run.world().FindPath("/Environment/VoPath/Cars/ShouChe1/Park", true);
    }
    static bool Closed(testsupport::TestGame& run) {
        engine::GameObject* point = GaragePoint(run);
        auto* stop = point ? point->GetComponent<LinkSelector>() : nullptr;
        EXPECT_TRUE(stop) << "the garage point and its stop";
        return stop && stop->ForbidenUpdate;
    }

    fs::path dir_;
    secondgear::Options options_;
    engine::LogCapture quiet_;
};

TEST_F(GarageReloadTest, ThePointOfASavedGarageIsClosedExactlyWhenItsCarsFillIt) {
    struct Case {
        int cars, capacity;
        bool closed;
    };
    for (const Case c : {Case{5, 5, true}, Case{6, 5, true}, Case{4, 5, false}, Case{5, 10, false}, Case{0, 5, false}}) {
        SCOPED_TRACE(std::to_string(c.cars) + " cars, room for " + std::to_string(c.capacity));
        SaveGarage(c.cars, c.capacity);
        testsupport::TestGame run;
        secondgear::Started started = Reload(run);
        EXPECT_EQ(Closed(run), c.closed);
        EXPECT_FALSE(secondgear::QuitAndSave(run, started));
    }
}

TEST_F(GarageReloadTest, AFullGarageHoldsTheNextCarAtItsPointUntilASaleOrALargerGarageMakesRoom) {
    SaveGarage(5, 5);
    testsupport::TestGame run;
    secondgear::Started started = Reload(run);
    Veltrix::Data::DataManager& dm = *started.dm;
    Veltrix::MapData& map = *dm.GetMapData();
    const auto* point = GaragePoint(run)->GetComponent<VoWork::TargetBase>();
    ASSERT_TRUE(point);
    EXPECT_TRUE(Closed(run));

    // Play until a repaired car stands at the closed point, and a while longer.
    int waited = 0;
    for (int f = 0; f < 60 * 300 && waited < 60 * 20; ++f) {
        Frame(run);
        ASSERT_LE(map.mCarSaveList.size(), 5u) << "after " << f << " frames";
        if (point->AI) ++waited;
    }
    EXPECT_EQ(waited, 60 * 20) << "a repaired car waits at the point";
    EXPECT_EQ(map.mCarSaveList.size(), 5u);

    // A sale makes room: the waiting car is stored, the point closes behind it.
    dm.CarGarageOutCar(map.mCarSaveList.front());
    EXPECT_FALSE(Closed(run));
    for (int f = 0; f < 60 * 10 && map.mCarSaveList.size() < 5; ++f) Frame(run);
    EXPECT_EQ(map.mCarSaveList.size(), 5u);
    EXPECT_TRUE(Closed(run));

    // A larger garage opens it again.
    map.garage.level += 1;
    map.garage.maxCount = Veltrix::ConfigManager::Instance().GetGarageMaxCount(map.garage.level);
    ASSERT_GT(map.garage.maxCount, 5);
    dm.AddCarGarageMaxCount();
    EXPECT_FALSE(Closed(run));
    EXPECT_FALSE(secondgear::QuitAndSave(run, started));
}

}  // namespace
