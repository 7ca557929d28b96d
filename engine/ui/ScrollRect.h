#pragma once
// The scroll view: a content rectangle moved inside a viewport by dragging and
// by the wheel, horizontally, vertically or both, with elastic or clamped edges
// and inertia (on the unscaled clock). The viewport clips its content when it
// carries a RectMask2D (templates put one there).
//
// Normalized positions: horizontal 0 is the content's left edge at the
// viewport's left, 1 its right edge at the viewport's right; vertical 0 is the
// content's bottom at the viewport's bottom, 1 its top at the top. A content no
// larger than the viewport reads 0 (horizontal) or 1 (vertical)... as the
// platform does: its position is then fixed by the edges.
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static constexpr std::string_view kTypeName = "UI.ScrollRect";
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    static void Describe(Schema& s) {
        s.Field("content", &ScrollRect::content)
            .Field("viewport", &ScrollRect::viewport)
            .Field("horizontal", &ScrollRect::horizontal)
            .Field("vertical", &ScrollRect::vertical)
            .Field("movementType", &ScrollRect::movementType)
            .Field("elasticity", &ScrollRect::elasticity)
            .Field("inertia", &ScrollRect::inertia)
            .Field("decelerationRate", &ScrollRect::decelerationRate)
            .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
            .Field("onValueChanged", &ScrollRect::onValueChanged);
    }

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: its own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) * 0.5f; }
    };
    RectTransform* ViewRect() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;  // in the viewport's space
    Vector2 CalculateOffset(Vector2 delta) const;
    Vector2 RestingOffset();
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalized(float value, int axis);
    float Normalized(int axis) const;
    bool LocalCursor(const PointerEventData& e, Vector2& local) const;

    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 velocity_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
    // CalculateOffset({}) while neither the content nor the view has moved since
    // the stamp: a list standing still asks for it every frame.
    struct Resting {
        bool valid = false;
        uint64_t stamp = 0;
        const RectTransform* content = nullptr;
        const RectTransform* view = nullptr;
        MovementType movementType = MovementType::Elastic;
        bool horizontal = false, vertical = false;
        Vector2 offset;
    } resting_;
};

}  // namespace engine::ui
