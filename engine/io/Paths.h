#pragma once
// Where the game finds its resources and keeps the player's files.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class Paths {
public:
    // The folder for saves and preferences: --data-dir, else $XDG_DATA_HOME/secondgear,
    // else ~/.local/share/secondgear. Created on first use.
    static std::filesystem::path DataDir();
    // The same folder, without making it.
    static std::filesystem::path DataDirPath();
    static void SetDataDir(std::filesystem::path dir);

    // The resource root that resource paths are relative to.
    static const std::filesystem::path& ResourceRoot();
    static void SetResourceRoot(std::filesystem::path root);

    // A path from data, confined to the resource root: relative, no "..", no
    // empty or "." segments. Logs an error and gives none otherwise.
    static std::optional<std::filesystem::path> ResolveResource(std::string_view relative);
};

}  // namespace engine
