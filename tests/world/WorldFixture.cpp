#include "WorldFixture.h"

#include <unistd.h>

#include "core/VoSave.h"
#include "data/config/ConfigManager.h"
#include "data/save/RecordManager.h"
#include "engine/gestures/Gestures.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/Random.h"
#include "engine/util/WallClock.h"
#include "world/PrefabManager.h"
#include "world/SceneItemManager.h"
#include "world/WorldComponents.h"

namespace worldtest {

namespace fs = std::filesystem;

void WorldTest::SetUp() {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    engine::Random::Shared().Seed(1);
    engine::WallClock::Set(1773144000.0);
    previousRoot_ = engine::Paths::ResourceRoot();
    engine::Paths::SetResourceRoot(SG_BINARY_DIR "/resources");
    engine::Resources::ClearCache();
    engine::SceneManager::SetSceneDirectory(fs::path(SG_BINARY_DIR) / "resources/Scenes");
    dir_ = fs::path(::testing::TempDir()) / ("sg-world-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    VoWork::VoSave::ResetInstanceForTests();
    VoWork::VoSave::Instance().Configure({.password = std::nullopt, .folder = dir_, .iterations = 1000});
    Veltrix::RecordManager::ResetInstanceForTests();
    Veltrix::ConfigManager::ResetInstanceForTests();
    ASSERT_NO_THROW(Veltrix::ConfigManager::Instance()) << "build the packed tables (target sg_config_data)";
    Veltrix::ConfigManager::InstallCoreHooks();
    PrefabManager::ResetInstanceForTests();
    RegisterWorldComponents();
    player_ = std::make_unique<engine::Player>();
    // Joined as a front end joins them: input, then the UI, then the scene's gestures.
    engine::AttachInput(*player_);
    engine::ui::UiSystem::Attach(*player_);
    engine::AttachGestures(*player_);
    log_ = std::make_unique<engine::LogCapture>();
}

void WorldTest::TearDown() {
    log_.reset();
    player_.reset();
    engine::Templates::Clear();
    PrefabManager::ResetInstanceForTests();
    Veltrix::RecordManager::ResetInstanceForTests();
    Veltrix::ConfigManager::ResetInstanceForTests();
    VoWork::VoSave::ResetInstanceForTests();
    engine::WallClock::UseSystem();
    engine::Resources::ClearCache();
    engine::Paths::SetResourceRoot(previousRoot_);
    fs::remove_all(dir_);
}

void WorldTest::LoadMap(bool init) {
    VoWork::VoSave::Instance().InitRecord("Kest-Ron");
    Veltrix::RecordManager::Instance().LoadSystemRecord();
    ASSERT_TRUE(engine::SceneManager::LoadScene("Car_Scene_01"));
    if (init) SceneItemManager::Instance()->LoadSceneInit({});
    Frames(1);
}

void WorldTest::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        engine::WallClock::Advance(1.0 / 64);
        player_->Step(1.0 / 64);
    }
}

engine::Vector2 WorldTest::ScreenOf(engine::Vector3 p) {
    engine::Camera* cam = engine::Camera::Main(world());
    const engine::Vector3 s = cam->WorldToScreenPoint(p);
    return {s.x, s.y};
}

}  // namespace worldtest
