// A screen canvas of 2,000 widgets: a long scrolled list of 500 rows (a
// button image with a label, an icon and a value each). Measures one frame in
// which nothing changed, one full relayout (layout groups and the hit and
// drawing caches), and routing one pointer event.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/Input.h"
#include "tests/support/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Register.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

// Builds the list once in its constructor and plays it until laid out; each benchmark below makes
// its own copy, so none sees another's changes. The benchmarks then drive it at three depths:
// whole runtime frames, the UI system's refresh alone, and the event routing alone.
struct ListScreen {
    testsupport::TestRuntime player;
    ui::Canvas* canvas = nullptr;
    GameObject* content = nullptr;
    // Counts the four objects of each row, 500 x 4 = 2,000; the canvas, the scroll view and the
    // content are left out.
    int widgets = 0;

    GameObject* Make(const std::string& name, GameObject* parent, Vector2 size) {
        GameObject* o = player.world().CreateObject(name, parent, true);
        o->rectTransform()->SetSizeDelta(size);
        return o;
    }

    ListScreen() {
        // Comes before the first UI component is added below.
        ui::RegisterUiComponents();
        GameObject* root = Make("Canvas", nullptr, {1080, 1920});
        canvas = root->AddComponent<ui::Canvas>();
        root->AddComponent<ui::CanvasScaler>();
        root->AddComponent<ui::GraphicRaycaster>();
        GameObject* view = Make("Scroll View", root, {1000, 1600});
        view->AddComponent<ui::Image>();
        view->AddComponent<ui::RectMask2D>();
        content = Make("Content", view, {0, 0});
        auto* crt = content->rectTransform();
        // Anchored across the view's top edge with the pivot at its own top, so the content takes
        // the view's width and grows downwards as rows are added.
        crt->SetAnchorMin({0, 1});
        crt->SetAnchorMax({1, 1});
        crt->SetPivot({0.5f, 1});
        auto* v = content->AddComponent<ui::VerticalLayoutGroup>();
        v->spacing = 8;
        v->childControlWidth = true;
        v->childForceExpandWidth = true;
        // The content was made with no height; the fitter takes it from the layout group's
        // preferred height, which includes 499 gaps of 8, or 3,992 units.
        content->AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
        auto* scroll = view->AddComponent<ui::ScrollRect>();
        scroll->content = crt;
        scroll->horizontal = false;
        for (int i = 0; i < 500; ++i) {
            GameObject* row = Make("Row" + std::to_string(i), content, {1000, 120});
            row->AddComponent<ui::Image>();
            row->AddComponent<ui::Button>();
            GameObject* label = Make("Label", row, {600, 60});
            label->AddComponent<ui::Text>()->SetText("Car " + std::to_string(i));
            GameObject* icon = Make("Icon", row, {100, 100});
            icon->rectTransform()->SetAnchoredPosition({-420, 0});
            icon->AddComponent<ui::Image>();
            GameObject* value = Make("Value", row, {200, 60});
            value->rectTransform()->SetAnchoredPosition({380, 0});
            value->AddComponent<ui::Text>()->SetText(std::to_string(i * 1000) + "K");
            widgets += 4;
        }
        // Frames played here take the first layout and the building of the caches out of the timed
        // loops.
        for (int i = 0; i < 3; ++i) player.Step(1.0 / 60);
    }
};

void BM_UiFrameNothingChanged(benchmark::State& state) {
    ListScreen s;
    // Nothing is touched between steps, so this is the standing cost of a whole frame with the
    // list on screen.
    for (auto _ : state) s.player.Step(1.0 / 60);
    state.counters["widgets"] = s.widgets;
}
BENCHMARK(BM_UiFrameNothingChanged);

void BM_UiFullRelayout(benchmark::State& state) {
    ListScreen s;
    ui::UiSystem& ui = ui::UiSystem::Of(s.player.world());
    for (auto _ : state) {
        // Marks the layout as changed before each refresh; without it the later iterations would
        // have nothing to lay out again.
        s.player.world().NoteLayoutChange();
        ui.Refresh();
        benchmark::DoNotOptimize(s.canvas->Items().size());
    }
    state.counters["widgets"] = s.widgets;
}
BENCHMARK(BM_UiFullRelayout)->Unit(benchmark::kMicrosecond);

void BM_UiRouteOnePointerEvent(benchmark::State& state) {
    ListScreen s;
    ui::UiSystem& ui = ui::UiSystem::Of(s.player.world());
    Input& in = Input::Of(s.player.world());
    const Vector2 a{540, 1700}, b{540, 1400};  // over two different rows
    bool flip = false;
    for (auto _ : state) {
        // The first event goes to b, the next to a, and so on, so the pointer changes rows every
        // time instead of resting on one.
        in.SetPointerPosition(flip ? a : b);
        flip = !flip;
        // The position is set first, then the input frame begins, and only then are events routed.
        // No runtime step is played, so layout and drawing stay out of the time.
        in.BeginFrame();
        ui.events().Process();
    }
    state.counters["widgets"] = s.widgets;
}
BENCHMARK(BM_UiRouteOnePointerEvent);

}  // namespace
