/*
 * Picks the folder for the player's files and maps resource names to paths under the root. DataDir
 * is DataDirPath plus the making of the folder, while ResolveResource judges the text alone and
 * does not look at the disk.
 */
#include "engine/io/Paths.h"

#include <cstdlib>
#include <string>

#include "engine/util/Log.h"
#include "engine/util/RunContext.h"

namespace engine {

Paths& Paths::Shared() { return Bound<Paths>(); }

std::filesystem::path Paths::DataDir() const {
    std::filesystem::path dir = DataDirPath();
    std::error_code ec;
    // Passing ec keeps a failure from throwing; the path is returned even when the folder could
    // not be made.
    std::filesystem::create_directories(dir, ec);
    return dir;
}

std::filesystem::path Paths::DataDirPath() const {
    std::filesystem::path dir;
    if (dataDir_) {
        dir = *dataDir_;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        dir = std::filesystem::path(xdg) / "secondgear";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = std::filesystem::path(home) / ".local" / "share" / "secondgear";
    } else {
        dir = std::filesystem::current_path() / "secondgear-data";
    }
    return dir;
}

std::optional<std::filesystem::path> Paths::ResolveResource(std::string_view relative) const {
    const std::string text(relative);
    bool bad = text.empty() || text.front() == '/' || text.front() == '\\' || text.find('\\') != std::string::npos;
    if (!bad) {
        for (const auto& part : std::filesystem::path(text)) {
            const auto s = part.string();
            // A trailing slash yields an empty last element, so "Textures/" is refused; "a..b"
            // passes because whole segments are compared.
            if (s == ".." || s == "." || s.empty()) {
                bad = true;
                break;
            }
        }
    }
    if (bad) {
        Log::Error("Resource path refused (must stay inside the resource root): \"" + text + "\"");
        return std::nullopt;
    }
    return root_ / std::filesystem::path(text);
}

}  // namespace engine
