// The dependency direction of the source tree: the engine never includes game
// code, an engine area only includes the areas its library depends on, and a
// game folder only includes its own or lower subsystems. Forward declarations
// follow the same direction: a file may only declare ahead a type that its own
// or a lower layer defines (a lower layer that needs a higher one calls it
// through a seam instead).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = SG_SOURCE_DIR;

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

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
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

std::vector<fs::path> SourcesUnder(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && IsSource(entry.path())) out.push_back(entry.path());
    return out;
}

// The engine areas and the areas each may use, read from the build's own
// declaration (sg_library(engine_x DIR engine/x DEPS ...)), closed over.
std::map<std::string, std::set<std::string>> EngineAreas() {
    const std::string cmake = ReadFile(kRoot / "engine" / "CMakeLists.txt");
    std::map<std::string, std::set<std::string>> direct;
    for (size_t at = cmake.find("sg_library("); at != std::string::npos; at = cmake.find("sg_library(", at + 1)) {
        const size_t open = at + 11, close = cmake.find(')', open);
        if (close == std::string::npos) break;
        std::istringstream words(cmake.substr(open, close - open));
        std::string word, area;
        bool inDeps = false;
        std::vector<std::string> deps;
        while (words >> word) {
            if (word == "DIR" && words >> word && word.rfind("engine/", 0) == 0) area = word.substr(7);
            else if (word == "DEPS") inDeps = true;
            else if (inDeps && word.rfind("engine_", 0) == 0) deps.push_back(word.substr(7));
        }
        if (!area.empty()) direct[area].insert(deps.begin(), deps.end());
    }
    std::map<std::string, std::set<std::string>> closed;
    for (const auto& [area, deps] : direct) {
        std::set<std::string> all{area};
        std::vector<std::string> todo(deps.begin(), deps.end());
        while (!todo.empty()) {
            const std::string next = todo.back();
            todo.pop_back();
            if (!all.insert(next).second) continue;
            for (const auto& d : direct[next]) todo.push_back(d);
        }
        closed[area] = all;
    }
    return closed;
}

// "engine/object/World.h" -> "object"; "" when not under engine/.
std::string AreaOf(const std::string& rootRelative) {
    if (rootRelative.rfind("engine/", 0) != 0) return "";
    const auto slash = rootRelative.find('/', 7);
    return slash == std::string::npos ? "" : rootRelative.substr(7, slash - 7);
}

// A layer of the tree, for forward declarations: an engine area or a game folder.
struct Layer {
    std::string area;  // engine area, or "" for game code
    int rank = -1;     // game folder rank
};

Layer LayerOf(const std::string& rootRelative) {
    if (rootRelative.rfind("engine/", 0) == 0) return {AreaOf(rootRelative), -1};
    if (rootRelative.rfind("src/", 0) == 0) return {"", RankOf(rootRelative.substr(4))};
    return {"", -1};
}

bool MayUse(const Layer& user, const Layer& owner, const std::map<std::string, std::set<std::string>>& areas) {
    if (!user.area.empty()) {
        if (owner.area.empty()) return false;  // the engine never reaches game code
        auto it = areas.find(user.area);
        return it != areas.end() && it->second.count(owner.area) != 0;
    }
    if (!owner.area.empty()) return true;  // game code may use the engine
    return owner.rank >= 0 && owner.rank <= user.rank;
}

std::string RootRelative(const fs::path& p) { return fs::relative(p, kRoot).generic_string(); }

TEST(Layering, EngineNeverIncludesGameCode) {
    for (const auto& file : SourcesUnder(kRoot / "engine")) {
        for (const auto& inc : QuotedIncludes(file)) {
            const bool sibling = fs::exists(file.parent_path() / inc);
            EXPECT_TRUE(inc.rfind("engine/", 0) == 0 || sibling) << file.string() << " includes \"" << inc << "\"";
        }
    }
}

TEST(Layering, EngineAreasOnlyIncludeTheAreasTheyDependOn) {
    const auto areas = EngineAreas();
    ASSERT_GE(areas.size(), 5u) << "engine/CMakeLists.txt names no areas";
    for (const auto& file : SourcesUnder(kRoot / "engine")) {
        const std::string rel = RootRelative(file);
        const std::string own = AreaOf(rel);
        if (own.empty()) continue;  // engine/CMakeLists.txt and the like
        auto allowed = areas.find(own);
        ASSERT_NE(allowed, areas.end()) << rel << " lies in an area engine/CMakeLists.txt does not declare";
        for (const auto& inc : QuotedIncludes(file)) {
            const std::string area = AreaOf(inc);
            if (area.empty()) continue;  // a sibling file
            EXPECT_TRUE(allowed->second.count(area)) << rel << " includes \"" << inc << "\" of an area engine_" << own
                                                    << " does not depend on";
        }
    }
}

TEST(Layering, GameFoldersOnlyIncludeLowerOnes) {
    const fs::path src = kRoot / "src";
    for (const auto& file : SourcesUnder(src)) {
        const std::string rel = fs::relative(file, src).generic_string();
        const int own = RankOf(rel);
        ASSERT_GE(own, 0) << rel << " lies in no known game folder";
        for (const auto& inc : QuotedIncludes(file)) {
            if (inc.rfind("engine/", 0) == 0) continue;
            if (fs::exists(file.parent_path() / inc)) continue;  // same folder
            const int dep = RankOf(inc);
            EXPECT_GE(dep, 0) << rel << " includes unknown \"" << inc << "\"";
            EXPECT_LE(dep, own) << rel << " includes higher \"" << inc << "\"";
        }
    }
}

