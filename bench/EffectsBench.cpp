// 500 overlay widgets over 500 moving scene objects (price labels, touch signs
// and trouble lists, all placing themselves every frame) while the camera pans
// and zooms: one whole frame, the targets and the camera moved before it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "data/config/ConfigManager.h"
#include "data/config/Table.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "Startup.h"
#include "tests/support/TestGame.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Register.h"
#include "engine/ui/UiSystem.h"
#include "world/EffectComponents.h"
#include "world/EffectsManager.h"
#include "world/TouchableTroubleProgress.h"
#include "world/UIEffectMoneyText.h"
#include "world/UIEffectTouchableSign.h"

namespace {

using namespace engine;

struct Garage {
    testsupport::TestGame player;
    Camera* camera = nullptr;
    std::vector<Transform*> targets;

    // The UI and effect component types are registered before the scene text is built into
    // objects, and the manager is fetched only after its object has joined the active scene.
    Garage() {
        player.paths().SetResourceRoot(SG_BINARY_DIR "/resources");
        Veltrix::ConfigManager::SetConfigForTests(std::make_unique<RowPakSpace::Table>());
        secondgear::BindLayerSeams(player.game());
        secondgear::BindStandIns(player.game());
        ui::RegisterUiComponents();
        RegisterEffectComponents();
        Display::Of(player.world()) = {1080, 1920};
        GameObject* cam = player.world().CreateObject("Main Camera", nullptr, false);
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 50, -42});
        cam->transform()->SetEulerAngles({50, 0, 0});
        camera = cam->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 22;

        std::ifstream in(std::filesystem::path(SG_SOURCE_DIR) / "content/scenes/Car_Scene_01.scene");
        std::stringstream text;
        text << in.rdbuf();
        auto specs = SceneFile::Parse(text.str(), "Car_Scene_01.scene");
        std::vector<ObjectSpec> mine;
        // Only the effects manager is taken from the scene, so the rest of the garage adds nothing
        // to the frame that is timed.
        for (auto& s : *specs)
            if (s.name == "EffectsManager") mine.push_back(std::move(s));
        player.world().AddRoots(player.world().ActiveScene(), SceneFile::Build(mine, "Car_Scene_01.scene"));
        EffectsManager& m = *EffectsManager::Instance();

        const CarTroubleMap troubles{{VoWork::CarRepairEnum::BanJin, 0}, {VoWork::CarRepairEnum::OilLeak, 85}};
        for (int i = 0; i < 500; ++i) {
            GameObject* o = player.world().CreateObject("Agent", nullptr, false);
            // A grid of 25 columns and 20 rows, 1.6 apart: the first target stands at x -20, z
            // -16, and number 499 (column 24, row 19) at x 18.4, z 14.4.
            o->transform()->SetPosition({static_cast<float>(i % 25) * 1.6f - 20, 0, static_cast<float>(i / 25) * 1.6f - 16});
            targets.push_back(o->transform());
            // The last digit of the index picks the widget: 0 to 3 a price label, 4 to 6 a touch
            // sign, 7 to 9 a trouble list. Over 500 targets that makes 200, 150 and 150, mixed
            // across the grid.
            if (i % 10 < 4) {
                m.ShowUIEffect(o->transform(), EffectEnum::CarFllowPrice)->GetComponent<UIEffectCarFllowPrice>()->Init("1.2K");
            } else if (i % 10 < 7) {
                m.ShowUIEffect(o->transform(), EffectEnum::TouchableSign)
                    ->GetComponent<UIEffectTouchableSign>()
                    ->Show(nullptr, TouchableSignEnum::WeiXiu, {0, 40});
            } else {
                m.ShowUIEffect(o->transform(), EffectEnum::TouchableTroubleProgress)
                    ->GetComponent<TouchableTroubleProgress>()
                    ->Show(troubles, {0, 15});
            }
        }
        // One frame is run here, so the first step after the widgets are shown falls outside the
        // timing.
        player.Step(1.0 / 60);
    }
};

// The pointer at rest (a phone between touches): no raycast.
void Frames(benchmark::State& state, bool pointerMoves) {
    Garage g;
    int frame = 0;
    for (auto _ : state) {
        // The lowest bit of the frame number switches x between 540 and 541, so the pointer is at
        // a new position on each frame while staying at the middle of the 1080 wide display.
        if (pointerMoves) g.player.input().SetPointerPosition({540.0f + static_cast<float>(frame & 1), 960});
        // Bit 6 turns the sideways motion round every 64 frames: frames 0 to 63 add 0.05 each, 3.2
        // in all, and frames 64 to 127 take it away again.
        const float dx = (frame & 64) ? -0.05f : 0.05f;
        for (Transform* t : g.targets) t->SetPosition(t->position() + Vector3{dx, 0, 0.02f});
        // The camera pans at half the targets' speed, so the two never cancel out: each target
        // still shifts by 0.025 a frame against the camera.
        g.camera->transform()->SetPosition(g.camera->transform()->position() + Vector3{dx * 0.5f, 0, 0});
        // The zoom grows from 22 to 23.27 over 128 frames, then drops back to 22 in one frame.
        g.camera->orthographicSize = 22 + 0.01f * static_cast<float>(frame & 127);
        // The step comes after the moves, so the widgets are placed from this frame's positions.
        // The 500 target moves and the camera's are inside the timed loop too and count towards
        // the result.
        g.player.Step(1.0 / 60);
        ++frame;
    }
    state.counters["widgets"] = 500;
}

void BM_FiveHundredWidgetsFollowingForOneFrame(benchmark::State& state) { Frames(state, false); }
BENCHMARK(BM_FiveHundredWidgetsFollowingForOneFrame)->Unit(benchmark::kMicrosecond);

// The mouse moving over the overlay: every frame raycasts it, and the overlay's
// hit cache is rebuilt since its widgets moved.
void BM_FiveHundredWidgetsFollowingWhileThePointerMoves(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_FiveHundredWidgetsFollowingWhileThePointerMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
