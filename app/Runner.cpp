/*
 * Plays the game without a window for a set stretch of game time, then saves it. The script is
 * read first, then the game is started, and the loop advances the wall clock and the runtime by
 * one fixed step a frame; simulated carries the game time to the loading lines, the script player,
 * the guide and the screens. Leaving the loop by break still leads to the save, while a stalled
 * load returns before it. The exit code is 2 for a bad script, the start's own code for a refused
 * start, 1 for a failure reported later on, else 0.
 */
#include "Runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "AgentKinds.h"
#include "Console.h"
#include "GuideDriver.h"
#include "OutputPath.h"
#include "RunLog.h"
#include "Startup.h"
#include "core/Game.h"
#include "core/Screens.h"
#include "data/save/EventManagerQ.h"
#include "data/save/RecordManager.h"
#include "data/save/TimeCDTool.h"
#include "data/state/DataManager.h"
#include "data/state/StateEvents.h"
#include "engine/io/Paths.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TreeDump.h"
#include "engine/util/Log.h"
#include "engine/util/Text.h"

namespace secondgear {

namespace {

using Veltrix::RecordManager;
using Veltrix::Data::DataManager;

constexpr double kStep = 1.0 / 60.0;
// 3600 frames of 1/60 s are 60 s of game time.
constexpr int kFramesPerMinute = 3600;

void Fail(const std::string& line) { std::fprintf(stderr, "secondgear: %s\n", line.c_str()); }

// The road of the cars in the last game minute: bought in at the intake, repaired
// (their wash done, the end of the work), parked in the garage, sold; and the
// garage's cars now, of its places.
class RoadCounts {
public:
    // Purchases are counted as their events arrive; the other three are differences of running
    // totals in systemData, so hadSaleCarCount going from 40 to 47 reads as sold 7.
    explicit RoadCounts(DataManager& dm) : dm_(dm) {
        Veltrix::EventManager::Instance().AddListener(
            Veltrix::EventType::AddHistory, engine::Delegate<Veltrix::HistoryItemData>::Make(
                                                [this](Veltrix::HistoryItemData e) {
                                                    if (e.historyType == Veltrix::HistoryType::Shouche) ++bought_;
                                                },
                                                this));
        Take();
    }

    // The minute's counts, and a new minute begins.
    std::string Minute() {
        const Veltrix::SystemData& s = *dm_.systemData;
        const Veltrix::MapData* map = dm_.GetMapData();
        char text[160];
        // The clamp keeps a TaskWashCarCount that has gone down since the last reading from
        // showing as a negative count.
        std::snprintf(text, sizeof text, "cars per minute: bought %d, repaired %d, parked %d, sold %d; garage %zu/%d",
                      bought_, std::max(0, s.TaskWashCarCount - repaired_), s.hadRepairedCarCount - parked_,
                      s.hadSaleCarCount - sold_, map ? map->mCarSaveList.size() : 0, map ? map->garage.maxCount : 0);
        Take();
        return text;
    }

private:
    // The constructor calls this too, so the first minute leaves out what the loaded game had
    // already counted.
    void Take() {
        bought_ = 0;
        repaired_ = dm_.systemData->TaskWashCarCount;
        parked_ = dm_.systemData->hadRepairedCarCount;
        sold_ = dm_.systemData->hadSaleCarCount;
    }

