#pragma once
// The command line of the secondgear executable.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DevSwitches.h"

namespace secondgear {

struct Options {
    bool help = false;
    bool version = false;               // --version: the app version, as the loading screen shows it
    bool verbose = false;               // --verbose: the log also on the console
    bool headless = false;              // --headless: no window even when a display is there
    bool window = false;                // --window: the window, or a notice and headless without a display
    double seconds = 0;                 // simulated seconds to run
    bool secondsGiven = false;
    std::optional<std::filesystem::path> screenshot;  // the window's last frame, as a PNG file
    std::optional<std::filesystem::path> dumpTree;    // headless: the object hierarchy at the end, as JSON
    std::optional<std::filesystem::path> script;      // a tap script to play (TapScript.h)
    // --guide auto|off: who plays the new-player guide (GuideDriver.h); none:
    // the driver headless, the player in the window.
    std::optional<std::string> guide;
    std::optional<double> speed;        // times real time; none: as fast as possible
    std::optional<uint64_t> seed;       // the shared random generator
    std::optional<int64_t> startTime;   // the game's wall clock at the start, unix seconds
    std::optional<std::filesystem::path> dataDir;
    bool newGame = false;
    std::optional<std::string> passwordEnv;             // variable that holds the save password
    std::optional<std::filesystem::path> passwordFile;  // file whose first line is the save password
    DevSwitches dev;                    // the run's developer switches: all off but with --dev
};

// A command line that cannot be run; the message says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// args without the program name.
Options ParseOptions(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace secondgear
