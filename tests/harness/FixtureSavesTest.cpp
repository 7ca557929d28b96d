// The fixture saves: each variant's record, read back by the game's own load,
// holds what the variant names and a new game's everything else; a folder that
// holds a save is never written over; write-fixture writes them for hand play.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Startup.h"
#include "data/state/DataManager.h"
#include "engine/util/Log.h"
#include "tests/support/FixtureSaves.h"
#include "tests/support/Process.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Fixture;
using Veltrix::MapData;
using Veltrix::SystemData;

// The saved record of a fixture, as the game's start loads it.
class Loaded {
public:
    explicit Loaded(const fs::path& dir) {
        secondgear::Options options;
        options.dataDir = dir;
        // The load starts at a fixed time, 60 past the one the fixtures are written from, so a
        // result doesn't depend on when the tests run.
        options.startTime = testsupport::kFixtureStartTime + 60;
        // Built here rather than in the initialiser list because the options must be filled first.
        // The accessors below dereference started_ without a check, which holds because a
        // constructor that returns has filled it.
        started_.emplace(secondgear::StartGame(run_.game(), options, SG_BINARY_DIR "/resources", {}, 1000));
    }
    bool newGame() const { return started_->newGame; }
    const SystemData& record() const { return *started_->dm->systemData; }
    const MapData& map() const { return *started_->dm->GetMapData(); }

private:
    // Declared before started_, which is made from this game, so it is built first and destroyed
    // last. The references handed out by record() and map() are for use while this Loaded lives.
    testsupport::TestGame run_;
    std::optional<secondgear::Started> started_;
};

// The part ids held, by slot type and quality.
std::map<std::pair<int, int>, std::vector<int>> Parts(const MapData& map) {
    // Empty id lists are dropped, so a slot that holds an empty list compares equal to one that
    // was never there: {1: {1: [101], 2: []}} becomes {(1, 1): [101]}.
    std::map<std::pair<int, int>, std::vector<int>> out;
    for (const auto& [slot, qualities] : map.partDict)
        for (const auto& [quality, ids] : qualities)
            if (!ids.empty()) out[{slot, quality}] = ids;
    return out;
}

// Copies the unlocked models into a std::map so they compare with a literal. Unlike Parts it keeps
// empty lists, so a level with nothing unlocked would show up as a difference.
std::map<int, std::vector<int>> Unlocked(const MapData& map) {
    std::map<int, std::vector<int>> out;
    for (const auto& [level, ids] : map.haveUnlockCarIDDict) out[level] = ids;
    return out;
}

// One row for a fixture. The loop of the test compares guides and freeBoxMessageShown itself;
// check covers the garage, parts, collection and master level.
struct Case {
    Fixture fixture;
    std::vector<int> guides;
    bool freeBoxMessageShown;
    std::function<void(const Loaded&)> check;  // what the variant names
};

// The NewGame helpers state a new game's values, one area each. A variant calls those for the
// areas it leaves alone and spells out the others. They use EXPECT, so one wrong area doesn't hide
// the next.
void NewGameGarage(const Loaded& g) {
    EXPECT_TRUE(g.map().mCarSaveList.empty());
    EXPECT_EQ(g.map().garage.maxCount, 5);
}
void NewGameParts(const Loaded& g) { EXPECT_TRUE(Parts(g.map()).empty()); }
void NewGameCollection(const Loaded& g) { EXPECT_EQ(Unlocked(g.map()), (std::map<int, std::vector<int>>{{1, {1001}}})); }
void NewGameMaster(const Loaded& g) {
    EXPECT_EQ(g.map().masterLv, 0);
    EXPECT_EQ(g.map().tianFuNum, 0);
}