// Text without comments and string literals, so that prose and messages
// cannot look like declarations.
std::string CodeOnly(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') ++i;
            out += '\n';
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 1;
        } else if (text.compare(i, 3, "R\"(") == 0) {
            const size_t end = text.find(")\"", i + 3);
            i = end == std::string::npos ? text.size() : end + 1;
        } else if (text[i] == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (text[i] == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(text[i - 1])))) {
            for (++i; i < text.size() && text[i] != '\''; ++i)
                if (text[i] == '\\') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Code as words and marks: names, "::", and single characters; each knows
// whether it begins its line.
struct Token {
    std::string text;
    bool lineStart = false;
    bool IsName() const {
        return !text.empty() && (std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_');
    }
};

std::vector<Token> Tokens(const std::string& code) {
    std::vector<Token> out;
    bool lineStart = true;
    for (size_t i = 0; i < code.size();) {
        const unsigned char c = static_cast<unsigned char>(code[i]);
        if (c == '\n') {
            lineStart = true;
            ++i;
        } else if (std::isspace(c)) {
            ++i;
        } else if (std::isalnum(c) || c == '_') {
            size_t j = i;
            while (j < code.size() && (std::isalnum(static_cast<unsigned char>(code[j])) || code[j] == '_')) ++j;
            out.push_back({code.substr(i, j - i), lineStart});
            lineStart = false;
            i = j;
        } else {
            const size_t n = code.compare(i, 2, "::") == 0 ? 2 : 1;
            out.push_back({code.substr(i, n), lineStart});
            lineStart = false;
            i += n;
        }
    }
    return out;
}

// Types a file defines: a class or struct with a body or a base list (also a
// specialisation's), or a configuration row (ROWPAK_ROW(Name ...)).
std::vector<std::string> Definitions(const std::vector<Token>& t) {
    std::vector<std::string> out;
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i].text == "ROWPAK_ROW" && t[i + 1].text == "(" && i + 2 < t.size() && t[i + 2].IsName()) {
            out.push_back(t[i + 2].text);
            continue;
        }
        if (t[i].text != "class" && t[i].text != "struct") continue;
        size_t j = i + 1;
        if (j + 1 < t.size() && t[j].text == "[" && t[j + 1].text == "[")  // [[attribute]]
            while (j < t.size() && !(t[j].text == "]" && j + 1 < t.size() && t[j + 1].text == "]")) ++j;
        if (j < t.size() && t[j].text == "]") j += 2;
        std::string name;
        while (j < t.size() && t[j].IsName()) {
            name = t[j++].text;
            if (j < t.size() && t[j].text == "::") ++j;
            else break;
        }
        if (name.empty()) continue;
        if (j < t.size() && t[j].text == "<") {  // template arguments of a specialisation
            int depth = 0;
            for (; j < t.size() && t[j].text != ";"; ++j) {
                if (t[j].text == "<") ++depth;
                if (t[j].text == ">" && --depth == 0) break;
            }
            if (j == t.size() || t[j].text == ";") continue;
            ++j;
        }
        if (j < t.size() && t[j].text == "final") ++j;
        if (j < t.size() && (t[j].text == ":" || t[j].text == "{")) out.push_back(name);
    }
    return out;
}

// Types a file declares ahead: "class Name;" or "struct Name;" beginning a line,
// alone or after a template head.
std::vector<std::string> ForwardDeclarations(const std::vector<Token>& t) {
    std::vector<std::string> out;
    for (size_t i = 0; i + 2 < t.size(); ++i) {
        if ((t[i].text != "class" && t[i].text != "struct") || !t[i + 1].IsName() || t[i + 2].text != ";") continue;
        bool starts = t[i].lineStart;
        if (!starts && i > 0 && t[i - 1].text == ">") {
            size_t k = i - 1;
            while (k > 0 && t[k].text != "<" && t[k].text != ";" && t[k].text != "{") --k;
            starts = t[k].text == "<" && k > 0 && t[k - 1].text == "template" && t[k - 1].lineStart;
        }
        if (starts) out.push_back(t[i + 1].text);
    }
    return out;
}

TEST(Layering, ForwardDeclarationsNameOnlyTypesOfTheSameOrALowerLayer) {
    const auto areas = EngineAreas();

    std::vector<std::pair<std::string, std::vector<Token>>> files;  // root-relative path, code
    for (const auto& dir : {kRoot / "engine", kRoot / "src"})
        for (const auto& file : SourcesUnder(dir)) files.emplace_back(RootRelative(file), Tokens(CodeOnly(ReadFile(file))));

    std::map<std::string, std::vector<std::string>> definedIn;  // type name -> files
    for (const auto& [rel, tokens] : files)
        for (const auto& name : Definitions(tokens)) definedIn[name].push_back(rel);

    size_t checked = 0;
    for (const auto& [rel, tokens] : files) {
        const Layer user = LayerOf(rel);
        for (const auto& name : ForwardDeclarations(tokens)) {
            ++checked;
            bool ok = false;
            for (const auto& owner : definedIn[name]) ok |= MayUse(user, LayerOf(owner), areas);
            EXPECT_TRUE(ok) << rel << " declares " << name << " ahead, which "
                            << (definedIn[name].empty() ? "no layer defines" : "only a higher layer defines (" +
                                                                                   definedIn[name].front() + ")");
        }
    }
    EXPECT_GT(checked, 10u) << "the forward declarations were not found";
}

}  // namespace
