/*
 * Runs the content checker and the scene generator as separate programs on a temporary copy of the
 * shipped content, and judges them by exit code and printed text. A test damages its copy through
 * ReadFile, ReplaceAll and WriteFile, runs the tool once over all the damage, and looks for one
 * message per fault. The fixture makes a fresh copy before each test and removes it after, so the
 * edits never touch the source tree. A second fixture adds a small view with known faults, for the
 * checks on guide targets and shown texts.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// Every occurrence of `from` in text becomes `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // found again; the pathRoot edit below relies on this and would otherwise loop for good.
    // `from` must not be empty. When it is not found, the text comes back unchanged without an
    // error, and the test then fails on the message it waits for.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before a tool is started on it.
void WriteFile(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

// Runs a tool; returns its exit code and what it printed.
int RunTool(const std::string& command, std::string& output) {
    // One log name serves the whole process, so runs must follow each other. It is read and
    // removed before the next run.
    const fs::path log = fs::temp_directory_path() / ("sg-tool-" + std::to_string(getpid()) + ".log");
    const int status = std::system((command + " > " + log.string() + " 2>&1").c_str());
    output = ReadFile(log);
    fs::remove(log);
    // system() gives a wait status, not an exit code, so it is unpacked here. A program the shell
    // cannot find gives 127, which matches neither the 0 nor the 1 the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id is enough for a name, as the tests of one process run in turn. Leftovers
        // under the same name are cleared first.
        copy = fs::temp_directory_path() / ("sg-content-" + std::to_string(getpid()));
        fs::remove_all(copy);
        fs::create_directories(copy);
        // The files go into a `content` folder below the copy, because the generator is given the
        // folder above and the checker the content itself.
        fs::copy(fs::path(SG_SOURCE_DIR) / "content", copy / "content", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(copy); }
    fs::path copy;
};

// The baseline for the other tests: an untouched copy gives no problem, so what they find comes
// from their own edits.
TEST_F(ContentCheckTest, TheShippedContentPasses) {
    std::string out;
    EXPECT_EQ(RunTool(std::string(SG_CONTENTCHECK_EXE) + " " + (copy / "content").string(), out), 0) << out;
}

TEST_F(ContentCheckTest, ReportsWhatTheTablesNameButTheContentLacks) {
    // All the damage below is done before a single run, so this also shows that the checker goes
    // on after its first finding.
    const fs::path scene = copy / "content/scenes/Car_Scene_01.scene";
    std::string text = ReadFile(scene);
    // A room that lost its component, an item with the wrong id, a reference to nothing.
    text = ReplaceAll(text, "component Room id=room100202\n", "component Nothing id=room100202\n");
    // The object keeps its name Item_10020105, so it is still found by its path and just the id
    // inside it disagrees.
    text = ReplaceAll(text, "id = 10020105\n", "id = 10020199\n");
    text = ReplaceAll(text, "    pathRoot = &pathRoot\n", "    pathRoot = &pathRoot\n    extra = @\"Nowhere/x\"\n");
    WriteFile(scene, text);
    // A room pop-up whose icon of property 6 claims a property no room has.
    const fs::path pop = copy / "content/resources/Prefab/uiprefabs/dorv/BuildRoomPanel.tpl";
    // One edit, two messages: property 6 is left without an icon, and the icon now marked 7
    // belongs to no row.
    WriteFile(pop, ReplaceAll(ReadFile(pop), "itemID = 6\n", "itemID = 7\n"));
    // A talent button moved onto a node the table lacks, leaving its own node without one.
    const fs::path tree = copy / "content/resources/Prefab/uiprefabs/dorv/TianFuPanel.tpl";
    // This too is reported from both sides: row 100305 has no button, and the button of 100399 has
    // no row.
    WriteFile(tree, ReplaceAll(ReadFile(tree), "peizhiID = 100305\n", "peizhiID = 100399\n"));
    // The workshop's special slot taking tyres instead.
    const fs::path workshop = copy / "content/resources/Prefab/uiprefabs/dorv/CarMergePanel.tpl";
    // After this no slot takes part type 6, and the message lists the full set the slots must
    // cover.
    WriteFile(workshop, ReplaceAll(ReadFile(workshop), "partType = 6\n", "partType = 1\n"));
    // The tables still name this picture and the template removed next, so each is reported with
    // the row that asks for it.
    fs::remove(copy / "content/resources/carPic/car_1003.png");
    fs::remove(copy / "content/resources/DynamicScenePrefab/Kest_Ron_1/Item/item_2_1_3.tpl");

    std::string out;
    // Exit code 1 means problems were found, as against 0 for a clean pass.
    EXPECT_EQ(RunTool(std::string(SG_CONTENTCHECK_EXE) + " " + (copy / "content").string(), out), 1);
    for (const char* expected : {"room 100202 at Building_1002/Room_100202: no Room component",
                                 "item 10020105 at /SceneItemManager/Building_1002/Room_100201/Item_10020105: Item.id is not 10020105",
                                 "\"Nowhere/x\" is not in the resources",
                                 "CarConfigData 1003: picture carPic/car_1003 is missing",
                                 "template DynamicScenePrefab/Kest_Ron_1/Item/item_2_1_3 (row 10020101) is missing",
                                 "RoomConfigData 100201: property 6 has no icon in Prefab/uiprefabs/dorv/BuildRoomPanel",
                                 "Prefab/uiprefabs/dorv/BuildRoomPanel: the property icon 7 is no row's property",
                                 "TianFuConfigData 100305: no TianFuBtnItem in Prefab/uiprefabs/dorv/TianFuPanel",
                                 "Prefab/uiprefabs/dorv/TianFuPanel: the TianFuBtnItem of 100399 names no talent row",
                                 "Prefab/uiprefabs/dorv/CarMergePanel: the merge slots must take the part types 1, 2, 3, 4 and 6"})
        EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;
}

// The checks the game's start-up makes of each scene run at build time too.
TEST_F(ContentCheckTest, ReportsWhatTheStartAndTheLoadingNeedOfTheScenes) {
    const fs::path start = copy / "content/scenes/Start.scene";
    // The reference is still written but empty, which is a different fault from the one in the
    // other scene, where a name points at nothing.
    WriteFile(start, ReplaceAll(ReadFile(start), "gameRootObj = &gameRoot", "gameRootObj = null"));
    const fs::path map = copy / "content/scenes/Car_Scene_01.scene";
    // Only the id is taken away. The object stays, but the references written as &pathRoot no
    // longer lead anywhere.
    WriteFile(map, ReplaceAll(ReadFile(map), "object \"VoPath\" id=pathRoot", "object \"VoPath\""));
    std::string out;
    EXPECT_EQ(RunTool(std::string(SG_CONTENTCHECK_EXE) + " " + (copy / "content").string(), out), 1);
    // The messages hold positions in the shipped scenes. Neither edit adds or removes a row, so
    // they change only when rows above them do in the scenes themselves.
    for (const char* expected : {"Start.scene: line 4: GameStart.gameRootObj is empty",
                                 "Car_Scene_01.scene: line 1750: &pathRoot names nothing in the file"})
        EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;
}

// A small view of its own, and a guide table naming paths into it and the scene.
class ContentReportTest : public ContentCheckTest {
protected:
    void SetUp() override {
        // The base goes first, as it makes the copy that the view is written into.
        ContentCheckTest::SetUp();
        // The tests name faults by row of this text, counted from 1, so a row put in or taken out
        // shifts the numbers they expect. Five texts are faulty: rows 5 and 23 show an object's
        // name, 12 and 26 name ids without a table row, and 16 shows a bare id. Rows 8 and 19 are
        // fine. The id in row 26 does not fit in 32 bits, and the Row object sits under an
        // inactive parent; both must still be reported.
        WriteFile(copy / "content/resources/Prefab/uiprefabs/ReportFixture.tpl",
                  "object \"Fixture\"\n"
                  "  object \"Body\"\n"
                  "    object \"Button\"\n"
                  "      component UI.Text\n"
                  "        text = \"Button\"\n"
                  "    object \"Label\"\n"
                  "      component UI.Text\n"
                  "        text = \"270001\"\n"
                  "      component TextMulLanguage\n"
                  "    object \"Lost\"\n"
                  "      component UI.Text\n"
                  "        text = \"279999\"\n"
                  "      component TextMulLanguage\n"
                  "    object \"Raw\"\n"
                  "      component UI.Text\n"
                  "        text = \"270002\"\n"
                  "    object \"Count\"\n"
                  "      component UI.Text\n"
                  "        text = \"50\"\n"
                  "  object \"Templates\" active=false\n"
                  "    object \"Row\"\n"
                  "      component UI.Text\n"
                  "        text = \"Fixture\"\n"
                  "  object \"Long\"\n"
                  "    component UI.Text\n"
                  "      text = \"12345678901\"\n"
                  "    component TextMulLanguage\n");
    }
    // With --reports the tool exits with 0 even on content that fails the plain check, as the
    // tests below show by running both.
    std::string Reports() {
        std::string out;
        EXPECT_EQ(RunTool(std::string(SG_CONTENTCHECK_EXE) + " --reports " + (copy / "content").string(), out), 0) << out;
        return out;
    }
};

TEST_F(ContentReportTest, GuideTargetsResolveAsTheGameFindsThemAndAMissingOneFailsTheCheck) {
    // Each target and whether the game could find it: a name or a "/" path whose
    // first step is any object ("/" first: a root) and each later step a direct
    // child; a view's root as its copy "X(Clone)"; rows copied into their own
    // view as "X(Clone)" with a running number.
    const std::pair<const char*, bool> cases[] = {
        {"Fixture(Clone)/Body/Button", true},
        {"Body/Button", true},
        {"/Body/Button", false},
        {"Fixture(Clone)/Button", false},
        {"Fixture(Clone)/Templates/Row", true},
        {"Fixture(Clone)/Body/Row(Clone)7", true},
        {"Row(Clone)", true},
        {"Row1", false},
        {"CoinUI(Clone)/Row(Clone)1", false},
        {"Room_100201/交互区域", true},
        {"/Room_100201", false},
        {"NoSuchCar", false},
    };
    const fs::path guide = copy / "content/config/VoGuidData.csv";
    // Just the header of the shipped table is kept. With its rows gone, the totals checked below
    // depend on this test's rows alone.
    const std::string header = ReadFile(guide).substr(0, ReadFile(guide).find('\n') + 1);
    std::string rows = header;
    int id = 9001;
    // The twelve cases become steps 9001 to 9012, with the target in the eleventh column, which
    // the messages call UITarget.
    for (const auto& [target, found] : cases) rows += std::to_string(id++) + ",0,0,0,0,0,,,0,," + target + ",0,0,0,0\n";
    // Step 9013 fills the other target columns: a pool and a follow target that do not exist, and
    // a scene target that does.
    rows += std::to_string(id) + ",0,0,0,0,0,NoSuchPool,GuideCar,0,Room_100201/交互区域,,0,0,0,0\n";
    WriteFile(guide, rows);

    std::string out;
    EXPECT_EQ(RunTool(std::string(SG_CONTENTCHECK_EXE) + " " + (copy / "content").string(), out), 1) << out;
    id = 9001;
    for (const auto& [target, found] : cases) {
        const std::string line = "guide step " + std::to_string(id++) + " UITarget \"" + target + "\"";
        // Checks both ways: a target that can be found must not be named, and one that cannot must
        // be. The step number and closing quote keep one case from matching another's message.
        EXPECT_EQ(out.find(line) == std::string::npos, found) << line << "\n" << out;
    }
    for (const char* line : {"guide step 9013 InvokeAIPool \"NoSuchPool\"", "guide step 9013 FollowTarget \"GuideCar\""})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    // The scene target of the same step exists, so a bad neighbour in the row must not drag it in.
    EXPECT_EQ(out.find("guide step 9013 SceneTarget"), std::string::npos) << out;
    // The fixture view's five shown names and ids fail the check too.
    EXPECT_NE(out.find("contentcheck: 13 problem(s)"), std::string::npos) << out;
    // The report counts what it looked at and names the same steps.
    const std::string report = Reports();
    // Twelve UI targets and the three of step 9013 make 15. Six of the first and two of the last
    // are missing, which gives 8; with the five faulty texts of the view that makes the 13
    // problems above.
    EXPECT_NE(report.find("report: guide targets that nothing holds: 8 of 15 targets"), std::string::npos) << report;
    for (const char* line : {"guide step 9013 InvokeAIPool \"NoSuchPool\"", "guide step 9011 UITarget \"/Room_100201\""})
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
}

TEST_F(ContentReportTest, TextsThatShowAnObjectNameOrATextIdFailTheCheck) {
    std::string checked;
    EXPECT_EQ(RunTool(std::string(SG_CONTENTCHECK_EXE) + " " + (copy / "content").string(), checked), 1) << checked;
    const std::string file = "Prefab/uiprefabs/ReportFixture:";
    // The report and the plain check must agree on these texts, so both outputs go through the
    // same expectations.
    for (const std::string& out : {Reports(), checked}) {
        // `file` ends in a colon and each entry starts with one, so the `+ 1` below skips the
        // second: ":5: shows" is looked for as "ReportFixture:5: shows".
        for (const char* expected : {":5: shows the object name \"Button\"", ":12: text id 279999 has no row in the text table",
                                     ":16: shows the text id 270002", ":23: shows the object name \"Fixture\"",
                                     ":26: text id 12345678901 has no row in the text table"})
            EXPECT_NE(out.find(file + std::string(expected + 1)), std::string::npos) << expected << "\n" << out;
        // Row 8 has an id with a table row and a TextMulLanguage beside it; row 19 is the plain
        // number 50, which must not be taken for an id. The colon before the number keeps 8 from
        // matching 18.
        for (const char* fine : {":8:", ":19:"}) EXPECT_EQ(out.find(file + std::string(fine + 1)), std::string::npos) << fine << "\n" << out;
        // The framework's sample views show their names; no player sees them.
        EXPECT_EQ(out.find("MainView/MainView:"), std::string::npos) << out;
    }
}

TEST_F(ContentCheckTest, GeneratorCheckFindsChangedMissingAndStaleFiles) {
    std::string out;
    // Fatal, because differences already there would make the three findings below meaningless.
    ASSERT_EQ(RunTool(std::string(SG_SCENEGEN_EXE) + " check " + copy.string(), out), 0) << out;
    const fs::path tpl = copy / "content/resources/DynamicScenePrefab/Kest_Ron_1/Item/item_6_1_1.tpl";
    // One fault of each kind follows: a generated file with a row added, one removed, and one the
    // generator does not make.
    WriteFile(tpl, ReadFile(tpl) + "# edited by hand\n");
    fs::remove(copy / "content/resources/partPic/tyre_2.png");
    WriteFile(copy / "content/resources/carPic/old_car.png", "x");
    EXPECT_EQ(RunTool(std::string(SG_SCENEGEN_EXE) + " check " + copy.string(), out), 1);
    EXPECT_NE(out.find("differs: content/resources/DynamicScenePrefab/Kest_Ron_1/Item/item_6_1_1.tpl"), std::string::npos) << out;
    EXPECT_NE(out.find("missing: content/resources/partPic/tyre_2.png"), std::string::npos) << out;
    EXPECT_NE(out.find("stale: content/resources/carPic/old_car.png"), std::string::npos) << out;
    // Writing puts it right.
    ASSERT_EQ(RunTool(std::string(SG_SCENEGEN_EXE) + " write " + copy.string(), out), 0) << out;
    // A clean check after the write shows that the edited file and the missing picture are
    // restored and the extra one is gone, since any of the three would give 1 again.
    EXPECT_EQ(RunTool(std::string(SG_SCENEGEN_EXE) + " check " + copy.string(), out), 0) << out;
}

}  // namespace
