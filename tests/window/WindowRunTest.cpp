// The game in its window, run as a player would, on a private X server.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "XServer.h"
#include "tests/support/Process.h"
#include "tests/support/TestWindow.h"
#include "engine/io/Preferences.h"

namespace {

namespace fs = std::filesystem;

using testsupport::Lines;
using testsupport::Outcome;

// Runs the game as a child process with its data in a fresh folder. Runs within one test share
// that folder, so a later start finds what an earlier one stored.
class WindowRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.emplace("sg-window");
        root_ = folder_->path();
        data_ = root_ / "data";
    }
    void TearDown() override { folder_.reset(); }

    // `env`: variables to set; `unset`: "-u NAME" options.
    Outcome Secondgear(const std::string& args, const std::string& env = "", const std::string& unset = "") {
        // env takes its -u options before the assignments, so the order of the parts is fixed. It
        // also lets a test set a variable again that is unset here, as the font test does.
        return testsupport::Run("env -u SECONDGEAR_SAVE_PASSWORD -u SECONDGEAR_FONT " + unset +
                                    " LANG=C SDL_RENDER_DRIVER=software " + env + " '" +
                                    std::string(SG_SECONDGEAR_EXE) + "' " + args + " --data-dir '" + data_.string() +
                                    "'",
                                root_);
    }

    std::optional<testsupport::TestFolder> folder_;
    fs::path root_, data_;
};

// Adds a private X server. A skip comes before the base SetUp, so the folder is not made; TearDown
// then resets an empty optional, which does nothing.
class WindowOnX : public WindowRunTest {
protected:
    void SetUp() override {
        if (!SG_XVFB_TESTS) GTEST_SKIP() << "the window runs under Xvfb in the plain build only";
        WindowRunTest::SetUp();
        x_ = std::make_unique<testsupport::XServer>();
        ASSERT_FALSE(x_->display().empty()) << "Xvfb did not start (Debian package xvfb)";
    }
    Outcome InWindow(const std::string& args, const std::string& env = "") {
        return Secondgear("--window " + args, "DISPLAY=" + x_->display() + " " + env);
    }
    std::unique_ptr<testsupport::XServer> x_;
};

TEST_F(WindowOnX, OpensInThePortraitShapeAndKeepsItsPlacement) {
    const fs::path shot = root_ / "shot.png";
    const Outcome first = InWindow("--seconds 0.5 --screenshot '" + shot.string() + "'");
    ASSERT_EQ(first.code, 0) << first.err;
    testsupport::Picture img;
    ASSERT_TRUE(img.Load(shot));
    EXPECT_NEAR(static_cast<double>(img.w) / img.h, 1080.0 / 1920.0, 0.01) << img.w << "x" << img.h;
    EXPECT_GT(img.h, 600);  // 90 % of the screen's height, less what a desktop keeps
    {
        // The block closes the preferences before the next start reads the file.
        engine::Preferences prefs(data_ / "preferences.json");
        EXPECT_EQ(prefs.GetInt("window_height"), img.h);
        prefs.SetInt("window_x", 20);
        prefs.SetInt("window_y", 30);
        // Landscape, unlike the default shape, so a picture of this size can only come from the
        // stored values.
        prefs.SetInt("window_width", 720);
        prefs.SetInt("window_height", 480);
        prefs.SetFloat("ui_scale", 1.5f);
    }
    const Outcome second = InWindow("--seconds 0.5 --screenshot '" + shot.string() + "'");
    ASSERT_EQ(second.code, 0) << second.err;
    ASSERT_TRUE(img.Load(shot));
    EXPECT_EQ(img.w, 720);
    EXPECT_EQ(img.h, 480);
    // Opened anew to see what the second run left: it must write back the place it was given,
    // without drift.
    const engine::Preferences after(data_ / "preferences.json");
    EXPECT_EQ(after.GetInt("window_x"), 20);
    EXPECT_EQ(after.GetInt("window_y"), 30);
    EXPECT_FLOAT_EQ(after.GetFloat("ui_scale"), 1.5f);
}

// A window manager that frames the window, its title bar 20 pixels high.
class FramingWm {
public:
    // Starts the manager and waits for it. Its standard output is a pipe, and the read blocks
    // until the word arrives or the child ends, so no window is opened before the manager is there
    // to frame it.
    explicit FramingWm(const std::string& display) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], 1);
            close(fds[0]);
            setenv("DISPLAY", display.c_str(), 1);
            execl(SG_FRAMING_WM_EXE, SG_FRAMING_WM_EXE, static_cast<char*>(nullptr));
            // Reached only if execl failed. _exit leaves without running the test program's own
            // exit handlers in the child.
            _exit(127);
        }
        // While the parent held this end open, a child that died would give no end of file and the
        // read would wait forever.
        close(fds[1]);
        char said[8] = {};
        // Five bytes into a zeroed buffer of eight leave a terminated string; a shorter read
        // counts as not ready.
        ready_ = read(fds[0], said, 5) == 5 && std::string(said) == "ready";
        close(fds[0]);
    }
    ~FramingWm() {
        // The id is -1 if the pipe or the fork failed, and kill with -1 would signal every process
        // it may reach.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Waits for the end, so that no zombie is left behind.
            waitpid(pid_, nullptr, 0);
        }
    }
    bool ready() const { return ready_; }

private:
    pid_t pid_ = -1;
    bool ready_ = false;
};

// The place kept is the window's inside: under a title bar the window opens
// where it was left, start after start.
TEST_F(WindowOnX, UnderATitleBarTheWindowOpensWhereItWasLeft) {
    FramingWm wm(x_->display());
    ASSERT_TRUE(wm.ready()) << "the window manager did not start";
    std::vector<std::pair<int, int>> places;
    // The first run picks the place, the next two start from the stored one. If the frame's corner
    // were stored but used as the inside's, the place would move by the title bar's 20 pixels at
    // each start.
    for (int run = 0; run < 3; ++run) {
        const Outcome r = InWindow("--seconds 0.3");
        ASSERT_EQ(r.code, 0) << r.err;
        const engine::Preferences prefs(data_ / "preferences.json");
        places.emplace_back(prefs.GetInt("window_x"), prefs.GetInt("window_y"));
    }
    EXPECT_EQ(places[1], places[0]);
    EXPECT_EQ(places[2], places[0]);
}

TEST_F(WindowOnX, MissingFontIsReportedAndTheWindowGoesOn) {
    const fs::path shot = root_ / "shot.png";
    const Outcome r = InWindow("--seconds 0.3 --screenshot '" + shot.string() + "'", "SECONDGEAR_FONT=/nonexistent.ttc");
    EXPECT_EQ(r.code, 0) << r.err;
    // One line in all: the font is reported once and nothing else goes wrong.
    EXPECT_EQ(Lines(r.err), 1u) << r.err;
    EXPECT_NE(r.err.find("/nonexistent.ttc is missing"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(shot));
}

TEST_F(WindowRunTest, WithoutADisplayTheGameRunsHeadlessAfterANotice) {
    const fs::path shot = root_ / "shot.png";
    // Built on the plain fixture, so it needs no X server. With these variables unset SDL finds no
    // display even on a desktop.
    const Outcome r = Secondgear("--window --seconds 60 --screenshot '" + shot.string() + "'",
                                 "", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Lines(r.err), 1u) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    // The 60 seconds asked for are played out in full, as the log's clock shows; only the
    // screenshot is left out, since there is no window.
    EXPECT_NE(r.out.find("[00:01:00] coins "), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(shot));
    EXPECT_TRUE(fs::exists(data_ / "Kest-Ron"));
}

}  // namespace
