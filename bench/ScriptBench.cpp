// Headless frames of the default garage played by the scripted golden hour's
// tap script: a new game from its first frame, the loading included, for the
// hour of game time the script covers, each frame the run's step of 1/60 s and
// the script's steps due after it, as the headless runner plays them. Frames
// per second are the items processed per second.
#include <benchmark/benchmark.h>

#include <string>

#include "Startup.h"
#include "TapScript.h"
#include "bench/NewGame.h"
#include "engine/runtime/Runtime.h"

namespace {

constexpr double kStep = 1.0 / 60;
constexpr int kHourFrames = 60 * 3600;

void BM_HeadlessScriptedHour(benchmark::State& state) {
    benchsupport::NewGame run("sg-script-bench", 1798761600);
    engine::Runtime& runtime = run.runtime();
    secondgear::ScriptPlayer player(secondgear::ReadTapScript(SG_SOURCE_DIR "/tests/golden/scripted-hour.script"),
                                    runtime.world(), {});
    long long frame = 0;
    for (auto _ : state) {
        runtime.wallClock().Advance(kStep);
        runtime.Step(kStep);
        player.Frame(static_cast<double>(++frame) * kStep, secondgear::Loading().done);
    }
    if (player.failed()) state.SkipWithError(player.failure().c_str());
    state.SetItemsProcessed(state.iterations());
    state.counters["script done"] = player.finished() ? 1 : 0;
    secondgear::QuitAndSave(runtime, run.started());
}
BENCHMARK(BM_HeadlessScriptedHour)->Iterations(kHourFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
