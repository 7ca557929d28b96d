// The dependency direction of the source tree: the engine never includes game
// code, and a game folder only includes its own or lower subsystems.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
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

std::vector<std::string> QuotedIncludes(const fs::path& file) {
    static const std::regex include(R"(^\s*#\s*include\s*\"([^\"]+)\")");
    std::vector<std::string> out;
    std::ifstream in(file);
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_search(line, m, include)) out.push_back(m[1]);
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

// The window draws what the engine offers; it never reaches into the game.
TEST(Layering, WindowOnlyIncludesTheEngine) {
    const fs::path root = fs::path(SG_SOURCE_DIR) / "app" / "window";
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
