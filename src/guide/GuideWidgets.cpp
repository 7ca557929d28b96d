/*
 * Implements the visible pieces of the tutorial: a click blocker that lets taps through to one
 * target, a pointing hand, an arrow that places the hand over a scene object, a typed dialogue, an
 * animated mascot and two shrinking spotlights. Each piece is told what to show and then runs by
 * itself through tweens, delays or its Update. A new request has to clear away the previous one
 * first, since an old tween, delay or callback would otherwise act on the new state. What follows
 * a dialogue or a tap is passed in as a callback, which may itself start the next step.
 */
#include "guide/GuideWidgets.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/Extension.h"
#include "engine/gestures/Gestures.h"
#include "engine/input/Input.h"
#include "engine/io/Assets.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Effects.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/Log.h"
#include "engine/util/Text.h"
#include "guide/VoGuidConfig.h"

using engine::Vector2;
using engine::Vector3;
using RowPakSpace::VoGuidDirection;

// ---------------------------------------------------------------- click blocker

engine::ui::Image* VoEventPermeate::image() const {
    // Looked up on first use and kept, so the blocker can be shown or asked before any start-up
    // code has run.
    if (!_image) _image = GetComponent<engine::ui::Image>();
    return _image.Get();
}

void VoEventPermeate::Show() {
    // Only the image is switched and not the object, so this component stays reachable and can be
    // shown again.
    if (auto* img = image()) img->SetEnabled(true);
}

void VoEventPermeate::Hide() {
    if (auto* img = image()) img->SetEnabled(false);
}

bool VoEventPermeate::shown() const {
    const auto* img = image();
    return img && img->isActiveAndEnabled();
}

bool VoEventPermeate::TargetUnder(Vector2 screen) const {
    engine::ui::UiSystem* ui = engine::ui::UiSystem::Of(this);
    if (!ui || !target) return false;
    // The hit has to be the target object itself; a hit on one of its children does not count.
    for (const auto& hit : ui->events().RaycastAll(screen))
        if (hit.gameObject.Get() == target.Get()) return true;
    return false;
}

void VoEventPermeate::OnPointerClick(engine::ui::PointerEventData& e) {
    // Cleared first, so the flag tells about this click alone and stays false when the tap missed
    // the target.
    getTarget = false;
    engine::ui::UiSystem* ui = engine::ui::UiSystem::Of(this);
    if (!ui || !target) return;
    // Every hit, not only the topmost: the target may lie under another element.
    if (!TargetUnder(e.position)) return;
    getTarget = true;
    // Every handler the target has now runs, also when an earlier one hides the
    // target (a buy button that turns the page): the step's own hook comes last.
    engine::GameObject* t = target.Get();
    // The handlers are collected before the first one runs, because a handler may add or remove
    // components and upset a walk by index. The weak spot of raw pointers is avoided by keeping
    // references that are looked up again before use.
    std::vector<engine::Ref<engine::Component>> handlers;
    for (size_t i = 0; i < t->componentCount(); ++i) {
        engine::Component* c = t->GetComponentAt(i);
        if (c && c->isActiveAndEnabled() && dynamic_cast<engine::ui::IPointerClickHandler*>(c)) handlers.emplace_back(c);
    }
    // The handlers get a copy that names the target as the pressed object, so they see a click of
    // their own while the blocker's event stays as it was.
    engine::ui::PointerEventData click = e;
    click.pointerPress = click.rawPointerPress = t;
    click.pointerCurrentRaycast.gameObject = t;
    click.eligibleForClick = true;
    for (auto& ref : handlers) {
        engine::Component* c = ref.Get();
        // Skips what an earlier handler has destroyed. Whether a component is still active is not
        // asked again, so one that was merely hidden still gets its click.
        if (!c || c->isDestroying()) continue;
        // An exception is logged and goes no further, so one failing handler does not keep the
        // later ones, such as the step's hook, from running.
        try {
            dynamic_cast<engine::ui::IPointerClickHandler*>(c)->OnPointerClick(click);
        } catch (const std::exception& ex) {
            engine::Log::Error(std::string("=== 新手引导 点击处理出错：") + ex.what(), c->ToString());
        }
    }
}

// Tells whether a click at this point would be passed on to the given object, without passing it
// on.
bool VoEventPermeate::HandsClickTo(const engine::GameObject* t, Vector2 screen) const {
    return t && t == target.Get() && TargetUnder(screen);
}

// ---------------------------------------------------------------- tap hook

