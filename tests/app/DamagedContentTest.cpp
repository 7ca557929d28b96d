// Damaged copies of the game's resources and what the start answers to each:
// a refusal (exit 2) with one line naming the file and what is wrong, before
// the save is opened; no start that waits for a load that cannot come.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "Startup.h"
#include "engine/util/Log.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = SG_BINARY_DIR "/resources";

// Binary, so that every byte survives the round trip through Write. A file that cannot be opened
// reads as an empty string, without an error.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the game reads it.
void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary | std::ios::trunc) << text; }

// The damages, each on a file of the copy (its path below the resource root).
using Damage = std::function<void(const fs::path& file)>;
Damage Emptied() {
    return [](const fs::path& f) { Write(f, ""); };
}
Damage CutAt(size_t bytes) {
    // The whole text is read before Write empties the file, as the argument is worked out before
    // the call. A size beyond the end leaves the file as it was.
    return [bytes](const fs::path& f) { Write(f, Read(f).substr(0, bytes)); };
}
Damage WrittenTwice() {
    return [](const fs::path& f) { Write(f, Read(f) + Read(f)); };
}
// Changes the first match only. The two texts are captured by value because the returned function
// runs long after this call has ended.
Damage Replaced(std::string from, std::string to) {
    return [from, to](const fs::path& f) {
        std::string text = Read(f);
        const size_t at = text.find(from);
        // If the shipped file no longer holds the text, the case fails here instead of starting on
        // a file without damage.
        ASSERT_NE(at, std::string::npos) << from;
        Write(f, text.replace(at, from.size(), to));
    };
}
// The file's objects moved one level down, below a new root.
Damage UnderOneRoot() {
    return [](const fs::path& f) {
        std::istringstream in(Read(f));
        std::string out = "object \"Holder\"\n";
        // Two spaces more in front of each line make the old roots children of Holder. Empty lines
        // stay empty.
        for (std::string line; std::getline(in, line);) out += (line.empty() ? "" : "  ") + line + "\n";
        Write(f, out);
    };
}
// Opening a named pipe to read waits until someone writes to it, and here nobody does. A start
// that opened the file before looking at its kind would hang.
Damage APipe() {
    return [](const fs::path& f) {
        // mkfifo fails on a path that exists, so the plain file has to go first.
        fs::remove(f);
        ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
    };
}
Damage AFolder() {
    return [](const fs::path& f) {
        fs::remove(f);
        fs::create_directory(f);
    };
}
Damage Removed() {
    return [](const fs::path& f) { fs::remove(f); };
}

// What a start on a resource root answered: 2 refused, 1 stopped, 0 load done.
struct Answer {
    int code;
    std::string line;
};

class DamagedContent : public ::testing::Test {
protected:
    // The process number in the name keeps test programs running side by side out of each other's
    // folders. What an earlier run with the same number left behind is cleared first.
    static void SetUpTestSuite() {
        base_ = fs::path(::testing::TempDir()) / ("sg-damaged-" + std::to_string(::getpid()));
        fs::remove_all(base_);
        fs::create_directories(base_);
    }
    // The copies of all cases stay on disk until the whole suite is through.
    static void TearDownTestSuite() { fs::remove_all(base_); }

    // A copy of the resources with one damage done to one file. The copy links
    // the files it leaves alone; the damaged one is a copy of its own.
    fs::path Damaged(const std::string& file, const Damage& damage) {
        // cases_ is static and so goes on counting across the tests, although each test gets a
        // fixture of its own. No two cases share a folder.
        const fs::path root = base_ / ("case-" + std::to_string(++cases_));
        // Hard links cannot cross file systems, so the temporary folder has to lie on the same one
        // as the built resources, or this throws.
        fs::copy(kSource, root, fs::copy_options::recursive | fs::copy_options::create_hard_links);
        // A hard link is the same file under a second name. Writing through it would damage the
        // built resources for all later cases, so the link is removed and a real copy takes its
        // place before the damage is done.
        fs::remove(root / file);
        fs::copy_file(kSource / file, root / file);
        damage(root / file);
        return root;
    }

