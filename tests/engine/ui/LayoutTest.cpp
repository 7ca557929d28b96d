/*
 * Checks where layout groups place and size their children. A test sets the fields of a group,
 * adds children with Rows, and lets a frame or a forced rebuild run the layout. Results are read
 * through TopLeft, which turns local positions into distances from the parent's top-left corner.
 * After a first layout, fields changed by code are followed by SetDirty or a forced rebuild before
 * results are read.
 */
#include "tests/engine/ui/UiFixture.h"

#include <vector>

#include "engine/ui/Layout.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::ui::ContentSizeFitter;
using engine::ui::GridLayoutGroup;
using engine::ui::HorizontalLayoutGroup;
using engine::ui::LayoutElement;
using engine::ui::LayoutRebuilder;
using engine::ui::VerticalLayoutGroup;
using uitest::UiFixture;

class Layouts : public UiFixture {
protected:
    // Top-left corner of a child in its parent's top-left frame (x right, y down).
    static Vector2 TopLeft(RectTransform* child) {
        const RectTransform* parent = child->parent()->AsRect();
        const engine::Rect pr = parent->rect();
        const engine::Vector3 lp = child->localPosition();
        const engine::Rect r = child->rect();
        // Local y points up, so the child's top edge is subtracted from the parent's. With centred
        // pivots, a 100 x 50 child at (-90, 355) in a 300 x 800 parent gives x = -90 - 50 + 150 =
        // 10 and y = 400 - (355 - 25 + 25 + 25) = 20.
        return {lp.x + r.x - pr.x, (pr.y + pr.height) - (lp.y + r.y + r.height)};
    }
    // Children are made in index order, which is the order the groups lay them out in.
    std::vector<RectTransform*> Rows(GameObject* parent, int n, Vector2 size) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i) out.push_back(Make("Row" + std::to_string(i), parent, {}, size)->rectTransform());
        return out;
    }
};

TEST_F(Layouts, AColumnStacksItsChildrenWithPaddingAndSpacing) {
    GameObject* list = Under("List", {}, {300, 800});
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    // Left, right and top come first: the checks below find 10 at the left, 20 at the top and a
    // width of 300 - 10 - 10 = 280.
    v->padding = {10, 10, 20, 0};
    v->spacing = 5;
    auto rows = Rows(list, 3, {100, 50});
    rows[1]->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(TopLeft(rows[0]), Vector2(10, 20));
    // 20 of padding, one row of 50 and one gap of 5 make 75.
    EXPECT_EQ(TopLeft(rows[2]), Vector2(10, 75));  // the inactive row takes no place
    // Alignment, sizes controlled and expanded, immediate rebuild.
    v->childAlignment = engine::ui::TextAnchor::UpperCenter;
    v->childControlWidth = true;
    v->childForceExpandWidth = true;
    rows[1]->gameObject()->SetActive(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(list->rectTransform());
    EXPECT_EQ(rows[1]->rect().width, 280);
    EXPECT_EQ(TopLeft(rows[1]), Vector2(10, 75));
    // With the middle row back there are two rows and two gaps above: 20 + 2 * (50 + 5) = 130.
    EXPECT_EQ(TopLeft(rows[2]), Vector2(10, 130));
}

TEST_F(Layouts, ARowSharesFreeSpaceWhenItControlsAndExpands) {
    GameObject* bar = Under("Bar", {}, {600, 100});
    auto* h = bar->AddComponent<HorizontalLayoutGroup>();
    auto items = Rows(bar, 3, {100, 40});
    // Overrides the preferred width for this item only, so the three start from unequal shares.
    items[2]->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 200;
    h->childControlWidth = true;
    h->childForceExpandWidth = true;
    h->childAlignment = engine::ui::TextAnchor::MiddleLeft;
    Step();
    // Preferred 100, 100, 200 and 200 to share: 66.67 more each.
    EXPECT_NEAR(items[0]->rect().width, 166.667f, 1e-3f);
    // Two items of 166.667 stand before it.
    EXPECT_NEAR(TopLeft(items[2]).x, 333.333f, 1e-3f);
    EXPECT_NEAR(TopLeft(items[0]).y, 30, 1e-4f);  // centred vertically
    h->reverseArrangement = true;
    h->SetDirty();  // settings changed by code
    Step();
    // Reversed, the last child comes first and starts at the left edge.
    EXPECT_NEAR(TopLeft(items[2]).x, 0, 1e-4f);
    // An ignored child is left where it is.
    items[1]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    items[1]->SetAnchoredPosition({999, 999});
    Step();
    EXPECT_EQ(items[1]->anchoredPosition(), Vector2(999, 999));
}

TEST_F(Layouts, AGridFillsRowsOrColumnsFromItsCorner) {
    GameObject* grid = Under("Grid", {}, {450, 400});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    auto cells = Rows(grid, 5, {1, 1});
    Step();
    // The children were made 1 x 1; the grid gives them its cell size.
    EXPECT_EQ(cells[4]->rect().size(), Vector2(100, 50));
    // Two cells and two gaps to the left: 2 * (100 + 10) = 220. The fourth cell then wraps to y =
    // 50 + 10 = 60.
    EXPECT_EQ(TopLeft(cells[2]), Vector2(220, 0));
    EXPECT_EQ(TopLeft(cells[3]), Vector2(0, 60));
    g->startAxis = GridLayoutGroup::Axis::Vertical;
    g->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    g->constraintCount = 2;
    g->SetDirty();
    Step();
    // Filling downwards with two rows, the second cell goes below the first and the third opens a
    // new column at x = 110.
    EXPECT_EQ(TopLeft(cells[1]), Vector2(0, 60));
    EXPECT_EQ(TopLeft(cells[2]), Vector2(110, 0));
    // Flexible: as many columns as the width holds.
    g->constraint = GridLayoutGroup::Constraint::Flexible;
    g->startAxis = GridLayoutGroup::Axis::Horizontal;
    g->SetDirty();
    Step();
    // Four columns need 4 * 100 + 3 * 10 = 430 of the 450; a fifth would need 540, so the fifth
    // cell wraps.
    EXPECT_EQ(TopLeft(cells[3]), Vector2(330, 0));
    EXPECT_EQ(TopLeft(cells[4]), Vector2(0, 60));
}

TEST_F(Layouts, AFitterGrowsAListToItsRows) {
    GameObject* content = Under("Content", {}, {400, 10});
    // Pivot on the top edge, so growth in height extends the list downwards.
    content->rectTransform()->SetPivot({0.5f, 1});
    auto* v = content->AddComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    auto* fit = content->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Rows(content, 4, {400, 100});
    Step();
    // 4 * 100 + 3 * 10 = 430; the fifth row below adds 110.
    EXPECT_EQ(content->rectTransform()->rect().height, 430);
    Make("Row4", content, {}, {400, 100});
    Step();
    EXPECT_EQ(content->rectTransform()->rect().height, 540);
    // Settled layouts run no more passes while nothing changes.
    const uint64_t passes = ui().layoutPasses();
    Step();
    Step();
    EXPECT_EQ(ui().layoutPasses(), passes);
}

}  // namespace
