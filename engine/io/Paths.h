#pragma once
// Where a run finds its resources and keeps the player's files. Each
// engine::Runtime owns one; Paths::Shared() is the bound run's.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class Paths {
public:
    static Paths& Shared();

    // The folder for saves and preferences: the one set (--data-dir), else
    // $XDG_DATA_HOME/secondgear, else ~/.local/share/secondgear. Created on first use.
    std::filesystem::path DataDir() const;
    // The same folder, without making it.
    std::filesystem::path DataDirPath() const;
    void SetDataDir(std::filesystem::path dir) { dataDir_ = std::move(dir); }

    // The resource root that resource paths are relative to ("resources" until set).
    const std::filesystem::path& ResourceRoot() const { return root_; }
    void SetResourceRoot(std::filesystem::path root) { root_ = std::move(root); }

    // A path from data, confined to the resource root: relative, no "..", no
    // empty or "." segments. Logs an error and gives none otherwise.
    std::optional<std::filesystem::path> ResolveResource(std::string_view relative) const;

private:
    std::optional<std::filesystem::path> dataDir_;
    std::filesystem::path root_ = "resources";
};

}  // namespace engine
