#pragma once
// The game in the desktop window. Without a display it says so in one line and
// the game runs headless instead.
#include <filesystem>

#include "Options.h"

namespace secondgear {

int RunWindowed(const Options& options, const std::filesystem::path& resourceRoot);

// The headless run for a player who asked for no particular front end, or for
// the window without a display: the notice, then ten minutes of game time
// unless --seconds says otherwise.
int RunHeadlessInstead(Options options, const std::filesystem::path& resourceRoot, const std::string& why);

}  // namespace secondgear
