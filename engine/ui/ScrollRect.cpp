/*
 * Moves a content rectangle by its anchored position, in answer to drags, the wheel, normalized
 * positions and a per-frame step. Input handlers write the position at once; LateUpdate then adds
 * spring or inertia, measures the drag's velocity and reports movement. Edge decisions rest on
 * CalculateOffset, which compares the content's bounds with the view's in the view's local space.
 * A drag needs OnBeginDrag first, since OnDrag works from the start point stored there, and
 * velocity_ carries the motion on after release.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// Turns an overshoot into the smaller one shown, keeping its sign. It grows ever more slowly and
// stays below viewSize: 100 past the edge of a 200 view gives (1 - 1/1.275) * 200, about 43.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped approach to `target`, as a spring that settles in about
// `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // A step that reaches or passes the target lands on it with no velocity left, so the spring
    // can't swing to the other side.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return transform()->AsRect();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* v = ViewRect();
    if (!v) return {};
    const Rect r = v->rect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

// Takes the min and max of the four corners after bringing them into the view's space, so a scaled
// or rotated content still gets an upright box.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* c = content.Get();
    const RectTransform* v = ViewRect();
    if (!c || !v) return {};
    const auto corners = c->GetWorldCorners();
    Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
             {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const Vector3& w : corners) {
        const Vector2 p = v->InverseTransformPoint(w).xy();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // A content smaller than the view counts as the view's size, about its pivot.
    const Bounds view = ViewBounds();
    const Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float& mn = axis ? b.min.y : b.min.x;
        float& mx = axis ? b.max.y : b.max.x;
        const float size = mx - mn;
        const float viewSize = axis ? view.size().y : view.size().x;
        const float excess = viewSize - size;
        if (excess > 0) {
            const float p = axis ? pivot.y : pivot.x;
            // The padding goes to the side away from the pivot. With a view of 200, content from 0
            // to 100 and pivot 1, the center is 50 - 100 * 0.5 = 0, giving -100 to 100: the
            // pivot's edge stays put.
            const float center = (mn + mx) * 0.5f - excess * (p - 0.5f);
            mn = center - viewSize * 0.5f;
            mx = center + viewSize * 0.5f;
        }
    }
    return b;
}

// The correction that would close a gap between content and view edge if the content first moved
// by `delta`; zero on an axis that is off or has no gap. Content from -80 in a view from -100
// leaves a gap of 20 at the left, so x is -20. The 0.001 tolerance keeps rounding noise from
// counting as a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    const Bounds cb = ContentBounds();
    const Vector2 mn = cb.min + delta, mx = cb.max + delta;
    if (horizontal) {
        const float maxOffset = view.max.x - mx.x, minOffset = view.min.x - mn.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        const float maxOffset = view.max.y - mx.y, minOffset = view.min.y - mn.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

Vector2 ScrollRect::RestingOffset() {
    const RectTransform* c = content.Get();
    const RectTransform* v = ViewRect();
    const uint64_t newest = std::max(c ? c->HierarchyStamp() : 0, v ? v->HierarchyStamp() : 0);
    // The stamps cover moved rectangles; the references and settings can be changed without moving
    // anything, so they are compared one by one.
    const Resting& r = resting_;
    if (r.valid && newest <= r.stamp && r.content == c && r.view == v && r.movementType == movementType &&
        r.horizontal == horizontal && r.vertical == vertical)
        return r.offset;
    resting_ = {true, transform()->CurrentStamp(), c, v, movementType, horizontal, vertical, CalculateOffset({})};
    return resting_.offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    c->SetAnchoredPosition(p);
}

float ScrollRect::Normalized(int axis) const {
    const Bounds view = ViewBounds();
    const Bounds cb = ContentBounds();
    const float cs = axis ? cb.size().y : cb.size().x;
    const float vs = axis ? view.size().y : view.size().x;
    const float vmin = axis ? view.min.y : view.min.x;
    const float cmin = axis ? cb.min.y : cb.min.x;
    // ContentBounds pads small content to the view's size, so the difference here is about zero
    // and must not become the divisor.
    if (cs <= vs || std::fabs(cs - vs) < 1e-4f) return vmin > cmin ? 1.0f : 0.0f;
    return (vmin - cmin) / (cs - vs);
}

// Inverse of Normalized: with 300 hidden and a view starting at -100, 0.5 puts the content's low
// edge at -250. The value is not clamped, and the axis moves even when scrolling along it is off.
void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Bounds view = ViewBounds();
    const Bounds cb = ContentBounds();
    const float hidden = (axis ? cb.size().y : cb.size().x) - (axis ? view.size().y : view.size().x);
    const float wantMin = (axis ? view.min.y : view.min.x) - value * hidden;
    Vector2 p = c->anchoredPosition();
    (axis ? p.y : p.x) += wantMin - (axis ? cb.min.y : cb.min.x);
    c->SetAnchoredPosition(p);
    (axis ? velocity_.y : velocity_.x) = 0;
}

Vector2 ScrollRect::normalizedPosition() const { return {Normalized(0), Normalized(1)}; }
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

// Measured in the view's space because the view stays still while the content moves under the
// cursor.
bool ScrollRect::LocalCursor(const PointerEventData& e, Vector2& local) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // Stops coasting content before a drag begins.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
    if (!LocalCursor(e, pointerStartLocal_)) return;
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!LocalCursor(e, local)) return;
    // Worked out from the drag's start, not from the last event, so the edge resistance below does
    // not build up from one event to the next.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // Puts the content exactly on the edge; Clamped stays there, while Elastic gives back part of
    // the overshoot below.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Bounds view = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // velocity_ is left alone so that inertia can carry on from it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;  // the wheel up shows what lies above
    if (vertical && !horizontal) {
        // A one-axis view follows whichever wheel direction is stronger: for a vertical one, (3,
        // 1) after the flip scrolls by 3.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const UiSystem* ui = UiSystem::Of(this);
    const float dt = ui ? ui->clock().unscaledDeltaTime : 0;
    const Vector2 offset = RestingOffset();
    // Content at rest on its edges with no velocity is not written to at all.
    if (!dragging_ && dt > 0 && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis ? velocity_.y : velocity_.x;
            float& p = axis ? position.y : position.x;
            const float off = axis ? offset.y : offset.x;
            if (movementType == MovementType::Elastic && off != 0) {
                float speed = v;
                // The spring starts from the current velocity, so a fling past the edge slows and
                // returns without a jump.
                p = SmoothDamp(p, p + off, speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                v = speed;
            } else if (inertia) {
                // The rate is what remains after one second, whatever the frame rate: at 0.135, a
                // speed of 1000 falls to 135.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0 && hasPrev_) {
        const Vector2 v = (c->anchoredPosition() - prevPosition_) / dt;
        // Blending smooths uneven pointer movement: a frame of 0.02 s counts for 20%. Holding the
        // pointer still lets the velocity fade before release.
        velocity_ = Vector2::Lerp(velocity_, v, std::min(1.0f, dt * 10));
    }
    // Read before the listeners run, so a move made by one of them is reported in the next frame.
    const Vector2 now = c->anchoredPosition();
    if (hasPrev_ && !(now == prevPosition_)) onValueChanged.Invoke(normalizedPosition());
    prevPosition_ = now;
    hasPrev_ = true;
}

}  // namespace engine::ui
