// The first-run stage on the shipped rows, from a new game, played by the driver
// as a player following it would: the guide car through intake, body shop, wash
// and garage, its buyer, the body shop's panel, the last line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GuideDriver.h"
#include "Startup.h"
#include "data/save/RecordManager.h"
#include "data/save/SaveSeams.h"
#include "engine/util/Log.h"
#include "guide/VoGuidManager.h"
#include "tests/support/PanelHarness.h"
#include "tests/support/TestGame.h"
#include "ui/UIManager.h"

namespace {

using Veltrix::EventType;

class Reports final : public Veltrix::NativeBridge {
public:
    void Report(const std::string& id, const std::string&, const std::string&) override { ids.push_back(id); }
    std::vector<std::string> ids;
};

class FirstRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("first-run-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        Start(true);
    }
    void TearDown() override {
        driver_.reset();
        events_.reset();
        started_.reset();
        std::filesystem::remove_all(dir_);
    }
    void Start(bool newGame) {
        secondgear::Options options;
        options.dataDir = dir_ / "data";
        options.newGame = newGame;
        options.seed = 1;
        options.startTime = 1798761600;
        started_.emplace(secondgear::StartGame(run_->game(), options, SG_BINARY_DIR "/resources", {}, 1000));
        auto reports = std::make_unique<Reports>();
        sent_ = reports.get();
        run_->game().Bind<Veltrix::NativeBridge>(std::move(reports));
        events_ = std::make_unique<testsupport::EventRecorder>(Veltrix::EventManager::Instance());
        for (int f = 0; f < 60 * 10 && !secondgear::Loading().done; ++f) Frame(false);
        ASSERT_TRUE(secondgear::Loading().done);
        driver_ = std::make_unique<secondgear::GuideDriver>(run_->world(), [this](const std::string& l) { lines_.push_back(l); });
    }
    void Frame(bool play = true) {
        constexpr double dt = testsupport::PanelHarness::kFrame;
        run_->wallClock().Advance(dt);
        run_->Step(dt);
        elapsed_ += dt;
        if (play && driver_) {
            EXPECT_TRUE(driver_->Frame(elapsed_)) << driver_->failure();
        }
    }
    bool Play(const std::function<bool()>& done, double timeout) {
        for (double t = 0; t < timeout; t += testsupport::PanelHarness::kFrame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    VoGuidManager* guide() { return run_->world().FindFirstComponent<VoGuidManager>(); }
    VoGuidStageManager* stages() { return guide()->stageManager.Get(); }
    std::vector<int> passed() {
        const auto* list = started_->dm->Guide.GetPassedGuides();
        return list ? *list : std::vector<int>{};
    }
    bool Passed(int step) {
        const std::vector<int> p = passed();
        return std::find(p.begin(), p.end(), step) != p.end();
    }

    engine::LogCapture log_;
    std::unique_ptr<testsupport::TestGame> run_ = std::make_unique<testsupport::TestGame>();
    std::optional<secondgear::Started> started_;
    std::unique_ptr<testsupport::EventRecorder> events_;
    std::unique_ptr<secondgear::GuideDriver> driver_;
    Reports* sent_ = nullptr;
    std::vector<std::string> lines_;
    std::filesystem::path dir_;
    double elapsed_ = 0;
};

TEST_F(FirstRun, ANewGamePlaysTheFirstStageToItsEndAndOpensTheGarage) {
    VoGuidStageManager* s = stages();
    ASSERT_TRUE(s);
    // The first check comes 2 s after load.
    ASSERT_TRUE(Play([&] { return guide()->stageRunning(); }, 2.2));
    EXPECT_GT(elapsed_, 1.9);
    EXPECT_TRUE(s->isGuiding);
    EXPECT_TRUE(guide()->DoseCloseAIPool());  // the garage's own pools shut while it runs
    ASSERT_TRUE(Play([&] { return Passed(1030); }, 300)) << "at step " << (guide()->guidData ? guide()->guidData->ID : 0);
    // Only the stage's ends are kept, and the run counts as a player's first.
    EXPECT_EQ(passed(), (std::vector<int>{1001, 1030}));
    EXPECT_GT(started_->dm->systemData->firstGuideTime, 0.0f);
    EXPECT_EQ(std::count(sent_->ids.begin(), sent_->ids.end(), "9001"), 1);
    EXPECT_EQ(events_->Count(EventType::StartPopADTimerCD), 1);
    // The login window 0.4 s after the save, the game released 3 s after it.
    for (int i = 0; i < 18; ++i) Frame();
    EXPECT_EQ(run_->world().Find("RewardUI(Clone)"), nullptr);
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_NE(run_->world().Find("RewardUI(Clone)"), nullptr);
    EXPECT_TRUE(s->isGuiding);
    for (int i = 0; i < 160; ++i) Frame();
    EXPECT_FALSE(s->isGuiding);
    EXPECT_FALSE(guide()->DoseNeedGuid());
    EXPECT_FALSE(guide()->DoseCloseAIPool());

    // Every step played, the camera on the guide's car and buyer in between.
    std::vector<std::string> expected;
    for (int step : {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016,
                     1017, 1030})
        expected.push_back("[guide] guide step " + std::to_string(step));
    ASSERT_EQ(lines_.size(), expected.size());
    for (size_t i = 0; i < lines_.size(); ++i) EXPECT_EQ(lines_[i].rfind(expected[i], 0), 0u) << lines_[i];
    EXPECT_NE(lines_[3].find("follow GuideCar1(Clone)"), std::string::npos);
    EXPECT_NE(lines_[12].find("follow GuideCustomer1(Clone)"), std::string::npos);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0u);
}

// A launch after a quit in the middle of the first stage starts a new game: the
// stage is not recorded until its end.
TEST_F(FirstRun, AQuitInTheMiddleOfTheFirstStageStartsANewGameNextTime) {
    ASSERT_TRUE(Play([&] { return guide()->stageRunning() && guide()->guidData && guide()->guidData->ID == 1005; }, 60));
    EXPECT_FALSE(Passed(1001));
    ASSERT_TRUE(Veltrix::RecordManager::Instance().SaveSystemRecord());
    driver_.reset();
    events_.reset();
    started_.reset();
    run_.reset();
    run_ = std::make_unique<testsupport::TestGame>();
    Start(false);
    EXPECT_TRUE(started_->newGame);
    EXPECT_TRUE(passed().empty());
}

}  // namespace
