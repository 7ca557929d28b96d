// The screen gallery, for a few views and one language, so that it keeps
// working as the views and the window change.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "Gallery.h"
#include "data/state/DataManager.h"
#include "tests/support/NewGameTest.h"
#include "tests/support/Process.h"
#include "tests/support/TestWindow.h"

namespace {

namespace fs = std::filesystem;

// The share of pixels that differ between two pictures of one size.
double Differs(const testsupport::Picture& a, const testsupport::Picture& b) {
    size_t differ = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            const unsigned char *p = a.At(x, y), *q = b.At(x, y);
            differ += p[0] != q[0] || p[1] != q[1] || p[2] != q[2];
        }
    return static_cast<double>(differ) / (static_cast<double>(a.w) * a.h);
}

TEST(Gallery, DrawsEachViewAloneAndASheetOfThem) {
    const testsupport::TestFolder dir{"sg-gallery"};
    secondgear::gallery::Settings settings;
    settings.out = dir.path() / "screens";
    settings.resourceRoot = SG_BINARY_DIR "/resources";
    // A bar over the garage, a pop-up given a tap's record, and a toast given a text.
    settings.views = {"CoinUI", "RepairUI", "BlackToastViewQ"};
    settings.languages = {"zh-Hant"};
    std::ostringstream log;
    EXPECT_EQ(secondgear::gallery::Run(settings, log), 4) << log.str();

    const fs::path folder = settings.out / "zh-Hant";
    testsupport::Picture coin, repair, toast, sheet;
    ASSERT_TRUE(coin.Load(folder / "CoinUI.png"));
    ASSERT_TRUE(repair.Load(folder / "RepairUI.png"));
    ASSERT_TRUE(toast.Load(folder / "BlackToastViewQ.png"));
    ASSERT_TRUE(sheet.Load(folder / "sheet.png"));
    for (const auto* p : {&coin, &repair, &toast}) {
        EXPECT_EQ(p->w, settings.width);
        EXPECT_EQ(p->h, settings.height);
    }
    // Each view is shown alone: the pop-up's backdrop dims most of the garage
    // the coin bar leaves in view; the toast covers far less.
    EXPECT_GT(Differs(coin, repair), 0.5);
    EXPECT_LT(Differs(coin, toast), Differs(coin, repair));
    // Three half-size pictures side by side, with their names above them.
    EXPECT_GT(sheet.w, 3 * settings.width / 2);
    EXPECT_GT(sheet.h, settings.height / 2);
    for (const auto& e : fs::directory_iterator(folder))
        EXPECT_EQ(e.path().extension(), ".png") << "left behind: " << e.path();
}

TEST(Gallery, RefusesAViewOrLanguageItDoesNotKnowAndAPictureItMayNotWrite) {
    const testsupport::TestFolder dir{"sg-gallery-bad"};
    secondgear::gallery::Settings settings;
    settings.out = dir.path() / "screens";
    settings.resourceRoot = SG_BINARY_DIR "/resources";
    std::ostringstream log;
    settings.languages = {"fr"};
    EXPECT_THROW(secondgear::gallery::Run(settings, log), std::runtime_error);
    settings.languages = {"en"};
    settings.views = {"NoSuchPanel"};
    try {
        secondgear::gallery::Run(settings, log);
        ADD_FAILURE() << "an unknown view was drawn";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchPanel"), std::string::npos) << e.what();
    }
    // A folder where a picture goes: refused before the game starts, nothing written.
    settings.views = {"CoinUI", "RepairUI"};
    fs::create_directories(settings.out / "en" / "RepairUI.png");
    try {
        secondgear::gallery::Run(settings, log);
        ADD_FAILURE() << "a picture was written over a folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("RepairUI.png"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(settings.out / "en" / "CoinUI.png"));
    EXPECT_FALSE(fs::exists(settings.out / "en" / "sheet.png"));
}

// The samples are states a player can reach, in the order the gallery draws
// them on one game: no more cars than the garage holds, and a car is the group
// buyer's exactly when he holds it.
class GallerySamples : public testsupport::NewGameTest {};

TEST_F(GallerySamples, TheGarageAndTheHaggleAreStatesTheIntakeCanReach) {
    StartNewGame("sg-gallery-samples");
    if (HasFatalFailure()) return;
    const Veltrix::MapData& map = *dm().GetMapData();
    for (const char* view : {"BargainPanelUIQ", "GarageCarDialog", "GarageUI", "ScaleCarGarageUI"}) {
        SCOPED_TRACE(view);
        const secondgear::gallery::Sample sample = secondgear::gallery::SampleOf(view);
        EXPECT_LE(map.mCarSaveList.size(), static_cast<size_t>(map.garage.maxCount));
        for (const auto& car : map.mCarSaveList) {
            const bool held = std::find(map.mCarSellList.begin(), map.mCarSellList.end(), car) != map.mCarSellList.end();
            EXPECT_EQ(car->isBindTuanGou, held) << car->id << " score " << car->score;
        }
        if (std::string_view(view) == "GarageCarDialog") {
            const auto* car = std::any_cast<std::shared_ptr<Veltrix::CarSaveData>>(&sample.data);
            ASSERT_NE(car, nullptr);
            EXPECT_NE(std::find(map.mCarSaveList.begin(), map.mCarSaveList.end(), *car), map.mCarSaveList.end());
        }
    }
    EXPECT_EQ(map.mCarSellList.size(), 3u);
}

}  // namespace