    // The start, then the loading screen's frames up to load done or the limit.
    Answer Start(const fs::path& root) {
        // Lies beside the copy, as case-7-data for case-7, and belongs to this start alone.
        // SaveMade can therefore not find the save of another case.
        data_ = root.parent_path() / (root.filename().string() + "-data");
        secondgear::Options options;
        options.dataDir = data_;
        options.newGame = true;
        options.seed = 1;
        engine::LogCapture quiet;
        testsupport::TestGame run;
        // Declared after run and so destroyed before it, as it was started on that run's game.
        std::optional<secondgear::Started> started;
        try {
            started.emplace(secondgear::StartGame(run.game(), options, root, {}, 1000));
        } catch (const secondgear::StartupError& e) {
            // Only a StartupError counts as an answer. Any other exception leaves Start and fails
            // the test.
            return {e.code(), e.what()};
        }
        // The loop has no bound of its own and relies on LoadStalled to answer at some t. That
        // time is simulated, 1/60 s a step, so a slow machine does not change the result. A load
        // that finishes on the very frame of the limit counts as done, because it is asked first.
        for (double t = 0;;) {
            run.wallClock().Advance(1.0 / 60);
            run.Step(1.0 / 60);
            t += 1.0 / 60;
            if (secondgear::Loading().done) return {0, "load done"};
            if (const auto line = secondgear::LoadStalled(t)) return {1, *line};
        }
    }
    // Looks in the data folder of the latest Start, so it has to be asked before the next one.
    bool SaveMade() const { return fs::exists(data_ / "Kest-Ron"); }

    static inline fs::path base_;
    static inline int cases_ = 0;
    fs::path data_;
};

constexpr const char* kStart = "Scenes/Start.scene";
constexpr const char* kLoading = "Scenes/LoadScene.scene";
constexpr const char* kMap = "Scenes/Car_Scene_01.scene";