    DataManager& dm_;
    int bought_ = 0, repaired_ = 0, parked_ = 0, sold_ = 0;
};

// Calling this also starts a new minute in road, so a second call within the minute would count
// only from the first.
std::string Status(double simSeconds, DataManager& dm, RoadCounts& road, engine::World& world) {
    EventManagerQ* ticker = EventManagerQ::Instance();
    const Veltrix::MapData* map = dm.GetMapData();
    std::string window = "not open yet";
    // The seconds left are rounded up, so 12.2 reads as 13 and a 0 shows only once the time has
    // run out.
    if (const auto left = TimeCDTool::Instance()->TimeOf(ticker->minGetCDTimerID))
        window = "open, " + std::to_string(static_cast<int>(std::ceil(*left))) + " s left, " +
                 std::to_string(dm.minSaleCarNumTmp1) + " cars";
    char rates[96] = "";
    if (map)
        std::snprintf(rates, sizeof rates, "last minute %.0f from %d cars, reward rate %.0f", map->minGet,
                      map->minSaleCarNum, map->minGetForCoin);
    return "[" + ClockText(simSeconds) + "] coins " + dm.systemData->coinNum + " | autosaves " +
           std::to_string(ticker->autoSaveCount) + " | income window " + window + " | " + rates + " | " + road.Minute() +
           " | " + AgentCounts(world);
}

// Through a pipe stdout is buffered in blocks; the flush lets each line out at once.
void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

std::optional<TapScript> ReadScriptOption(const Options& o) {
    if (!o.script) return std::nullopt;
    // A Paths of its own, since the script is read before the runtime that holds the run's paths
    // exists.
    engine::Paths paths;
    if (o.dataDir) paths.SetDataDir(*o.dataDir);
    const std::filesystem::path dataDir = paths.DataDirPath();
    return ReadTapScript(*o.script,
                         [dataDir](const std::filesystem::path& file) { return CheckOutputPath(file, dataDir); });
}

int RunHeadless(const Options& o, const std::filesystem::path& resourceRoot, const std::string& notice) {
    // A bad script line is known before the game is touched.
    std::optional<TapScript> script;
    try {
        script = ReadScriptOption(o);
    } catch (const ScriptError& e) {
        Fail(e.what());
        return 2;
    }
    engine::Runtime runtime;
    RunLog log(runtime, o.verbose);
    Game game(runtime);
    auto bound = runtime.Bind();

    double simulated = 0;
    auto bindMine = [&simulated](Game& g) {
        g.Bind<Screens>(std::make_unique<ConsoleScreens>(engine::Seam<Screens>(), [&simulated] { return simulated; }));
    };
    std::optional<Started> run;
    try {
        run.emplace(StartGame(game, o, resourceRoot, bindMine));
    } catch (const StartupError& e) {
        Fail(e.what());
        return e.code();
    }
    const Started& started = *run;
    DataManager& dm = *started.dm;
    log.Open(started.folder.Path());
    if (!notice.empty()) Fail(notice);
    if (script && script->Screenshots() > 0)
        Fail("the script's screenshot steps (" + std::to_string(script->Screenshots()) +
             ") are skipped without the window");

    RoadCounts road(dm);
    std::optional<ScriptPlayer> player;
    // The script is moved out here, so what is asked of it directly, like Screenshots, has to come
    // earlier.
    if (script) player.emplace(std::move(*script), runtime.world(), ScriptPlayer::Settings{.say = Say});
    std::optional<GuideDriver> guide;
    if (o.guide.value_or("auto") == "auto") guide.emplace(runtime.world(), Say);
    // Rounded, not cut: 1/60 is inexact in binary, and a quotient just under 5400 for 90 s would
    // lose a frame.
    const long long frames = std::llround(o.seconds / kStep);
    char pace[64] = "as fast as it can";
    if (o.speed) std::snprintf(pace, sizeof pace, "at %gx real time", *o.speed);
    std::printf("Second Gear: %s (save %s), running %s of game time %s\n",
                started.newGame ? "new game" : "continuing the saved game", engine::Quote(started.savePath.string()).c_str(),
                ClockText(o.seconds).c_str(), pace);
    std::fflush(stdout);
    LoadingLines loading;
    const auto start = std::chrono::steady_clock::now();
    for (long long f = 1; f <= frames; ++f) {
        // The wall clock moves by the game's step, not by real time, so code that reads it keeps
        // pace with the game however fast the loop runs.
        runtime.wallClock().Advance(kStep);
        runtime.Step(kStep);
        // Multiplied from the frame number, so rounding errors do not add up over a long run.
        simulated = static_cast<double>(f) * kStep;
        loading.Frame(simulated);
        // A load that cannot finish ends the run unsaved: the save stays as the start left it.
        if (const auto stalled = loading.done() ? std::nullopt : LoadStalled(simulated)) {
            Fail(*stalled);
            return 1;
        }
        if (player && !player->Frame(simulated, loading.done())) break;
        // The script's finger first: a tap of its own this frame waits for the guide's.
        if (guide && !(player && player->pressing()) && !guide->Frame(simulated)) break;
        if (f % kFramesPerMinute == 0) {
            std::printf("%s\n", Status(simulated, dm, road, runtime.world()).c_str());
            std::fflush(stdout);
        }
        // Each wake-up is reckoned from the start, so a slow frame is made up for by shorter
        // sleeps later: at speed 2, game second 60 is due 30 s in.
        if (o.speed) std::this_thread::sleep_until(start + std::chrono::duration<double>(simulated / *o.speed));
    }
    if (const std::string line = loading.Unfinished(simulated); !line.empty()) std::printf("%s\n", line.c_str());
    // A script stopped by a step, or cut short by the end of the run, fails
    // the run; the game is still saved.
    const bool scriptFailed = player && (player->failed() || !player->finished());
    if (scriptFailed) Fail(player->failed() ? player->failure() : player->Unplayed());
    const bool guideFailed = guide && guide->failed();
    if (guideFailed) Fail(guide->failure());

    // The objects as the run leaves them, before the quit puts anything away.
    const std::string tree = o.dumpTree ? engine::DumpTreeJson(runtime.world()) : std::string();
    // A failed save returns here, so no object tree is written then.
    if (const auto error = QuitAndSave(runtime, started)) {
        Fail(*error);
        return 1;
    }
    std::printf("[%s] saved: coins %s\n", ClockText(simulated).c_str(), dm.systemData->coinNum.c_str());
    if (o.dumpTree) {
        try {
            WriteThroughTemporary(*o.dumpTree, [&tree](const std::filesystem::path& temporary) {
                std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
                out << tree;
                // Closing first pushes out the buffered bytes, so a full disk shows in the
                // stream's state; the throw makes WriteThroughTemporary drop the copy and keep the
                // old file.
                out.close();
                if (!out) throw std::runtime_error("the object tree could not be written in full");
            });
        } catch (const std::exception& e) {
            Fail(e.what());
            return 1;
        }
        std::printf("[%s] object tree written to %s\n", ClockText(simulated).c_str(), engine::Quote(o.dumpTree->string()).c_str());
    }
    return scriptFailed || guideFailed ? 1 : 0;
}

}  // namespace secondgear
