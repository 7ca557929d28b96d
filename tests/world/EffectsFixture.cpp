#include "tests/world/EffectsFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/VoPool.h"
#include "data/config/ConfigManager.h"
#include "data/config/Table.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Register.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/Random.h"
#include "core/Screens.h"
#include "core/SoundSeams.h"
#include "data/state/StateSeams.h"
#include "world/EffectComponents.h"

namespace effecttest {

namespace fs = std::filesystem;

void EffectsTest::SetUp() {
    player_ = std::make_unique<testsupport::TestGame>();
    player_->random().Seed(1);
    player_->paths().SetResourceRoot(SG_BINARY_DIR "/resources");
    Veltrix::ConfigManager::SetConfigForTests(std::make_unique<RowPakSpace::Table>());
    engine::ui::RegisterUiComponents();
    RegisterEffectComponents();
    secondgear::Game& game = player_->game();
    Veltrix::Data::BindGameStateSeams(game);
    BindWorldSeams(game);
    game.Bind<ServiceRobots>(robots);
    game.Bind<RewardAds>(ads);
    game.Bind<VisitorPanels>(visitors);
    game.Bind<ToolProps>(std::make_unique<ToolPropsStandIn>());
    game.Bind<Screens>(std::make_unique<ScreensStandIn>());
    engine::Display::Of(world()) = {1080, 1920};
    log_ = std::make_unique<engine::LogCapture>();

    auto* dm = Veltrix::Data::DataManager::Instance();
    dm->systemData = std::make_shared<Veltrix::SystemData>();
    dm->systemData->mapDataDic.insert_or_assign(1, Veltrix::MapData{});

    // A camera high above the ground, looking down at the origin.
    engine::GameObject* cam = world().CreateObject("Main Camera", nullptr, false);
    cam->SetTag("MainCamera");
    // 50 up and 42 back is a ratio of about 1.19, the tangent of 50 degrees, so the pitch below
    // puts the origin in mid-view.
    cam->transform()->SetPosition({0, 50, -42});
    cam->transform()->SetEulerAngles({50, 0, 0});
    camera_ = cam->AddComponent<engine::Camera>();
    camera_->orthographic = true;
    camera_->orthographicSize = 22;

    // The manager's object as the map scene holds it.
    std::ifstream in(fs::path(SG_SOURCE_DIR) / "content/scenes/Car_Scene_01.scene", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto specs = engine::SceneFile::Parse(text.str(), "Car_Scene_01.scene");
    ASSERT_TRUE(specs);
    std::vector<engine::ObjectSpec> mine;
    for (auto& s : *specs)
        if (s.name == "EffectsManager") mine.push_back(std::move(s));
    // A fatal failure here ends SetUp; GoogleTest then skips the test body but still runs
    // TearDown.
    ASSERT_EQ(mine.size(), 1u);
    world().AddRoots(world().ActiveScene(), engine::SceneFile::Build(mine, "Car_Scene_01.scene"));
    ASSERT_NE(EffectsManager::Instance(), nullptr);
    Frames(1);
}

void EffectsTest::TearDown() {
    // The capture was made after the game, so it goes first.
    log_.reset();
    player_.reset();
}

engine::Transform* EffectsTest::Target(engine::Vector3 at, const std::string& name) {
    engine::GameObject* o = world().CreateObject(name, nullptr, false);
    o->transform()->SetPosition(at);
    return o->transform();
}

void EffectsTest::Frames(int n, double dt) {
    for (int i = 0; i < n; ++i) player_->Step(dt);
}

// Viewport coordinates run from 0 to 1 and anchored ones start at the root's centre. With a root
// 1000 wide, v.x = 0.75 gives 750 - 500 = 250, plus the offset. The point taken is 2.8 above p.
engine::Vector2 EffectsTest::Expected(engine::Vector3 p, engine::Vector2 offset) {
    const engine::Vector3 v = camera_->WorldToViewportPoint(p + engine::Vector3{0, 2.8f, 0});
    const engine::Vector2 size = manager().UIRoot->rect().size();
    return {v.x * size.x - size.x * 0.5f + offset.x, v.y * size.y - size.y * 0.5f + offset.y};
}

std::vector<engine::GameObject*> EffectsTest::Pool(const std::string& name) {
    std::vector<engine::GameObject*> out;
    // A name without a pool gives an empty list; otherwise free and used instances are both
    // returned.
    if (const auto* items = VoWork::VoPool::Instance()->PooledObjects.get(name))
        for (const auto& item : *items) out.push_back(item.poolObject.Get());
    return out;
}

}  // namespace effecttest
