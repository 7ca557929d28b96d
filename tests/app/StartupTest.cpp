// The start-up: the seams (what the layers bind, what stands in for the
// services not built yet, a start that stops naming a seam bound by neither),
// and a run through the real scenes to load done.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Startup.h"
#include "data/state/DataManager.h"
#include "engine/io/Device.h"
#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/util/Log.h"
#include "tests/support/TestGame.h"
#include "world/ActiveVoPath.h"
#include "world/LoadManager.h"
#include "world/SceneItemManager.h"

namespace {

std::vector<std::string> Strings(const std::vector<std::string_view>& v) { return {v.begin(), v.end()}; }

// The seams docs/ARCHITECTURE.md lists between its stand-in markers.
std::vector<std::string> DocumentedStandIns() {
    std::ifstream in(std::string(SG_SOURCE_DIR) + "/docs/ARCHITECTURE.md");
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    const auto begin = text.find("<!-- stand-ins: begin -->");
    const auto end = text.find("<!-- stand-ins: end -->");
    EXPECT_NE(begin, std::string::npos);
    EXPECT_NE(end, std::string::npos);
    std::vector<std::string> out;
    if (begin == std::string::npos || end == std::string::npos) return out;
    const std::string list = text.substr(begin, end - begin);
    // Items are lines "- `Name`: ...".
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("- `", 0) != 0) continue;
        const size_t close = line.find('`', 3);
        if (close != std::string::npos && close > 3) out.push_back(line.substr(3, close - 3));
    }
    return out;
}

TEST(Startup, ASeamWithoutImplementationOrStandInStopsTheStartNamingIt) {
    testsupport::TestGame run;
    try {
        secondgear::RequireSeams(run.game());
        FAIL() << "started without seams";
    } catch (const secondgear::StartupError& e) {
        EXPECT_EQ(e.code(), 1);
        EXPECT_STREQ(e.what(), "the seam LanguageText is not bound");
    }
    // Stand-ins alone do not cover the services that are built.
    secondgear::BindStandIns(run.game());
    EXPECT_THROW(secondgear::RequireSeams(run.game()), secondgear::StartupError);
}

TEST(Startup, TheLayersAndTheDocumentedStandInsBindEverySeam) {
    testsupport::TestGame run;
    secondgear::BindLayerSeams(run.game());
    const std::vector<std::string> standIns = Strings(secondgear::BindStandIns(run.game()));
    EXPECT_NO_THROW(secondgear::RequireSeams(run.game()));
    EXPECT_EQ(standIns, DocumentedStandIns()) << "docs/ARCHITECTURE.md lists the stand-ins in use";
    EXPECT_EQ(secondgear::SeamNames().size(), 17u);
}

namespace fs = std::filesystem;

class StartupRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) / ("sg-startup-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        options_.dataDir = dir_ / "data";
        options_.newGame = true;
        options_.seed = 1;
    }
    void TearDown() override { fs::remove_all(dir_); }
    secondgear::Started Start(testsupport::TestGame& run, const fs::path& root = SG_BINARY_DIR "/resources") {
        return secondgear::StartGame(run.game(), options_, root, {}, 1000);
    }

    fs::path dir_;
    secondgear::Options options_;
    engine::LogCapture quiet_;
};

// What one frame of the loading screen showed.
struct Seen {
    float percent;
    bool done, mapLoaded, rootsAwake;
};

