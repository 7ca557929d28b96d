#include "WorldFixture.h"

#include <unistd.h>

#include "core/Screens.h"
#include "core/SoundSeams.h"
#include "core/VoSave.h"
#include "data/config/ConfigSeams.h"
#include "data/save/SaveSeams.h"
#include "data/state/StateSeams.h"
#include "world/EffectComponents.h"
#include "data/config/ConfigManager.h"
#include "data/save/RecordManager.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/Random.h"
#include "engine/util/WallClock.h"
#include "panels/economy/CommentStar.h"
#include "world/PrefabManager.h"
#include "world/SceneItemManager.h"
#include "guide/GuideComponents.h"
#include "sim/SimComponents.h"
#include "world/WorldComponents.h"

namespace worldtest {

namespace fs = std::filesystem;

void WorldTest::SetUp() {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    player_ = std::make_unique<testsupport::TestGame>();
    player_->random().Seed(1);
    player_->wallClock().Set(1773144000.0);
    player_->paths().SetResourceRoot(SG_BINARY_DIR "/resources");
    engine::SceneManager::SetSceneDirectory(fs::path(SG_BINARY_DIR) / "resources/Scenes");
    // The process id and the test's name keep the folders of tests running side by side apart. The
    // folder is emptied before use, in case an earlier process with the same id left one behind.
    dir_ = fs::path(::testing::TempDir()) / ("sg-world-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    secondgear::Game& game = player_->game();
    Veltrix::BindConfigurationSeams(game);
    Veltrix::Data::BindGameStateSeams(game);
    Veltrix::BindSaveSeams(game);
    BindWorldSeams(game);
    game.Bind<Screens>(std::make_unique<ScreensStandIn>());
    game.Bind<ServiceRobots>(std::make_unique<NoRobots>());
    game.Bind<ToolProps>(std::make_unique<ToolPropsStandIn>());
    game.Bind<RewardAds>(std::make_unique<NoAds>());
    game.Bind<VisitorPanels>(std::make_unique<VisitorPanelsStandIn>());
    game.Bind<Veltrix::GuideQueries>(std::make_unique<NoGuide>());
    game.Bind<Veltrix::NativeBridge>(std::make_unique<NoBridge>());
    VoWork::VoSave::Instance().Configure({.password = std::nullopt, .folder = dir_, .iterations = 1000});
    ASSERT_NO_THROW(Veltrix::ConfigManager::Instance()) << "build the packed tables (target sg_config_data)";
    RegisterWorldComponents();
    VoWork::RegisterSimComponents();
    RegisterGuideComponents();
    // The map carries the comment stars' tap detector and its pool their template.
    RegisterCommentStars();
    log_ = std::make_unique<engine::LogCapture>();
}

void WorldTest::TearDown() {
    // The log capture goes first, then the game, and the folder last, so that the folder is still
    // there while the game is destroyed.
    log_.reset();
    player_.reset();
    fs::remove_all(dir_);
}

void WorldTest::LoadMap(bool init) {
    VoWork::VoSave::Instance().InitRecord("Kest-Ron");
    Veltrix::RecordManager::Instance().LoadSystemRecord();
    ASSERT_TRUE(engine::SceneManager::LoadScene("Car_Scene_01"));
    // With `init` false the scene is loaded and one frame runs, but the manager's initialisation
    // is left to the test.
    if (init) SceneItemManager::Instance()->LoadSceneInit({});
    Frames(1);
}

void WorldTest::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        // Clock and step advance by the same 1/64 s, which a double holds exactly, so Frames(64)
        // is one second with no rounding drift.
        player_->wallClock().Advance(1.0 / 64);
        player_->Step(1.0 / 64);
    }
}

engine::Vector2 WorldTest::ScreenOf(engine::Vector3 p) {
    engine::Camera* cam = engine::Camera::Main(world());
    const engine::Vector3 s = cam->WorldToScreenPoint(p);
    return {s.x, s.y};
}

}  // namespace worldtest
