// scenegen: writes the generated content of map 1 from the tables, or checks
// that the committed files still match what it would write.
//
//     scenegen write ROOT   rewrite the generated files under the repository ROOT
//     scenegen check ROOT   exit 1, listing each file that differs, is missing or is stale
//     scenegen preview ROOT OUT.png   a top-down picture of the map at a new game's levels
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>

#include "tools/rowpak/Source.h"
#include "tools/scenegen/Content.h"
#include "tools/scenegen/Preview.h"

namespace fs = std::filesystem;

namespace {

// Exit code 2 marks a wrong command line, apart from the 1 used for failures and for a check that
// finds differences.
int Usage() {
    std::cerr << "usage: scenegen write ROOT | scenegen check ROOT | scenegen preview ROOT OUT.png\n";
    return 2;
}

// Nothing means the file couldn't be opened; an empty file gives an empty string, so check can
// tell the two apart. Binary mode keeps the bytes exact for comparing.
std::optional<std::string> Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Files under the generator's folders that it does not write.
std::vector<std::string> Stale(const fs::path& root, const scenegen::Files& files) {
    std::vector<std::string> stale;
    for (const auto& folder : scenegen::OwnedFolders()) {
        const fs::path dir = root / fs::path(folder);
        // A folder that doesn't exist yet holds nothing stale, and the directory iterator would
        // throw on it.
        if (!fs::exists(dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            if (!e.is_regular_file()) continue;
            // Forward slashes on every platform, so the path can be looked up among the generated
            // ones.
            const std::string rel = fs::relative(e.path(), root).generic_string();
            if (!files.count(rel)) stale.push_back(rel);
        }
    }
    // Directory order isn't specified; sorting keeps the report the same from run to run.
    std::sort(stale.begin(), stale.end());
    return stale;
}

}  // namespace

// Each command needs the tables, so they are read before the paths split. Returns 0 on success.
int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string command = argv[1];
    const fs::path root = argv[2];
    if (!(argc == 3 && (command == "write" || command == "check")) && !(argc == 4 && command == "preview"))
        return Usage();

    RowPakSpace::Table table;
    std::vector<rowpak::SourceError> errors;
    if (!rowpak::ReadSourceDir(root / "content/config", table, errors)) {
        for (const auto& e : errors) std::cerr << e.file << ":" << e.line << ":" << e.column << ": error: " << e.message << "\n";
        return 1;
    }
    // Branches off before Generate, since the preview reads the scene file on disk and needs no
    // generated content.
    if (command == "preview") return scenegen::Preview(root, table, argv[3]) ? 0 : 1;

    scenegen::Files files;
    try {
        files = scenegen::Generate(table);
    } catch (const scenegen::ContentError& e) {
        std::cerr << "scenegen: " << e.what() << "\n";
        return 1;
    }

    // Changes nothing on disk. Each file is counted at most once: listed ones as missing or
    // differing, unlisted ones as stale.
    if (command == "check") {
        int problems = 0;
        for (const auto& [path, bytes] : files) {
            const auto have = Read(root / fs::path(path));
            if (!have) {
                std::cout << "missing: " << path << "\n";
                ++problems;
            } else if (*have != bytes) {
                std::cout << "differs: " << path << "\n";
                ++problems;
            }
        }
        for (const auto& s : Stale(root, files)) {
            std::cout << "stale: " << s << "\n";
            ++problems;
        }
        if (problems) {
            std::cerr << "scenegen check: " << problems
                      << " generated file(s) out of date; run: scenegen write " << root.string() << "\n";
            return 1;
        }
        std::cout << "scenegen check: " << files.size() << " generated files match\n";
        return 0;
    }

    size_t written = 0;
    for (const auto& [path, bytes] : files) {
        const fs::path p = root / fs::path(path);
        // Files that already match are left alone, which keeps their modification times and makes
        // the written count show real changes.
        if (const auto have = Read(p); have && *have == bytes) continue;
        fs::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << bytes;
        // Catches a failed open as well as a failed write. Files written before it stay, and the
        // stale ones haven't been touched yet.
        if (!out) {
            std::cerr << "scenegen: cannot write " << p.string() << "\n";
            return 1;
        }
        ++written;
    }
    size_t removed = 0;
    // Stale returns a finished list, so nothing is deleted while the folders are still being
    // walked. Running after the writes means a failed write leaves the old files in place.
    for (const auto& s : Stale(root, files)) {
        fs::remove(root / fs::path(s));
        ++removed;
    }
    // The first number includes the files that were already up to date.
    std::cout << "scenegen: " << files.size() << " files, " << written << " written, " << removed << " stale removed\n";
    return 0;
}
