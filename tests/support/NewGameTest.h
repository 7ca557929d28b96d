#pragma once
// A test fixture holding a new game on the shipped content, started in a folder
// of its own with a pinned seed and start time and played to load done.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Startup.h"
#include "data/state/DataManager.h"
#include "engine/util/Log.h"
#include "tests/support/TestGame.h"

namespace testsupport {

class NewGameTest : public ::testing::Test {
protected:
    // `prefix` names the folder (with the process and the test); `frontEndSeams`
    // binds the test's own seams. A caller's SetUp returns on a fatal failure.
    void StartNewGame(const std::string& prefix, const std::function<void(secondgear::Game&)>& frontEndSeams = {}) {
        dir_ = std::filesystem::path(::testing::TempDir()) /
               (prefix + "-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        secondgear::Options options;
        options.dataDir = dir_ / "data";
        options.newGame = true;
        options.seed = 1;
        options.startTime = 1798761600;
        // A low key-derivation work keeps the many saves of a test quick.
        started_.emplace(secondgear::StartGame(run_.game(), options, SG_BINARY_DIR "/resources", frontEndSeams, 1000));
        // The guide's stages done before its scheduler wakes, as the fixture saves
        // have them: no stage starts unasked and covers the screen.
        for (int step : {1001, 1201, 1301, 1701}) dm().Guide.SaveGuidStep(step);
        for (int f = 0; f < 60 * 10 && !secondgear::Loading().done; ++f) Frames(1.0 / 60, 1);
        ASSERT_TRUE(secondgear::Loading().done);
    }
    void TearDown() override {
        started_.reset();
        std::filesystem::remove_all(dir_);
    }

    void Frames(double dt, int n) {
        for (int i = 0; i < n; ++i) {
            run_.wallClock().Advance(dt);
            run_.Step(dt);
        }
    }
    Veltrix::Data::DataManager& dm() { return *started_->dm; }

    engine::LogCapture log_;  // quiet, and read by tests that check a line
    TestGame run_;
    std::optional<secondgear::Started> started_;
    std::filesystem::path dir_;
};

}  // namespace testsupport
