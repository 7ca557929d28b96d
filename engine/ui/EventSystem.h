#pragma once
// Pointer events of the UI.
//
// Each frame the event system raycasts the pointer (RaycastAll: every enabled
// raycaster, UI canvases first, the topmost hit first) and routes:
// - enter / exit as the object under the pointer changes (to the objects that
//   left or joined the chain from the hit up to the root);
// - down on a press: from the topmost hit up to the first object with a down
//   handler; that object is the one pressed. The object a click would go to is
//   the first one up the chain with a click handler;
// - drag: the first object up the chain with a drag handler gets
//   initialize-potential-drag at the press, begin-drag once the pointer moved
//   more than pixelDragThreshold from where it was pressed, then drag every
//   frame it moves, and end-drag at the release. A drag that starts elsewhere
//   than the pressed object sends that object its up and cancels its click;
// - up and click on the release: up to the pressed object; click when the
//   object a click would go to at the release is the one pressed;
// - scroll (the wheel) to the first object up the chain with a scroll handler.
// An event that reaches an object runs every enabled handler component on it,
// in component order. A press and a release in one frame make a click.
//
// A pointer at rest over nothing (not moved, pressed, held, released or
// scrolled, and over no UI or collider in the last frame) is not raycast: what
// slides under it is entered once it moves.
//
// The pointer is over the UI (IsPointerOverGameObject, and the scene's
// colliders are not raycast) where a raycast target is hit, and also wherever a
// screen draws anything seen, a label or a translucent strip that takes no
// raycasts: the screens are the canvases with a GraphicRaycaster at sorting
// order kScreenOrder and above; the overlays below them (bubbles, signs over the
// scene) take the pointer only on their raycast targets.
//
// Raycasters register themselves while enabled. UI raycasters (a canvas's
// GraphicRaycaster) report graphics that are raycast targets under the point,
// inside their clip, below no canvas group that blocks raycasts; other
// raycasters (the scene's colliders) join with their own hits.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"

namespace engine::ui {

class BaseRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    BaseRaycaster* module = nullptr;
    float distance = 0;
    Vector2 screenPosition;
    Vector3 worldPosition;
    int sortingOrder = 0;
    int depth = 0;  // drawing order within its canvas; later is on top
    bool isUi = false;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;     // the object that took the down (or the click target)
    Ref<GameObject> rawPointerPress;  // the object hit at the press
    Ref<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;
    bool used = false;
    void Use() { used = true; }
};

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
// A click handler that hands the clicks it catches on to another object (a
// blocker over the screen that lets taps through to one target only). Whoever
// asks whether a tap reaches an object asks it too: it does not cover the
// object it hands the tap on to.
struct IClickFilter {
    virtual ~IClickFilter() = default;
    // Whether a click at the screen point would be handed on to `target`.
    virtual bool HandsClickTo(const GameObject* target, Vector2 screen) const = 0;
};

// Something that finds objects under a screen point.
class BaseRaycaster : public Component {
public:
    static constexpr std::string_view kTypeName = "UI.BaseRaycaster";
    virtual void Raycast(Vector2 screen, std::vector<RaycastResult>& out) = 0;
    // Higher sorts first; UI canvases use their sorting order, the scene's
    // raycasters come after every canvas.
    virtual int sortOrderPriority() const { return -1000000; }
    virtual bool isUi() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Running a handler type on an object: every enabled handler component, in
// component order, each behind the exception boundary.
struct ExecuteEvents {
    template <class H>
    static bool Execute(GameObject* target, PointerEventData& e, void (H::*fn)(PointerEventData&)) {
        if (!target) return false;
        std::vector<Ref<Component>> handlers;
        for (size_t i = 0; i < target->componentCount(); ++i) {
            Component* c = target->GetComponentAt(i);
            if (c && c->isActiveAndEnabled() && dynamic_cast<H*>(c)) handlers.emplace_back(c);
        }
        for (auto& r : handlers) {
            Component* c = r.Get();
            if (!c || !c->isActiveAndEnabled()) continue;
            Call(c, [&] { (dynamic_cast<H*>(c)->*fn)(e); });
        }
        return !handlers.empty();
    }
    template <class H>
    static bool CanHandle(const GameObject* o) {
        if (!o) return false;
        for (size_t i = 0; i < o->componentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            if (c && c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return true;
        }
        return false;
    }
    // The object itself or its nearest ancestor that has a handler.
    template <class H>
    static GameObject* GetEventHandler(GameObject* o) {
        for (; o; o = o->parent())
            if (CanHandle<H>(o)) return o;
        return nullptr;
    }
    // Executes at the first object up the chain that has a handler; returns it.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* o, PointerEventData& e, void (H::*fn)(PointerEventData&)) {
        GameObject* h = GetEventHandler<H>(o);
        if (h) Execute<H>(h, e, fn);
        return h;
    }

private:
    static void Call(Component* c, const std::function<void()>& fn);
};

class UiSystem;

class EventSystem {
public:
    explicit EventSystem(UiSystem& ui) : ui_(ui) {}

    // Pixels the pointer must move from its press before a drag begins.
    int pixelDragThreshold = 10;
    // False stops routing (the input is still read by others).
    bool sendNavigationEvents = true;

    // One frame of pointer routing from the world's input.
    void Process();
    // Every hit under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screen);
    // The topmost UI hit (none when the point is over no UI).
    RaycastResult RaycastUi(Vector2 screen);
    // Whether the pointer was over a UI graphic when events were last routed.
    bool IsPointerOverGameObject() const { return overUi_; }
    static constexpr int kScreenOrder = 0;
    // Whether a screen draws something seen at the point (see above).
    bool ScreenDrawsAt(Vector2 screen);
    // Runs every click handler of the object, as a click on it would.
    bool ExecuteClick(GameObject* target);
    // The pointer as routed last.
    const PointerEventData& pointer() const { return pointer_; }
    uint64_t routedFrames() const { return routedFrames_; }
    // Frames in which a pointer at rest over nothing was not raycast.
    uint64_t skippedRaycasts() const { return skippedRaycasts_; }

private:
    void HandleEnterExit(GameObject* newEnter);
    void Press();
    void Release();
    void Drag();

    UiSystem& ui_;
    PointerEventData pointer_;
    bool overUi_ = false;
    bool hasPointer_ = false;
    uint64_t routedFrames_ = 0;
    uint64_t skippedRaycasts_ = 0;
};

}  // namespace engine::ui
