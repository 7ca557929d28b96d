// uigen: writes the screen templates (the canvas, the toasts, the sample views
// and one template for every declared view) from the content tables under
// ROOT/content/config, or checks that the committed files still match what it
// would write.
//
//     uigen write ROOT   rewrite the generated files under the repository ROOT
//     uigen check ROOT   exit 1, listing each file that differs, is missing or is stale
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "tools/rowpak/Source.h"
#include "tools/uigen/Templates.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::string(argv[1]) != "write" && std::string(argv[1]) != "check")) {
        std::cerr << "usage: uigen write ROOT | uigen check ROOT\n";
        return 2;
    }
    const bool write = std::string(argv[1]) == "write";
    const fs::path root = argv[2];
    RowPakSpace::Table table;
    std::vector<rowpak::SourceError> errors;
    if (!rowpak::ReadSourceDir(root / "content/config", table, errors)) {
        for (const auto& e : errors) std::cerr << e.file << ":" << e.line << ":" << e.column << ": error: " << e.message << "\n";
        return 1;
    }
    uigen::Files files;
    try {
        files = uigen::Generate(table);
    } catch (const std::runtime_error& e) {
        std::cerr << "uigen: " << e.what() << "\n";
        return 1;
    }
    std::vector<std::string> stale;
    for (const auto& folder : uigen::OwnedFolders()) {
        const fs::path dir = root / folder;
        if (!fs::exists(dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file()) {
                const std::string rel = fs::relative(e.path(), root).generic_string();
                if (!files.count(rel)) stale.push_back(rel);
            }
    }
    std::sort(stale.begin(), stale.end());
    if (write) {
        for (const auto& s : stale) fs::remove(root / s);
        for (const auto& [rel, text] : files) {
            const fs::path p = root / rel;
            fs::create_directories(p.parent_path());
            if (Read(p) == text) continue;
            std::ofstream(p, std::ios::binary) << text;
        }
        std::cout << files.size() << " screen templates written\n";
        return 0;
    }
    int bad = 0;
    for (const auto& [rel, text] : files) {
        const auto have = Read(root / rel);
        if (!have) std::cerr << "missing: " << rel << "\n", ++bad;
        else if (*have != text) std::cerr << "differs: " << rel << "\n", ++bad;
    }
    for (const auto& s : stale) std::cerr << "stale: " << s << "\n", ++bad;
    if (bad) {
        std::cerr << bad << " screen template file(s) do not match; run: uigen write " << root.string() << "\n";
        return 1;
    }
    std::cout << files.size() << " screen templates match\n";
    return 0;
}
