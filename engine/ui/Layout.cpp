/*
 * Measures and places the children of layout groups and fits rectangles to their content.
 * Measuring recurses downwards: a group's PreferredSize asks ChildPreferred, which may ask a
 * nested group's PreferredSize in turn. ApplyLayout then writes the results to the rectangles, for
 * groups through Place. Components register with the UI system while enabled, and measuring finds
 * elements and nested groups through those indexes. Throughout, axis 0 is horizontal and 1
 * vertical.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

float Axis(Vector2 v, int axis) { return axis ? v.y : v.x; }

// Where along the free space the alignment puts things: 0 start, 0.5 middle, 1 end.
float AlignFraction(TextAnchor a, int axis) {
    // Relies on TextAnchor being numbered row by row, three to a row from the top left: value 5
    // gives 1 across (5 % 3 = 2) and 0.5 down (5 / 3 = 1, in integers).
    const int i = static_cast<int>(a);
    return axis == 0 ? (i % 3) * 0.5f : (i / 3) * 0.5f;  // vertical counts from the top
}

// Places a child with its top-left corner at (x, y) below the parent's top-left,
// sized `size` on the axes that are given (negative keeps the child's).
void Place(RectTransform* child, int axis, float pos, float size) {
    // Pins both anchors to the parent's left or top edge, on this axis only, so a full placement
    // takes one call per axis. With the anchors together, sizeDelta is the size itself, which the
    // position below counts on.
    Vector2 amin = child->anchorMin(), amax = child->anchorMax();
    if (axis == 0) {
        amin.x = amax.x = 0;
    } else {
        amin.y = amax.y = 1;
    }
    child->SetAnchorMin(amin);
    child->SetAnchorMax(amax);
    Vector2 sd = child->sizeDelta();
    if (size >= 0) (axis ? sd.y : sd.x) = size;
    child->SetSizeDelta(sd);
    const float s = axis ? sd.y : sd.x;
    Vector2 ap = child->anchoredPosition();
    const Vector2 pivot = child->pivot();
    // The anchored position is that of the pivot, not the corner: pos 10, size 100 and pivot 0.5
    // give x = 60. UI y grows upwards, so pos 10 and size 40 with the same pivot give y = -30.
    if (axis == 0) ap.x = pos + s * pivot.x;
    else ap.y = -pos - s * (1 - pivot.y);
    child->SetAnchoredPosition(ap);
}

float ChildSize(const RectTransform* child, int axis) { return Axis(child->rect().size(), axis); }

}  // namespace

// ---- LayoutController ----

float LayoutController::PreferredSize(int axis) const {
    // A controller with no measure of its own prefers the size it has now; the groups override
    // this.
    const RectTransform* rt = rectTransform();
    return rt ? Axis(rt->rect().size(), axis) : 0;
}

// Lays nothing out by itself, only notes the change with the world.
void LayoutController::SetDirty() {
    if (World* w = world()) w->NoteLayoutChange();
}

void LayoutController::OnEnable() {
    if (UiSystem* ui = UiSystem::Of(this)) {
        ui->AddController(this);
        // Groups also go into an index by object, where a parent group finds them when it measures
        // this object as its child. OnDisable must undo both registrations.
        if (auto* g = dynamic_cast<LayoutGroup*>(this)) ui->layoutGroups.Add(g, gameObject());
        ui->world().NoteLayoutChange();
    }
}

void LayoutController::OnDisable() {
    if (UiSystem* ui = UiSystem::Of(this)) {
        ui->RemoveController(this);
        if (auto* g = dynamic_cast<LayoutGroup*>(this)) ui->layoutGroups.Remove(g, gameObject());
        ui->world().NoteLayoutChange();
    }
}

// Registered only while enabled, so a disabled element neither overrides a preferred size nor
// takes its object out of the layout.
void LayoutElement::OnEnable() {
    if (UiSystem* ui = UiSystem::Of(this)) {
        ui->elements.Add(this, gameObject());
        ui->world().NoteLayoutChange();
    }
}

void LayoutElement::OnDisable() {
    if (UiSystem* ui = UiSystem::Of(this)) {
        ui->elements.Remove(this, gameObject());
        ui->world().NoteLayoutChange();
    }
}

// ---- LayoutGroup ----

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    // Keeps sibling order, which is the order of placement. Inactive children, those being
    // destroyed and those without a rectangle take no space, nor any spacing.
    std::vector<RectTransform*> out;
    const GameObject* o = gameObject();
    const UiSystem* ui = UiSystem::Of(o);
    for (size_t i = 0; i < o->childCount(); ++i) {
        GameObject* c = o->GetChild(i);
        if (!c->activeSelf() || c->isDestroying()) continue;
        RectTransform* rt = c->rectTransform();
        if (!rt) continue;
        if (const LayoutElement* e = ui ? ui->elements.Get(c) : nullptr; e && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

float LayoutGroup::ChildPreferred(RectTransform* child, int axis) {
    GameObject* o = child->gameObject();
    const UiSystem* ui = UiSystem::Of(o);
    if (!ui) return ChildSize(child, axis);
    // The first source that answers wins: element, nested group, text, then the current size. A
    // negative preferred size on the element means unset and falls through, while 0 counts as an
    // answer.
    if (const LayoutElement* e = ui->elements.Get(o)) {
        const float p = axis ? e->preferredHeight : e->preferredWidth;
        if (p >= 0) return p;
    }
    if (const LayoutGroup* g = ui->layoutGroups.Get(o)) return g->PreferredSize(axis);
    if (const auto* t = dynamic_cast<const Text*>(ui->graphics.Get(o)))
        return axis ? t->preferredHeight() : t->preferredWidth();
    return ChildSize(child, axis);
}

// ---- HorizontalOrVerticalLayoutGroup ----

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    const auto children = LayoutChildren();
    const bool main = axis == mainAxis_;
    const bool control = axis ? childControlHeight : childControlWidth;
    float total = 0;
    for (RectTransform* c : children) {
        const float s = control ? ChildPreferred(c, axis) : ChildSize(c, axis);
        // Sizes add up along the main axis, and the largest counts across it. Children of 50 and
        // 30 with spacing 10 and padding 10 in total prefer 100 along the main axis, but 60 if
        // those are their cross sizes.
        total = main ? total + s : std::max(total, s);
    }
    if (main && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    return total + static_cast<float>(axis ? padding.vertical() : padding.horizontal());
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    auto children = LayoutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const Vector2 size = rt->rect().size();
    for (int axis = 0; axis < 2; ++axis) {
        const bool control = axis ? childControlHeight : childControlWidth;
        const bool expand = axis ? childForceExpandHeight : childForceExpandWidth;
        const float start = static_cast<float>(axis ? padding.top : padding.left);
        const float inner = Axis(size, axis) - static_cast<float>(axis ? padding.vertical() : padding.horizontal());
        if (axis == mainAxis_) {
            // All children are measured before one is placed, because the share of free space
            // depends on their total.
            std::vector<float> sizes;
            float used = 0;
            for (RectTransform* c : children) {
                sizes.push_back(control ? ChildPreferred(c, axis) : ChildSize(c, axis));
                used += sizes.back();
            }
            if (children.size() > 1) used += spacing * static_cast<float>(children.size() - 1);
            float extra = 0, offset = 0;
            const float free = inner - used;
            // Expanding shares the free space equally: inner 200 with 140 used and three children
            // adds 20 to each, leaving nothing to align. Otherwise the whole row or column shifts
            // by the alignment. When the children do not fit, both values stay 0 and they run over
            // the far edge.
            if (control && expand && free > 0 && !children.empty()) extra = free / static_cast<float>(children.size());
            else if (free > 0) offset = free * AlignFraction(childAlignment, axis);
            float pos = start + offset;
            for (size_t i = 0; i < children.size(); ++i) {
                const float s = sizes[i] + extra;
                Place(children[i], axis, pos, control ? s : -1);
                pos += s + spacing;
            }
        } else {
            for (RectTransform* c : children) {
                // Across the main axis each child is aligned alone. A controlled child fills the
                // inner size when expanding, or else is capped at it. An uncontrolled one may be
                // larger, making free negative: 120 in an inner 100, centred, starts 10 before the
                // padding edge.
                float s = control ? (expand ? inner : std::min(inner, ChildPreferred(c, axis))) : ChildSize(c, axis);
                if (control && expand) s = inner;
                const float free = inner - s;
                Place(c, axis, start + free * AlignFraction(childAlignment, axis), control ? s : -1);
            }
        }
    }
}

// ---- GridLayoutGroup ----

void GridLayoutGroup::Count(int n, int& cols, int& rows) const {
    const RectTransform* rt = rectTransform();
    const Vector2 size = rt ? rt->rect().size() : Vector2{};
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
        // Division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = (n + cols - 1) / cols;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        cols = (n + rows - 1) / rows;
    } else {
        // One spacing is added to the width since the last column has no gap after it: 320 wide
        // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The small addend keeps an
        // exact fit from losing a column to rounding, and there is at least one column however
        // narrow the grid.
        const float w = size.x - static_cast<float>(padding.horizontal()) + spacing.x;
        cols = cellSize.x + spacing.x > 0 ? std::max(1, static_cast<int>(std::floor(w / (cellSize.x + spacing.x) + 0.001f))) : 1;
        rows = (n + cols - 1) / cols;
    }
    if (n == 0) rows = 0;
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const int n = static_cast<int>(LayoutChildren().size());
    int cols = 0, rows = 0;
    Count(n, cols, rows);
    // Width counts only columns that can be filled: two children in a three-column grid with cells
    // of 100 and spacing 10 prefer 210. In a flexible grid the counts come from the current width,
    // so the preferred height follows it too.
    const int k = axis ? rows : std::min(cols, std::max(n, 1));
    const float cell = axis ? cellSize.y : cellSize.x;
    const float gap = axis ? spacing.y : spacing.x;
    const float span = k > 0 ? k * cell + (k - 1) * gap : 0;
    return span + static_cast<float>(axis ? padding.vertical() : padding.horizontal());
}

void GridLayoutGroup::ApplyLayout() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    int cols = 0, rows = 0;
    Count(n, cols, rows);
    if (n == 0) return;
    const bool horizontalFirst = startAxis == Axis::Horizontal;
    // Along the start axis, tracks beyond the number of children are left out, so alignment and
    // corner mirroring work on the occupied block: two children in a row of five columns are
    // centred as two.
    const int usedCols = horizontalFirst ? std::min(cols, n) : cols;
    const int usedRows = horizontalFirst ? rows : std::min(rows, n);
    const Vector2 size = rt->rect().size();
    const Vector2 required{usedCols * cellSize.x + (usedCols - 1) * spacing.x,
                           usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    const float freeX = size.x - static_cast<float>(padding.horizontal()) - required.x;
    const float freeY = size.y - static_cast<float>(padding.vertical()) - required.y;
    // Negative free space is cut to 0, so a grid too big for its rectangle starts at the padding
    // whatever the alignment.
    const float startX = static_cast<float>(padding.left) + std::max(0.0f, freeX) * AlignFraction(childAlignment, 0);
    const float startY = static_cast<float>(padding.top) + std::max(0.0f, freeY) * AlignFraction(childAlignment, 1);
    const bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool bottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // Child 4 lands in column 1, row 1 when filling rows of 3 columns, and in column 2, row 0
        // when filling columns of 2 rows.
        int col = horizontalFirst ? i % cols : i / rows;
        int row = horizontalFirst ? i / cols : i % rows;
        // Mirrors within the used columns: of three, column 0 becomes 2. Rows are mirrored
        // likewise for the bottom corners.
        if (right) col = usedCols - 1 - col;
        if (bottom) row = usedRows - 1 - row;
        Place(children[static_cast<size_t>(i)], 0, startX + col * (cellSize.x + spacing.x), cellSize.x);
        Place(children[static_cast<size_t>(i)], 1, startY + row * (cellSize.y + spacing.y), cellSize.y);
    }
}

// ---- ContentSizeFitter ----

void ContentSizeFitter::ApplyLayout() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // Width is fitted before height because a flexible grid on this object derives its row count
    // from the width just set.
    for (int axis = 0; axis < 2; ++axis) {
        const FitMode mode = axis ? verticalFit : horizontalFit;
        if (mode == FitMode::Unconstrained) continue;
        float want = 0;
        // An enabled group on the object takes precedence over its text. With neither, MinSize
        // shrinks the axis to 0 and other modes leave it as it is.
        if (const LayoutGroup* g = gameObject()->GetComponent<LayoutGroup>(); g && g->enabled())
            want = g->PreferredSize(axis);
        else if (const Text* t = gameObject()->GetComponent<Text>(); t && t->enabled())
            want = axis ? t->preferredHeight() : t->preferredWidth();
        else if (mode == FitMode::MinSize)
            want = 0;
        else
            continue;
        rt->SetSizeWithCurrentAnchors(axis ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal, want);
    }
}

// ---- LayoutRebuilder ----

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    // Runs at once instead of noting a change for later; a rectangle that belongs to no UI system
    // is left alone.
    if (UiSystem* ui = UiSystem::Of(rect)) ui->RebuildLayoutNow(rect);
}

}  // namespace engine::ui
