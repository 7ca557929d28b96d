// secondgear: the game. Until the window exists it runs headless.
#include <cstdio>
#include <filesystem>

#include "engine/io/Paths.h"
#include "engine/loop/Player.h"
#include "engine/scene/SceneManager.h"

#ifndef SG_DEFAULT_RESOURCE_ROOT
#define SG_DEFAULT_RESOURCE_ROOT "resources"
#endif

int main(int argc, char** argv) {
    (void)argc;
    // The resource folder next to the executable, else the build tree's.
    std::error_code ec;
    const auto beside = std::filesystem::path(argv[0]).parent_path() / "resources";
    engine::Paths::SetResourceRoot(std::filesystem::is_directory(beside, ec) ? beside
                                                                             : std::filesystem::path(SG_DEFAULT_RESOURCE_ROOT));
    engine::Player player;
    if (!engine::SceneManager::LoadScene("LoadScene")) {
        std::fprintf(stderr, "Second Gear: the first scene \"LoadScene\" could not be loaded.\n");
        return 1;
    }
    player.Step(1.0 / 60.0);
    std::printf("Second Gear: engine started, scene \"%s\" loaded, exiting.\n",
                engine::SceneManager::ActiveSceneName().c_str());
    return 0;
}
