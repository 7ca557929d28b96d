/*
 * Runs the built game and the save tool as separate processes through a shell and judges them by
 * exit code, console output and the files they leave behind. Every test works in a temporary
 * folder of its own; the fixture builds the command lines and collects each result as an Outcome.
 * Many tests first make a save with a short run, then damage it, hold its folder or add files, and
 * compare names and bytes before and after the next run. The engine's own classes are used in this
 * process to read saves back, to hold the data folder and to load the tables that a dumped tree is
 * checked against.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/config/ConfigManager.h"
#include "data/config/ConfigSeams.h"
#include "data/state/SystemData.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Device.h"
#include "engine/io/SaveFile.h"
#include "engine/util/LogFile.h"
#include "tests/support/Process.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;

using testsupport::Lines;
using testsupport::Outcome;
using testsupport::Read;

// The names are sorted because a directory iterator promises no order, and the tests compare whole
// lists with ==. A folder that does not exist gives an empty list.
std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<std::string> names;
    if (fs::exists(dir))
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class RunnerTest : public ::testing::Test {
protected:
    // data_ is only named here, not created: making it is the game's part, and several tests check
    // that a refused start leaves it missing.
    RunnerTest() : folder_("sg-runner"), root_(folder_.path()), data_(root_ / "data") {}

    // The built-in password and a known environment, whatever the caller's.
    static std::string Command(const fs::path& exe, const std::string& args) {
        // The program path is quoted but args goes to the shell as it is. Callers therefore quote
        // their own paths, and may use shell syntax such as $(printf ...) to pass unusual bytes.
        return "env -u SECONDGEAR_SAVE_PASSWORD LANG=C '" + exe.string() + "' " + args;
    }
    // Runs the game unless exe names another program; the same call serves the save tool and a
    // copy of the game in another folder.
    Outcome Secondgear(const std::string& args, const fs::path& exe = SG_SECONDGEAR_EXE) {
        return testsupport::Run(Command(exe, args), root_);
    }
    // Runs the commands at the same time and waits for all of them.
    std::vector<Outcome> AllAtOnce(const std::vector<std::string>& commands) {
        // Each command becomes a background subshell that writes its output, errors and exit code
        // to numbered files, for example 0.out, 0.err and 0.code. The closing wait holds the shell
        // until the last one has finished.
        std::string script;
        for (size_t i = 0; i < commands.size(); ++i) {
            const std::string n = (root_ / std::to_string(i)).string();
            script += "(" + commands[i] + " >'" + n + ".out' 2>'" + n + ".err'; echo $? >'" + n + ".code') & ";
        }
        script += "wait";
        // A plain wait reports 0 whatever the commands returned, so this checks the shell alone;
        // the commands' own codes are read from the .code files.
        EXPECT_EQ(std::system(script.c_str()), 0);
        std::vector<Outcome> all;
        for (size_t i = 0; i < commands.size(); ++i) {
            const fs::path n = root_ / std::to_string(i);
            // += changes the path it is applied to, so each file name starts from a fresh copy of
            // n.
            all.push_back({std::stoi(Read(fs::path(n) += ".code")), Read(fs::path(n) += ".out"),
                           Read(fs::path(n) += ".err")});
        }
        return all;
    }
    std::string Headless(double seconds) {
        return "--headless --seconds " + std::to_string(seconds) + " --data-dir '" + data_.string() + "'";
    }
    Veltrix::SystemData Stored() {
        engine::SaveStore::Settings settings;
        settings.folder = data_;
        // Has to match the password the game uses when Command has removed the variable from the
        // environment, or the save could not be read here.
        settings.password = "7kqmwe2p";
        engine::SaveStore store(settings);
        return store.Load<Veltrix::SystemData>("ZtRecord", "Kest-Ron");
    }

    // The order of these members matters: they are initialised as declared, and root_ is taken
    // from folder_, data_ from root_.
    testsupport::TestFolder folder_;
    fs::path root_, data_;
};

// Two runs on one data folder. Status lines come once per game minute, so 120 seconds must show
// minutes one and two and no third.
TEST_F(RunnerTest, SecondRunContinuesTheFirstRunsGame) {
    const Outcome first = Secondgear(Headless(120) + " --seed 7");
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_NE(first.out.find("new game"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("[00:01:00] coins "), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("[00:02:00] coins "), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("| cars per minute: bought "), std::string::npos) << first.out;
    EXPECT_EQ(first.out.find("[00:03:00]"), std::string::npos);
    const Veltrix::SystemData afterFirst = Stored();
    EXPECT_TRUE(afterFirst.isInit);
    const int64_t playedFirst = afterFirst.mapDataDic.at(1).nowPlayerGameAllTime;
    // Played time may fall a second short of the requested length. The second run is measured from
    // the stored value: after 120 in the first, 60 more seconds must bring it to at least 179.
    EXPECT_GE(playedFirst, 119);

    const Outcome second = Secondgear(Headless(60));
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_NE(second.out.find("continuing the saved game"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("[00:01:00] coins "), std::string::npos);
    const Veltrix::SystemData afterSecond = Stored();
    EXPECT_GE(afterSecond.mapDataDic.at(1).nowPlayerGameAllTime, playedFirst + 59);
    EXPECT_EQ(afterSecond.changZhangLoginDay, afterFirst.changZhangLoginDay);  // the same day
    // The run before is kept as the backup.
    EXPECT_EQ(Read(data_ / "Kest-Ron.bak").empty(), false);
}

// Neither a plain start nor one with --new-game may replace a save that does not read. The refusal
// is a single error line with the save's path, and nothing is printed to standard output before
// it.
TEST_F(RunnerTest, DamagedSaveStopsWithExitTwoAndStaysByteForByte) {
    ASSERT_EQ(Secondgear(Headless(1)).code, 0);
    std::string bytes = Read(data_ / "Kest-Ron");
    // Flipping a bit is sure to change the byte, whatever it was, and keeps the file's length, so
    // the damage can be noticed by content alone.
    bytes[bytes.size() / 3] = static_cast<char>(bytes[bytes.size() / 3] ^ 0x40);
    std::ofstream(data_ / "Kest-Ron", std::ios::binary | std::ios::trunc) << bytes;
    // Listed after the damage, so the comparison below catches any file a refused start would add,
    // such as a backup or a temporary name.
    const auto files = Listing(data_);

    for (const std::string extra : {"", " --new-game"}) {
        SCOPED_TRACE(extra);
        const Outcome r = Secondgear(Headless(60) + extra);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(Lines(r.err), 1u) << r.err;
        EXPECT_NE(r.err.find((data_ / "Kest-Ron").string()), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_EQ(Read(data_ / "Kest-Ron"), bytes);
        EXPECT_EQ(Listing(data_), files);
    }
}

TEST_F(RunnerTest, DamagedTableStopsWithExitTwoAndWritesNothing) {
    // A copy of the game whose resources hold a cut table file.
    const fs::path bin = root_ / "bin";
    fs::create_directories(bin / "resources" / "Config");
    fs::copy_file(SG_SECONDGEAR_EXE, bin / "secondgear");
    // The copy of the game reads the resources folder beside it, so these six bytes replace its
    // tables without touching those of the real build.
    std::ofstream(bin / "resources" / "Config" / "ConfigData.bytes", std::ios::binary) << "ROWPAK";
    const Outcome r = Secondgear(Headless(60), bin / "secondgear");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(Lines(r.err), 1u) << r.err;
    EXPECT_NE(r.err.find("cannot load"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(data_));
    // The folders it made on the way are gone again; those that were there stay.
    fs::create_directories(root_ / "was");
    // Two of the three levels in this path are missing. The failed start has to take back made and
    // data but leave was, which existed before it.
    const Outcome nested = Secondgear(Headless(60) + " --data-dir '" + (root_ / "was/made/data").string() + "'",
                                      bin / "secondgear");
    EXPECT_EQ(nested.code, 2);
    EXPECT_TRUE(fs::is_directory(root_ / "was"));
    EXPECT_FALSE(fs::exists(root_ / "was/made"));
}

TEST_F(RunnerTest, ADataFolderTooLongForTheSystemIsRefusedBeforeAnyFolderIsMade) {
    // A name over the limit, and a path where the folder would fit but the
    // save's own file names beside it would not.
    fs::path nearLimit = data_;
    while (nearLimit.native().size() + 201 < PATH_MAX - 12) nearLimit /= std::string(200, 'd');
    // Fills the path up to one character short of that mark. With PATH_MAX at 4096 and 4000
    // characters so far, 82 letters and a slash give 4083: the folder fits, but a name such as
    // Kest-Ron.prev after it does not.
    nearLimit /= std::string(PATH_MAX - 12 - nearLimit.native().size() - 2, 'd');
    // The first folder fails on a single name of 300 characters, the second on the length of the
    // whole path though each of its names is short enough.
    for (const fs::path& dir : {data_ / std::string(300, 'n'), nearLimit}) {
        const Outcome r = Secondgear("--headless --seconds 60 --data-dir '" + dir.string() + "'");
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(Lines(r.err), 1u) << r.err;
        EXPECT_NE(r.err.find("\" is too long"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_FALSE(fs::exists(data_));
        // Clears what a failed case may have left, so that the next one is judged by itself.
        fs::remove_all(data_);
    }
}

TEST_F(RunnerTest, AFolderInUseIsRefusedWithOneLineAndNothingWritten) {
    ASSERT_EQ(Secondgear(Headless(1)).code, 0);
    const auto files = Listing(data_);
    const std::string bytes = Read(data_ / "Kest-Ron");
    {
        // This process holds the folder in place of a running game. The claim ends with the block,
        // which is what lets the run after it succeed.
        engine::DataFolder held = engine::DataFolder::Claim(data_, 64);
        held.Keep();
        // Asking for a new game is no way past the claim either; the save in use must keep its
        // bytes.
        for (const std::string extra : {"", " --new-game"}) {
            SCOPED_TRACE(extra);
            const Outcome r = Secondgear(Headless(60) + extra);
            EXPECT_EQ(r.code, 2);
            EXPECT_EQ(Lines(r.err), 1u) << r.err;
            EXPECT_NE(r.err.find("already running"), std::string::npos) << r.err;
            EXPECT_TRUE(r.out.empty()) << r.out;
            EXPECT_EQ(Listing(data_), files);
            EXPECT_EQ(Read(data_ / "Kest-Ron"), bytes);
        }
        // Without a display the notice that the game runs headless comes only
        // once the folder is the game's: the refusal is the one line.
        const Outcome windowed = testsupport::Run(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                Command(SG_SECONDGEAR_EXE, "--window --seconds 60 --data-dir '" + data_.string() + "'"),
            root_);
        // Command starts with env as well, so the two calls chain: the outer one removes the
        // display variables, the inner one the password variable.
        EXPECT_EQ(windowed.code, 2);
        EXPECT_EQ(Lines(windowed.err), 1u) << windowed.err;
        EXPECT_NE(windowed.err.find("already running"), std::string::npos) << windowed.err;
        // Reading a save needs no lock.
        const Outcome check = Secondgear("check '" + (data_ / "Kest-Ron").string() + "'", SG_SAVETOOL_EXE);
        EXPECT_EQ(check.code, 0) << check.err;
        EXPECT_EQ(Listing(data_), files);
    }
    EXPECT_EQ(Secondgear(Headless(1)).code, 0);
}

TEST_F(RunnerTest, TwoRunsStartedTogetherGiveOneGameAndOneCleanRefusal) {
    // Each run takes about three seconds, so the two overlap.
    const std::string run = Command(SG_SECONDGEAR_EXE, Headless(180) + " --speed 60");
    const std::vector<Outcome> both = AllAtOnce({run, run});
    ASSERT_EQ(both.size(), 2u);
    // Which process gets the folder first is not fixed, so the roles are taken from the exit
    // codes. If both fail, the second counts as the one that ran, and the check of its code
    // reports it.
    const bool firstRan = both[0].code == 0;
    const Outcome& ran = both[firstRan ? 0 : 1];
    const Outcome& refused = both[firstRan ? 1 : 0];
    EXPECT_EQ(ran.code, 0) << ran.err;
    EXPECT_NE(ran.out.find("[00:03:00] coins "), std::string::npos) << ran.out;
    EXPECT_EQ(refused.code, 2) << refused.err;
    EXPECT_EQ(Lines(refused.err), 1u) << refused.err;
    EXPECT_NE(refused.err.find("already running"), std::string::npos) << refused.err;
    EXPECT_TRUE(refused.out.empty()) << refused.out;
    // These are the files of a single start: the refused process added none, and there is no
    // backup yet. The extra parentheses keep the commas of the list from splitting the macro's
    // arguments.
    EXPECT_EQ(Listing(data_), (std::vector<std::string>{"Kest-Ron", "Kest-Ron.prev", "secondgear.log"}));
    EXPECT_GE(Stored().mapDataDic.at(1).nowPlayerGameAllTime, 179);
}

TEST_F(RunnerTest, ARunAfterAKillRemovesTheTemporaryNamesAndKeepsDamagedFiles) {
    ASSERT_EQ(Secondgear(Headless(1)).code, 0);
    ASSERT_EQ(Secondgear(Headless(1)).code, 0);
    // What a kill in the middle of writes leaves: a half-written file, a second
    // name of the previous save, a backup being written; the kept damaged save
    // of an earlier start is the player's and stays.
    const std::string save = Read(data_ / "Kest-Ron");
    // The temporary names end in a dash and twelve hexadecimal digits, while the kept damaged save
    // ends in a plain decimal number. Cleaning up has to tell the two apart.
    std::ofstream(data_ / "Kest-Ron.tmp-0123456789ab", std::ios::binary) << save.substr(0, save.size() / 2);
    // A hard link is a second name for the same data, so removing it must leave the contents of
    // Kest-Ron in place.
    fs::create_hard_link(data_ / "Kest-Ron", data_ / "Kest-Ron.prev-a1b2c3d4e5f6");
    std::ofstream(data_ / "Kest-Ron.bak.tmp-00000000ffff", std::ios::binary) << save;
    std::ofstream(data_ / "Kest-Ron.damaged-1700000000", std::ios::binary) << "damaged";

    // Sixty-one seconds go past the first minute's autosave, so the folder is listed after a run
    // that has also saved during play.
    const Outcome r = Secondgear(Headless(61));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Listing(data_), (std::vector<std::string>{"Kest-Ron", "Kest-Ron.bak", "Kest-Ron.damaged-1700000000",
                                                        "Kest-Ron.prev", "secondgear.log"}));
    EXPECT_EQ(Read(data_ / "Kest-Ron.damaged-1700000000"), "damaged");
}

// The console keeps what a player reads: the loading steps and status lines on
// standard output, errors and notices on standard error. The engine's and the
// game's lines (the minute's autosave among them) go to the log beside the save.
TEST_F(RunnerTest, TheLogGoesToItsFileBesideTheSaveAndVerboseCopiesItToTheConsole) {
    const Outcome quiet = Secondgear(Headless(130));
    ASSERT_EQ(quiet.code, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    EXPECT_NE(quiet.out.find("load done"), std::string::npos) << quiet.out;
    const std::string log = Read(data_ / "secondgear.log");
    // rfind with position 0 can match at the very start alone, so this means that the log begins
    // with the header line.
    EXPECT_EQ(log.rfind("-- Second Gear v" + std::string(engine::Device::AppVersion()) + " started ", 0), 0u) << log;
    EXPECT_NE(log.find("] warning: 1分钟存档保存\n"), std::string::npos) << log;

    const Outcome verbose = Secondgear(Headless(70) + " --verbose");
    ASSERT_EQ(verbose.code, 0) << verbose.err;
    EXPECT_NE(verbose.err.find("warning: 1分钟存档保存\n"), std::string::npos) << verbose.err;
    EXPECT_EQ(verbose.out.find("1分钟存档保存"), std::string::npos);
    // The second run's lines follow the first's.
    EXPECT_EQ(Read(data_ / "secondgear.log").rfind(log, 0), 0u);
}

TEST_F(RunnerTest, AFullLogBecomesTheOlderCopyAndTheNewOneStaysSmall) {
    ASSERT_EQ(Secondgear(Headless(1)).code, 0);
    // A log of exactly the cap already counts as full. The next start moves it to
    // secondgear.log.old, replacing the copy that was there, and begins a new file.
    const std::string full(engine::LogFile::kDefaultCap, 'x');
    std::ofstream(data_ / "secondgear.log", std::ios::binary | std::ios::trunc) << full;
    std::ofstream(data_ / "secondgear.log.old", std::ios::binary) << "the oldest";
    ASSERT_EQ(Secondgear(Headless(70)).code, 0);
    // Equality over the full length also shows that no line was added to the old log before it was
    // moved.
    EXPECT_EQ(Read(data_ / "secondgear.log.old"), full);
    // The limit is 64 * 1024 = 65536 bytes. The autosave line checked next proves that the small
    // file is the log in use.
    EXPECT_LT(fs::file_size(data_ / "secondgear.log"), 64u << 10);
    EXPECT_NE(Read(data_ / "secondgear.log").find("1分钟存档保存"), std::string::npos);
}

TEST_F(RunnerTest, VersionPrintsWhatTheLoadingScreenShows) {
    const Outcome r = Secondgear("--version");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "Second Gear v" + std::string(engine::Device::AppVersion()) + "\n");
    EXPECT_EQ(r.err, "");
}

// A save that does not read while the copy kept before its last write does: the
// refusal says how to go back, savetool does it on the player's word and keeps
// the damaged save.
TEST_F(RunnerTest, ADamagedSaveWithAGoodPreviousCopyIsRefusedWithTheWayBack) {
    // Long enough for the guide to play the first-run stage: a save made before
    // its end makes a new game at the next start.
    ASSERT_EQ(Secondgear(Headless(150)).code, 0);
    // The second run writes the save again, which leaves a readable earlier copy in Kest-Ron.prev
    // for the tool to put back.
    ASSERT_EQ(Secondgear(Headless(1)).code, 0);
    std::string bytes = Read(data_ / "Kest-Ron");
    // One bit changes in the middle byte; the length stays the same.
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
    std::ofstream(data_ / "Kest-Ron", std::ios::binary | std::ios::trunc) << bytes;
    const std::string previous = Read(data_ / "Kest-Ron.prev");
    const auto files = Listing(data_);

    const Outcome refused = Secondgear(Headless(60));
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(Lines(refused.err), 1u) << refused.err;
    // The line must contain the command ready for use, with the save's full path in quotes.
    EXPECT_NE(refused.err.find("savetool restore-previous \"" + (data_ / "Kest-Ron").string() + "\""),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(Listing(data_), files);
    EXPECT_EQ(Read(data_ / "Kest-Ron"), bytes);

    const std::string restore = "restore-previous '" + (data_ / "Kest-Ron").string() + "'";
    {
        // Unlike check, restore-previous changes the folder, so it is refused while the folder is
        // held and has to leave the files as they are.
        engine::DataFolder held = engine::DataFolder::Claim(data_, 64);
        held.Keep();
        EXPECT_EQ(Secondgear(restore, SG_SAVETOOL_EXE).code, 2);
        EXPECT_EQ(Listing(data_), files);
    }
    const Outcome restored = Secondgear(restore, SG_SAVETOOL_EXE);
    ASSERT_EQ(restored.code, 0) << restored.err;
    EXPECT_EQ(Read(data_ / "Kest-Ron"), previous);
    const auto after = Listing(data_);
    // The number at the end of the damaged copy's name is not known beforehand, so the file is
    // found by its prefix. The ASSERT comes before the iterator is used.
    const auto damaged = std::find_if(after.begin(), after.end(),
                                      [](const std::string& n) { return n.rfind("Kest-Ron.damaged-", 0) == 0; });
    ASSERT_NE(damaged, after.end());
    EXPECT_EQ(Read(data_ / *damaged), bytes);
    // The save reads again: there is nothing to put back, and the game goes on.
    EXPECT_EQ(Secondgear(restore, SG_SAVETOOL_EXE).code, 1);
    const Outcome again = Secondgear(Headless(1));
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_NE(again.out.find("continuing the saved game"), std::string::npos) << again.out;
}

TEST_F(RunnerTest, ArgumentsInErrorLinesAreQuotedWithControlCharactersEscaped) {
    // A line break that would forge a second line, and a colour escape.
    const std::string nasty = "x\nsecondgear: fake\x1b[31m";
    const std::string shown = R"(x\nsecondgear: fake\x1b[31m)";
    const std::string arg = "\"$(printf 'x\\nsecondgear: fake\\033[31m')\"";
    const fs::path dir = root_ / nasty;
    // Holding the folder with the awkward name makes the last command below fail as well, so that
    // its error line has to print a path. The other commands fail on the argument itself.
    engine::DataFolder held = engine::DataFolder::Claim(dir, 64);
    held.Keep();
    for (const std::string& args :
         {"--headless --seconds 5 " + arg, "--headless --seconds " + arg, "--headless --seconds 5 --seed " + arg,
          "--headless --seconds 5 --save-password-file " + arg, "--headless --seconds 5 --save-password-env " + arg,
          "--headless --seconds 5 --data-dir \"$(printf '" + root_.string() + "/x\\nsecondgear: fake\\033[31m')\""}) {
        SCOPED_TRACE(args);
        const Outcome r = Secondgear(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(Lines(r.err), 1u) << r.err;
        EXPECT_NE(r.err.find(shown), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
    }
}

TEST_F(RunnerTest, BadArgumentsExitTwoAndHelpNamesEveryFlag) {
    // Besides missing, unknown and conflicting options, the list has numbers that parse but are
    // out of range: 1e300 seconds, and a speed of 1e-300, which is positive yet would stretch five
    // seconds beyond any use. The quoted ' -5' has a leading blank and a sign, which the C number
    // functions would accept even for an unsigned value.
    for (const char* args : {"--window --headless --seconds 10", "--headless", "--headless --seconds -1",
                             "--headless --seconds 5 --screenshot x.png", "--window --screenshot x.png",
                             "--window --seconds 5 --screenshot", "--headless --seconds 5 --speed 0",
                             "--headless --seconds 5 --seed x", "--headless --seconds 5 --frobnicate",
                             "--headless --seconds 5 --data-dir", "--headless --seconds 1e300",
                             "--headless --seconds 5 --speed 1e-300", "--headless --seconds 5 --seed ' -5'"}) {
        SCOPED_TRACE(args);
        const Outcome r = Secondgear(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(Lines(r.err), 1u) << r.err;
    }
    const Outcome help = Secondgear("--help");
    EXPECT_EQ(help.code, 0);
    for (const char* flag : {"--window", "--headless", "--screenshot", "--seconds", "--speed", "--seed", "--start-time", "--data-dir", "--new-game", "--verbose", "--version",
                             "--save-password-env", "--save-password-file", "--dev", "--help"})
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
}

// The run writes its object tree as JSON when it ends. The test walks scenes, objects and
// components and looks at the VoWork.VoAILerp entries alone.
TEST_F(RunnerTest, AgentsAreCountedEachMinuteAndTheTreeShowsThemWithTheirWaypoints) {
    const fs::path tree = root_ / "t.json";
    const Outcome r = Secondgear(Headless(240) + " --new-game --dump-tree '" + tree.string() + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("[00:04:00] coins "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" customers, 3 workers, "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" cars\n"), std::string::npos) << r.out;

    const nlohmann::json j = nlohmann::json::parse(Read(tree));
    int walking = 0, working = 0, pooled = 0;
    for (const auto& scene : j["scenes"])
        for (const auto& o : scene["objects"])
            for (const auto& c : o["components"]) {
                if (c["type"] != "VoWork.VoAILerp") continue;
                const auto& f = c["fields"];
                // An inactive object is counted as pooled and skipped, since its target says
                // nothing about the running game.
                if (!o["activeInHierarchy"].get<bool>()) {
                    ++pooled;
                    continue;
                }
                // curTarget is not a string when there is no target; that becomes an empty path
                // here instead of an exception from get.
                const std::string at = f["curTarget"].is_string() ? f["curTarget"].get<std::string>() : "";
                // Each comparison adds 0 or 1, so one pass over the components counts both kinds.
                walking += f["AIName"] == 23;
                working += f["AIName"] == 22;
                // A car waiting for its next place stands where it was, without a target.
                if (f["AiType"] == 2 && f["AIState"] == 0 && at.empty()) continue;
                // A waypoint of the network, or a point of the car a worker is busy at.
                const bool onCar = f["AIName"] == 22 && at.find("/交互点位/Point") != std::string::npos;
                EXPECT_TRUE(at.rfind("&/Environment/VoPath/", 0) == 0 || onCar) << o["path"] << " " << at;
            }
    // The number of customers varies during play, so it has a lower bound; the workers must be
    // exactly the three that the status line names.
    EXPECT_GE(walking, 2);
    EXPECT_EQ(working, 3);
    EXPECT_GE(pooled, 14) << "the other customer skins wait in their pools";
}

// Map 1's buildings, rooms and items as the tables name them, each in a short
// run's tree at its path with its id.
TEST_F(RunnerTest, TheTreeHoldsEveryBuildingRoomAndItemOfTheTablesAtItsPath) {
    const fs::path tree = root_ / "t.json";
    const Outcome r = Secondgear(Headless(10) + " --new-game --dump-tree '" + tree.string() + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("load done"), std::string::npos) << r.out;
    std::map<std::string, std::map<std::string, nlohmann::json>> fieldsAt;  // path, component type
    std::map<std::string, int> typeCount;
    const nlohmann::json j = nlohmann::json::parse(Read(tree));
    for (const auto& scene : j["scenes"])
        for (const auto& o : scene["objects"])
            for (const auto& c : o["components"]) {
                // Two components of one type at the same path would overwrite each other here, but
                // typeCount counts both. The totals at the end therefore also catch duplicates.
                fieldsAt[o["path"]][c["type"]] = c["fields"];
                ++typeCount[c["type"]];
            }

    testsupport::TestGame tables;
    // The expectations come from the build's own tables, loaded in this process, so the resource
    // root is set before the configuration is read.
    tables.paths().SetResourceRoot(SG_BINARY_DIR "/resources");
    Veltrix::BindConfigurationSeams(tables.game());
    const auto* config = Veltrix::ConfigManager::Instance().Config();
    // An id belongs to map 1 when its first decimal digit is 1: 1001 counts, 2001 does not.
    auto onMap1 = [](int id) { return std::to_string(id).front() == '1'; };
    // Reports a missing path or component and returns without ending the test, so one run can list
    // several gaps. The lookups use find because operator[] would add empty entries.
    auto expectAt = [&](const std::string& path, const char* type, const char* field, int id) {
        const auto o = fieldsAt.find(path);
        if (o == fieldsAt.end()) return ADD_FAILURE() << id << ": nothing at " << path;
        const auto c = o->second.find(type);
        if (c == o->second.end()) return ADD_FAILURE() << id << ": no " << type << " at " << path;
        EXPECT_EQ(c->second[field], id) << path;
    };
    int buildings = 0, rooms = 0, items = 0;
    // The comma ties the counter to the check, so both stand under the if and a row of another map
    // is not counted.
    for (const auto& b : config->BuildConfigData)
        if (onMap1(b.ID)) expectAt("/SceneItemManager/" + b.Path, "Building", "id", b.ID), ++buildings;
    for (const auto& room : config->RoomConfigData)
        if (onMap1(room.ID)) expectAt("/SceneItemManager/" + room.Path, "Room", "roomId", room.ID), ++rooms;
    for (const auto& w : config->WupinConfigData) {
        if (!onMap1(w.ID) || w.isWokrer) continue;
        // An item's place is not in its own row; it comes from the first PrefabLevelData row with
        // the same ID. The ASSERT stops the test before a missing row could be read.
        const auto row = std::find_if(config->PrefabLevelData.begin(), config->PrefabLevelData.end(),
                                      [&](const auto& p) { return p.ID == w.ID; });
        ASSERT_NE(row, config->PrefabLevelData.end()) << w.ID;
        expectAt("/" + row->ParentName, "Item", "id", w.ID);
        ++items;
    }
    // Without these minimums, empty tables and an empty tree would agree at 0 and the comparisons
    // below would pass.
    EXPECT_GE(buildings, 4);
    EXPECT_GE(rooms, 10);
    EXPECT_GE(items, 30);
    // and nothing else of their kinds
    EXPECT_EQ(typeCount["Building"], buildings);
    EXPECT_EQ(typeCount["Room"], rooms);
    EXPECT_EQ(typeCount["Item"], items);
}

// An output file that cannot or must not be written stops the start at once,
// before the game is touched: the save, the preferences and a pipe stay as they
// were, headless and in the window alike.
TEST_F(RunnerTest, AnOutputPathThatWouldDestroyDataOrHangIsRefusedBeforeTheStart) {
    ASSERT_EQ(Secondgear(Headless(1)).code, 0);
    std::ofstream(data_ / "preferences.json") << "{}\n";
    // Opening a pipe for writing waits until something reads it, so a start that simply opened its
    // output file would hang here.
    ASSERT_EQ(::mkfifo((root_ / "pipe").c_str(), 0600), 0);
    const auto files = Listing(data_);
    const std::string save = Read(data_ / "Kest-Ron");
    for (const std::string option : {"--dump-tree", "--screenshot"})
        for (const fs::path& file : {data_ / "Kest-Ron", data_ / "preferences.json", root_ / "pipe", data_,
                                     root_ / "no/such/folder/t.json"}) {
            SCOPED_TRACE(option + " " + file.string());
            // --screenshot goes with the window, so it gets other arguments than --dump-tree. The
            // refusal has to come early enough that no line reaches standard output.
            const std::string args = option == "--dump-tree" ? Headless(600) : "--window --seconds 600 --data-dir '" + data_.string() + "'";
            const Outcome r = Secondgear(args + " " + option + " '" + file.string() + "'");
            EXPECT_EQ(r.code, 2);
            EXPECT_EQ(Lines(r.err), 1u) << r.err;
            EXPECT_NE(r.err.find("secondgear: " + option + ": cannot write"), std::string::npos) << r.err;
            EXPECT_TRUE(r.out.empty()) << r.out;
            EXPECT_EQ(Listing(data_), files);
            EXPECT_EQ(Read(data_ / "Kest-Ron"), save);
            EXPECT_EQ(Read(data_ / "preferences.json"), "{}\n");
        }
    // Asks for the type without opening the pipe, and shows that no ordinary file was put in its
    // place.
    EXPECT_EQ(fs::status(root_ / "pipe").type(), fs::file_type::fifo);
}

// The tree path itself is good here, and the start fails for another reason. A file made in
// advance must be gone again, and one that was there before must keep its contents.
TEST_F(RunnerTest, AStartThatFailsLeavesNoTreeFileBehindAndAnOldOneAsItWas) {
    const fs::path fresh = root_ / "fresh.json", old = root_ / "old.json";
    std::ofstream(old, std::ios::binary) << "{}";
    for (const fs::path& tree : {fresh, old}) {
        SCOPED_TRACE(tree.string());
        // A data folder whose name is too long for the system stops the start.
        const Outcome r = Secondgear("--headless --seconds 60 --data-dir '" + (data_ / std::string(300, 'n')).string() +
                                     "' --dump-tree '" + tree.string() + "'");
        EXPECT_EQ(r.code, 2) << r.err;
        EXPECT_NE(r.err.find("\" is too long"), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_EQ(Read(old), "{}");
}


// Same seed, start time and options: the same game, the same record; also for two
// runs that are both cut in two by a save and a restart at the same point.
TEST_F(RunnerTest, TheSameSeedStartTimeAndOptionsSaveTheSameRecordAlsoWhenBothRunsAreCutInTwo) {
    // Compares the stored document as text instead of the file's bytes. An unreadable save gives
    // an empty string, which the ASSERT below rules out so that two failures cannot pass as equal.
    auto record = [&](const fs::path& dir) {
        engine::SaveStore::Settings settings;
        settings.folder = dir;
        settings.password = "7kqmwe2p";
        engine::SaveStore store(settings);
        const auto doc = store.ReadPath(dir / "Kest-Ron");
        return doc ? doc->dump(1) : std::string();
    };
    auto run = [&](const fs::path& dir, const std::string& args) {
        const Outcome r = Secondgear("--headless --data-dir '" + dir.string() + "' " + args);
        EXPECT_EQ(r.code, 0) << r.err;
        std::string out = r.out;
        // The output may name the run's own folder, which differs between runs, so each mention
        // becomes DIR before the texts are compared.
        for (size_t at; (at = out.find(dir.string())) != std::string::npos;) out.replace(at, dir.string().size(), "DIR");
        return out;
    };
    const std::string first = "--seconds 150 --new-game --seed 3 --start-time 1798761600";
    // Starts 400 seconds after the first run's start time; that run lasts 150, so the clock moves
    // on by 250 seconds between them. There is no --new-game, so it continues the save.
    const std::string second = "--seconds 90 --seed 4 --start-time 1798762000";
    const fs::path a = root_ / "a", b = root_ / "b", other = root_ / "other";
    const std::string outA = run(a, first), outB = run(b, first);
    EXPECT_EQ(outA, outB);
    EXPECT_NE(outA.find("bought"), std::string::npos) << outA;
    const std::string recordA = record(a);
    ASSERT_FALSE(recordA.empty());
    EXPECT_EQ(recordA, record(b));
    run(other, "--seconds 150 --new-game --seed 5 --start-time 1798761600");
    // Guards the equality above: if the seed had no effect, equal records would prove little.
    EXPECT_NE(record(other), recordA) << "another seed plays another game";

    EXPECT_EQ(run(a, second), run(b, second));
    EXPECT_EQ(record(a), record(b));
    // The continued run must have changed the record, or the second comparison would just repeat
    // the first.
    EXPECT_NE(record(a), recordA);
}

}  // namespace
