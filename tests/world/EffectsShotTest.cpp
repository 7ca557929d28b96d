// A scripted moment of the garage's effects drawn by the window on SDL's
// offscreen display and written as a PNG through the window's screenshot: a
// worker's level-up (new dress and smoke), a coin burst with money texts, the
// inspection ring, touch signs at both stages, a bubble, a car's trouble list
// and a mood bar, over map 1's ground as the scene file holds it.
#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app/window/Mesh.h"
#include "app/window/Placement.h"
#include "app/window/UiView.h"
#include "app/window/Window.h"
#include "app/window/WorldView.h"
#include "core/EventManager.h"
#include "core/VoPool.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Templates.h"
#include "tests/support/TestWindow.h"
#include "tests/world/EffectsFixture.h"
#include "world/EffectLookups.h"
#include "world/SkinManager.h"
#include "world/TouchableTroubleProgress.h"
#include "world/UIEffectCircleProgress.h"
#include "world/UIEffectDialog.h"
#include "world/UIEffectPropertyBar.h"
#include "world/UIEffectTouchableSign.h"
#include "world/WorldEffect.h"

namespace {

namespace fs = std::filesystem;
using effecttest::EffectsTest;
using engine::GameObject;
using engine::Vector3;

// Adds the scenery and characters a picture needs. The fixture has already built the effects
// manager from the same scene file, so AddMapGround takes two other roots by name and leaves that
// one out, keeping a single manager in the world.
class EffectsShot : public EffectsTest {
protected:
    // The map's ground and buildings (the scene's own camera rig stays out: the
    // fixture's camera looks at the intake building).
    void AddMapGround() {
        std::ifstream in(fs::path(SG_SOURCE_DIR) / "content/scenes/Car_Scene_01.scene", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto specs = engine::SceneFile::Parse(text.str(), "Car_Scene_01.scene");
        ASSERT_TRUE(specs);
        std::vector<engine::ObjectSpec> ground;
        for (auto& s : *specs)
            if (s.name == "SceneItemManager" || s.name == "Environment") ground.push_back(std::move(s));
        engine::LogCapture quiet;  // the scene's own components belong to other tests
        world().AddRoots(world().ActiveScene(), engine::SceneFile::Build(ground, "Car_Scene_01.scene"));
    }
    // Turn is the yaw in degrees. The camera looks towards +z, so the default of 180 turns an
    // object round to face it.
    GameObject* Place(const std::string& tpl, Vector3 at, float turn = 180) {
        GameObject* o = world().Instantiate(engine::Templates::Load(tpl));
        o->transform()->SetPosition(at);
        o->transform()->SetEulerAngles({0, turn, 0});
        return o;
    }
};

TEST_F(EffectsShot, TheWindowDrawsTheEffectsOfAScriptedMoment) {
    testsupport::UseDisplay();
    std::string error, warnings;
    auto window = testsupport::OpenWindow(540, 960, error, warnings);
    ASSERT_TRUE(window) << error;
    // Replaces the fixture's 1080 by 1920 with the window's size, so that the canvas layout and
    // the screen map used for drawing agree. The shape stays the same, at half the size each way.
    engine::Display::Of(world()) = {540, 960};
    const secondgear::window::ScreenMap screen = secondgear::window::ScreenMap::Of({0, 0, 540, 960});

    AddMapGround();
    const Vector3 look{-62, 0, -22};
    // The same offset as in the fixture with the pitch unchanged, so `look` takes the origin's
    // place in the middle of the view.
    camera().transform()->SetPosition(look + Vector3{0, 50, -42});
    // Down from the fixture's 22, which makes things appear about 2.4 times larger.
    camera().orthographicSize = 9;
    // The dress change at frame 8 takes its smoke from this pool, so the pool has to exist before
    // the script runs.
    VoWork::VoPool::Instance()->Regist("YanWu", engine::Templates::Load("Prefabs/SceneEffects/YanWu"), 2, true);

    GameObject* worker = Place("Prefabs/Characters/Worker", look + Vector3{-4, 0, 1});
    GameObject* head = Place("Prefabs/Characters/ChangZhang", look + Vector3{4.5f, 0, 3});
    GameObject* buyer = Place("Prefabs/Characters/FuWuYuan", look + Vector3{3, 0, -3});
    GameObject* drunk = Place("Prefabs/Characters/Worker", look + Vector3{-3.5f, 0, -4}, 200);
    GameObject* car = Place("DynamicScenePrefab/Kest_Ron_1/Car/car_1001", look + Vector3{0, 0, 0}, 90);
    Frames(1);
    head->GetComponent<SkinManager>()->timer = 1;  // the coin hangs over his head a second from now

    EffectsManager& fx = manager();
    robots.count = 1;
    // Keys are frame numbers of the loop below. The starts are staggered so that the effects are
    // caught part way through at frame 64: the coin burst from frame 20 has had 45 frames by then,
    // about 0.7 s of its three seconds. The lambdas capture locals by reference, which is fine as
    // they run only inside this function.
    std::map<int, std::function<void()>> script = {
        {8, [&] { worker->GetComponent<SkinManager>()->ChangeDress(3, false); }},  // the worker's level-up
        {12, [&] {
             auto* ring = Widget<UIEffectWorkerCircleProgress>(EffectEnum::WorkerCircleProgress, worker->transform());
             ring->StartProgress(3, EffectWorkerType::CheckCar);
             fx.ShowSubtractMoneyText(worker->transform(), "-29");
         }},
        {20, [&] {
             if (GameObject* o = fx.ShowWorldEffect(car->transform(), EffectEnum::MoneyBlast, false))
                 o->GetComponent<WorldEffectMoneyBlast>()->StartEffect({}, 1);
             fx.ShowMoneyText(car->transform(), "+1.25K");
             auto* list = Widget<TouchableTroubleProgress>(EffectEnum::TouchableTroubleProgress, car->transform());
             const CarTroubleMap troubles{{VoWork::CarRepairEnum::TireRepair, 95},
                                          {VoWork::CarRepairEnum::OilLeak, 0},
                                          {VoWork::CarRepairEnum::CarPaintRepair, -1}};
             list->Show(troubles, {0, -150});
             list->StartCarSignProgress(troubles, 2, {});
             // Touched at frame 20, the list is still open in the picture, taken about 0.7 s
             // later.
             list->OnSignTouched();  // the whole list for 2 s
         }},
        {24, [&] {
             // This sign is left untouched and the next one is touched, which puts both stages
             // into the same picture.
             auto* sign = Widget<UIEffectTouchableSign>(EffectEnum::TouchableSign, drunk->transform());
             sign->Show(nullptr, TouchableSignEnum::ZuiJiu, {0, 20});
             auto* called = Widget<UIEffectTouchableSign>(EffectEnum::TouchableSign, head->transform());
             called->Show(nullptr, TouchableSignEnum::LaJi, {0, 60});
             called->OnSignTouched();  // a robot is on its way: the waiting dots
             auto* bubble = Widget<UIEffectDialog>(EffectEnum::Dialog, buyer->transform());
             bubble->Show(EmojiSpriteManager::Instance()->GetEmojiSprite(ActionEffectEmojiEnum::Smile),
                          "Just what I was looking for!", {0, 70}, {});
             Widget<UIEffectPropertyBar>(EffectEnum::PropertyMood, buyer->transform())->Show(0.35f, 0.4f, {0, -10});
             fx.ShowAddMoneyText(buyer->transform(), "+350");
         }},
    };

    const fs::path shot = fs::path(SG_BINARY_DIR) / "effects-moment.png";
    // A picture left by an earlier run would otherwise let the load at the end succeed even if
    // nothing was written this time.
    fs::remove(shot);
    secondgear::window::Mesh mesh;
    for (int frame = 0; frame <= 64; ++frame) {
        // The step runs before the frame is advanced, so a new effect has had one update by the
        // time it is first drawn.
        if (auto it = script.find(frame); it != script.end()) it->second();
        Frames(1);
        window->BeginFrame();
        // World and UI go into the same draw list, which paints in the order things are added, so
        // the UI has to come second to lie on top.
        secondgear::window::DrawWorld(world(), mesh, ImGui::GetBackgroundDrawList(), window->fonts(),
                                      secondgear::window::WorldViewOptions{.pointer = {}, .tapAreas = false}, screen);
        secondgear::window::DrawUi(world(), ImGui::GetBackgroundDrawList(), window->fonts(), window->textures(), nullptr,
                                   screen);
        window->EndFrame(&mesh);
        // The picture is read after the frame is finished but before Present, because a back
        // buffer's content is not guaranteed once it has been presented.
        if (frame == 64) {
            ASSERT_TRUE(window->Screenshot(shot, error)) << error;
        }
        window->Present();
    }
    testsupport::Picture img;
    ASSERT_TRUE(img.Load(shot));
    // Only the size is checked. How the effects look is left to whoever opens the file, which is
    // why its path is printed.
    EXPECT_EQ(img.w, 540);
    EXPECT_EQ(img.h, 960);
    std::printf("the moment's picture: %s\n", shot.c_str());
}

}  // namespace
