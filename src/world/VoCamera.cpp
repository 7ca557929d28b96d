/*
 * Moves, zooms and bounds the main camera. VoCamera looks up the camera's components on first use,
 * tweens the camera to a point or a zoom, or follows a target in Update; MoveTo and ZoomTo switch
 * dragging off and their completion switches it on again. CameraCtrl shifts the camera in
 * LateUpdate so that the view stays within the current bounds, except while an item is selected.
 * PinchCamera copies its camera's size to a child camera.
 */
#include "world/VoCamera.h"

#include <algorithm>
#include <cmath>

#include "data/state/DataManager.h"
#include "core/EventManager.h"
#include "data/config/GameConfig.h"
#include "engine/input/Input.h"
#include "engine/loop/Clock.h"
#include "engine/object/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Log.h"
#include "world/SceneItemManager.h"

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kMoveSeconds = 0.5f;
constexpr float kNearEnough = 20;  // a move shorter than this without focusNeed stays put
constexpr float kFollowLerp = 0.1f;

void Run(const Veltrix::Action& a) {
    if (a) a();
}
}  // namespace

// ---- VoCamera ----

engine::Camera* VoCamera::MainCamera() {
    // A failed lookup is not kept, so the next call tries again; the getters below work the same
    // way.
    if (!mainCamera_)
        if (engine::World* w = gameObject()->world()) mainCamera_ = engine::Camera::Main(*w);
    return mainCamera_.Get();
}

engine::PinchZoomCamera* VoCamera::PinchZoomCamera() {
    if (!pinch_)
        if (engine::Camera* c = MainCamera()) pinch_ = c->GetComponent<engine::PinchZoomCamera>();
    return pinch_.Get();
}

engine::DragCamera* VoCamera::DragCamera() {
    if (!drag_)
        if (engine::Camera* c = MainCamera()) drag_ = c->GetComponent<engine::DragCamera>();
    return drag_.Get();
}

engine::Transform* VoCamera::MainCameraTr() {
    if (!mainCameraTr_)
        if (engine::Camera* c = MainCamera()) mainCameraTr_ = c->transform();
    return mainCameraTr_.Get();
}

::CameraCtrl* VoCamera::CameraCtrl() {
    if (!cameraCtrl_)
        if (engine::World* w = gameObject()->world())
            if (engine::GameObject* o = w->FindPath("/GameRoot/CameraCtrl", false))
                cameraCtrl_ = o->GetComponent<::CameraCtrl>();
    return cameraCtrl_.Get();
}

float VoCamera::originMCameraPosY() {
    // Under 1 counts as not read yet. A height of 1 or more is read once and kept, so later camera
    // moves do not change it.
    if (originMCameraPosY_ < 1)
        if (engine::Transform* t = MainCameraTr()) originMCameraPosY_ = t->position().y;
    return originMCameraPosY_;
}

Vector3 VoCamera::MainCameraLocalAtHeight(float height) {
    engine::Transform* t = MainCameraTr();
    if (!t) return {};
    const Vector3 c = t->localPosition();
    const Vector3 view = t->localRotation() * Vector3::forward();
    if (std::abs(view.y) < 1e-4f) return c;  // looking level: no ground to keep
    // Slides the camera along its own view line, so the point in the middle of the view stays
    // there. From y 40 with view.y -0.5, a height of 30 gives a factor of 20 and so a change of
    // -10 in y.
    return c + view * ((height - c.y) / view.y);
}

Vector3 VoCamera::curMainCameraPos() {
    engine::Transform* t = MainCameraTr();
    return t ? t->position() : Vector3{};
}

// Casts a ray through a viewport point (0 to 1 on both axes) onto the level plane at the given
// height. On false, hit is left untouched. The ray and plane members hold the last cast only.
bool VoCamera::ViewportHit(Vector2 viewport, float height, Vector3& hit) {
    engine::Camera* cam = MainCamera();
    if (!cam) return false;
    ray = cam->ViewportPointToRay({viewport.x, viewport.y, 0});
    plane = engine::Plane(Vector3::up(), Vector3{0, height, 0});
    float enter = 0;
    if (!plane.Raycast(ray, enter)) return false;
    hit = ray.GetPoint(enter);
    return true;
}

