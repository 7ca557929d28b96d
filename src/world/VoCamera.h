#pragma once
// The scene camera service, its limit controller, and the pinch-zoom component
// that keeps the effects camera's size in step.
//
// The map is seen through one orthographic main camera from above; the player
// pans it (DragCamera) and zooms it (PinchCamera); the game moves it with
// tweened MoveTo and ZoomTo, follows moving targets, and CameraCtrl keeps the
// visible ground inside the limit box of the building stage reached.
#include <string_view>
#include <vector>

#include "core/EventArgs.h"
#include "core/Screens.h"
#include "core/VoSingletonMono.h"
#include "engine/gestures/Gestures.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

class CameraCtrl;
class PinchCamera;

// The camera state handed to a build or repair panel when it opens: the
// core's record, which the ticker builds too.
using CamToBuildInFo = PanelRecord;

class VoCamera : public VoWork::VoSingletonMono<VoCamera> {
public:
    static constexpr std::string_view kTypeName = "VoCamera";

    engine::Camera* MainCamera();
    engine::PinchZoomCamera* PinchZoomCamera();
    engine::DragCamera* DragCamera();
    engine::Transform* MainCameraTr();
    // The component of "/GameRoot/CameraCtrl"; null (not kept) when it is missing.
    ::CameraCtrl* CameraCtrl();
    float originMCameraPosY();
    bool CameraIsZooming() const { return cameraIsZooming_; }
    engine::Vector3 curMainCameraPos();
    // Where the main camera would stand, `height` high, to show the ground it
    // shows now: its local position slid along its view. The maps place their
    // pictures for one camera height, and the camera does not keep to one.
    engine::Vector3 MainCameraLocalAtHeight(float height);

    // Brings `pos` under the viewport point (0.5, 0.5), or (0.5, 0.7) when not
    // isCenter, in 0.5 s; a move below 20 units without focusNeed only completes.
    void MoveTo(engine::Vector3 pos, bool focusNeed, engine::Vector3 offsetV3, Veltrix::Action OnComplete, bool isCenter);
    void ZoomTo(float zoom, float time, Veltrix::Action OnComplete = {});
    void Follow(engine::Transform* target);
    void StopFollow() { isFollowing = false; }
    void UpdateFollowTargetCameraPos();
    void EnableDrag();
    void DisableDrag();
    // Gives the main camera a physics ray caster for pointer input when it has none.
    void InitVoGuid();
    bool IsInMainCamera(engine::Vector3 worldPos, float offset);
    bool IsInCamera(engine::Camera* camera, engine::Vector3 worldPos, float offset);

    engine::Vector2 viewportPos;
    bool isFollowing = false;
    engine::Ref<engine::Transform> followTarget;
    engine::Ray ray;
    engine::Vector3 followTargetCameraPos;
    engine::Plane plane;
    engine::Vector3 folowCenter{0.4f, 0.6f, 0};

protected:
    void Update() override;

private:
    // The ground point under a viewport point, on the horizontal plane at `height`.
    bool ViewportHit(engine::Vector2 viewport, float height, engine::Vector3& hit);

    engine::Ref<engine::Camera> mainCamera_;
    engine::Ref<engine::PinchZoomCamera> pinch_;
    engine::Ref<engine::DragCamera> drag_;
    engine::Ref<engine::Transform> mainCameraTr_;
    engine::Ref<::CameraCtrl> cameraCtrl_;
    float originMCameraPosY_ = 0;
    bool cameraIsZooming_ = false;
    engine::Tween zoomTween_;
};

class CameraCtrl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CameraCtrl";
    static constexpr int kExecutionOrder = 10;
    static void Describe(engine::Schema& s) {
        s.Field("StartPos", &CameraCtrl::StartPos)
            .Field("NewCarFocusPos", &CameraCtrl::NewCarFocusPos)
            .Field("MaxExtand", &CameraCtrl::MaxExtand)
            .Field("cameraLimitArray", &CameraCtrl::cameraLimitArray)
            .Field("cameraLimitScale", &CameraCtrl::cameraLimitScale);
    }
    enum class FocusPos { UP = 0, Center = 1, Down = 2 };

    engine::Vector3 StartPos{3, 90, 300};
    engine::Vector3 NewCarFocusPos{-17, 15, -47};
    float MaxExtand = 0;
    std::vector<engine::Ref<engine::BoxCollider>> cameraLimitArray;
    float cameraLimitScale = 1;

    engine::BoxCollider* CurrentCameraLimit();
    engine::BoxCollider* GetCameraLimit();
    void ResetCamera(engine::BoxCollider* curBoxCollider, float min, float max, float rangeScale);
    void RefreshCurrentCameraLimit();
    void SetCameraZoomRange(float min, float max);
    engine::PinchZoomCamera* pinch();
    // The bounds the visible ground is kept in now.
    const engine::Bounds& CurrentBounds() const { return _curBounds; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::BoxCollider> _minBox;
    engine::Bounds _minBounds, _curBounds;
    engine::Vector3 _targetPosition;
    engine::Ref<engine::PinchZoomCamera> _pinch;
    bool _isFocus = false;
    float _targetSize = 0, _timer = 0;
    engine::Ref<engine::BoxCollider> currentCameraLimit;
    // The camera's change stamp after the last clamp: a newer one means something
    // (a drag, a tween) moved it since.
    uint64_t _clampedStamp = 0;
    float _clampedZoom = 0;
};

// The pinch-zoom of the main camera; also gives the child "FXCamera" its size.
class PinchCamera : public engine::PinchZoomCamera {
public:
    static constexpr std::string_view kTypeName = "PinchCamera";

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> _fxCamera;
};
