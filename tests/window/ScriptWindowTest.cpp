// A tap script played in the window, on a private X server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "XServer.h"
#include "tests/support/Process.h"
#include "tests/support/TestWindow.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own folder and X server. When SetUp skips, both pointers stay null and the
// test body does not run.
class ScriptWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!SG_XVFB_TESTS) GTEST_SKIP() << "the window runs under Xvfb in the plain build only";
        folder_ = std::make_unique<testsupport::TestFolder>("sg-script-window");
        x_ = std::make_unique<testsupport::XServer>();
        ASSERT_FALSE(x_->display().empty()) << "Xvfb did not start (Debian package xvfb)";
    }
    // Runs fixture writer and game in one shell command. The script, the data folder and the
    // script's screenshots have relative names, so the cd puts them in the test's folder; && keeps
    // the game from starting if the fixture fails. The two variables are unset so that the
    // caller's own password or font can't change the result.
    testsupport::Outcome Play(const std::string& script) {
        const fs::path root = folder_->path();
        std::ofstream(root / "play.script") << script;
        // A saved garage (its first-run stage done): the stage's blocker would cover the taps.
        return testsupport::Run("cd '" + root.string() + "' && '" + SG_WRITE_FIXTURE_EXE + "' Default data >/dev/null && " +
                                    "env -u SECONDGEAR_SAVE_PASSWORD -u SECONDGEAR_FONT " +
                                    "LANG=C SDL_RENDER_DRIVER=software DISPLAY=" + x_->display() + " '" +
                                    SG_SECONDGEAR_EXE + "' --window --seconds 12 --speed 4 --data-dir data --script play.script",
                                root);
    }
    // Members are destroyed in reverse order, so the server goes before the folder.
    std::unique_ptr<testsupport::TestFolder> folder_;
    std::unique_ptr<testsupport::XServer> x_;
};

TEST_F(ScriptWindow, StepsPlayOverTheWindowAndItsScreenshotsShowTheFrames) {
    // The drag stands between the two screenshots, with no other step there that could account for
    // a difference.
    const testsupport::Outcome r = Play(
        "at 1 tap buildButton\n"
        "at 2 screenshot before.png\n"
        "at 3 drag 0.9 0.5 0.1 0.5 1\n"
        "at 5 screenshot after.png\n"
        "at 6 tap-scene Room_100201/交互区域\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("] play.script line 5: tap-scene Room_100201/交互区域\n"), std::string::npos) << r.out;
    // The line above shows only that the step was reached; this one shows that the tap opened the
    // panel.
    EXPECT_NE(r.out.find("] tap: the equipment panel of room 100201"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("] play.script line 4: screenshot after.png\n"), std::string::npos) << r.out;
    // The drag moved the garage under the screens: the two pictures differ.
    testsupport::Picture before, after;
    ASSERT_TRUE(before.Load(folder_->path() / "before.png"));
    ASSERT_TRUE(after.Load(folder_->path() / "after.png"));
    // Equal sizes first, so that differing files can't come from a resized window.
    ASSERT_EQ(before.w, after.w);
    ASSERT_EQ(before.h, after.h);
    EXPECT_TRUE(testsupport::Read(folder_->path() / "before.png") != testsupport::Read(folder_->path() / "after.png"));
}

TEST_F(ScriptWindow, ATapThatMissesEndsTheWindowsRunAndTheGameIsSaved) {
    // The first step fails, so the second must not run: its picture is looked for below. The exit
    // code is 1, yet the save is still written.
    const testsupport::Outcome r = Play("at 1 tap NoSuchButton\nat 2 screenshot never.png\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("secondgear: play.script line 1: tap NoSuchButton: there is no object \"NoSuchButton\"\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find("saved: coins"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(folder_->path() / "never.png"));
}

}  // namespace