void VoCamera::MoveTo(Vector3 pos, bool focusNeed, Vector3 offsetV3, Veltrix::Action OnComplete, bool isCenter) {
    engine::Transform* camTr = MainCameraTr();
    if (!camTr) return;
    // Ends the tweens already running on the camera, so that two moves do not write its position
    // together.
    engine::TweenManager::Shared().KillTarget(camTr);
    Vector3 hit;
    // Finds the point now seen at the aim spot, at pos's height; shifting the camera by pos - hit
    // brings pos there without turning it. An aim of 0.7 puts pos above the middle of the screen.
    // If the ray misses, delta is zero.
    if (!ViewportHit({0.5f, isCenter ? 0.5f : 0.7f}, pos.y, hit)) hit = pos;
    const Vector3 delta = pos - hit;
    // offsetV3 is not part of this distance. With hit at x 10 and pos at x 40 the gap is 30, so
    // the camera moves; at x 25 it is 15, and only the callback runs.
    if (!focusNeed && delta.magnitude() < kNearEnough) {
        Run(OnComplete);
        return;
    }
    DisableDrag();
    followTargetCameraPos = camTr->position() + delta;
    engine::TweenMove(camTr, followTargetCameraPos + offsetV3, kMoveSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetLife(LifeToken())
        .OnComplete([this, OnComplete] {
            EnableDrag();
            Run(OnComplete);
        });
}

void VoCamera::ZoomTo(float zoom, float time, Veltrix::Action OnComplete) {
    engine::PinchZoomCamera* pinch = PinchZoomCamera();
    DisableDrag();
    cameraIsZooming_ = true;
    auto done = [this, OnComplete] {
        EnableDrag();
        cameraIsZooming_ = false;
        Run(OnComplete);
    };
    // With no pinch component there is nothing to tween: dragging comes back and the callback runs
    // before ZoomTo returns.
    if (!pinch) {
        done();
        return;
    }
    // The tween's functions test this reference on each call, so an empty one reads as 0 and is
    // not written.
    engine::Ref<engine::PinchZoomCamera> target(pinch);
    zoomTween_ = engine::TweenFloat([target] { return target ? target->Zoom : 0.0f; },
                                    [target](float v) {
                                        if (target) target->Zoom = v;
                                    },
                                    zoom, time, pinch, pinch->LifeToken())
                     .SetLife(LifeToken())
                     .OnComplete(done);
}

void VoCamera::Follow(engine::Transform* target) {
    // A MoveTo tween still running would write the camera's position against Update.
    if (engine::Transform* camTr = MainCameraTr()) engine::TweenManager::Shared().KillTarget(camTr);
    isFollowing = true;
    followTarget = target;
    UpdateFollowTargetCameraPos();
}

void VoCamera::UpdateFollowTargetCameraPos() {
    if (!isFollowing || !followTarget) return;
    engine::Transform* camTr = MainCameraTr();
    Vector3 hit;
    if (!camTr || !ViewportHit({folowCenter.x, folowCenter.y}, 0, hit)) return;
    // Shifts by the gap between the target and the ground point (y = 0) seen at folowCenter. The
    // height is then put back to the kept one, so a target that climbs does not lift the camera.
    followTargetCameraPos = camTr->position() + (followTarget->position() - hit);
    followTargetCameraPos.y = originMCameraPosY();
}

void VoCamera::Update() {
    if (!isFollowing || !followTarget) return;
    engine::Transform* camTr = MainCameraTr();
    if (!camTr) return;
    UpdateFollowTargetCameraPos();
    // A fixed fraction per frame, whatever the frame's length.
    camTr->SetPosition(Vector3::Lerp(camTr->position(), followTargetCameraPos, kFollowLerp));
}

void VoCamera::EnableDrag() {
    if (engine::DragCamera* d = DragCamera()) d->SetEnabled(true);
}

void VoCamera::DisableDrag() {
    if (engine::DragCamera* d = DragCamera()) d->SetEnabled(false);
}

void VoCamera::InitVoGuid() {
    engine::Camera* cam = MainCamera();
    // The check keeps repeated calls from adding a second raycaster.
    if (cam && !cam->GetComponent<engine::PhysicsRaycaster>()) cam->gameObject()->AddComponent<engine::PhysicsRaycaster>();
}

bool VoCamera::IsInCamera(engine::Camera* camera, Vector3 worldPos, float offset) {
    if (!camera) return false;
    const Vector3 v = camera->WorldToViewportPoint(worldPos);
    viewportPos = {v.x, v.y};
    // offset widens the view on each side by a fraction of its size: 0.1 accepts -0.1 to 1.1, and
    // a negative value narrows it.
    return v.x >= -offset && v.x <= 1 + offset && v.y >= -offset && v.y <= 1 + offset;
}

bool VoCamera::IsInMainCamera(Vector3 worldPos, float offset) { return IsInCamera(MainCamera(), worldPos, offset); }

// ---- CameraCtrl ----

engine::PinchZoomCamera* CameraCtrl::pinch() {
    if (!_pinch)
        if (VoCamera* vc = VoCamera::Instance()) _pinch = vc->PinchZoomCamera();
    return _pinch.Get();
}

// Uses the last building, in the dictionary's order, with an id below 1007 and a level above 0, or
// 1001 if there is none. Id 1003 gives index 2. An index outside the array logs an error and
// returns null.
engine::BoxCollider* CameraCtrl::GetCameraLimit() {
    int b = 1001;
    if (Veltrix::MapData* map = Veltrix::Data::DataManager::Instance()->GetMapData())
        for (const auto& [id, level] : map->buildingLvDic)
            if (id < 1007 && level > 0) b = id;
    const int index = b % 1000 - 1;
    if (index < 0 || index >= static_cast<int>(cameraLimitArray.size())) {
        engine::Log::Error("CameraCtrl: no limit box " + std::to_string(index) + " for building " + std::to_string(b));
        return nullptr;
    }
    return cameraLimitArray[static_cast<size_t>(index)].Get();
}

engine::BoxCollider* CameraCtrl::CurrentCameraLimit() {
    // Kept until RefreshCurrentCameraLimit replaces it; a null result is looked up again on the
    // next call.
    if (!currentCameraLimit) currentCameraLimit = GetCameraLimit();
    return currentCameraLimit.Get();
}

void CameraCtrl::ResetCamera(engine::BoxCollider* curBoxCollider, float min, float max, float rangeScale) {
    _minBox = curBoxCollider;
    // A null box leaves the earlier bounds in force.
    if (curBoxCollider) _minBounds = curBoxCollider->bounds();
    if (engine::PinchZoomCamera* p = pinch()) {
        p->ClampMin = min;
        p->ClampMax = max;
    }
    // Starts again from the unexpanded bounds, so repeated calls do not add up their expansions.
    _curBounds = _minBounds;
    _curBounds.Expand(MaxExtand * rangeScale);
}

void CameraCtrl::RefreshCurrentCameraLimit() {
    currentCameraLimit = GetCameraLimit();
    SceneItemManager* sim = SceneItemManager::Instance();
    // While a building is selected only the stored box changes, not the bounds in use. Passing the
    // present clamps back leaves the zoom range as it is.
    if (sim && !sim->curSelectBuilding)
        if (engine::PinchZoomCamera* p = pinch()) ResetCamera(CurrentCameraLimit(), p->ClampMin, p->ClampMax, 1);
}

void CameraCtrl::SetCameraZoomRange(float min, float max) {
    if (engine::PinchZoomCamera* p = pinch()) {
        p->ClampMin = min;
        p->ClampMax = max;
    }
}

void CameraCtrl::Start() {
    _isFocus = false;
    VoCamera* vc = VoCamera::Instance();
    _mainCamera = vc ? vc->MainCamera() : nullptr;
    if (_mainCamera) _mainCamera->transform()->SetPosition(StartPos);
    const int map = Veltrix::Data::DataManager::Instance()->systemData ? Veltrix::Data::DataManager::Instance()->systemData->curMapId : 1;
    // Map ids count from 1 and the array from 0; an id outside it leaves _minBox as it was.
    if (map >= 1 && map <= static_cast<int>(cameraLimitArray.size())) _minBox = cameraLimitArray[static_cast<size_t>(map - 1)];
    if (_minBox) _minBounds = _minBox->bounds();
    _curBounds = _minBounds;
    engine::PinchZoomCamera* p = pinch();
    // The bounds grow with the zoom: in a range of 5 to 15, a size of 10 adds half of MaxExtand.
    // The test above avoids dividing by zero when both clamps are equal.
    if (_mainCamera && p && p->ClampMax != p->ClampMin)
        _curBounds.Expand((_mainCamera->orthographicSize - p->ClampMin) / (p->ClampMax - p->ClampMin) * MaxExtand);
}

void CameraCtrl::LateUpdate() {
    // Developer shortcuts, behind the developer switch: T a new car's focus, G the VIP car leaves.
    if (GameConfig::isDebug)
        if (engine::World* w = gameObject()->world()) {
            const engine::Input& input = engine::Input::Of(*w);
            if (input.GetKeyDown(engine::Key::T)) SceneItemManager::Instance()->NewCarCreateFocus(1017);
            if (input.GetKeyDown(engine::Key::G)) Veltrix::EventManager::Instance().Broadcast<Veltrix::EventType::AI_VIP_Car_Leave>();
        }
    SceneItemManager* sim = SceneItemManager::Instance();
    if (sim && sim->curSelectItem) return;
    engine::Camera* cam = _mainCamera.Get();
    engine::PinchZoomCamera* p = pinch();
    if (!cam || !p) return;
    engine::Transform* t = cam->transform();
    // At rest the camera is held exactly where the clamp left it. A camera that was
    // moved or zoomed since is not at rest, however short the step: holding it would
    // undo every step under 0.1 units (a slow drag, the end of a tween).
    const bool moved = t->HierarchyStamp() > _clampedStamp || p->Zoom != _clampedZoom;
    if (!moved && (t->position() - _targetPosition).magnitude() < 0.1f &&
        std::fabs(cam->orthographicSize - _targetSize) < 0.1f) {
        _isFocus = false;
        _timer = 0;
        t->SetPosition(_targetPosition);
        p->Zoom = _targetSize;
        return;
    }
    _targetSize = cam->orthographicSize;
    const engine::Plane ground(Vector3::up(), Vector3::zero());
    auto corner = [&](float x, float y) {
        // Where this corner of the view meets the ground plane at y = 0.
        const engine::Ray r = cam->ViewportPointToRay({x, y, 0});
        float enter = 0;
        ground.Raycast(r, enter);
        return r.GetPoint(enter);
    };
    const Vector3 TL = corner(0, 1), TR = corner(1, 1), BL = corner(0, 0), BR = corner(1, 0);
    const Vector3 mn = _curBounds.min(), mx = _curBounds.max();
    const float e = MaxExtand * 0.5f;
    Vector3 pos = t->position();
    // The view must stay e inside the bounds. With mn.x -50, e 5 and TL.x -48, the edge may reach
    // only -45, so the camera moves by +3. If both sides stick out, only the low side is
    // corrected; z works the same way.
    if (mn.x + e > TL.x) pos.x += mn.x + e - TL.x;
    else if (mx.x - e < BR.x) pos.x -= BR.x - (mx.x - e);
    if (mn.z + e > BL.z) pos.z += mn.z + e - BL.z;
    else if (mx.z - e < TR.z) pos.z -= TR.z - (mx.z - e);
    _targetPosition = pos;
    t->SetPosition(pos);
    // Taken after the write above, so that the clamp's own move does not count as movement in the
    // next frame.
    _clampedStamp = t->CurrentStamp();
    _timer += engine::Time::deltaTime();
    // Moves Zoom towards the size read above by a share that grows with the time since the camera
    // was last at rest, up to the whole gap after 1 s.
    p->Zoom = p->Zoom + (_targetSize - p->Zoom) * std::clamp(_timer, 0.0f, 1.0f);
    _clampedZoom = p->Zoom;
}

// ---- PinchCamera ----

void PinchCamera::Start() {
    if (engine::Camera* cam = Camera.Get())
        if (engine::GameObject* fx = cam->gameObject()->FindChild("FXCamera")) _fxCamera = fx->GetComponent<engine::Camera>();
}

void PinchCamera::LateUpdate() {
    // The base step goes first, so a size it sets reaches the child camera in the same frame.
    engine::PinchZoomCamera::LateUpdate();
    if (_fxCamera && Camera) _fxCamera->orthographicSize = Camera->orthographicSize;
}
