// Headless frames of the default garage played by the scripted golden hour's
// tap script: a new game from its first frame, the loading and the first-run
// stage included, for the hour of game time the script covers, each frame the
// run's step of 1/60 s, the script's steps due after it and the guide's taps, as
// the headless runner plays them. Frames per second are the items processed per
// second.
#include <benchmark/benchmark.h>

#include <string>

#include "GuideDriver.h"
#include "Startup.h"
#include "TapScript.h"
#include "bench/NewGame.h"
#include "engine/runtime/Runtime.h"

namespace {

constexpr double kStep = 1.0 / 60;
constexpr int kHourFrames = 60 * 3600;

void BM_HeadlessScriptedHour(benchmark::State& state) {
    benchsupport::NewGame run("sg-script-bench", 1798761600, benchsupport::NewGame::FirstRun::Play);
    engine::Runtime& runtime = run.runtime();
    secondgear::ScriptPlayer player(secondgear::ReadTapScript(SG_SOURCE_DIR "/tests/golden/scripted-hour.script"),
                                    runtime.world(), {});
    secondgear::GuideDriver guide(runtime.world(), [](const std::string&) {});
    long long frame = 0;
    for (auto _ : state) {
        runtime.wallClock().Advance(kStep);
        runtime.Step(kStep);
        const double seconds = static_cast<double>(++frame) * kStep;
        player.Frame(seconds, secondgear::Loading().done);
        if (!player.pressing()) guide.Frame(seconds);
    }
    if (player.failed()) state.SkipWithError(player.failure().c_str());
    else if (guide.failed()) state.SkipWithError(guide.failure().c_str());
    else if (!player.finished()) state.SkipWithError(player.Unplayed().c_str());
    state.SetItemsProcessed(state.iterations());
    secondgear::QuitAndSave(runtime, run.started());
}
BENCHMARK(BM_HeadlessScriptedHour)->Iterations(kHourFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
