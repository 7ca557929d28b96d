#pragma once
// A new game played to load done on the shipped tables and content, for the part
// market: its screens found by name, their buttons pressed, frames stepped, the
// toasts recorded, and a guide stage switched on at will.
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Startup.h"
#include "TapScript.h"
#include "core/Screens.h"
#include "data/config/ConfigManager.h"
#include "data/save/SaveSeams.h"
#include "data/state/DataManager.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"
#include "tests/support/SwitchedSeams.h"
#include "tests/support/TestGame.h"

namespace markettest {

namespace fs = std::filesystem;

using testsupport::SwitchedGuide;
using testsupport::ToastLog;

class MarketTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) / ("sg-market-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        Start();
    }
    void TearDown() override {
        started_.reset();
        run_.reset();
        fs::remove_all(dir_);
    }

    // Starts the game on the data folder (a new game the first time), to load done.
    void Start() {
        run_ = std::make_unique<testsupport::TestGame>();
        secondgear::Options options;
        options.dataDir = dir_ / "data";
        options.newGame = !fs::exists(dir_ / "data");
        options.seed = 7;
        options.startTime = 1798761600;
        started_.emplace(secondgear::StartGame(run_->game(), options, SG_BINARY_DIR "/resources", {}, 1000));
        // The guide's stages done before its scheduler wakes, as the fixture saves have them.
        if (options.newGame)
            for (int step : {1001, 1201, 1301, 1701}) started_->dm->Guide.SaveGuidStep(step);
        for (int f = 0; f < 60 * 10 && !secondgear::Loading().done; ++f) Frames(1.0 / 60, 1);
        ASSERT_TRUE(secondgear::Loading().done);
        auto guide = std::make_unique<SwitchedGuide>();
        guide_ = guide.get();
        run_->game().Bind<Veltrix::GuideQueries>(std::move(guide));
        auto toasts = std::make_unique<ToastLog>(Screens::Bound());
        toasts_ = toasts.get();
        run_->game().Bind<Screens>(std::move(toasts));
    }
    // Saves and starts again on the same folder.
    void Restart() {
        secondgear::QuitAndSave(*run_, *started_);
        started_.reset();
        run_.reset();
        Start();
    }

    void Frames(double dt, int n) {
        for (int i = 0; i < n; ++i) {
            run_->wallClock().Advance(dt);
            run_->Step(dt);
        }
    }
    void Seconds(double s) { Frames(0.05, static_cast<int>(s / 0.05 + 0.5)); }

    // A finger's tap on the object, by its whole path from its root: pressed at
    // the next frame, released at the one after (refused as a script's tap is:
    // inactive, not interactable, off the screen, covered).
    ::testing::AssertionResult Tap(engine::GameObject* target) {
        if (!target) return ::testing::AssertionFailure() << "no object to tap";
        std::string path;
        for (engine::GameObject* o = target; o; o = o->parent()) path = "/" + o->name() + path;
        const secondgear::Finger finger(world());
        const secondgear::TapAim aim = finger.AimAtScreenObject(path);
        if (!aim) return ::testing::AssertionFailure() << "tap " << path << ": " << aim.refusal;
        finger.Press(aim.at);
        Frames(1.0 / 60, 1);
        finger.Release(aim.at);
        Frames(1.0 / 60, 1);
        return ::testing::AssertionSuccess();
    }

    Veltrix::Data::DataManager& dm() { return *Veltrix::Data::DataManager::Instance(); }
    const Veltrix::ConfigManager& config() { return Veltrix::ConfigManager::Instance(); }
    engine::World& world() { return run_->world(); }
    engine::GameObject* Find(const std::string& path) { return world().Find(path); }
    void SetCoins(long long n) { dm().systemData->coinNum = std::to_string(n); }
    long long Coins() { return std::stoll(dm().systemData->coinNum); }
    int PartCount() {
        int n = 0;
        for (const auto& [slot, qualities] : dm().GetMapData()->partDict)
            for (const auto& [quality, ids] : qualities) n += static_cast<int>(ids.size());
        return n;
    }

    engine::LogCapture quiet_;
    std::unique_ptr<testsupport::TestGame> run_;
    std::optional<secondgear::Started> started_;
    SwitchedGuide* guide_ = nullptr;
    ToastLog* toasts_ = nullptr;
    fs::path dir_;
};

}  // namespace markettest