void VoGuidButton::OnPointerClick(engine::ui::PointerEventData& e) {
    engine::Log::Info("=== VoGuidButton OnPointerClick " + gameObject()->name());
    // Without an action the hook does nothing at all, and the tap binding below is not raised
    // either.
    if (!ClickAction) return;
    auto action = ClickAction;  // the action may take this hook off its target
    action();
    if (auto* binding = GetComponent<engine::TapBinding>()) {
        engine::Finger finger;
        // Start and current position are the same, so the made-up finger describes a tap without
        // any movement.
        finger.ScreenPosition = finger.StartScreenPosition = e.position;
        binding->Raise(finger);
    }
}

// ---------------------------------------------------------------- hand

void VoGuidHand::Show() { gameObject()->SetActive(true); }
void VoGuidHand::Hide() { gameObject()->SetActive(false); }

// Moves the hand to the side opposite to where it points: one that points up sits below its
// target. The diagonals use the half value on both axes.
Vector3 VoGuidHand::Offset(VoGuidDirection d) {
    const float f = offsetValue, h = offsetHalfValue;
    switch (d) {
        case VoGuidDirection::Up: return {0, -f, 0};
        case VoGuidDirection::Down: return {0, f, 0};
        case VoGuidDirection::Left: return {f, 0, 0};
        case VoGuidDirection::Right: return {-f, 0, 0};
        case VoGuidDirection::LeftUp: return {h, -h, 0};
        case VoGuidDirection::RightUp: return {-h, -h, 0};
        case VoGuidDirection::LeftDown: return {h, h, 0};
        case VoGuidDirection::RightDown: return {-h, h, 0};
        default: return {0, 0, 0};
    }
}

// The angle is counted from a hand that points up, with positive values turning it to the left.
// For a direction not listed it returns false, and the callers keep the present rotation.
bool VoGuidHand::Rotation(VoGuidDirection d, float& z) {
    switch (d) {
        case VoGuidDirection::Up: z = 0; return true;
        case VoGuidDirection::Down: z = 180; return true;
        case VoGuidDirection::Left: z = 90; return true;
        case VoGuidDirection::Right: z = -90; return true;
        case VoGuidDirection::LeftUp: z = 45; return true;
        case VoGuidDirection::RightUp: z = -45; return true;
        case VoGuidDirection::LeftDown: z = 135; return true;
        case VoGuidDirection::RightDown: z = -135; return true;
        default: return false;
    }
}

// Swings without end between the present place and a point two offsets further off, so a hand
// placed at one offset from its target moves between one and three. It runs until the hand's
// tweens are killed, which both placing methods do first.
void VoGuidHand::Bob(Vector3 offset) {
    engine::TweenLocalMove(tr(), offset * 2, VoGuidConfig::HandMoveTime)
        .SetRelative()
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::Linear);
}

void VoGuidHand::ToPosition(Vector3 pos, VoGuidDirection direction) {
    // The endless swing of the last placement would otherwise go on pulling the hand away from its
    // new place.
    engine::TweenManager::Shared().KillTarget(tr());
    float z = 0;
    if (Rotation(direction, z)) tr()->SetLocalEulerAngles({0, 0, z});
    const Vector3 offset = Offset(direction);
    // The move takes no time; it is a tween so that the swing starts from its completion, when the
    // hand is in place. The hand is shown a moment later, after the jump.
    engine::TweenMove(tr(), pos + offset, 0).OnComplete([this, offset] {
        Bob(offset);
        engine::Delay(this, 0.1f, [this] { Show(); });
    });
}

// Shows the hand at once and exactly on the point, where ToPosition first moves it off by an
// offset and shows it after a delay.
void VoGuidHand::ShowAtPosition(Vector3 pos, VoGuidDirection d) {
    Show();
    engine::TweenManager::Shared().KillTarget(tr());
    float z = 0;
    if (Rotation(d, z)) tr()->SetLocalEulerAngles({0, 0, z});
    tr()->SetPosition(pos);
    // This direction returns before the swing is started, so the hand stays on its point.
    if (d == VoGuidDirection::LeftDown) {
        engine::TweenLocalRotate(tr(), {0, 0, z}, VoGuidConfig::HandRotateTime);
        return;
    }
    Bob(Offset(d));
}

void VoGuidHand::ShowAtTarget(engine::Transform* target, VoGuidDirection d) {
    if (!target) return;
    Vector3 p = target->position();
    // A rectangle's position is its pivot, which may lie on an edge, so the hand is sent to the
    // centre instead: for a pivot in the lower left corner of a 100 by 40 rectangle that is the
    // local point (50, 20).
    if (auto* rt = target->AsRect()) p = rt->TransformPoint({rt->rect().center().x, rt->rect().center().y, 0});
    ShowAtPosition(p, d);
}