// Each variant is written to a folder of its own, loaded by StartGame and compared. A variant's
// row must account for every area, changed or not, so that a fixture which alters too much fails
// as well.
TEST(FixtureSaves, EachVariantHoldsWhatItNamesAndANewGamesEverythingElse) {
    engine::LogCapture quiet;
    const std::vector<Case> cases = {
        {Fixture::Default, {1001, 1201, 1301, 1701}, true,
         [](const Loaded& g) {
             NewGameGarage(g);
             NewGameParts(g);
             NewGameCollection(g);
             NewGameMaster(g);
         }},
        {Fixture::GarageThreeCars, {1001, 1201, 1301, 1701}, true,
         [](const Loaded& g) {
             const auto& cars = g.map().mCarSaveList;
             // ASSERT, because the lines below index cars 0 to 2 and a shorter list would be read
             // past its end. It leaves this lambda, not the test, so the loop goes on to the next
             // variant.
             ASSERT_EQ(cars.size(), 3u);
             EXPECT_EQ(g.map().garage.maxCount, 5);
             EXPECT_EQ(cars[0]->id, cars[1]->id);
             EXPECT_EQ(cars[0]->score, cars[1]->score);
             EXPECT_GT(cars[2]->score, cars[0]->score);
             EXPECT_EQ(g.record().hadRepairedCarCount, 0) << "stored, not repaired in this game";
             NewGameParts(g);
             NewGameCollection(g);
             NewGameMaster(g);
         }},
        {Fixture::EveryPartKind, {1001, 1201, 1301, 1701}, true,
         [](const Loaded& g) {
             // Two of each part, with the id made from slot and quality: slot 3 at quality 2 wants
             // {302, 302}. Slots 1 to 4 at five qualities give 20 entries.
             std::map<std::pair<int, int>, std::vector<int>> want;
             for (int slot = 1; slot <= 4; ++slot)
                 for (int quality = 1; quality <= 5; ++quality)
                     want[{slot, quality}] = {slot * 100 + quality, slot * 100 + quality};
             // Slots 10 to 13 come at quality 6 alone, so 10 wants {1006, 1006}. With these four
             // the map has 24 entries, and comparing it whole also catches a part too many.
             for (int special = 10; special <= 13; ++special)
                 want[{special, 6}] = {special * 100 + 6, special * 100 + 6};
             EXPECT_EQ(Parts(g.map()), want);
             NewGameGarage(g);
             NewGameCollection(g);
             NewGameMaster(g);
         }},
        {Fixture::HighTier, {1001, 1201, 1301, 1701}, true,
         [](const Loaded& g) {
             EXPECT_EQ(Unlocked(g.map()), (std::map<int, std::vector<int>>{{1, {1001, 1002, 1003, 1004}},
                                                                          {2, {1005, 1006, 1007, 1008}},
                                                                          {3, {1009, 1010, 1011, 1012}}}));
             // One quality 1 part for each of the slots 1 to 4, so NewGameParts, which expects
             // none, can't be used here.
             EXPECT_EQ(Parts(g.map()), (std::map<std::pair<int, int>, std::vector<int>>{
                                           {{1, 1}, {101}}, {{2, 1}, {201}}, {{3, 1}, {301}}, {{4, 1}, {401}}}));
             NewGameGarage(g);
             NewGameMaster(g);
         }},
        {Fixture::BeforeMergeGuide, {1001, 1301}, false,
         [](const Loaded& g) {
             // This variant differs in its guide list and the free box message, which the loop
             // compares, so a new game's values are expected in all four areas.
             NewGameGarage(g);
             NewGameParts(g);
             NewGameCollection(g);
             NewGameMaster(g);
         }},
        {Fixture::BeforeTalentGuide, {1001, 1201, 1701}, true,
         [](const Loaded& g) {
             // NewGameMaster is left out because it expects 0 for both of these.
             EXPECT_EQ(g.map().masterLv, 1);
             EXPECT_EQ(g.map().tianFuNum, 1);
             NewGameGarage(g);
             NewGameParts(g);
             NewGameCollection(g);
         }},
        {Fixture::BigGarageFull, {1001, 1201, 1301, 1701}, true,
         [](const Loaded& g) {
             const auto& cars = g.map().mCarSaveList;
             // The garage is raised from a new game's 5 places to 15 and filled to the last one,
             // so NewGameGarage doesn't apply.
             EXPECT_EQ(g.map().garage.level, 3);
             EXPECT_EQ(g.map().garage.maxCount, 15);
             ASSERT_EQ(cars.size(), 15u);
             for (const auto& car : cars) {
                 EXPECT_FALSE(car->isBindTuanGou);
                 EXPECT_LT(car->score, g.map().customerRankeScore) << "most customers ask for more";
             }
             NewGameParts(g);
             NewGameCollection(g);
             NewGameMaster(g);
         }},
    };
    // A fixture added to AllFixtures without a row here stops the test before anything is written.
    ASSERT_EQ(cases.size(), testsupport::AllFixtures().size());
    for (const Case& c : cases) {
        const std::string name(testsupport::FixtureName(c.fixture));
        SCOPED_TRACE(name);
        // The name must lead back to the same fixture, since write-fixture is given its variant by
        // name.
        EXPECT_EQ(testsupport::FixtureByName(name), c.fixture);
        testsupport::TestFolder folder("sg-fixture-" + name);
        const testsupport::FixtureWritten written = testsupport::WriteFixture(c.fixture, folder.path() / "data");
        EXPECT_TRUE(fs::is_regular_file(written.save));
        EXPECT_GT(written.savedAt, testsupport::kFixtureStartTime);
        // Declared after folder, so the game is torn down before the folder object whose files it
        // was loaded from.
        Loaded g(folder.path() / "data");
        // Checked first because a load that fell back to a new game would meet the garage, parts
        // and collection checks of a variant such as Default.
        EXPECT_FALSE(g.newGame()) << "the save is loaded, not replaced by a new game";
        EXPECT_EQ(g.record().completeGuideList, c.guides);
        EXPECT_EQ(g.record().cardFreeBoxGuideDone, c.freeBoxMessageShown);
        // The coins are kept as text and the other currency as a number, hence the two kinds of
        // literal.
        EXPECT_EQ(g.record().coinNum, "1000");
        EXPECT_EQ(g.record().diaNum, 0);
        c.check(g);
    }
}

