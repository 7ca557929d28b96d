// Taps on the garage, cast from the screen through the main camera.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/gestures/Gestures.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Register.h"
#include "engine/physics/BoxCollider.h"
#include "data/config/ConfigManager.h"
#include "world/SceneItemManager.h"
#include "world/SceneObjects.h"
#include "world/VoCamera.h"

namespace worldtest {
namespace {

using engine::Vector3;
using Veltrix::EventType;

struct Panel {
    int id = 0, item = -1;
    float zoom = 0;
    Vector3 pos;
    int count = 0;
};

class TapTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadMap();
        Listen<EventType::halfPanelShow>([this](int room, int item, float z, Vector3 p) { Record(half, room, item, z, p); });
        Listen<EventType::U_BuildRoomID>([this](int room, float z, Vector3 p) { Record(buildRoom, room, -1, z, p); });
        Listen<EventType::U_BuildBuildingID>([this](int b, float z, Vector3 p) { Record(buildBuilding, b, -1, z, p); });
    }
    static void Record(Panel& p, int id, int item, float z, Vector3 pos) {
        p = {id, item, z, pos, p.count + 1};
    }
    // Brings a ground point to the middle of the screen and waits for the camera.
    void Look(Vector3 at) {
        VoCamera::Instance()->MoveTo(at, true, Vector3::zero(), {}, true);
        Frames(40);
    }
    engine::GameObject* Tap(Vector3 at, bool overUi = false) {
        return engine::GestureSystem::Of(world()).InjectTap(ScreenOf(at), overUi);
    }
    Vector3 CameraPos() { return VoCamera::Instance()->curMainCameraPos(); }
    float Zoom() { return VoCamera::Instance()->PinchZoomCamera()->Zoom; }

    Panel half, buildRoom, buildBuilding;
};

// The south edge of the first body-shop room, clear of its stations.
constexpr Vector3 kBodyRoom1{-18, 0.4f, -32.4f};
constexpr Vector3 kBodyRoom2{-18, 0.4f, -16.6f};
constexpr Vector3 kChassisLot{96, 1, -2};

TEST_F(TapTest, BuiltRoomOpensItsEquipmentPanelWithTheViewBeforeTheTap) {
    Room* room = SceneItemManager::Instance()->GetRoomById(100201);
    // Already at the room's zoom, so that the move alone decides where the room lands.
    VoCamera::Instance()->PinchZoomCamera()->Zoom = room->selectSize;
    Look(kBodyRoom1);
    const Vector3 before = CameraPos();
    const float zoom = Zoom();
    engine::GameObject* hit = Tap(kBodyRoom1);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name(), "交互区域");
    EXPECT_EQ(half.count, 1);
    EXPECT_EQ(half.id, 100201);
    EXPECT_EQ(half.item, 0);
    EXPECT_EQ(half.zoom, zoom);
    EXPECT_EQ(half.pos, before);
    EXPECT_EQ(buildRoom.count, 0);
    // The camera goes to the room: its focus point 70 % up the screen, at the room's zoom.
    Frames(40);
    EXPECT_NEAR(Zoom(), room->selectSize, 1e-3f);
    const Vector3 v = engine::Camera::Main(world())->WorldToViewportPoint(room->cameraFocus->position());
    EXPECT_NEAR(v.x, 0.5f, 1e-3f);
    EXPECT_NEAR(v.y, 0.7f, 1e-3f);
    // A tap on a room also opens the building's close view.
    EXPECT_EQ(SceneItemManager::Instance()->curSelectBuilding.Get(), room->Parent());
    EXPECT_TRUE(SceneItemManager::Instance()->sceneBoxCanClick);
}

TEST_F(TapTest, RoomForSaleOpensItsPurchasePanelCentred) {
    Look(kBodyRoom2);
    const Vector3 before = CameraPos();
    ASSERT_TRUE(Tap(kBodyRoom2));
    EXPECT_EQ(buildRoom.count, 1);
    EXPECT_EQ(buildRoom.id, 100202);
    EXPECT_EQ(buildRoom.pos, before);
    EXPECT_EQ(half.count, 0);
    Frames(40);
    Room* room = SceneItemManager::Instance()->GetRoomById(100202);
    const Vector3 v = engine::Camera::Main(world())->WorldToViewportPoint(room->cameraFocus->position());
    EXPECT_NEAR(v.y, 0.5f, 1e-3f);
}

TEST_F(TapTest, BuildingForSaleOpensItsPurchasePanelAndBuiltOnesAreNotTappable) {
    Look(kChassisLot);
    const Vector3 before = CameraPos();
    const float zoom = Zoom();
    engine::GameObject* hit = Tap(kChassisLot);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->parent()->name(), "Building_1003");
    EXPECT_EQ(buildBuilding.count, 1);
    EXPECT_EQ(buildBuilding.id, 1003);
    EXPECT_EQ(buildBuilding.zoom, zoom);
    EXPECT_EQ(buildBuilding.pos, before);
    EXPECT_TRUE(log_->Contains(" onTap  点击建筑1003"));

    // A built building has no tap area: the tap falls on what lies in it, or the ground.
    Look({-24, 1, 28});
    engine::GameObject* other = Tap({-24, 1, 28});
    ASSERT_TRUE(other);
    EXPECT_NE(other->parent() ? other->parent()->name() : "", "Building_1002");
    EXPECT_EQ(buildBuilding.count, 1);
}

