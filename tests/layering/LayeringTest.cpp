// The dependency direction of the source tree: the engine never includes game
// code, and a game folder only includes its own or lower subsystems.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lower rank = lower layer. Folders of one subsystem are ordered too.
const std::vector<std::pair<std::string, int>> kRanks = {
    {"core/", 10},          {"data/config/", 20},     {"data/state/", 21},     {"data/save/", 22},
    {"ui/", 30},            {"world/", 40},           {"sim/", 50},            {"guide/", 60},
    {"platform/", 70},      {"panels/economy/", 80},  {"panels/features/", 90},
};

int RankOf(const std::string& srcRelative) {
    for (const auto& [prefix, rank] : kRanks)
        if (srcRelative.rfind(prefix, 0) == 0) return rank;
    return -1;
}

// The file named by a line of the form  #include "name", or "" for any other line.
std::string QuotedInclude(std::string_view line) {
    size_t i = 0;
    auto blanks = [&] {
        while (i < line.size() && std::string_view(" \t\r\f\v").find(line[i]) != std::string_view::npos) ++i;
    };
    blanks();
    if (i == line.size() || line[i] != '#') return {};
    ++i;
    blanks();
    if (line.substr(i, 7) != "include") return {};
    i += 7;
    blanks();
    if (i == line.size() || line[i] != '"') return {};
    const size_t end = line.find('"', i + 1);
    if (end == std::string_view::npos || end == i + 1) return {};
    return std::string(line.substr(i + 1, end - i - 1));
}

std::vector<std::string> QuotedIncludes(const fs::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (auto name = QuotedInclude(line); !name.empty()) out.push_back(std::move(name));
    return out;
}

bool IsSource(const fs::path& p) {
    const auto ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp";
}

TEST(Layering, EngineNeverIncludesGameCode) {
    const fs::path root = fs::path(SG_SOURCE_DIR) / "engine";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
        for (const auto& inc : QuotedIncludes(entry.path())) {
            const bool sibling = fs::exists(entry.path().parent_path() / inc);
            EXPECT_TRUE(inc.rfind("engine/", 0) == 0 || sibling)
                << entry.path().string() << " includes \"" << inc << "\"";
        }
    }
}

TEST(Layering, GameFoldersOnlyIncludeLowerOnes) {
    const fs::path src = fs::path(SG_SOURCE_DIR) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
        const std::string rel = fs::relative(entry.path(), src).generic_string();
        const int own = RankOf(rel);
        ASSERT_GE(own, 0) << rel << " lies in no known game folder";
        for (const auto& inc : QuotedIncludes(entry.path())) {
            if (inc.rfind("engine/", 0) == 0) continue;
            if (fs::exists(entry.path().parent_path() / inc)) continue;  // same folder
            const int dep = RankOf(inc);
            EXPECT_GE(dep, 0) << rel << " includes unknown \"" << inc << "\"";
            EXPECT_LE(dep, own) << rel << " includes higher \"" << inc << "\"";
        }
    }
}

}  // namespace