TEST(FixtureSaves, AFolderThatHoldsASaveIsLeftAsItIs) {
    engine::LogCapture quiet;
    testsupport::TestFolder folder("sg-fixture-twice");
    const fs::path dir = folder.path() / "data";
    const testsupport::FixtureWritten first = testsupport::WriteFixture(Fixture::Default, dir);
    const std::string before = testsupport::Read(first.save);
    try {
        // A different variant from the first, so that writing over the save would change its
        // content and show in the comparison at the end.
        testsupport::WriteFixture(Fixture::HighTier, dir);
        // Reached when nothing was thrown. An exception of another type isn't caught below and
        // fails the test too.
        FAIL() << "wrote over a save";
    } catch (const testsupport::FixtureError& e) {
        EXPECT_EQ(e.code(), 2);
        EXPECT_NE(std::string(e.what()).find("holds a save already"), std::string::npos) << e.what();
    }
    EXPECT_EQ(testsupport::Read(first.save), before);
}

TEST(WriteFixture, WritesASaveTheGameStartsFromAndRefusesBadArgumentsWithExit2) {
    testsupport::TestFolder folder("sg-write-fixture");
    // The single quotes keep a path with blanks in it together as one argument of the command
    // line.
    const std::string tool = std::string("'") + SG_WRITE_FIXTURE_EXE + "'";
    const fs::path dir = folder.path() / "hand";

    const testsupport::Outcome wrote = testsupport::Run(tool + " GarageThreeCars '" + dir.string() + "'", folder.path());
    // Stops here on failure, because the game run and the last of the refused calls below both
    // need this save.
    ASSERT_EQ(wrote.code, 0) << wrote.err;
    EXPECT_NE(wrote.out.find("wrote "), std::string::npos) << wrote.out;
    const std::string save = testsupport::Read(dir / "Kest-Ron");
    ASSERT_FALSE(save.empty());
    // The game plays it as a saved game, not a new one.
    const testsupport::Outcome played = testsupport::Run(std::string("'") + SG_SECONDGEAR_EXE +
                                                             "' --headless --seconds 5 --data-dir '" + dir.string() + "'",
                                                         folder.path());
    EXPECT_EQ(played.code, 0) << played.err;
    EXPECT_NE(played.out.find("continuing the saved game"), std::string::npos) << played.out;

    // Targets for the refused calls: an empty folder that must stay empty, and a plain file given
    // where a folder belongs.
    fs::create_directories(folder.path() / "empty");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the tool runs.
    std::ofstream(folder.path() / "a-file") << "not a folder";
    // args follows the tool's path on the command line; says is a piece of the message expected on
    // the error output.
    struct Bad {
        std::string args, says;
    };
    // The last row relies on the save written to dir above, so the loop must come after that run.
    for (const Bad& bad : {
             Bad{"", "usage: write-fixture NAME DIR"},
             Bad{"Default", "usage: write-fixture NAME DIR"},
             Bad{"Nonesuch '" + (folder.path() / "empty").string() + "'", "there is no fixture \"Nonesuch\""},
             Bad{"Default '" + (folder.path() / "a-file").string() + "'", "a-file"},
             Bad{"HighTier '" + dir.string() + "'", "holds a save already"},
         }) {
        SCOPED_TRACE(bad.args);
        const testsupport::Outcome r = testsupport::Run(tool + " " + bad.args, folder.path());
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(bad.says), std::string::npos) << r.err;
    }
    // A refusal must leave no trace: the unknown name put nothing in the folder, and the file kept
    // its text.
    EXPECT_TRUE(fs::is_empty(folder.path() / "empty"));
    EXPECT_EQ(testsupport::Read(folder.path() / "a-file"), "not a folder");
}

}  // namespace
