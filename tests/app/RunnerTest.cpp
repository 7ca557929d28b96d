#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/state/SystemData.h"
#include "engine/io/SaveFile.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string out, err;
};

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<std::string> names;
    if (fs::exists(dir))
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::path(::testing::TempDir()) / ("sg-runner-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        data_ = root_ / "data";
    }
    void TearDown() override { fs::remove_all(root_); }

    Outcome Secondgear(const std::string& args, const fs::path& exe = SG_SECONDGEAR_EXE) {
        const fs::path out = root_ / "stdout", err = root_ / "stderr";
        // The built-in password and a known environment, whatever the caller's.
        const std::string cmd = "env -u SECONDGEAR_SAVE_PASSWORD LANG=C '" + exe.string() + "' " + args + " >'" +
                                out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(cmd.c_str());
        Outcome r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = Read(out);
        r.err = Read(err);
        return r;
    }
    std::string Headless(double seconds) {
        return "--headless --seconds " + std::to_string(seconds) + " --data-dir '" + data_.string() + "'";
    }
    Veltrix::SystemData Stored() {
        engine::SaveStore::Settings settings;
        settings.folder = data_;
        settings.password = "7kqmwe2p";
        engine::SaveStore store(settings);
        return store.Load<Veltrix::SystemData>("ZtRecord", "Kest-Ron");
    }

    fs::path root_, data_;
};

TEST_F(RunnerTest, SecondRunContinuesTheFirstRunsGame) {
    const Outcome first = Secondgear(Headless(120) + " --seed 7");
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_NE(first.out.find("new game"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("[00:01:00] coins "), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("[00:02:00] coins "), std::string::npos) << first.out;
    EXPECT_EQ(first.out.find("[00:03:00]"), std::string::npos);
    const Veltrix::SystemData afterFirst = Stored();
    EXPECT_TRUE(afterFirst.isInit);
    const int64_t playedFirst = afterFirst.mapDataDic.at(1).nowPlayerGameAllTime;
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

TEST_F(RunnerTest, DamagedSaveStopsWithExitTwoAndStaysByteForByte) {
    ASSERT_EQ(Secondgear(Headless(1)).code, 0);
    std::string bytes = Read(data_ / "Kest-Ron");
    bytes[bytes.size() / 3] = static_cast<char>(bytes[bytes.size() / 3] ^ 0x40);
    std::ofstream(data_ / "Kest-Ron", std::ios::binary | std::ios::trunc) << bytes;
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
    std::ofstream(bin / "resources" / "Config" / "ConfigData.bytes", std::ios::binary) << "ROWPAK";
    const Outcome r = Secondgear(Headless(60), bin / "secondgear");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(Lines(r.err), 1u) << r.err;
    EXPECT_NE(r.err.find("cannot load"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(data_));
}

TEST_F(RunnerTest, BadArgumentsExitTwoAndHelpNamesEveryFlag) {
    for (const char* args : {"--window --headless --seconds 10", "--headless", "--headless --seconds -1",
                             "--headless --seconds 5 --screenshot x.png", "--window --screenshot x.png",
                             "--window --seconds 5 --screenshot", "--headless --seconds 5 --speed 0",
                             "--headless --seconds 5 --seed x", "--headless --seconds 5 --frobnicate",
                             "--headless --seconds 5 --data-dir", "--headless --seconds 1e300"}) {
        SCOPED_TRACE(args);
        const Outcome r = Secondgear(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(Lines(r.err), 1u) << r.err;
    }
    const Outcome help = Secondgear("--help");
    EXPECT_EQ(help.code, 0);
    for (const char* flag : {"--window", "--headless", "--screenshot", "--seconds", "--speed", "--seed", "--data-dir", "--new-game",
                             "--save-password-env", "--save-password-file", "--help"})
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
}

}  // namespace