// ---------------------------------------------------------------- scene arrow

void VoGuidSceneArrow::ShowAt(Vector3 worldPos) {
    handPos = worldPos;
    // Only the latest request counts; one still waiting is dropped so that the hand is not placed
    // twice.
    engine::CancelDelay(pending_);
    pending_ = engine::Delay(this, kPlaceDelay, [this] { Place(); });
}

void VoGuidSceneArrow::Hide() {
    // A placement still pending would bring the hand back over a target already tapped.
    engine::CancelDelay(pending_);
    pending_ = {};
    if (hand) hand->Hide();
}

void VoGuidSceneArrow::Place() {
    // The delay has fired, so its handle is cleared and a later Hide does not try to cancel it.
    pending_ = {};
    if (!hand) return;
    hand->Show();
    engine::Camera* cam = sceneCamera.Get();
    // The scene's own camera is preferred, and the main camera of the world stands in when none is
    // set.
    if (!cam) cam = engine::Camera::Main(*world());
    if (!cam) return;
    const Vector3 screen = cam->WorldToScreenPoint(handPos);
    // Into the hand's canvas, whatever its scale, rather than pixels from the centre.
    const Vector3 onCanvas = engine::ui::RectTransformUtility::ScreenToWorldPoint(hand.Get(), {screen.x, screen.y});
    // From here on this holds a point on the canvas and no longer the scene position, so another
    // placement needs a fresh ShowAt.
    handPos = {onCanvas.x, onCanvas.y, screen.z};
    // The hand keeps its own depth, because the depth from the camera means nothing on the canvas.
    hand->ToPosition({onCanvas.x, onCanvas.y, hand->transform()->position().z}, VoGuidDirection::LeftDown);
}

// ---------------------------------------------------------------- dialogue

void VoGuidDialog::Init() { dialogText = GetComponent<engine::ui::Text>(); }

// Longer texts type for longer at a constant rate: 40 UTF-16 units at a speed of 20 per second
// would take 2 seconds. A character outside the basic plane counts as two units.
float VoGuidDialog::TypingTime(std::string_view content) {
    return static_cast<float>(engine::Utf16Length(content)) / VoGuidConfig::DialogSpeedPerSec;
}

void VoGuidDialog::TweenDialog(std::function<void()> complete) {
    completeAction = std::move(complete);
    if (!dialogText) Init();
    // Typing still under way for the last text is stopped before the new one begins, so the two do
    // not write into the same component.
    tween_.Kill();
    // Without a text component nothing is typed, and the stored callback is not called from here.
    if (!dialogText) {
        engine::Log::Error("=== 新手引导 对话没有文本组件", "VoGuidDialog");
        return;
    }
    engine::TweenManager::Shared().KillTarget(dialogText.Get());
    dialogText->SetText("");
    tween_ = engine::ui::TweenText(dialogText.Get(), dialogContent, TypingTime(dialogContent), true)
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([this] { Complete(); });
    // Opens the dialogue for the speed-up in Update again, which the previous text had closed.
    IsDialogComplete = false;
}

void VoGuidDialog::SetDialogContent(std::string content, std::function<void()> complete) {
    dialogContent = std::move(content);
    TweenDialog(std::move(complete));
}

void VoGuidDialog::SetDialogContent(int contentID, std::function<void()> complete) {
    SetDialogContent(Translate(contentID), std::move(complete));
}

std::string VoGuidDialog::Translate(int contentID) { return Extension::GetLanguage(contentID); }

void VoGuidDialog::Update() {
    if (IsDialogComplete || !dialogText) return;
    // Releasing the button or finger during the typing does not end the dialogue at once but
    // finishes the text in a short fixed time.
    if (!engine::Input::Of(*world()).GetMouseButtonUp(0)) return;
    // Set as soon as the speed-up begins, so that a second release does not restart it. The flag
    // can therefore be true while text is still appearing; the callback waits for the end of the
    // tween.
    IsDialogComplete = true;
    tween_.Kill();
    tween_ = engine::ui::TweenText(dialogText.Get(), dialogContent, VoGuidConfig::DialogSpeedUpTime, true)
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([this] { Complete(); });
}

void VoGuidDialog::Complete() {
    IsDialogComplete = true;
    // Runs a copy, because the callback may start the next dialogue, which replaces the stored
    // function while it is being called.
    if (auto action = completeAction) action();
}

// ---------------------------------------------------------------- mascot

