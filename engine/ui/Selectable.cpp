/*
 * Turns pointer events into widget state, clicks and values. The base handlers only record whether
 * the pointer is inside and pressed; Button, Toggle and Slider check activity and interactability
 * themselves before they act. A toggle belongs to its group's list while enabled, and its Set()
 * asks the group to switch the others off, so the two classes change each other's state. Slider's
 * setters and drags all end in its Set(), which limits the value, moves the anchors and only then
 * raises the event.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

// ---- Selectable ----

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(gameObject()); }

// The order of the checks is the priority: Disabled hides both pointer flags. Pressed needs both
// flags, so a held press whose pointer has slid off reads Normal, and reads Pressed again when the
// pointer comes back.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_ && pointerInside_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = true;
}
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
}
// Clears both flags, or a widget disabled under a held pointer could still read Pressed when it is
// enabled again.
void Selectable::OnDisable() {
    pointerInside_ = false;
    pointerDown_ = false;
}

// ---- Button ----

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    Press();
}

// The conditions are checked here and not in the click handler, so a call from code is held to
// them too.
void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

// ---- Toggle ----

void Toggle::Awake() { ShowMark(); }

// Only joins the list; unlike SetGroup() it does not call NotifyToggleOn(), so enabling a toggle
// leaves the values of the others alone.
void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.Get()) g->Register(this);
    ShowMark();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

// The old group must be left before group_ is overwritten, as it is reached through that
// reference. A disabled toggle only stores the new group and joins it in OnEnable(). A toggle that
// joins while on wins: the others are switched off, with events.
void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->Register(this);
        if (isOn_) g->NotifyToggleOn(this, true);
    }
}

void Toggle::Set(bool on, bool notify) {
    const bool was = isOn_;
    // Stored before the group is asked, so AnyTogglesOn() below no longer counts this toggle's old
    // value.
    isOn_ = on;
    ToggleGroup* g = group_.Get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // Switching off the last toggle is undone here unless the group allows it. With A alone
        // on, Set(false) stores false, finds none on and puts true back; the value then equals
        // `was`, so no event runs.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    ShowMark();
    if (was != isOn_ && notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowMark() {
    if (Graphic* mark = graphic.Get()) mark->SetRendererAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

// ---- ToggleGroup ----

void ToggleGroup::Register(Toggle* t) {
    // A toggle already listed is left as it is, so repeated registration cannot list it twice.
    for (auto& r : toggles_)
        if (r.Get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Empty references are swept out along with the toggle that leaves.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Works on a copy, because the handlers run below may register or unregister toggles and so
    // change toggles_ during the loop.
    const auto list = toggles_;
    for (const auto& r : list)
        if (Toggle* t = r.Get(); t && t != on && t->isOn()) {
            // Writes the field directly, so the group rule in Toggle::Set() does not run again for
            // each toggle switched off.
            t->isOn_ = false;
            t->ShowMark();
            if (notify) t->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // The rule is lifted during the loop; otherwise Set() would turn the last toggle back on. The
    // former setting returns afterwards.
    const bool allow = allowSwitchOff;
    allowSwitchOff = true;
    const auto list = toggles_;
    for (const auto& r : list)
        if (Toggle* t = r.Get()) t->Set(false, notify);
    allowSwitchOff = allow;
}

// ---- Slider ----

void Slider::OnEnable() {
    // The stored value can be filled through Describe() without passing Set(), so it is brought
    // into range here, without an event.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    // A new bound can push the value along: with 2 in the range 0 to 10, a minimum of 5 makes it 5
    // and raises the event.
    Set(value_, true);
}
void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero below. Reversed bounds work: from 10 down to 0, a value of
    // 2 gives (2 - 10) / (0 - 10) = 0.8.
    if (maxValue_ == minValue_) return 0;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::Set(float v, bool notify) {
    // std::clamp needs its limits in order, and the bounds may be reversed.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float nv = std::clamp(v, lo, hi);
    if (wholeNumbers) nv = std::round(nv);
    const bool changed = nv != value_;
    value_ = nv;
    // Runs even for an unchanged value, since a changed bound alone moves the fill and handle. The
    // event comes last, so handlers see the new value and anchors.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // The fill grows from the starting edge: at n = 0.25 it spans 0 to 0.25, or 0.75 to 1 when
        // reversed. The other axis stays stretched from 0 to 1.
        if (reverse) (axis ? amin.y : amin.x) = 1 - n;
        else (axis ? amax.y : amax.x) = n;
        fill->SetAnchorMin(amin);
        fill->SetAnchorMax(amax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // Both anchors on the sliding axis get the same position, so the handle sits at a point
        // instead of stretching.
        const float at = reverse ? 1 - n : n;
        (axis ? amin.y : amin.x) = at;
        (axis ? amax.y : amax.x) = at;
        handle->SetAnchorMin(amin);
        handle->SetAnchorMax(amax);
    }
}

void Slider::UpdateDrag(Vector2 screen) {
    // The track: the handle's parent, else the fill's, else the slider itself.
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.Get(); h && h->parent()) track = h->parent()->AsRect();
    if (!track)
        if (RectTransform* f = fillRect.Get(); f && f->parent()) track = f->parent()->AsRect();
    if (!track) track = transform()->AsRect();
    Vector2 local;
    if (!track || !RectTransformUtility::ScreenPointToLocalPointInRectangle(track, screen, local)) return;
    const Rect r = track->rect();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float size = vertical ? r.height : r.width;
    if (size <= 0) return;
    // Measured from the track's low edge: with r.x = -50 and a width of 200, local x = 0 gives
    // 0.25, which a reversed slider turns into 0.75. Positions past the ends are held at 0 or 1.
    float n = vertical ? (local.y - r.y) / size : (local.x - r.x) / size;
    n = std::clamp(n, 0.0f, 1.0f);
    SetNormalizedValue(reverse ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // The base records the press even when the slider is not interactable; only the jump to the
    // pointer is held back.
    Selectable::OnPointerDown(e);
    if (!IsActive() || !IsInteractable()) return;
    UpdateDrag(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
    // Checked on every drag event, as the slider may become disabled or blocked in the middle of a
    // drag.
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(e.position);
}

}  // namespace engine::ui
