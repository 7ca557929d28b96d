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
//   5. the first scene ("LoadScene"); the wall clock starts at the real time
//   6. the save: leftovers of a killed run are removed, the record file is
//      selected, loaded or made (a new game)
//   7. the display language, the first guide stage, the timers and the ticker
//   8. the load-done sequence (offline check, market countdown, income windows)
// The front end then steps the runtime and, at the end, sends it Quit (the
// game state stamps the time and saves).
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Options.h"
#include "core/Game.h"
#include "engine/io/DataFolder.h"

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
    engine::DataFolder folder;
    Veltrix::Data::DataManager* dm = nullptr;
    std::filesystem::path savePath;
    bool newGame = false;  // the record was made by this start
    std::vector<std::string_view> standIns;
};

// Steps 1 to 8 on a bound runtime and its game; `frontEndSeams` binds the front
// end's own seams in step 3. Throws StartupError.
//     std::optional<Started> started;
//     started.emplace(StartGame(game, options, root, bindMine));
Started StartGame(Game& game, const Options& options, const std::filesystem::path& resourceRoot,
                  const std::function<void(Game&)>& frontEndSeams = {});

}  // namespace secondgear