TEST_F(DamagedContent, EachDamageIsRefusedWithOneLineNamingTheFileBeforeTheSaveIsOpened) {
    struct Case {
        const char* what;
        const char* file;
        Damage damage;
        const char* says;
    };
    // The last text is only a part of the expected line, as the line also names the file. Nothing
    // is an unknown component type: where it replaces ActiveVoPath or NavGraph the line names the
    // part that is missing, and where it replaces AIPoolAuto it names the unknown type.
    const Case cases[] = {
        {"start emptied", kStart, Emptied(), "no start-up object (GameStart)"},
        {"start cut to its first byte", kStart, CutAt(1), "no start-up object (GameStart)"},
        {"start written twice", kStart, WrittenTwice(), "the id \"gameRoot\" is used twice"},
        {"start a pipe", kStart, APipe(), "it is a named pipe, not a plain file"},
        {"start missing", kStart, Removed(), "it cannot be opened: No such file or directory"},
        {"start-up object disabled", kStart, Replaced("component GameStart", "component GameStart enabled=false"),
         "the start-up object (GameStart) is disabled"},
        {"start-up object inactive", kStart, Replaced("id=gameRoot", "id=gameRoot active=false"),
         "the start-up object (GameStart) sits on an inactive object \"GameSystems\""},
        {"loading emptied", kLoading, Emptied(), "no loading screen (LoadManager)"},
        {"loading cut to its first byte", kLoading, CutAt(1), "no loading screen (LoadManager)"},
        {"loading written twice", kLoading, WrittenTwice(), "is used twice"},
        {"loading screen disabled", kLoading, Replaced("component LoadManager", "component LoadManager enabled=false"),
         "the loading screen (LoadManager) is disabled"},
        {"loading screen below a root", kLoading, UnderOneRoot(), "the loading screen (LoadManager) must sit on a root object"},
        {"loading a folder", kLoading, AFolder(), "it is a folder, not a plain file"},
        {"map emptied", kMap, Emptied(), "no root object \"Environment\""},
        {"map cut to its first byte", kMap, CutAt(1), "no root object \"Environment\""},
        {"map written twice", kMap, WrittenTwice(), "is used twice"},
        {"map a pipe", kMap, APipe(), "it is a named pipe, not a plain file"},
        {"map without its switch", kMap, Replaced("  component ActiveVoPath id=environment\n", "  component Nothing id=environment\n"),
         "\"Environment\" has no ActiveVoPath"},
        {"map's guide root gone", kMap, Replaced("object \"VoGuid\" id=guideRoot", "object \"VoGuid\""),
         "&guideRoot names nothing in the file"},
        {"map's waypoint root empty", kMap, Replaced("    pathRoot = &pathRoot\n", "    pathRoot = null\n"),
         "ActiveVoPath.pathRoot is empty"},
        {"map's corridors gone", kMap, Replaced("    component NavGraph\n", "    component Nothing\n"),
         "the waypoint root \"VoPath\" has no NavGraph"},
        {"map's pools gone", kMap, Replaced("component AIPoolAuto", "component Nothing"), "unknown component type Nothing"},
        {"map's first group renamed", kMap, Replaced("Name = \"GuKe1\"", "Name = \"GuKe99\""),
         "the waypoint network: /Environment/VoPath/GuKe/GuKe1: the name \"GuKe99\" is no group name"},
        {"map names a missing template", kMap, Replaced("@\"Prefabs/", "@\"Nowhere/"), "template"},
        {"a template a pipe", "Prefabs/AI/CarAE861.tpl", APipe(), "it is a named pipe, not a plain file"},
        {"a template emptied", "Prefab/uiprefabs/dorv/PopupPanel.tpl", Emptied(), "a template holds one root object, this one 0"},
        {"a template written twice", "Prefabs/Equip/Hand_R_CQ_04.tpl", WrittenTwice(), "this one 2"},
        {"a control character quoted from the file", kLoading, Replaced("fontSize = 120", "fontSize = \"\x1b[2J\""),
         "bad value for UI.Text.fontSize: \"\\x1b[2J\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Answer a = Start(Damaged(c.file, c.damage));
        EXPECT_EQ(a.code, 2) << a.line;
        // Only the file name is looked for, Start.scene for Scenes/Start.scene, so the line may
        // give the path in any form.
        EXPECT_NE(a.line.find(fs::path(c.file).filename().string()), std::string::npos) << a.line;
        EXPECT_NE(a.line.find(c.says), std::string::npos) << a.line;
        // Text quoted from a damaged file must not break the line or send an escape sequence to
        // the terminal. The last case puts a raw escape byte into a scene and expects it spelled
        // out as \x1b.
        EXPECT_EQ(a.line.find_first_of("\n\x1b"), std::string::npos) << a.line;
        EXPECT_FALSE(SaveMade());
    }
}

// Cuts at random places of each scene: every one is refused naming its file, or
// (a cut that left the scene whole, in its comments say) loads to load done.
TEST_F(DamagedContent, ARandomCutIsRefusedOrLoads) {
    // A fixed seed, so a run repeats the same cuts with the same standard library. The trace names
    // the file and the place, enough to repeat one cut with CutAt.
    std::mt19937 random(26);
    std::map<std::string, int> answers;
    for (const char* file : {kStart, kLoading, kMap}) {
        const size_t size = fs::file_size(kSource / file);
        for (int i = 0; i < 8; ++i) {
            // Both ends of the range are included, so a cut keeps at most size - 1 bytes and
            // always loses at least the last one.
            const size_t at = std::uniform_int_distribution<size_t>(0, size - 1)(random);
            SCOPED_TRACE(std::string(file) + " cut at " + std::to_string(at));
            const Answer a = Start(Damaged(file, CutAt(at)));
            // Code 1, a load that started and never finished, is the one answer that fails, since
            // the file should have been refused.
            if (a.code == 2) EXPECT_NE(a.line.find(fs::path(file).filename().string()), std::string::npos) << a.line;
            else EXPECT_EQ(a.code, 0) << a.line;
            ++answers[a.code == 2 ? "refused" : a.code == 0 ? "loaded" : "stopped"];
        }
    }
    // Asking the map for an answer that never came adds it with 0, so the line always has its
    // three numbers.
    std::cout << "random cuts: " << answers["refused"] << " refused, " << answers["loaded"] << " loaded, "
              << answers["stopped"] << " stopped\n";
}

}  // namespace
