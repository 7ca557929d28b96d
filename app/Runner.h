#pragma once
// The headless front end (a null front end: it draws nothing and feeds no
// input): the start-up (Startup.h), the frame loop at 1/60 s, one status line
// per game minute and the save at the end. Gives the process exit code.
#include <filesystem>

#include "Options.h"

namespace secondgear {

int RunHeadless(const Options& options, const std::filesystem::path& resourceRoot);

}  // namespace secondgear
