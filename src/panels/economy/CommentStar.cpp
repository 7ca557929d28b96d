/*
 * Runs a pooled star from its wait through its flight to the credit for its building, and detects
 * the taps that start the flight. The detector calls OnSelected on stars under the held pointer,
 * and a star calls it on itself when its wait runs out. A star in view then flies to the point the
 * detector supplies; one out of view is credited and returned to the pool at once. Arrival resets
 * the star's state for its next use. Pop-up events only clear a flag, and the next flight step
 * picks the layer again.
 */
#include "panels/economy/CommentStar.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/EventManager.h"
#include "core/VoPool.h"
#include "data/state/DataManager.h"
#include "engine/gestures/Gestures.h"
#include "engine/input/Input.h"
#include "engine/loop/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/util/Log.h"
#include "ui/UIManager.h"
#include "world/VoCamera.h"

using Veltrix::EventManager;
using Veltrix::EventType;

namespace {
constexpr float kBob = 2, kTurnSeconds = 0.2f, kFlightRate = 0.9f, kArrived = 0.1f;
// The zoom at which the star is largest, and its size range in flight.
constexpr float kZoomedOut = 45, kSmallest = 0.35f, kGrowth = 2.66f;
constexpr float kInViewMargin = 0.2f;
}  // namespace

void RegisterCommentStars() {
    engine::RegisterComponent<CommentStar>();
    engine::RegisterComponent<CommentStarInput>();
}

// ---- the star ----

float CommentStar::TweenScaleFor(float size, float clampMin, float range) {
    return kSmallest + (range != 0 ? (size - clampMin) / range : 0) * kGrowth;
}

int CommentStar::ShowingViewCount() {
    int count = 0;
    for (const auto& [layer, views] : Veltrix::UI::UIManager::ShowingLayerViewCountDic())
        if (layer != "MainPanelLayer" && layer != "CoinPanelLayer") count += views;
    return count;
}

