// secondgear: the game, in its window when a display is there, else headless.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Options.h"
#include "Runner.h"
#include "WindowRunner.h"

#ifndef SG_DEFAULT_RESOURCE_ROOT
#define SG_DEFAULT_RESOURCE_ROOT "resources"
#endif

int main(int argc, char** argv) {
    secondgear::Options options;
    try {
        options = secondgear::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const secondgear::UsageError& e) {
        std::fprintf(stderr, "secondgear: %s (see secondgear --help)\n", e.what());
        return 2;
    }
    if (options.help) {
        std::fputs(secondgear::HelpText().c_str(), stdout);
        return 0;
    }
    // The resource folder next to the executable, else the build tree's.
    std::error_code ec;
    const auto beside = std::filesystem::path(argv[0]).parent_path() / "resources";
    const auto root = std::filesystem::is_directory(beside, ec) ? beside : std::filesystem::path(SG_DEFAULT_RESOURCE_ROOT);
    if (options.headless) return secondgear::RunHeadless(options, root);
    return secondgear::RunWindowed(options, root);
}
