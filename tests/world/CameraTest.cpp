// The scene camera: tweened moves and zooms, following, drag on and off, and the
// limit box that keeps the visible ground inside the built part of the map.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/gestures/Gestures.h"
#include "world/SceneItemManager.h"
#include "world/VoCamera.h"

namespace worldtest {
namespace {

using engine::Vector3;

class CameraTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadMap();
        cam = VoCamera::Instance();
    }
    // The ground point under a viewport point.
    Vector3 Ground(float vx, float vy) {
        const engine::Ray r = cam->MainCamera()->ViewportPointToRay({vx, vy, 0});
        float enter = 0;
        engine::Plane(Vector3::up(), Vector3::zero()).Raycast(r, enter);
        return r.GetPoint(enter);
    }
    Veltrix::Action Count(int& n) {
        return Veltrix::Action::Make([&n] { ++n; }, &n);
    }
    VoCamera* cam = nullptr;
};

TEST_F(CameraTest, MoveToBringsThePointUnderTheCentreOrHigher) {
    const Vector3 target{10, 0, 0};
    int done = 0;
    cam->MoveTo(target, true, Vector3::zero(), Count(done), true);
    EXPECT_FALSE(cam->DragCamera()->enabled());
    Frames(31);  // 0.48 s
    EXPECT_EQ(done, 0);
    Frames(2);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(cam->DragCamera()->enabled());
    Vector3 g = Ground(0.5f, 0.5f);
    EXPECT_NEAR(g.x, 10, 1e-3f);
    EXPECT_NEAR(g.z, 0, 1e-3f);

    cam->MoveTo({0, 0, 10}, true, Vector3::zero(), {}, false);
    Frames(40);
    g = Ground(0.5f, 0.7f);
    EXPECT_NEAR(g.x, 0, 1e-3f);
    EXPECT_NEAR(g.z, 10, 1e-3f);
}

TEST_F(CameraTest, AShortMoveWithoutFocusOnlyCompletes) {
    const Vector3 before = cam->curMainCameraPos();
    const Vector3 centre = Ground(0.5f, 0.5f);
    int done = 0;
    cam->MoveTo(centre + Vector3{15, 0, 0}, false, Vector3::zero(), Count(done), true);
    EXPECT_EQ(done, 1);  // at once, inside the call
    EXPECT_TRUE(cam->DragCamera()->enabled());
    Frames(40);
    EXPECT_EQ(cam->curMainCameraPos(), before);
    // Far enough, it moves all the same.
    cam->MoveTo(centre + Vector3{25, 0, 0}, false, Vector3::zero(), Count(done), true);
    EXPECT_FALSE(cam->DragCamera()->enabled());
    Frames(40);
    EXPECT_EQ(done, 2);
    EXPECT_NEAR(Ground(0.5f, 0.5f).x, centre.x + 25, 1e-3f);
}

TEST_F(CameraTest, AKilledMoveNeverCompletesAndLeavesDragOff) {
    int first = 0, second = 0;
    cam->MoveTo({20, 0, 0}, true, Vector3::zero(), Count(first), true);
    Frames(5);
    cam->Follow(cam->MainCameraTr());  // Follow kills the move
    cam->StopFollow();
    Frames(40);
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(cam->DragCamera()->enabled());
    cam->MoveTo({0, 0, 0}, true, Vector3::zero(), Count(second), true);
    Frames(40);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(cam->DragCamera()->enabled());
}

TEST_F(CameraTest, ZoomToTweensThePinchZoomAndTheCameras) {
    int done = 0;
    cam->ZoomTo(14, 0.5f, Count(done));
    EXPECT_TRUE(cam->CameraIsZooming());
    EXPECT_FALSE(cam->DragCamera()->enabled());
    Frames(31);
    EXPECT_TRUE(cam->CameraIsZooming());
    EXPECT_EQ(done, 0);
    Frames(2);
    EXPECT_FALSE(cam->CameraIsZooming());
    EXPECT_TRUE(cam->DragCamera()->enabled());
    EXPECT_EQ(done, 1);
    Frames(5);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(cam->PinchZoomCamera()->Zoom, 14);
    EXPECT_FLOAT_EQ(cam->MainCamera()->orthographicSize, 14);
    // The effects camera keeps the main camera's size.
    auto* fx = cam->MainCamera()->gameObject()->FindChild("FXCamera")->GetComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(fx->orthographicSize, 14);
}

