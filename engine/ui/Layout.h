#pragma once
// Automatic layout: groups that place their children in a column, a row or a
// grid, a fitter that sizes a rectangle to what it holds, and a per-child
// element that states preferred sizes or opts out.
//
// Layouts settle in the UI pass whenever something changed (UiSystem), parents
// before children; RebuildLayoutNow (LayoutRebuilder::ForceRebuildLayoutImmediate)
// settles a subtree at once for code that reads the result in the same frame.
//
// Sizes: a child's preferred size is its LayoutElement's when it states one,
// else that of a layout group or text on it, else its current size. A group
// that controls a child's size gives it the preferred size (and shares out
// the space left when it force-expands); otherwise the child keeps its size.
// Placed children are anchored to the group's top-left corner.
//
// Changes to rectangles, children and activity are seen by themselves; after
// changing a group's or fitter's own settings in code, call SetDirty().
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Transform.h"

namespace engine::ui {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    static void Describe(StructSchema<RectOffset>& s) {
        s.Field("left", &RectOffset::left)
            .Field("right", &RectOffset::right)
            .Field("top", &RectOffset::top)
            .Field("bottom", &RectOffset::bottom);
    }
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// Something the layout pass runs: groups and fitters.
class LayoutController : public Component {
public:
    static constexpr std::string_view kTypeName = "UI.LayoutController";
    RectTransform* rectTransform() const { return transform() ? transform()->AsRect() : nullptr; }
    virtual void ApplyLayout() = 0;
    // What it would like to be along an axis (0 x, 1 y).
    virtual float PreferredSize(int axis) const;
    void SetDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class LayoutElement : public Component {
public:
    static constexpr std::string_view kTypeName = "UI.LayoutElement";
    static void Describe(Schema& s) {
        s.Field("ignoreLayout", &LayoutElement::ignoreLayout)
            .Field("preferredWidth", &LayoutElement::preferredWidth)
            .Field("preferredHeight", &LayoutElement::preferredHeight)
            .Field("flexibleWidth", &LayoutElement::flexibleWidth)
            .Field("flexibleHeight", &LayoutElement::flexibleHeight);
    }
    bool ignoreLayout = false;
    float preferredWidth = -1;  // -1: not stated
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class LayoutGroup : public LayoutController {
public:
    static constexpr std::string_view kTypeName = "UI.LayoutGroup";
    static void Describe(Schema& s) {
        s.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
    }
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The children it lays out: active, with a rect transform, not ignoring layout.
    std::vector<RectTransform*> LayoutChildren() const;
    // A child's preferred size along an axis.
    static float ChildPreferred(RectTransform* child, int axis);
};

// A row (Horizontal) or a column (Vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Describe(Schema& s) {
        LayoutGroup::Describe(s);
        s.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
            .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
            .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
            .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
            .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
            .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
    }
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    void ApplyLayout() override;
    float PreferredSize(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

private:
    int mainAxis_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static constexpr std::string_view kTypeName = "UI.HorizontalLayoutGroup";
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static constexpr std::string_view kTypeName = "UI.VerticalLayoutGroup";
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    static constexpr std::string_view kTypeName = "UI.GridLayoutGroup";
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
    static void Describe(Schema& s) {
        LayoutGroup::Describe(s);
        s.Field("cellSize", &GridLayoutGroup::cellSize)
            .Field("spacing", &GridLayoutGroup::spacing)
            .Field("startCorner", &GridLayoutGroup::startCorner)
            .Field("startAxis", &GridLayoutGroup::startAxis)
            .Field("constraint", &GridLayoutGroup::constraint)
            .Field("constraintCount", &GridLayoutGroup::constraintCount);
    }
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void ApplyLayout() override;
    float PreferredSize(int axis) const override;

private:
    // Columns and rows for n cells in the current width.
    void Count(int n, int& cols, int& rows) const;
};

class ContentSizeFitter : public LayoutController {
public:
    static constexpr std::string_view kTypeName = "UI.ContentSizeFitter";
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    static void Describe(Schema& s) {
        s.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
            .Field("verticalFit", &ContentSizeFitter::verticalFit);
    }
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void ApplyLayout() override;
};

struct LayoutRebuilder {
    // Settles every layout group and fitter below `rect` (itself included) now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace engine::ui
