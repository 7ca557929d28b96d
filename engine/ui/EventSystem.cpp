/*
 * Turns each frame's mouse state into pointer events on game objects. Process finds the topmost
 * hit, then runs Press, HandleEnterExit, Drag and Release as the button state asks. These steps
 * share pointer_: Press records the pressed object and the drag target, Drag and Release act on
 * them, and Release clears them. Raycasters enter and leave the UI system's list as they are
 * enabled and disabled, and SortResults decides which of their hits is on top.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void ExecuteEvents::Call(Component* c, const std::function<void()>& fn) { World::Guard(c, "pointer event", fn); }

void BaseRaycaster::OnEnable() {
    if (UiSystem* ui = UiSystem::Of(this)) ui->AddRaycaster(this);
}
void BaseRaycaster::OnDisable() {
    if (UiSystem* ui = UiSystem::Of(this)) ui->RemoveRaycaster(this);
}

namespace {

// UI comes before the rest, then higher module priority, sorting order and depth, then the smaller
// distance. A graphic of depth 0 on a canvas of order 5 thus beats one of depth 40 on order 0. The
// stable sort leaves full ties in the order the raycasters reported them.
void SortResults(std::vector<RaycastResult>& r) {
    std::stable_sort(r.begin(), r.end(), [](const RaycastResult& a, const RaycastResult& b) {
        const int pa = a.module ? a.module->sortOrderPriority() : -2000000;
        const int pb = b.module ? b.module->sortOrderPriority() : -2000000;
        if (a.isUi != b.isUi) return a.isUi;
        if (pa != pb) return pa > pb;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.distance < b.distance;
    });
}

// The chain from an object up to its root.
std::vector<GameObject*> Chain(GameObject* o) {
    // Deepest object first; a null object gives an empty chain, which HandleEnterExit uses for
    // "over nothing".
    std::vector<GameObject*> out;
    for (; o; o = o->parent()) out.push_back(o);
    return out;
}

}  // namespace

RaycastResult EventSystem::RaycastUi(Vector2 screen) {
    std::vector<RaycastResult> hits;
    const auto raycasters = ui_.raycasters();
    for (BaseRaycaster* r : raycasters)
        if (r->isUi() && r->isActiveAndEnabled()) r->Raycast(screen, hits);
    SortResults(hits);
    return hits.empty() ? RaycastResult{} : hits.front();
}

// Finds graphics that are drawn but are no raycast targets, which RaycastUi misses. Only canvases
// with a GraphicRaycaster and a sorting order of at least kScreenOrder count.
bool EventSystem::ScreenDrawsAt(Vector2 screen) {
    const auto raycasters = ui_.raycasters();
    for (BaseRaycaster* r : raycasters) {
        if (!r->isUi() || !r->isActiveAndEnabled() || !dynamic_cast<GraphicRaycaster*>(r)) continue;
        Canvas* canvas = r->gameObject()->GetComponent<Canvas>();
        if (canvas && canvas->isActiveAndEnabled() && canvas->sortingOrder >= kScreenOrder && canvas->DrawsAt(screen))
            return true;
    }
    return false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) {
    ui_.Refresh();
    std::vector<RaycastResult> hits;
    const auto raycasters = ui_.raycasters();
    for (BaseRaycaster* r : raycasters)
        if (r->isActiveAndEnabled()) r->Raycast(screen, hits);
    SortResults(hits);
    // Scene colliders through the cameras' physics raycasters, after the UI.
    std::vector<RaycastResult> scene;
    for (PhysicsRaycaster* pr : ui_.world().FindComponents<PhysicsRaycaster>()) {
        if (!pr->isActiveAndEnabled()) continue;
        for (const RaycastHit& h : pr->Raycast(screen)) {
            RaycastResult r;
            r.gameObject = h.gameObject();
            r.distance = h.distance;
            r.screenPosition = screen;
            r.worldPosition = h.point;
            r.isUi = false;
            scene.push_back(r);
        }
    }
    std::stable_sort(scene.begin(), scene.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; });
    // Scene hits are sorted apart and appended, so a collider is at the front only when no listed
    // raycaster hit anything.
    hits.insert(hits.end(), scene.begin(), scene.end());
    return hits;
}

bool EventSystem::ExecuteClick(GameObject* target) {
    if (!target) return false;
    // Fresh event data keeps a press in progress in pointer_ undisturbed.
    PointerEventData e;
    e.position = pointer_.position;
    e.pointerPress = target;
    e.rawPointerPress = target;
    e.pointerCurrentRaycast.gameObject = target;
    e.eligibleForClick = true;
    e.clickCount = 1;
    return ExecuteEvents::Execute<IPointerClickHandler>(target, e, &IPointerClickHandler::OnPointerClick);
}

void EventSystem::Process() {
    ++routedFrames_;
    Input& in = ui_.input();
    const Vector2 pos = in.mousePosition();
    const bool firstFrame = !hasPointer_;
    // The first frame has no earlier position, so its delta is zero instead of a jump from the
    // origin.
    pointer_.delta = hasPointer_ ? pos - pointer_.position : Vector2{};
    pointer_.position = pos;
    hasPointer_ = true;
    pointer_.button = PointerEventData::InputButton::Left;
    pointer_.scrollDelta = in.mouseScrollDelta();

    // A pointer at rest over nothing, not pressed and not scrolling, meets
    // nothing new: the raycast (which rebuilds the hit caches of every canvas
    // whose layout moved, as overlays that follow the scene do each frame) is
    // left out. What slides under such a pointer is entered once it moves.
    const bool wasOver = overUi_ || pointer_.pointerEnter || pointer_.pointerEnter.Expired();
    if (!firstFrame && !wasOver && pointer_.delta == Vector2{} && pointer_.scrollDelta == Vector2{} &&
        !in.GetMouseButtonDown(0) && !in.GetMouseButton(0) && !in.GetMouseButtonUp(0)) {
        ++skippedRaycasts_;
        return;
    }

    // The topmost hit: the UI first, the scene's colliders under no UI.
    RaycastResult top = RaycastUi(pos);
    // A drawn graphic that takes no raycasts leaves `top` empty but still sets overUi_, so the
    // colliders behind it are not asked.
    overUi_ = top.isValid() || ScreenDrawsAt(pos);
    // Scene colliders are tried only on a press, a release or while something is entered; merely
    // moving onto a collider does not enter it.
    if (!overUi_ && (in.GetMouseButtonDown(0) || in.GetMouseButtonUp(0) || pointer_.pointerEnter)) {
        const auto all = RaycastAll(pos);
        if (!all.empty()) top = all.front();
    }
    pointer_.pointerCurrentRaycast = top;
    // With events off, overUi_ and the current raycast are still up to date, but no handler runs.
    if (!sendNavigationEvents) return;

    // The order matters when the button goes down and up within one frame: Press sets the state
    // that Drag and Release then read. Drag also runs on the release frame, so the last movement
    // arrives before the drag ends.
    if (in.GetMouseButtonDown(0)) Press();
    HandleEnterExit(top.gameObject.Get());
    if (in.GetMouseButton(0) || in.GetMouseButtonUp(0)) Drag();
    if (in.GetMouseButtonUp(0)) {
        Release();
        // What is under the pointer now gets enter again after the release.
        GameObject* over = pointer_.pointerCurrentRaycast.gameObject.Get();
        if (pointer_.pointerEnter.Get() != over) {
            // Passing through null exits the whole old chain, so ancestors shared with the new
            // object get exit and enter too; a direct call would leave them entered.
            HandleEnterExit(nullptr);
            HandleEnterExit(over);
        }
    }
    if (pointer_.scrollDelta.x != 0 || pointer_.scrollDelta.y != 0)
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(top.gameObject.Get(), pointer_, &IScrollHandler::OnScroll);
}

void EventSystem::HandleEnterExit(GameObject* newEnter) {
    GameObject* old = pointer_.pointerEnter.Get();
    // Null to null returns early only if the stored reference is not expired; an expired one goes
    // on and is overwritten with null below.
    if (old == newEnter && (newEnter || !pointer_.pointerEnter.Expired())) return;
    const auto oldChain = Chain(old);
    const auto newChain = Chain(newEnter);
    // The deepest object both chains share stays entered.
    GameObject* common = nullptr;
    // Moving from C in A/B/C to D in A/D finds A: C and B get exit, D gets enter, and A hears
    // nothing.
    for (GameObject* o : oldChain)
        if (std::find(newChain.begin(), newChain.end(), o) != newChain.end()) {
            common = o;
            break;
        }
    // References instead of raw pointers, because a handler may destroy an object that is still
    // waiting in the list.
    std::vector<Ref<GameObject>> exits, enters;
    for (GameObject* o : oldChain) {
        if (o == common) break;
        exits.emplace_back(o);
    }
    for (GameObject* o : newChain) {
        if (o == common) break;
        enters.emplace_back(o);
    }
    // Set before any handler runs, so handlers already see the new object. Exits then go from the
    // deepest object outwards, enters from the outermost inwards.
    pointer_.pointerEnter = newEnter;
    for (auto& o : exits)
        ExecuteEvents::Execute<IPointerExitHandler>(o.Get(), pointer_, &IPointerExitHandler::OnPointerExit);
    for (auto it = enters.rbegin(); it != enters.rend(); ++it)
        ExecuteEvents::Execute<IPointerEnterHandler>(it->Get(), pointer_, &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::Press() {
    GameObject* hit = pointer_.pointerCurrentRaycast.gameObject.Get();
    pointer_.eligibleForClick = true;
    // Process calls Drag later in this same frame; a zero delta keeps the movement that led up to
    // the press from being sent as a drag.
    pointer_.delta = {};
    pointer_.dragging = false;
    pointer_.useDragThreshold = true;
    pointer_.pressPosition = pointer_.position;
    pointer_.pointerPressRaycast = pointer_.pointerCurrentRaycast;
    HandleEnterExit(hit);
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, pointer_, &IPointerDownHandler::OnPointerDown);
    // If nothing takes the pointer-down, the click handler becomes the pressed object, so that
    // Release can still match it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    pointer_.pointerPress = pressed;
    pointer_.rawPointerPress = hit;
    pointer_.clickTime = ui_.clock().unscaledTime;
    // The drag target is fixed at the press and stays the same wherever the pointer moves until
    // the release.
    pointer_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = pointer_.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, pointer_,
                                                                &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Drag() {
    GameObject* drag = pointer_.pointerDrag.Get();
    if (!drag) return;
    if (!pointer_.dragging) {
        const Vector2 moved = pointer_.position - pointer_.pressPosition;
        const float t = static_cast<float>(pixelDragThreshold);
        // Squared lengths are compared, and reaching the threshold is enough: with 10 pixels, a
        // move of (6, 8) gives 100 against 100 and starts the drag.
        if (pointer_.useDragThreshold && moved.x * moved.x + moved.y * moved.y < t * t) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, pointer_, &IBeginDragHandler::OnBeginDrag);
        pointer_.dragging = true;
        // A drag that is not the pressed object's own ends that press.
        GameObject* pressed = pointer_.pointerPress.Get();
        // A button inside a draggable list, for instance, gets its pointer-up here and loses the
        // click. An object that is both pressed and dragged keeps its press and can still be
        // clicked on release.
        if (pressed && pressed != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(pressed, pointer_, &IPointerUpHandler::OnPointerUp);
            pointer_.eligibleForClick = false;
            pointer_.pointerPress = nullptr;
            pointer_.rawPointerPress = nullptr;
        }
    }
    if (pointer_.dragging && (pointer_.delta.x != 0 || pointer_.delta.y != 0)) {
        // Read again from the reference, since the begin-drag or pointer-up handler may have
        // destroyed the object.
        if (GameObject* d = pointer_.pointerDrag.Get())
            ExecuteEvents::Execute<IDragHandler>(d, pointer_, &IDragHandler::OnDrag);
    }
}

void EventSystem::Release() {
    GameObject* pressed = pointer_.pointerPress.Get();
    if (pressed) ExecuteEvents::Execute<IPointerUpHandler>(pressed, pointer_, &IPointerUpHandler::OnPointerUp);
    // Looked up after the pointer-up handler has run. A click needs press and release to lead to
    // the same handler object, though the graphics hit may differ.
    GameObject* clickTarget =
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(pointer_.pointerCurrentRaycast.gameObject.Get());
    if (pressed && pressed == clickTarget && pointer_.eligibleForClick) {
        ++pointer_.clickCount;
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, pointer_, &IPointerClickHandler::OnPointerClick);
    }
    if (pointer_.dragging)
        if (GameObject* d = pointer_.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(d, pointer_, &IEndDragHandler::OnEndDrag);
    // Clearing the press makes Drag return early until the next one. pointerEnter is left alone,
    // as Process compares it with the current hit after this call.
    pointer_.eligibleForClick = false;
    pointer_.pointerPress = nullptr;
    pointer_.rawPointerPress = nullptr;
    pointer_.dragging = false;
    pointer_.pointerDrag = nullptr;
}

}  // namespace engine::ui
