// secondgear: the game, in its window when a display is there, else headless.
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "OutputPath.h"
#include "Options.h"
#include "Runner.h"
#include "WindowRunner.h"
#include "engine/io/Device.h"
#include "engine/io/Paths.h"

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
    if (options.version) {
        std::printf("Second Gear v%s\n", std::string(engine::Device::AppVersion()).c_str());
        return 0;
    }
    // The files asked for are checked before anything is written: a path that
    // would destroy data or hang the run is refused now, not after the run.
    engine::Paths paths;
    if (options.dataDir) paths.SetDataDir(*options.dataDir);
    for (const auto& [flag, file] : {std::pair{"--dump-tree", options.dumpTree}, std::pair{"--screenshot", options.screenshot}})
        if (file)
            if (const std::string why = secondgear::CheckOutputPath(*file, paths.DataDirPath()); !why.empty()) {
                std::fprintf(stderr, "secondgear: %s: %s\n", flag, why.c_str());
                return 2;
            }
    // The resource folder next to the executable, else the build tree's.
    std::error_code ec;
    const auto beside = std::filesystem::path(argv[0]).parent_path() / "resources";
    const auto root = std::filesystem::is_directory(beside, ec) ? beside : std::filesystem::path(SG_DEFAULT_RESOURCE_ROOT);
    if (options.headless) return secondgear::RunHeadless(options, root);
    return secondgear::RunWindowed(options, root);
}