TEST_F(TapTest, ItemOpensTheEquipmentPanelWithItselfPreselected) {
    Item* item = SceneItemManager::Instance()->GetItemById(10020103);
    ASSERT_TRUE(item);
    const Vector3 at = item->FocusPos();
    Look(at);
    const Vector3 before = CameraPos();
    engine::GameObject* hit = Tap(at);
    ASSERT_EQ(hit, item->gameObject());
    EXPECT_EQ(half.count, 1);
    EXPECT_EQ(half.id, 100201);
    EXPECT_EQ(half.item, 10020103);
    EXPECT_EQ(half.pos, before);
    // An item not bought has its tap area off: the tap reaches its room.
    Item* notBought = SceneItemManager::Instance()->GetItemById(10020101);
    Look(notBought->FocusPos());
    Tap(notBought->FocusPos());
    EXPECT_EQ(half.count, 2);
    EXPECT_EQ(half.item, 0);
}

TEST_F(TapTest, APointerPressAndReleaseIsATapADragPansTheWheelZooms) {
    Look(kBodyRoom2);
    engine::Input& input = engine::Input::Of(world());
    const engine::Vector2 at = ScreenOf(kBodyRoom2);
    input.PointerDown(at);
    Frames(3);
    input.PointerUp(at);
    Frames(1);
    EXPECT_EQ(buildRoom.count, 1);
    EXPECT_EQ(buildRoom.id, 100202);

    // Held too long, it is no tap.
    Frames(40);
    input.PointerDown(at);
    Frames(40);
    input.PointerUp(at);
    Frames(1);
    EXPECT_EQ(buildRoom.count, 1);

    // A drag beyond the threshold pans: the ground under the pointer follows it.
    const Vector3 before = CameraPos();
    input.PointerDown(at);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        input.SetPointerPosition({at.x - 10.0f * static_cast<float>(i), at.y});
        Frames(1);
    }
    input.PointerUp({at.x - 100, at.y});
    Frames(1);
    EXPECT_EQ(buildRoom.count, 1);
    EXPECT_GT(CameraPos().x, before.x + 1);

    // The wheel zooms within the clamps.
    engine::PinchZoomCamera* pinch = VoCamera::Instance()->PinchZoomCamera();
    const float zoom = pinch->Zoom;
    input.Scroll({0, 1});
    Frames(1);
    EXPECT_LT(pinch->Zoom, zoom);
    input.Scroll({0, -100});
    Frames(1);
    EXPECT_FLOAT_EQ(pinch->Zoom, pinch->ClampMax);
}

TEST_F(TapTest, TapsThatBeganOverTheUiDoNothing) {
    Look(kBodyRoom1);
    Tap(kBodyRoom1, true);
    Look(kBodyRoom2);
    Tap(kBodyRoom2, true);
    Look(kChassisLot);
    Tap(kChassisLot, true);
    EXPECT_EQ(half.count + buildRoom.count + buildBuilding.count, 0);
    EXPECT_FALSE(log_->Contains("点击"));
    // Nor does a button over a built room open its building's close view, which
    // the next tap on any button would leave, zooming the camera out.
    EXPECT_FALSE(SceneItemManager::Instance()->curSelectBuilding);
    EXPECT_FALSE(SceneItemManager::Instance()->sceneBoxCanClick);

    // Through the pointer: a press on a UI picture over the room is no scene tap.
    engine::ui::RegisterUiComponents();
    engine::GameObject* canvas = world().CreateObject("Canvas", nullptr, true);
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::GraphicRaycaster>();
    engine::GameObject* button = world().CreateObject("Button", canvas, true);
    button->rectTransform()->SetSizeDelta({4000, 4000});
    button->AddComponent<engine::ui::Image>();
    Look(kBodyRoom2);
    engine::Input& input = engine::Input::Of(world());
    const engine::Vector2 at = ScreenOf(kBodyRoom2);
    input.PointerDown(at);
    Frames(1);
    input.PointerUp(at);
    Frames(1);
    EXPECT_EQ(buildRoom.count, 0);
    button->SetActive(false);
    input.PointerDown(at);
    Frames(1);
    input.PointerUp(at);
    Frames(1);
    EXPECT_EQ(buildRoom.count, 1);
}

// What the window shows for the object under the pointer: the title of the
// nearest item, room or building up its parents, not the tap area's own name.
TEST_F(TapTest, SceneObjectsAreNamedByTheirTitles) {
    const auto& config = Veltrix::ConfigManager::Instance();
    Room* room = SceneItemManager::Instance()->GetRoomById(100201);
    Item* item = room->gameObject()->GetComponentInChildren<Item>(true);
    Building* building = SceneItemManager::Instance()->GetBuildingById(1001);
    ASSERT_TRUE(item);
    struct Case {
        const engine::GameObject* object;
        int titleId;
    } cases[] = {
        {room->gameObject()->FindChild("交互区域"), config.GetRoom(room->roomId)->titleID},
        {item->gameObject(), config.GetWuPin(item->id)->titleID},
        {building->gameObject()->FindChild("交互区域"), config.GetBuild(1001)->titleID},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.object);
        const std::optional<std::string> title = SceneObjectTitle(*c.object);
        ASSERT_TRUE(title) << c.object->name();
        EXPECT_EQ(*title, config.GetCurLan(c.titleId).value()) << c.object->name();
        EXPECT_FALSE(title->empty());
    }
    EXPECT_FALSE(SceneObjectTitle(*engine::Camera::Main(world())->gameObject()));
}

}  // namespace
}  // namespace worldtest
