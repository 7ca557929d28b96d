// What the actions layer adds to an action's own work: an action that does
// nothing, and a level-up refused in a started new game, each timed once called
// directly and once through Actions::Run. The difference is the layer: the
// claim, the log line (to an output that drops it) and the calls between. (A
// level-up that goes through plays pooled effects that only frames give back,
// so its own cost grows with the run and hides a figure this small.)
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Startup.h"
#include "core/GameActions.h"
#include "data/state/DataManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/util/Log.h"
#include "world/PlayerActions.h"

namespace {

struct Nothing final : Veltrix::GameAction {
    int applied = 0;
    void Describe(std::string& line) const override { line += "Nothing 1"; }
    std::optional<Veltrix::Refusal> Check() const override { return std::nullopt; }
    void Apply() override { benchmark::DoNotOptimize(++applied); }
};

// A run whose log goes nowhere, bound while it lives.
struct QuietRun {
    engine::Runtime runtime;
    secondgear::Game game{runtime};
    engine::RunContext::Binding bound = runtime.Bind();
    QuietRun() { runtime.log().SetOutput([](const engine::LogEntry&) {}); }
};

void EmptyAction(benchmark::State& state, bool throughLayer) {
    QuietRun run;
    Nothing action;
    for (auto _ : state) {
        if (throughLayer) {
            benchmark::DoNotOptimize(Veltrix::Actions::Run(action));
        } else {
            benchmark::DoNotOptimize(action.Check());
            action.Apply();
        }
    }
}
BENCHMARK_CAPTURE(EmptyAction, direct, false);
BENCHMARK_CAPTURE(EmptyAction, through_actions, true);

// A new game at its loaded garage, with coins for any number of levels.
class StartedGame {
public:
    StartedGame() : dir_(std::filesystem::temp_directory_path() / ("sg-actions-bench-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(dir_);
        secondgear::Options options;
        options.dataDir = dir_;
        options.newGame = true;
        options.seed = 1;
        options.startTime = 1798761600;
        started_.emplace(secondgear::StartGame(run_.game, options, SG_BINARY_DIR "/resources", {}, 1000));
        for (int i = 0; i < 600 && !secondgear::Loading().done; ++i) {
            run_.runtime.wallClock().Advance(1.0 / 60);
            run_.runtime.Step(1.0 / 60);
        }
        ok_ = secondgear::Loading().done;
        started_->dm->systemData->coinNum = std::string(60, '9');
    }
    ~StartedGame() {
        started_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    bool ok() const { return ok_; }
    Veltrix::RepairItemInfo& Item(int id) { return *started_->dm->GetMapData()->repairItemDic.get(id); }

private:
    std::filesystem::path dir_;
    QuietRun run_;
    std::optional<secondgear::Started> started_;
    bool ok_ = false;
};

// A level-up refused at the last level: the check of a real action in a real
// game, alone or through the layer (which also logs the refusal).
void RefusedLevelUp(benchmark::State& state, bool throughLayer) {
    constexpr int kItem = 10020103;  // a body-shop station, bought in a new game
    StartedGame game;
    if (!game.ok()) {
        state.SkipWithError("no load done in 10 s");
        return;
    }
    game.Item(kItem).level = 100;
    LevelItem action(kItem);
    for (auto _ : state) {
        if (throughLayer) benchmark::DoNotOptimize(Veltrix::Actions::Run(action));
        else benchmark::DoNotOptimize(action.Check());
    }
}
BENCHMARK_CAPTURE(RefusedLevelUp, check_only, false);
BENCHMARK_CAPTURE(RefusedLevelUp, through_actions, true);

}  // namespace
