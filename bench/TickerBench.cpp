// One simulated hour of the global ticker at 60 frames per second: a game made
// from the shipped tables, the autosave writing the encrypted save every minute,
// and N more live countdowns in the timer registry.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "Startup.h"
#include "core/VoSave.h"
#include "data/config/ConfigManager.h"
#include "data/save/EventManagerQ.h"
#include "data/save/RecordManager.h"
#include "data/save/TimeCDTool.h"
#include "data/state/DataManager.h"
#include "engine/io/Paths.h"
#include "tests/support/TestGame.h"
#include "engine/util/Log.h"
#include "engine/util/WallClock.h"

namespace {

namespace fs = std::filesystem;

// Each iteration is a whole game hour. With the timing paused it builds a new game on an empty
// save folder, starts the ticker and registers the extra countdowns; then only the frame loop is
// timed. The teardown is paused too, so building and clearing away stay out of the result.
void BM_TickerHour(benchmark::State& state) {
    const int timers = static_cast<int>(state.range(0));
    const fs::path dir = fs::temp_directory_path() / ("sg-bench-ticker-" + std::to_string(::getpid()));
    engine::LogSink::Process().SetMinimumLevel(engine::LogLevel::Error);
    constexpr double kStep = 1.0 / 60.0;
    constexpr long long kFrames = 3600 * 60;
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The folder goes before the game is made, so that InitRecord finds no save of an earlier
        // run and every hour starts alike.
        fs::remove_all(dir);
        auto player = std::make_unique<testsupport::TestGame>();
        player->paths().SetResourceRoot(SG_BINARY_DIR "/resources");
        player->wallClock().Set(1.7e9);
        secondgear::BindLayerSeams(player->game());
        secondgear::BindStandIns(player->game());
        VoWork::VoSave::Instance().Configure({.password = std::nullopt, .folder = dir, .iterations = 1000});
        VoWork::VoSave::Instance().InitRecord("Kest-Ron");
        Veltrix::RecordManager::Instance().LoadSystemRecord();
        auto* dm = Veltrix::Data::DataManager::Instance();
        dm->Guide.SaveGuidStep(1001);
        EventManagerQ* ticker = EventManagerQ::Instance();
        ticker->canUpdateTimeHouTai = true;
        ticker->StartPeiJianMarketTimerWithOffline();
        TimeCDTool* registry = TimeCDTool::Instance();
        int fired = 0;
        // With 1,000 timers the lengths run from 3,700 to 4,699 s against 3,600 s played, so the
        // registry's load stays the same from first frame to last.
        for (int i = 0; i < timers; ++i)  // long enough to stay live all hour
            registry->CreateTimer(TimeCDTool::NewTimerID(), false, 3700 + i, [&fired] { ++fired; }, 0);
        state.ResumeTiming();

        for (long long f = 0; f < kFrames; ++f) {
            player->wallClock().Advance(kStep);
            player->Step(kStep);
        }
        frames += kFrames;

        state.PauseTiming();
        benchmark::DoNotOptimize(fired);
        // Read while the game still exists, before the reset below.
        state.counters["autosaves"] = ticker->autoSaveCount;
        player.reset();
        state.ResumeTiming();
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    fs::remove_all(dir);
}
// No extra timers is the baseline for 1,000. One iteration already holds 216,000 frames, and wall
// time is used so that waiting on the disk counts too.
BENCHMARK(BM_TickerHour)->Arg(0)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
