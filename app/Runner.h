#pragma once
// The headless run of the game: start-up, the frame loop, the status lines and
// the save at the end. Gives the process exit code.
#include <filesystem>

#include "Options.h"

namespace secondgear {

int RunHeadless(const Options& options, const std::filesystem::path& resourceRoot);

}  // namespace secondgear
