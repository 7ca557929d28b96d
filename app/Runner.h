#pragma once
// The headless front end (a null front end: it draws nothing and feeds no
// input but a tap script's): the start-up (Startup.h), the frame loop at
// 1/60 s, one status line per game minute and the save at the end. Gives the
// process exit code.
#include <filesystem>
#include <optional>
#include <string>

#include "Options.h"
#include "TapScript.h"

namespace secondgear {

// `notice`, when given, is printed once the start has passed (a start that is
// refused prints only its own line).
int RunHeadless(const Options& options, const std::filesystem::path& resourceRoot, const std::string& notice = {});

// The script of --script, read whole before the game starts (its screenshot
// files checked against the run's data folder); none without the option.
// Throws ScriptError.
std::optional<TapScript> ReadScriptOption(const Options& options);

}  // namespace secondgear
