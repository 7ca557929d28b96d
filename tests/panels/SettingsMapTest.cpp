// The settings pop-up and the map, tapped as a finger taps them from the
// default fixture on the shipped tables and templates.
#include <gtest/gtest.h>

#include <string>

#include "TapScript.h"
#include "core/VoAudio.h"
#include "data/config/ConfigManager.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/util/Log.h"
#include "panels/features/FeatureViews.h"
#include "tests/support/PanelHarness.h"
#include "platform/RewardOffers.h"
#include "platform/Clipboard.h"
#include "ui/Toasts.h"
#include "world/MinimapCtrl.h"
#include "world/VoCamera.h"

namespace {

using testsupport::Fixture;
using testsupport::PanelHarness;
using VoWork::VoAudio;

constexpr const char* kMusic = "SettingPanel(Clone)/Panel/Body/btnMusic";
constexpr const char* kSound = "SettingPanel(Clone)/Panel/Body/btnSound";
// Ends in a slash because the tests append a building's id, which is also the name of its button.
constexpr const char* kBuildings = "MapPanel(Clone)/Panel/Body/mMapRect/mBuildRoot/";

// The text of the toast on show, empty when none shows.
std::string Toast() {
    // The view can be null, and a hidden toast keeps its view, so both are checked before the text
    // is read.
    auto* toast = Veltrix::UI::UIManager::GetView<BlackToastViewQ>();
    return toast && toast->gameObject()->activeSelf() && toast->text ? toast->text->text() : std::string();
}

// Turns a row of the audio table into the clip name that the music source reports. The id must be
// in the table, as the row is used unchecked.
std::string Bgm(int id) { return Veltrix::ConfigManager::Instance().GetAudioConfig(id)->AudioName; }

// The knob has slid to the place of its state.
bool KnobAt(SettingBtnShow* look, bool on) {
    // The knob and its two stops are compared by local position, so the place of the panel on the
    // screen does not matter.
    const engine::Vector3 knob = look->imgDotmove->localPosition();
    const engine::Vector3 to = (on ? look->posOn : look->posOff)->localPosition();
    // The slide must have ended within 0.01 of its stop, and exactly one of the two pictures must
    // be on. A knob still under way reads false for either state.
    return (knob - to).magnitude() < 0.01f && look->imgOn->activeSelf() == on && look->imgOff->activeSelf() == !on;
}

TEST(SettingsPanel, TheSwitchesSaveTheSettingAndSetTheAudioAndTheVersionReadsTheAppVersion) {
    engine::LogCapture quiet;
    PanelHarness h(Fixture::Default);
    auto* panel = h.Open<SettingPanelUIQ>();
    ASSERT_TRUE(panel);
    // Built from the running device's version, so a new release does not break the test.
    EXPECT_EQ(h.Text("SettingPanel(Clone)/Panel/Body/txtLV"), "v" + std::string(engine::Device::AppVersion()));
    // Gives the knobs time to slide to their stops; KnobAt fails while one is moving.
    h.Frames(0.4);
    EXPECT_TRUE(KnobAt(panel->objMusic.Get(), true));
    EXPECT_TRUE(KnobAt(panel->objSound.Get(), true));

    ASSERT_TRUE(h.Click(kMusic));
    // A tap has to change three things, checked in turn: the saved setting, the audio switch and,
    // after the slide, the knob.
    EXPECT_FALSE(h.data().systemData->canPlayMusic);
    EXPECT_FALSE(VoAudio::MusicSwitch());
    h.Frames(0.4);
    EXPECT_TRUE(KnobAt(panel->objMusic.Get(), false));

    // On again, the garage's music; during the speed-up, its own.
    h.data().canPlaySpeedBgMusic = true;
    // Music was off, so this tap turns it on while the speed-up flag is set, and track 4002 is
    // expected.
    ASSERT_TRUE(h.Click(kMusic));
    EXPECT_TRUE(VoAudio::MusicSwitch());
    EXPECT_EQ(VoAudio::BgmAudioSourceName(), Bgm(4002));
    h.data().canPlaySpeedBgMusic = false;
    // Music is on now, so it takes two taps, off and on, to switch it on again with the flag
    // cleared. Track 4001 is then expected.
    ASSERT_TRUE(h.Click(kMusic));
    ASSERT_TRUE(h.Click(kMusic));
    EXPECT_EQ(VoAudio::BgmAudioSourceName(), Bgm(4001));

    ASSERT_TRUE(h.Click(kSound));
    EXPECT_FALSE(h.data().systemData->canPlaySound);
    EXPECT_FALSE(VoAudio::SoundSwitch());
    h.Frames(0.4);
    EXPECT_TRUE(KnobAt(panel->objSound.Get(), false));

    ASSERT_TRUE(h.Click("SettingPanel(Clone)/btnBack"));
    EXPECT_TRUE(h.Until([&] { return !h.Shown<SettingPanelUIQ>(); }, 1));
}

TEST(SettingsPanel, WithMusicSavedOffTheFirstOpenShowsTheKnobOffAndKeepsTheMusicOff) {
    engine::LogCapture quiet;
    PanelHarness h(Fixture::Default);
    h.data().systemData->canPlayMusic = false;
    // The harness started with music on, so the saved setting and the live switch are both set,
    // before the panel is first built.
    VoAudio::SetMusicSwitch(false);
    auto* panel = h.Open<SettingPanelUIQ>();
    ASSERT_TRUE(panel);
    h.Frames(0.4);
    EXPECT_TRUE(KnobAt(panel->objMusic.Get(), false));
    EXPECT_TRUE(KnobAt(panel->objSound.Get(), true));
    // Setting the knobs on opening must not count as a tap: a toggle here would turn the music
    // back on.
    EXPECT_FALSE(VoAudio::MusicSwitch());
}

TEST(SettingsPanel, TheCopyButtonCopiesTheGroupNumberAndSaysSo) {
    engine::LogCapture quiet;
    PanelHarness h(Fixture::Default);
    ASSERT_TRUE(h.Open<SettingPanelUIQ>());
    ASSERT_TRUE(h.Click("SettingPanel(Clone)/Panel/Body/copyFrame/btnCopy"));
    // The expected text is the view's own constant, so a change of wording needs no change here.
    EXPECT_TRUE(h.Until([&] { return Toast() == CpoyButtonWord::kCopiedText; }, 1));
}

// The marker follows the camera; taps map back to camera places.
TEST(MapPanelMapping, TheMarkerAndTheTapsFollowTheirFormulas) {
    engine::LogCapture quiet;
    PanelHarness h(Fixture::Default);
    auto* map = h.Open<MapPanel>();
    ASSERT_TRUE(map);
    // Fixed offset and scales, so the expected places can be worked out by hand: x is (camera x -
    // 170) * 2.5 and y is (camera z + 148) * 3.2. For the second row that is 10 * 2.5 = 25 and 8 *
    // 3.2 = 25.6.
    map->mOffsetPos = {0, 0};
    map->xScale = 2.5f;
    map->yScale = 3.2f;
    // The size comes from the template, since the marker's limits lie at half of it on each side.
    // The camera's height plays no part in the formula.
    const engine::Vector2 size = map->mMapRect->rect().size();
    ASSERT_GT(size.x, 100);
    struct Marker {
        engine::Vector3 camera;
        engine::Vector2 at;
    } markers[] = {
        {{170, 60, -148}, {0, 0}},
        {{180, 60, -140}, {25, 25.6f}},
        {{-1000, 60, -148}, {-size.x / 2, 0}},   // far west: the left edge
        {{1000, 60, -148}, {size.x / 2, 0}},     // far east: the right edge
        {{170, 60, -1000}, {0, -size.y / 2}},    // far south: the bottom edge
        {{170, 60, 1000}, {0, 1148 * 3.2f}},     // far north: no limit
    };
    // West, east and south stop at the edge: camera x -1000 would give -1170 * 2.5 = -2925 and is
    // held at -size.x / 2. North runs on to 1148 * 3.2 = 3673.6.
    for (const Marker& m : markers) {
        const engine::Vector2 at = map->MarkerFor(m.camera);
        EXPECT_NEAR(at.x, m.at.x, 1e-2f) << m.camera.x << ", " << m.camera.z;
        EXPECT_NEAR(at.y, m.at.y, 1e-2f) << m.camera.x << ", " << m.camera.z;
    }
    // The offset is in camera units and is taken off before scaling: (10 - 4) * 2.5 = 15 and (8 +
    // 10) * 3.2 = 57.6.
    map->mOffsetPos = {4, -10};
    EXPECT_NEAR(map->MarkerFor({180, 60, -140}).x, 15, 1e-3f);
    EXPECT_NEAR(map->MarkerFor({180, 60, -140}).y, 57.6f, 1e-3f);

    // The way back divides by the scale and sets the height to 175: 25 / 2.5 + 170 = 180 and -32 /
    // 3.2 - 148 = -158. The offset set above is left out; with it, x would be 184.
    const auto target = map->CameraFor({25, -32});
    ASSERT_TRUE(target);
    EXPECT_NEAR(target->x, 180, 1e-3f);
    EXPECT_NEAR(target->y, 175, 1e-3f);
    EXPECT_NEAR(target->z, -158, 1e-3f);
    // Taps count only up to 20 units inside the edge. Exactly 20 is still taken, 19 is not, and a
    // point outside the map gives no target either.
    const float w = size.x / 2, ht = size.y / 2;
    EXPECT_TRUE(map->CameraFor({w - 20, ht - 20}));
    EXPECT_FALSE(map->CameraFor({w - 19, 0}));
    EXPECT_FALSE(map->CameraFor({0, -ht + 19}));
    EXPECT_FALSE(map->CameraFor({-w - 100, 0}));
}

class MapPanelTest : public ::testing::Test {
protected:
    // Held in an optional and filled here, after quiet_ is built, so the capture is there before
    // the game starts.
    void SetUp() override { h_.emplace(Fixture::Default); }
    PanelHarness& h() { return *h_; }
    // Reads the live position by value, so an earlier result can be kept and compared after a
    // move.
    engine::Vector3 Camera() { return VoCamera::Instance()->MainCameraTr()->position(); }
    // A finger's tap at a point of the map, in the map's own units from its centre.
    void TapMap(MapPanel* map, engine::Vector2 local) {
        // The local point goes to world space and from there to the screen, the space a finger
        // works in. The tap therefore passes through the real input path and not through a
        // handler.
        const engine::Vector3 world = map->mMapRect->TransformPoint({local.x, local.y, 0});
        const engine::Vector2 at = engine::ui::RectTransformUtility::WorldToScreenPoint(map->bg.Get(), world);
        const secondgear::Finger finger(h().world());
        finger.Press(at);
        // Press and release each get their own frame, so the game sees a touch begin and then end.
        h().Frame();
        finger.Release(at);
        h().Frame();
    }
    engine::LogCapture quiet_;
    std::optional<PanelHarness> h_;
};

TEST_F(MapPanelTest, TheMarkerStandsWhereATapWouldLookAtWhatTheCameraShows) {
    auto* map = h().Open<MapPanel>();
    ASSERT_TRUE(map);
    engine::Camera* cam = VoCamera::Instance()->MainCamera();
    // The ray through the middle of the view is what the camera looks at.
    const engine::Ray r = cam->ViewportPointToRay({0.5f, 0.5f, 0});
    // Follows the ray to height 0. Looking down, direction.y is negative, so the distance is
    // positive: from height 60 with direction.y -0.6 it is 100.
    const engine::Vector3 ground = r.GetPoint(-r.origin.y / r.direction.y);
    const engine::Vector3 marker = map->mCurLocation->localPosition();
    // A tap at the marker places the camera (175 high) to look at the same ground point.
    const auto target = map->CameraFor({marker.x, marker.y});
    ASSERT_TRUE(target);
    // The same direction from the new height: with -0.6 again, 175 / 0.6 is about 292 along the
    // ray. Both points agree only if the marker allows for the change of height.
    const engine::Vector3 seen = *target + r.direction * (target->y / -r.direction.y);
    EXPECT_NEAR(seen.x, ground.x, 0.5f);
    EXPECT_NEAR(seen.z, ground.z, 0.5f);
}

TEST_F(MapPanelTest, ABuiltBuildingsButtonTakesTheCameraThereAndAnUnbuiltOneOnlyToasts) {
    ASSERT_TRUE(h().Open<MapPanel>());
    // A button's alpha tells the state: 1 for a built building, 0.5 for an unbuilt one. It also
    // confirms which is which in this fixture.
    EXPECT_FLOAT_EQ(h().Object(std::string(kBuildings) + "1002")->GetComponent<engine::ui::CanvasGroup>()->alpha, 1);
    EXPECT_FLOAT_EQ(h().Object(std::string(kBuildings) + "1003")->GetComponent<engine::ui::CanvasGroup>()->alpha, 0.5f);
    const engine::Vector3 before = Camera();
    ASSERT_TRUE(h().Click(std::string(kBuildings) + "1003"));
    EXPECT_TRUE(h().Until([&] { return Toast() == "请扩建酒吧"; }, 1));
    // Waits after the toast, so that a camera move starting late would still be caught.
    h().Frames(1);
    EXPECT_LT((Camera() - before).magnitude(), 0.01f);
    // The refused tap leaves the map open, which the next tap needs.
    EXPECT_TRUE(h().Shown<MapPanel>());

    ASSERT_TRUE(h().Click(std::string(kBuildings) + "1002"));
    EXPECT_TRUE(h().Until([&] { return !h().Shown<MapPanel>(); }, 1));
    // The map closes before the camera has arrived; two seconds let the move play out.
    h().Frames(2);
    EXPECT_GT((Camera() - before).magnitude(), 1);
}

TEST_F(MapPanelTest, ATapNearTheEdgeOnlyClosesTheMapAndOneInsideMovesTheCamera) {
    auto* map = h().Open<MapPanel>();
    ASSERT_TRUE(map);
    const engine::Vector2 size = map->mMapRect->rect().size();
    const engine::Vector3 before = Camera();
    // Ten units from the edge lies within the 20-unit border, so there is no camera target and the
    // tap only closes the map.
    TapMap(map, {size.x / 2 - 10, 0});
    EXPECT_TRUE(h().Until([&] { return !h().Shown<MapPanel>(); }, 1));
    h().Frames(0.5);
    EXPECT_LT((Camera() - before).magnitude(), 0.01f);

    map = h().Open<MapPanel>();
    ASSERT_TRUE(map);
    // Open ground south of the shops, far from where a new game's camera looks.
    TapMap(map, {(50 - 170) * map->xScale, -180});
    EXPECT_TRUE(h().Until([&] { return !h().Shown<MapPanel>(); }, 1));
    h().Frames(2);
    EXPECT_GT((Camera() - before).magnitude(), 5);
}

TEST_F(MapPanelTest, AfterATapBothMapsShowWhereTheCameraLooks) {
    MinimapCtrl* mini = h().world().FindFirstComponent<MinimapCtrl>();
    ASSERT_TRUE(mini && mini->mapImage);
    // Lets the minimap place its picture for the starting camera before that place is noted.
    h().Frame();
    const engine::Vector3 picture = mini->mapImage->localPosition();
    // A tap at the marker places the camera 175 high over the same ground.
    auto* map = h().Open<MapPanel>();
    ASSERT_TRUE(map);
    const engine::Vector3 marker = map->mCurLocation->localPosition();
    const engine::Vector3 before = Camera();
    // Tapping the marker should keep the ground in view the same while the camera itself goes
    // elsewhere.
    TapMap(map, {marker.x, marker.y});
    ASSERT_TRUE(h().Until([&] { return !h().Shown<MapPanel>(); }, 1));
    h().Frames(0.5);
    // The tap's height of 175 shows that the camera has arrived, so the comparisons below are not
    // made halfway.
    ASSERT_NEAR(Camera().y, 175, 1e-2f);
    // Without a real move, an unchanged minimap would prove nothing.
    ASSERT_GT((Camera() - before).magnitude(), 50);
    EXPECT_NEAR(mini->mapImage->localPosition().x, picture.x, 0.5f);
    EXPECT_NEAR(mini->mapImage->localPosition().y, picture.y, 0.5f);

    // A tap elsewhere: the marker stands where the finger was.
    map = h().Open<MapPanel>();
    ASSERT_TRUE(map);
    // The reopened map works the marker out anew from the higher camera and must come to the same
    // spot.
    EXPECT_NEAR(map->mCurLocation->localPosition().x, marker.x, 0.5f);
    EXPECT_NEAR(map->mCurLocation->localPosition().y, marker.y, 0.5f);
    // A small step from the marker, different in x and y, so swapped or mirrored axes would show.
    const engine::Vector2 tapped{marker.x + 30, marker.y - 20};
    TapMap(map, tapped);
    ASSERT_TRUE(h().Until([&] { return !h().Shown<MapPanel>(); }, 1));
    h().Frames(0.5);
    map = h().Open<MapPanel>();
    ASSERT_TRUE(map);
    EXPECT_NEAR(map->mCurLocation->localPosition().x, tapped.x, 0.5f);
    EXPECT_NEAR(map->mCurLocation->localPosition().y, tapped.y, 0.5f);
}

TEST(MapPanelContent, AButtonNamingNoBuildingIsLeftOutWithOneReportAndTheRestWork) {
    engine::LogCapture log;
    PanelHarness h(Fixture::Default);
    // The template is changed before the panel is opened, since the panel builds its list of
    // buttons from it.
    engine::GameObject* tpl = engine::Templates::Load("Prefab/UIView/MapPanel");
    ASSERT_TRUE(tpl);
    engine::GameObject* root = nullptr;
    // Finds the buttons' parent through a known one, 1001. The true takes in inactive objects as
    // well.
    for (engine::ui::CanvasGroup* g : tpl->GetComponentsInChildren<engine::ui::CanvasGroup>(true))
        if (g->gameObject()->name() == "1001") root = g->transform()->parent()->gameObject();
    ASSERT_TRUE(root);
    engine::GameObject* bad = engine::World::AttachDetached(root, engine::World::CreateDetached("1005", true));
    // Gives the stray button the same component as the real ones, so only its name sets it apart.
    bad->AddComponent<engine::ui::CanvasGroup>();
    auto* map = h.Open<MapPanel>();
    ASSERT_TRUE(map);
    // One report and no more: the button is skipped once, and the list keeps its six real
    // buildings.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "1005 names no building"), 1u);
    EXPECT_EQ(map->mBuildList.size(), 6u);
    // Nothing is stored under the stray name, so a later lookup finds no half-built entry.
    EXPECT_FALSE(map->mBuildList.get("1005"));
}

}  // namespace
