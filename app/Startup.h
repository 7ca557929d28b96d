#pragma once
// The start-up of a run, written once for every front end, in this order:
//   1. the run's settings: resource root, data folder, seed, save password;
//      the data folder is claimed (one game per folder, held by the front end
//      until the process ends; a start refused later removes what the claim made)
//   2. the tables (a damaged table stops the start before the save is touched)
//   3. the seams: each layer binds what it implements, then the front end
//      what it adds (it may wrap what a layer bound), then a named stand-in for
//      each service not built yet; a seam with neither stops the start naming it
//   4. the component and view types that only files make; the screens' facade
//      is given the run's world
//   5. every scene and template file is read (plain files only) and parsed,
//      and each scene checked for what the start-up object, the loading screen
//      and the simulation need of it (one that fails stops the start naming it
//      and what it lacks, before the save is opened); the first scene "Start";
//      the wall clock starts at the real time
//   6. the save: leftovers of a killed run are removed; in the first frame the
//      start-up object (GameStart) loads the saved game or makes a new one,
//      picks the language and goes on to "LoadScene"
//   7. the first guide stage, the timers, the ticker and the reward manager;
//      with --dev the developer options and tools (DevTools)
// From there the loading screen (LoadManager) runs in the frames the front end
// steps: its bar climbs to 30, the map scene loads behind it, the map's guide
// and waypoint roots wake at 60, and at 100 the load-done sequence puts the
// saved game into the scene and shows the main screens; a front end ends a run
// whose load cannot finish (LoadStalled). At the end the front end calls
// QuitAndSave.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Options.h"
#include "core/Game.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SaveFile.h"

namespace Veltrix::Data {
class DataManager;
}

namespace secondgear {

// The start stopped; `code` is the process exit code, what() the one line to print.
class StartupError : public std::runtime_error {
public:
    StartupError(int code, const std::string& line) : std::runtime_error(line), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// Every seam of the game, by its interface name.
std::vector<std::string_view> SeamNames();
// Binds the layers' own implementations of the seams (step 3, first part).
void BindLayerSeams(Game& game);
// Binds the named stand-in of every seam still unbound that has one; returns
// their names (step 3, second part).
std::vector<std::string_view> BindStandIns(Game& game);
// Throws StartupError (exit code 1) naming the first seam still unbound.
void RequireSeams(const Game& game);

struct Started {
    explicit Started(engine::DataFolder f) : folder(std::move(f)) {}

    engine::DataFolder folder;
    Veltrix::Data::DataManager* dm = nullptr;
    std::filesystem::path savePath;
    bool newGame = false;  // the record was made by this start
    std::vector<std::string_view> standIns;
};

// Steps 1 to 7 on a bound runtime and its game (runs its first frame, of no
// time); `frontEndSeams` binds the front end's own seams in step 3;
// `saveIterations` is the key derivation's work for a new save file (lower only
// in benchmarks). Throws StartupError.
//     std::optional<Started> started;
//     started.emplace(StartGame(game, options, root, bindMine));
Started StartGame(Game& game, const Options& options, const std::filesystem::path& resourceRoot,
                  const std::function<void(Game&)>& frontEndSeams = {},
                  uint32_t saveIterations = engine::SaveStore::kDefaultIterations);

// The loading screen of the run: its bar in percent, and whether the load-done
// sequence ran.
struct LoadingState {
    float percent = 0;
    bool done = false;
};
LoadingState Loading();

// A real load reaches load done in about two seconds of game time; one that has
// not by this time never will (a scene that made nothing the loading waits for).
constexpr double kLoadTimeLimit = 30;
// Once `gameSeconds` of the run have passed without load done, the line to end
// it with (exit 1, without saving, so the save stays as it was), naming the
// step the loading screen waited on; none before, or once loaded.
std::optional<std::string> LoadStalled(double gameSeconds);

// Sends the run Quit (the game state stamps the time and saves); the line to
// print when no save was made.
std::optional<std::string> QuitAndSave(engine::Runtime& runtime, const Started& started);

}  // namespace secondgear