TEST_F(CameraTest, FollowKeepsTheTargetUnderItsViewportPoint) {
    engine::GameObject* target = world().CreateObject("car", nullptr, false);
    target->transform()->SetPosition({-30, 0, 10});
    cam->Follow(target->transform());
    Frames(120);
    Vector3 g = Ground(0.4f, 0.6f);
    EXPECT_NEAR(g.x, -30, 0.05f);
    EXPECT_NEAR(g.z, 10, 0.05f);
    const float height = cam->curMainCameraPos().y;
    target->transform()->SetPosition({-20, 0, 0});
    Frames(120);
    g = Ground(0.4f, 0.6f);
    EXPECT_NEAR(g.x, -20, 0.05f);
    EXPECT_NEAR(cam->curMainCameraPos().y, height, 1e-3f);
    cam->StopFollow();
    target->transform()->SetPosition({0, 0, 0});
    Frames(60);
    EXPECT_NEAR(Ground(0.4f, 0.6f).x, -20, 0.05f);
}

TEST_F(CameraTest, TheLimitBoxIsThatOfTheLastStageReached) {
    CameraCtrl* ctrl = cam->CameraCtrl();
    ASSERT_TRUE(ctrl);
    ASSERT_EQ(ctrl->cameraLimitArray.size(), 4u);
    map().buildingLvDic = {};
    map().buildingLvDic.insert_or_assign(1001, 3);
    map().buildingLvDic.insert_or_assign(1004, 1);
    map().buildingLvDic.insert_or_assign(1002, 0);
    map().buildingLvDic.insert_or_assign(1007, 3);  // 1007 and up never choose a box
    EXPECT_EQ(ctrl->GetCameraLimit(), ctrl->cameraLimitArray[3].Get());
    map().buildingLvDic.insert_or_assign(1004, 0);
    EXPECT_EQ(ctrl->GetCameraLimit(), ctrl->cameraLimitArray[0].Get());
}

TEST_F(CameraTest, GroundBeyondTheBoxIsPushedBackInTheSameFrame) {
    CameraCtrl* ctrl = cam->CameraCtrl();
    ctrl->ResetCamera(ctrl->CurrentCameraLimit(), 8, 30, 1);
    engine::Transform* t = cam->MainCameraTr();
    Frames(1);
    const engine::Bounds b = ctrl->CurrentBounds();
    const float e = ctrl->MaxExtand * 0.5f;
    // Far past the left edge, and a little past the bottom.
    t->SetPosition(t->position() + Vector3{-500, 0, -20});
    Frames(1);
    EXPECT_NEAR(Ground(0, 1).x, b.min().x + e, 1e-2f);  // top-left corner on the edge
    // The right edge is only looked at once the left one is inside.
    t->SetPosition(t->position() + Vector3{900, 0, 0});
    Frames(1);
    EXPECT_NEAR(Ground(1, 0).x, b.max().x - e, 1e-2f);
    EXPECT_GE(Ground(0, 0).z, b.min().z + e - 1e-2f);
}

TEST_F(CameraTest, ASlowPanIsNotHeldBack) {
    // Steps far below the clamp's rest tolerance still move the camera.
    engine::DragCamera* drag = cam->DragCamera();
    Frames(2);
    const Vector3 start = Ground(0.5f, 0.5f);
    const engine::Vector2 mid{540, 960};
    for (int i = 0; i < 60; ++i) {
        drag->Pan(mid, {mid.x - 1, mid.y});  // one pixel a frame
        Frames(1);
    }
    const Vector3 end = Ground(0.5f, 0.5f);
    EXPECT_GT(end.x - start.x, 0.5f);
}

}  // namespace
}  // namespace worldtest