TEST_F(StartupRun, ANewGameReachesLoadDoneThroughTheRealScenes) {
    testsupport::TestGame run;
    secondgear::Started started = Start(run);
    EXPECT_TRUE(started.newGame);
    EXPECT_TRUE(fs::exists(started.savePath));  // a new game saves at once
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoadScene");
    ASSERT_TRUE(LoadManager::Instance->Get());

    std::vector<Seen> frames;
    for (int f = 0; f < 600 && !secondgear::Loading().done; ++f) {
        run.wallClock().Advance(1.0 / 60);
        run.Step(1.0 / 60);
        engine::GameObject* env = run.world().Find("Environment");
        const ActiveVoPath* path = env ? env->GetComponent<ActiveVoPath>() : nullptr;
        frames.push_back({secondgear::Loading().percent, secondgear::Loading().done,
                          engine::SceneManager::ActiveSceneName() == "Car_Scene_01",
                          path && path->guideRoot && path->guideRoot->activeSelf() && path->pathRoot &&
                              path->pathRoot->activeSelf()});
    }
    ASSERT_TRUE(secondgear::Loading().done) << "no load done in 10 s";
    // The bar waits just past 30 until the map is in; the roots wake at 60,
    // never in the frame that finishes.
    size_t loaded = 0, woke = 0;
    while (loaded < frames.size() && !frames[loaded].mapLoaded) ++loaded;
    while (woke < frames.size() && !frames[woke].rootsAwake) ++woke;
    ASSERT_LT(loaded, frames.size());
    ASSERT_LT(woke, frames.size());
    EXPECT_GT(frames[loaded].percent, 30);
    EXPECT_LT(frames[loaded].percent, 32);
    EXPECT_GE(frames[woke].percent, 60);
    EXPECT_LT(frames[woke - 1].percent, 60);
    EXPECT_FALSE(frames[woke].done);
    EXPECT_GT(frames.size() - 1, woke);
    EXPECT_GE(frames.back().percent, 100);
    // The loading screen is gone, the saved levels are in the scene, the main screens are shown.
    EXPECT_FALSE(LoadManager::Instance->Get()->gameObject()->activeInHierarchy());
    EXPECT_EQ(LoadManager::Instance->Get()->versionText->text(), "v" + std::string(engine::Device::AppVersion()));
    EXPECT_EQ(started.dm->systemData->curMapId, 1);
    EXPECT_TRUE(SceneItemManager::Instance()->GetRoomById(100201));
    engine::GameObject* main = run.world().Find("mainPanel(Clone)");
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->activeInHierarchy());
    EXPECT_FALSE(secondgear::QuitAndSave(run, started));
}

TEST_F(StartupRun, ASceneFileThatDoesNotParseStopsTheStartBeforeTheSaveIsOpened) {
    const fs::path root = dir_ / "resources";
    fs::copy(SG_BINARY_DIR "/resources", root, fs::copy_options::recursive);
    std::ofstream(root / "Scenes/LoadScene.scene", std::ios::app) << "object \"Broken\n";
    testsupport::TestGame run;
    try {
        Start(run, root);
        FAIL() << "started";
    } catch (const secondgear::StartupError& e) {
        EXPECT_EQ(e.code(), 2);
        EXPECT_NE(std::string(e.what()).find("LoadScene.scene"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(*options_.dataDir / "Kest-Ron"));
}

// The start-up object keeps the root it names across the change to the loading
// scene. With no root named, or one that is not there, it died with its scene
// in its first frame while the start still read what it left: the start must
// refuse such a scene before it runs it.
TEST_F(StartupRun, AStartUpObjectThatKeepsNothingStopsTheStartBeforeTheSaveIsOpened) {
    const fs::path root = dir_ / "resources";
    fs::copy(SG_BINARY_DIR "/resources", root, fs::copy_options::recursive);
    const struct {
        const char* field;
        const char* says;
    } cases[] = {
        {"gameRootObj = null", "GameStart.gameRootObj is empty"},
        {"gameRootObj = &nothing", "&nothing names nothing in the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        std::ofstream(root / "Scenes/Start.scene", std::ios::trunc)
            << "object \"GameSystems\" id=gameRoot\n  component GameStart\n    " << c.field << "\n";
        testsupport::TestGame run;
        try {
            Start(run, root);
            ADD_FAILURE() << "started";
        } catch (const secondgear::StartupError& e) {
            EXPECT_EQ(e.code(), 2);
            EXPECT_NE(std::string(e.what()).find("Start.scene"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        EXPECT_FALSE(fs::exists(*options_.dataDir / "Kest-Ron"));
    }
}

// A load that cannot finish (here a saved map with no scene) is named by the
// step it waits on once no real load could still be going, and nothing saves
// meanwhile: the run ends with the save as the start left it.
TEST_F(StartupRun, ALoadThatCannotFinishIsNamedByTheStepItWaitsOnAndSavesNothing) {
    testsupport::TestGame run;
    secondgear::Started started = Start(run);
    started.dm->systemData->curMapId = 2;  // read by the loading screen in its first frame
    const std::string saved = [&] {
        std::ifstream in(started.savePath, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }();
    std::optional<std::string> line;
    double t = 0;
    while (!line && t < 2 * secondgear::kLoadTimeLimit) {
        EXPECT_FALSE(secondgear::LoadStalled(t)) << t;
        run.wallClock().Advance(1.0 / 60);
        run.Step(1.0 / 60);
        t += 1.0 / 60;
        line = secondgear::LoadStalled(t);
    }
    ASSERT_TRUE(line);
    EXPECT_NEAR(t, secondgear::kLoadTimeLimit, 0.02);
    EXPECT_EQ(*line, "the loading did not finish in 30 s of game time (30 %): it waited on the map scene \"Car_Scene_02\"");
    std::ifstream in(started.savePath, std::ios::binary);
    std::stringstream now;
    now << in.rdbuf();
    EXPECT_EQ(now.str(), saved);
}

}  // namespace