void CommentStar::ChangeLayer(engine::Transform* t, const char* layerName) {
    if (!t) return;
    engine::GameObject* go = t->gameObject();
    const int layer = engine::LayerTable::Of(*go->world()).NameToLayer(layerName);
    // An unknown name leaves the object and its children on their present layers.
    if (layer < 0) {
        engine::Log::Error("Layer中不存在,请手动添加" + std::string(layerName));
        return;
    }
    go->SetLayer(layer);
    for (size_t i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetLayer(layer);
}

void CommentStar::Awake() { tr = transform(); }

void CommentStar::Start() {
    // Taken before a flight turns and scales the star; Arrive puts both back for the next use.
    originRotate = tr->localRotation();
    originScale = tr->localScale();
    isWaiting = true;
    ShowTrail(false);
    const engine::PinchZoomCamera* pinch = VoCamera::Instance()->PinchZoomCamera();
    cameraSizeRange = kZoomedOut - (pinch ? pinch->ClampMin : 0);
    ChangeLayer(tr, kWaitLayer);
    started_ = true;
}

void CommentStar::OnEnable() {
    // Moves up by `kBob` and back without end, so it has to be killed: by OnSelected before a
    // flight, else by OnDisable.
    engine::TweenMoveY(tr, kBob, animateTime).SetRelative().SetLoops(-1, engine::LoopType::Yoyo).SetLife(LifeToken());
    auto& bus = EventManager::Instance();
    bus.AddListener<EventType::VoPath_ShowCommentStar>(this, &CommentStar::EnableChangerLayer);
    bus.AddListener<EventType::VoPath_HideCommentStar>(this, &CommentStar::DisableChangerLayer);
}

void CommentStar::OnDisable() {
    engine::TweenManager::Shared().KillTarget(tr);
    auto& bus = EventManager::Instance();
    bus.RemoveListener<EventType::VoPath_ShowCommentStar>(this, &CommentStar::EnableChangerLayer);
    bus.RemoveListener<EventType::VoPath_HideCommentStar>(this, &CommentStar::DisableChangerLayer);
}

void CommentStar::Update() {
    if (isWaiting) {
        addSelectTime += engine::Time::deltaTime();
        if (addSelectTime > autoSelectTime) {
            addSelectTime = 0;
            OnSelected();
        }
    }
    // Tested after the wait, so a star that has just taken off makes its first flight step in the
    // same frame.
    if (isFlying) Fly();
}

void CommentStar::OnSelected() {
    // Stops the bobbing, which would otherwise go on writing the position that Fly sets.
    engine::TweenManager::Shared().KillTarget(tr);
    // A star handed out again waits its whole time, however long it waited before.
    addSelectTime = 0;
    if (VoCamera::Instance()->IsInMainCamera(tr->position(), kInViewMargin)) {
        engine::TweenLocalRotate(tr, doRotate, kTurnSeconds).SetLife(LifeToken());
        doScale = GetTweenScale();
        isWaiting = false;
        isFlying = true;
        ShowTrail(true);
        SetFlightLayer();
        return;
    }
    // Out of view there is no flight. `isWaiting` stays true, so the star waits again when it is
    // next handed out.
    ShowTrail(false);
    Report();
    if (VoWork::VoPool* pool = VoWork::VoPool::Instance()) pool->Destory(gameObject());
}

engine::Vector3 CommentStar::GetTweenScale() const {
    const engine::Camera* cam = VoCamera::Instance()->MainCamera();
    const engine::PinchZoomCamera* pinch = VoCamera::Instance()->PinchZoomCamera();
    const float s = TweenScaleFor(cam ? cam->orthographicSize : 0, pinch ? pinch->ClampMin : 0, cameraSizeRange);
    return {s, s, s};
}

void CommentStar::Fly() {
    // False means a pop-up event came in during the flight and the layer has to be chosen again.
    if (!doseReceiveAndProccessed) {
        doseReceiveAndProccessed = true;
        SetFlightLayer();
    }
    CommentStarInput* input = CommentStarInput::Instance->Get();
    // Without a detector there is no target: the star stays where it is and its flight time does
    // not advance.
    if (!input) return;
    timeStep += engine::Time::deltaTime() * kFlightRate;
    const float t = std::min(timeStep, 1.0f);
    const engine::Vector3 target = input->GetStartUIPos();
    // Starts from the current position, not the take-off point: at t = 0.5 the star covers half of
    // what is left in that frame. t reaches 1 after about 1.1 s, which puts the star on the
    // target, so the flight ends by then. The target is read each frame because it depends on the
    // camera.
    tr->SetPosition(engine::Vector3::Lerp(tr->position(), target, t));
    doScale = GetTweenScale();
    tr->SetLocalScale(engine::Vector3::Lerp(tr->localScale(), doScale, t));
    if (engine::Vector3::Distance(tr->position(), target) < kArrived) Arrive();
}

// Undoes what take-off and flight changed: state flags, layer, trail, flight time, rotation and
// scale. A `timeStep` left at 1 would make the next flight a single jump.
void CommentStar::Arrive() {
    isWaiting = true;
    isFlying = false;
    ChangeLayer(tr, kWaitLayer);
    ShowTrail(false);
    timeStep = 0;
    if (VoWork::VoPool* pool = VoWork::VoPool::Instance()) pool->Destory(gameObject());
    tr->SetLocalRotation(originRotate);
    tr->SetLocalScale(originScale);
    Report();
}

// Credits one star to the building `BarID`, both after a flight and for a star selected out of
// view.
void CommentStar::Report() {
    if (auto* dm = Veltrix::Data::DataManager::Existing()) dm->Currency().AddSliderStarForBuilding(BarID, 1);
}

void CommentStar::ShowTrail(bool on) {
    if (engine::GameObject* t = trailGo.Get()) t->SetActive(on);
}

void CommentStar::SetFlightLayer() { ChangeLayer(tr, ShowingViewCount() < 1 ? kFlightLayer : kWaitLayer); }

// Does not touch the layer itself; Fly does so on its next step. Stars that are not flying ignore
// the event.
void CommentStar::EnableChangerLayer() {
    if (ShowingViewCount() < 1 && isFlying) doseReceiveAndProccessed = false;
}

void CommentStar::DisableChangerLayer() {
    if (isFlying) doseReceiveAndProccessed = false;
}

// ---- the tap detector ----

void CommentStarInput::Awake() {
    Instance = engine::Ref<CommentStarInput>(this);
    // The layer number becomes a bit: layer 8 gives mask 256. The lower bound of 0 avoids shifting
    // by a negative number when the name is unknown.
    layerMask = 1 << std::max(0, engine::LayerTable::Of(*gameObject()->world()).NameToLayer(CommentStar::kWaitLayer));
    mainCamera = VoCamera::Instance()->MainCamera();
}

// On a screen of 1000 by 2000 pixels the point is (910, 1800). Without a camera the result is a
// default vector.
engine::Vector3 CommentStarInput::GetStartUIPos() const {
    const engine::Camera* cam = mainCamera.Get();
    if (!cam) return {};
    return cam->ScreenToWorldPoint({0.91f * static_cast<float>(cam->pixelWidth()),
                                    0.9f * static_cast<float>(cam->pixelHeight()), 10});
}

void CommentStarInput::Update() {
    engine::World& world = *gameObject()->world();
    const engine::Input& input = engine::Input::Of(world);
    // True for as long as the button is held, so sweeping across several stars selects them all.
    if (input.GetMouseButton(0)) {
        engine::Camera* cam = mainCamera.Get();
        if (!cam) return;
        const engine::Vector2 at = input.mousePosition();
        ray = cam->ScreenPointToRay({at.x, at.y, 0});
        const int count = engine::Physics::RaycastNonAlloc(world, ray, hits, std::numeric_limits<float>::infinity(),
                                                           layerMask);
        // Only the first `count` entries belong to this cast; the array is reused, and the rest
        // may be left from earlier frames.
        for (int i = 0; i < count; ++i) {
            engine::GameObject* hit = hits[static_cast<size_t>(i)].gameObject();
            if (CommentStar* star = hit ? hit->GetComponent<CommentStar>() : nullptr) star->OnSelected();
            VoCamera::Instance()->DisableDrag();
            // Notes that dragging has to be given back. That happens on release, so it stays off
            // even after the pointer has left the star.
            hasSetCameraDrag = false;
        }
    } else if (!hasSetCameraDrag) {
        hasSetCameraDrag = true;
        VoCamera::Instance()->EnableDrag();
    }
}