namespace Tools::VoGuid::Scripts {

void VoGuidAnimator::Find() {
    // The mascot may have an animator, a skeleton, both or neither; the flags record what was
    // found, and playing skips what is absent.
    animator = GetComponent<engine::Animator>();
    hasAnimator = static_cast<bool>(animator);
    skeleton = GetComponent<engine::ui::SkeletonGraphic>();
    hasSkeleton = static_cast<bool>(skeleton);
}

void VoGuidAnimator::Start() { Find(); }

std::string_view VoGuidAnimator::PoseName(RowPakSpace::VoGuideMascotPose pose) {
    using P = RowPakSpace::VoGuideMascotPose;
    switch (pose) {
        case P::weixiao: return "weixiao";
        case P::jiayou: return "jiayou";
        case P::kunao: return "kunao";
        case P::paishou: return "paishou";
        case P::zan: return "zan";
        // An unlisted pose gives an empty name, not an error.
        default: return "";
    }
}

void VoGuidAnimator::PlayAnimator(std::string_view name) {
    if (hasAnimator && animator) animator->SetTrigger(name);
}

void VoGuidAnimator::PlayAnimation(std::string_view name) {
    // Start may not have run yet, and without the lookup the request would find neither part and
    // be lost.
    if (!started()) Find();  // asked before its first frame
    PlayAnimator(name);
    if (!hasSkeleton || !skeleton) return;
    engine::ui::SkeletonGraphic* g = skeleton.Get();
    // The handler of an unfinished pose is taken off first; otherwise it would answer to the new
    // animation and send the mascot back to idle for the wrong one.
    if (ac) g->Complete.Remove(ac);
    ac = {};
    g->Initialize(true);
    if (name == kIdle) {
        g->SetAnimation(0, kIdle, true);
        return;
    }
    // When the animation cannot be set, no handler is added, since there is no pose whose end
    // could lead back to idle.
    if (!g->SetAnimation(0, name, false)) return;
    // A pose plays once and then gives way to the looping idle. The handler removes itself before
    // idle starts, so that it serves a single pose and does not restart idle after each loop.
    ac = engine::Delegate<engine::ui::TrackEntry&>::Owned(this, 1, [this](engine::ui::TrackEntry&) {
        if (!skeleton) return;
        skeleton->Complete.Remove(ac);
        ac = {};
        skeleton->SetAnimation(0, kIdle, true);
    });
    g->Complete.Add(ac);
}

}  // namespace Tools::VoGuid::Scripts

// ---------------------------------------------------------------- spotlights

namespace {

// Critically damped approach of `target` (the usual smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The lower limit keeps the division below from failing on a smooth time of 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // A cheap approximation of exp(-x), which stays between 0 and 1 for frames of any length.
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    return target + (change + temp) * e;
}

struct Spot {
    Vector2 centre;
    // Corners 0 and 2 lie opposite each other, while 0 to 3 gives the width and 0 to 1 the height;
    // the canvas corners follow the same order.
    std::array<Vector2, 4> corners;  // of the target, in the canvas's space
    std::array<Vector2, 4> canvasCorners;
};

// Takes the target's corners through screen space into the canvas's local space, so sizes and
// distances can be compared whatever the scale of either. Returns false when a part is missing or
// a corner cannot be converted, and the result must not be used then.
bool Measure(const engine::RectTransform* target, const engine::GameObject* canvas, Spot& out) {
    if (!target || !canvas || !canvas->rectTransform()) return false;
    const auto world = target->GetWorldCorners();
    const auto* rect = canvas->rectTransform();
    for (size_t i = 0; i < 4; ++i) {
        const Vector2 screen = engine::ui::RectTransformUtility::WorldToScreenPoint(rect, world[i]);
        if (!engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, out.corners[i]))
            return false;
    }
    out.centre = (out.corners[0] + out.corners[2]) * 0.5f;
    const engine::Rect r = rect->rect();
    out.canvasCorners = {Vector2{r.x, r.y}, Vector2{r.x, r.y + r.height}, Vector2{r.x + r.width, r.y + r.height},
                         Vector2{r.x + r.width, r.y}};
    return true;
}

