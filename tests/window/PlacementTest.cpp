/*
 * Pins down where the window opens and where the portrait screen lies inside it. The first group
 * works out a default rectangle from a display's usable area; the second writes a placement to a
 * preferences file, opens that file again and lets the restore judge it against a list of
 * displays; the third maps the screen column to window pixels and back. The fixture's tests share
 * one file path, emptied before and after each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>

#include "app/window/Placement.h"
#include "engine/io/Preferences.h"

namespace {

namespace fs = std::filesystem;
using secondgear::window::Placement;
using secondgear::window::Rect;

class PlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running side by side from sharing a
        // file.
        file_ = fs::path(::testing::TempDir()) / ("sg-placement-" + std::to_string(::getpid()) + ".json");
        // An id can be reused, so a file left by an earlier process goes first.
        fs::remove(file_);
    }
    void TearDown() override { fs::remove(file_); }
    fs::path file_;
};

TEST(Placement, DefaultIsThePortraitCanvasFittedAndCentred) {
    // Height is 90 % of 1040 = 936, width 936 * 9 / 16 = 526.5, cut to 526; the rest is halved:
    // (1920 - 526) / 2 = 697 and (1040 - 936) / 2 = 52.
    EXPECT_EQ(secondgear::window::DefaultRect({0, 0, 1920, 1040}), (Rect{697, 52, 526, 936}));
    // A second display to the right, in portrait.
    EXPECT_EQ(secondgear::window::DefaultRect({1920, 0, 1080, 1920}), (Rect{1974, 96, 972, 1728}));
    // Never below the smallest window.
    EXPECT_EQ(secondgear::window::DefaultRect({0, 0, 200, 200}).w, secondgear::window::kMinWidth);
}

TEST_F(PlacementTest, StoredPlacementComesBackAndBadOnesFallBack) {
    const std::vector<Rect> displays = {{0, 0, 1920, 1040}, {1920, 0, 1080, 1920}};
    struct Case {
        const char* what;
        Rect stored;
        float scale;
        Rect expected;
        float expectedScale;
    };
    const Case cases[] = {
        {"kept as it was", {100, 50, 600, 800}, 1.5f, {100, 50, 600, 800}, 1.5f},
        {"on the second display", {2000, 100, 500, 900}, 1.0f, {2000, 100, 500, 900}, 1.0f},
        {"display gone: centred on the primary", {5000, 100, 500, 900}, 1.0f, {710, 70, 500, 900}, 1.0f},
        {"title bar above the screen", {100, -200, 500, 900}, 1.0f, {710, 70, 500, 900}, 1.0f},
        {"larger than its display", {0, 0, 4000, 3000}, 1.0f, {0, 0, 1920, 1040}, 1.0f},
        {"too small: the default", {10, 10, 20, 20}, 1.0f, {697, 52, 526, 936}, 1.0f},
        {"scale out of range", {100, 50, 600, 800}, 9.0f, {100, 50, 600, 800}, secondgear::window::kMaxUiScale},
        {"the largest place", {INT_MAX, INT_MAX, 600, 800}, 1.0f, {660, 120, 600, 800}, 1.0f},
        {"the largest size", {0, 0, INT_MAX, INT_MAX}, 1.0f, {0, 0, 1920, 1040}, 1.0f},
        {"the smallest place", {INT_MIN, INT_MIN, 600, 800}, 1.0f, {660, 120, 600, 800}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Preferences prefs(file_);
        // The scale goes in separately below, so a value out of range such as 9 reaches the file
        // as it is.
        secondgear::window::StorePlacement(prefs, {c.stored, 1.0f});
        prefs.SetFloat("ui_scale", c.scale);
        // Read back from the file, as the next launch does.
        const engine::Preferences next(file_);
        const Placement p = secondgear::window::RestorePlacement(next, displays);
        EXPECT_EQ(p.rect, c.expected);
        EXPECT_FLOAT_EQ(p.uiScale, c.expectedScale);
    }
}

TEST(Placement, TheGamesScreenIsThePortraitCanvasCentredAndScaled) {
    using secondgear::window::ScreenRegion;
    EXPECT_EQ(ScreenRegion(540, 960, 1.0f), (Rect{0, 0, 540, 960}));
    // 720 * 9 / 16 = 405 wide, and (1280 - 405) / 2 = 437.5 is cut to 437.
    EXPECT_EQ(ScreenRegion(1280, 720, 1.0f), (Rect{437, 0, 405, 720}));  // landscape: a centred column
    EXPECT_EQ(ScreenRegion(600, 960, 1.0f), (Rect{30, 0, 540, 960}));
    EXPECT_EQ(ScreenRegion(1280, 720, 0.5f), (Rect{538, 180, 203, 360}));
    // A larger scale never takes the screens past the window's edges: in the
    // portrait shape nothing changes, a landscape window widens the column.
    for (float scale : {1.1f, 1.2f, 1.5f, 3.0f}) EXPECT_EQ(ScreenRegion(540, 960, scale), (Rect{0, 0, 540, 960}));
    // The column widens to 405 * 1.2 = 486 while the height stays at the window's 720.
    EXPECT_EQ(ScreenRegion(1280, 720, 1.2f), (Rect{397, 0, 486, 720}));
    EXPECT_EQ(ScreenRegion(1280, 720, 3.0f), (Rect{32, 0, 1215, 720}));
    EXPECT_EQ(ScreenRegion(540, 1400, 1.2f), (Rect{0, 124, 540, 1152}));
    const secondgear::window::ScreenMap map = secondgear::window::ScreenMap::Of({438, 0, 405, 720});
    // Screen y counts up from the bottom and window y down from the top. The round trips also take
    // a point left of the screen, which must not be clamped.
    EXPECT_FLOAT_EQ(map.WindowX(0), 438);
    EXPECT_FLOAT_EQ(map.WindowY(0), 720);  // the screen's bottom
    EXPECT_FLOAT_EQ(map.ScreenX(map.WindowX(-100)), -100);
    EXPECT_FLOAT_EQ(map.ScreenY(map.WindowY(700)), 700);
}

TEST_F(PlacementTest, NothingStoredGivesTheDefault) {
    const engine::Preferences prefs(file_);
    const Placement p = secondgear::window::RestorePlacement(prefs, {{0, 0, 1920, 1040}});
    EXPECT_EQ(p.rect, (Rect{697, 52, 526, 936}));
    EXPECT_FLOAT_EQ(p.uiScale, 1.0f);
}

}  // namespace