// The image's own material, copied off the shared one once: loaded materials are read-only.
engine::Material* OwnMaterial(engine::Component* c, std::shared_ptr<engine::Material>& own) {
    auto* img = c->GetComponent<engine::ui::Image>();
    if (!img) return nullptr;
    // A copy is also made when the image has been given another material since, so the changes
    // reach what is really drawn.
    if (!own || img->material != own) {
        own = std::make_shared<engine::Material>(img->material ? *img->material : engine::Material("Guidance"));
        img->material = own;
    }
    return own.get();
}

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void CircleGuidance::SetTarget(engine::RectTransform* t) {
    target = t;
    engine::GameObject* canvas = world() ? world()->FindWithTag("UICanvas") : nullptr;
    Spot s;
    if (!Measure(t, canvas, s)) return;
    // Half the diagonal gives a circle that takes in the whole rectangle: a target of 60 by 80
    // needs a radius of 50.
    _radius = Distance(s.corners[0], s.corners[2]) / 2;
    // Starts at the farthest corner of the canvas, so the circle first covers all of it and then
    // closes in. A larger radius left from before is kept.
    for (const Vector2& c : s.canvasCorners) _currentRadius = std::max(_currentRadius, Distance(s.centre, c));
    _velocity = 0;
    if (engine::Material* m = OwnMaterial(this, _material)) {
        m->SetVector("_Center", {s.centre.x, s.centre.y, 0, 0});
        m->SetFloat("_Slider", _currentRadius);
    }
}

void CircleGuidance::Update() {
    if (!target) return;
    const float next = SmoothDamp(_currentRadius, _radius, _velocity, _shrinkTime, engine::Time::deltaTime());
    // Once a step is smaller than 0.01 the radius and the material are left alone, which saves the
    // write in every frame after the circle has settled.
    if (std::fabs(next - _currentRadius) < 0.01f) return;
    _currentRadius = next;
    if (engine::Material* m = OwnMaterial(this, _material)) m->SetFloat("_Slider", _currentRadius);
}

void RectGuidance::SetTarget(engine::RectTransform* t) {
    target = t;
    Spot s;
    if (!Measure(t, canvas.Get(), s)) return;
    // Half the width and half the height, as both are measured outwards from the centre.
    _targetOffsetX = Distance(s.corners[0], s.corners[3]) / 2;
    _targetOffsetY = Distance(s.corners[0], s.corners[1]) / 2;
    for (size_t i = 0; i < 4; ++i) {
        const float d = Distance(s.centre, s.canvasCorners[i]);
        // Corners 0 and 2 lie on opposite sides both ways, as do 1 and 3, so either pair gives an
        // opening that reaches past the edges of the canvas.
        if (i % 2 == 0) _currentOffsetX = std::max(_currentOffsetX, d);
        else _currentOffsetY = std::max(_currentOffsetY, d);
    }
    // Movement left from the previous target would otherwise carry over into the new shrinking.
    _velocityX = _velocityY = 0;
    if (engine::Material* m = OwnMaterial(this, _material)) {
        m->SetVector("_Center", {s.centre.x, s.centre.y, 0, 0});
        m->SetFloat("_SliderX", _currentOffsetX);
        m->SetFloat("_SliderY", _currentOffsetY);
    }
}

void RectGuidance::Update() {
    if (!target) return;
    const float dt = engine::Time::deltaTime();
    const float x = SmoothDamp(_currentOffsetX, _targetOffsetX, _velocityX, _shrinkTime, dt);
    const float y = SmoothDamp(_currentOffsetY, _targetOffsetY, _velocityY, _shrinkTime, dt);
    // Either axis is enough to write both values, since a wide or tall target can settle on one
    // axis before the other.
    const bool moved = std::fabs(x - _currentOffsetX) >= 0.01f || std::fabs(y - _currentOffsetY) >= 0.01f;
    // Kept even when the step is too small to draw, so the approach can go on from the exact
    // value.
    _currentOffsetX = x;
    _currentOffsetY = y;
    if (!moved) return;
    if (engine::Material* m = OwnMaterial(this, _material)) {
        m->SetFloat("_SliderX", x);
        m->SetFloat("_SliderY", y);
    }
}

// ---------------------------------------------------------------- developer's test piece

void TestGuidButton::Describe(engine::Schema& s) {
    // The methods are registered under text names, so renaming one here also changes the name by
    // which it can be looked up.
    s.Method("OnLeft", &TestGuidButton::OnLeft)
        .Method("OnMid", &TestGuidButton::OnMid)
        .Method("OnRight", &TestGuidButton::OnRight)
        .Method("TestRectMaskShader", &TestGuidButton::TestRectMaskShader);
}
void TestGuidButton::OnLeft() { engine::Log::Info("=== Button Left"); }
void TestGuidButton::OnMid() { engine::Log::Info("=== Button Mid"); }
void TestGuidButton::OnRight() { engine::Log::Info("=== Button Right"); }
