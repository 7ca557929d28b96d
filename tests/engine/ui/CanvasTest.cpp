/*
 * Checks how a canvas scales, orders, fades and clips its graphics, and how screen points map into
 * its rectangles. The tests build objects under the fixture's canvas, change their properties and
 * inspect the resulting draw list, draw colour or local point. Corners and clips are in screen
 * pixels with the origin at the bottom left, so expected numbers often start from 540 and 960, the
 * centre of a 1080 by 1920 screen.
 */
#include "tests/engine/ui/UiFixture.h"

#include <vector>

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::CanvasGroup;
using engine::ui::CanvasScaler;
using engine::ui::Image;
using uitest::UiFixture;

class Canvas : public UiFixture {};

TEST_F(Canvas, TheScalerFitsOnePortraitLayoutToAnyScreen) {
    struct Case {
        int w, h;
        CanvasScaler::MatchMode mode;
        float match;
        float factor;
    };
    // A 1920 by 1080 screen has ratios 1.7778 in width and 0.5625 in height to the reference.
    // Expand takes the smaller and Shrink the larger. A match of 0 follows the width and 1 the
    // height; between them the ratios blend by powers, so 1 and 1.25 at 0.5 give sqrt(1.25) =
    // 1.118034.
    const Case cases[] = {
        {1080, 1920, CanvasScaler::MatchMode::MatchWidthOrHeight, 0, 1},
        {540, 960, CanvasScaler::MatchMode::MatchWidthOrHeight, 1, 0.5f},
        {1920, 1080, CanvasScaler::MatchMode::MatchWidthOrHeight, 1, 0.5625f},
        {1920, 1080, CanvasScaler::MatchMode::Expand, 0, 0.5625f},
        {1920, 1080, CanvasScaler::MatchMode::Shrink, 0, 1.7777778f},
        {1080, 2400, CanvasScaler::MatchMode::MatchWidthOrHeight, 0.5f, 1.118034f},
    };
    GameObject* panel = Under("Panel", {0, 0}, {1080, 1920});
    panel->AddComponent<Image>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        SetScreen(c.w, c.h);
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        Step();
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-5f);
        // The reference-sized panel stays centred on the screen.
        const auto items = ui().CollectDrawList();
        ASSERT_EQ(items.size(), 1u);
        // Corner 0 is the bottom left and corner 2 the top right, so their mean is the centre.
        const Vector2 bl = items[0].corners[0], tr = items[0].corners[2];
        EXPECT_NEAR((bl.x + tr.x) / 2, c.w / 2.0f, 1e-3f);
        EXPECT_NEAR((bl.y + tr.y) / 2, c.h / 2.0f, 1e-3f);
        EXPECT_NEAR(tr.y - bl.y, 1920 * c.factor, 1e-2f);
    }
}

TEST_F(Canvas, GraphicsDrawInHierarchyOrderAndOnlyWhileShown) {
    auto* a = MakeWith<Image>("A", nullptr);
    auto* b = MakeWith<Image>("B", nullptr);
    auto* child = MakeWith<Image>("A/child", a->gameObject(), {10, 0}, {20, 20});
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& item : ui().CollectDrawList()) out.push_back(item.graphic->gameObject()->name());
        return out;
    };
    // A parent is drawn before its children, and its whole subtree before the next sibling.
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "A/child", "B"}));
    a->gameObject()->SetAsLastSibling();
    // The child moves along with its parent, and both now draw over B.
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A", "A/child"}));
    child->SetEnabled(false);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"A"}));
    // A child's placement follows its parent's (10 to the right of A's centre).
    child->SetEnabled(true);
    a->rectTransform()->SetAnchoredPosition({100, 0});
    const auto items = ui().CollectDrawList();
    ASSERT_EQ(items.size(), 2u);
    // Left edge of the child: screen centre 540, the parent's offset 100, its own offset 10, less
    // half its width of 20.
    EXPECT_FLOAT_EQ(items[1].corners[0].x, 540 + 100 + 10 - 10);
}

TEST_F(Canvas, CanvasGroupsMultiplyTheirAlphaDownTheTree) {
    GameObject* outer = Under("Outer");
    auto* g1 = outer->AddComponent<CanvasGroup>();
    auto* inner = MakeWith<Image>("Inner", outer);
    auto* g2 = inner->gameObject()->AddComponent<CanvasGroup>();
    inner->SetColor({1, 1, 1, 0.5f});
    g1->alpha = 0.5f;
    g2->alpha = 0.8f;
    // The graphic's own alpha counts as well: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(inner->DrawColor().a, 0.5f * 0.5f * 0.8f);
    g2->ignoreParentGroups = true;
    // The outer group drops out, but the group on the object itself still counts: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(inner->DrawColor().a, 0.5f * 0.8f);
    // A disabled group has no effect, so the result is the same 0.4 even with parent groups
    // counted again.
    g1->SetEnabled(false);
    g2->ignoreParentGroups = false;
    EXPECT_FLOAT_EQ(inner->DrawColor().a, 0.5f * 0.8f);
}

TEST_F(Canvas, NothingIsRebuiltWhileNothingChanges) {
    for (int i = 0; i < 20; ++i) MakeWith<Image>("Row" + std::to_string(i), nullptr, {0, i * 10.0f});
    Step();
    (void)canvas->Items();
    // Both counts are taken after a first frame and a first read of the items, so the initial
    // build is not counted as a change.
    const uint64_t builds = canvas->cacheBuilds();
    const uint64_t passes = ui().layoutPasses();
    for (int i = 0; i < 10; ++i) Step();
    (void)canvas->Items();
    EXPECT_EQ(canvas->cacheBuilds(), builds);
    EXPECT_EQ(ui().layoutPasses(), passes);
    // A colour is read as it is drawn; a move rebuilds.
    canvasObject->GetChild(3)->GetComponent<Image>()->SetColor({1, 0, 0, 1});
    (void)canvas->Items();
    EXPECT_EQ(canvas->cacheBuilds(), builds);
    canvasObject->GetChild(3)->rectTransform()->SetAnchoredPosition({5, 5});
    (void)canvas->Items();
    // The move costs exactly one build, made when the items are read and without a frame in
    // between.
    EXPECT_EQ(canvas->cacheBuilds(), builds + 1);
}

TEST_F(Canvas, RectMasksClipTheirSubtree) {
    GameObject* view = Under("Viewport", {0, 0}, {200, 200});
    view->AddComponent<engine::ui::RectMask2D>();
    // The row spans 100 to 200 above the centre, while the viewport ends at 100. It stays in the
    // draw list all the same and carries the mask's rectangle.
    auto* inside = MakeWith<Image>("Row", view, {0, 150}, {100, 100});
    (void)inside;
    const auto items = ui().CollectDrawList();
    ASSERT_EQ(items.size(), 1u);
    ASSERT_TRUE(items[0].clipped);
    // The clip starts at the viewport's bottom edge, half of its height of 200 below the centre.
    EXPECT_FLOAT_EQ(items[0].clip.y, 960 - 100);
    EXPECT_FLOAT_EQ(items[0].clip.height, 200);
}

TEST_F(Canvas, ScreenPointsMapToLocalPointsOfRectangles) {
    GameObject* panel = Under("Panel", {100, 50}, {200, 100});
    panel->rectTransform()->SetLocalScale({2, 2, 1});
    Vector2 local;
    ASSERT_TRUE(engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(panel->rectTransform(),
                                                                                   At(120, 70), local));
    // The point lies 20 right of and 20 above the panel's centre, and the scale of 2 halves that
    // to 10.
    EXPECT_NEAR(local.x, 10, 1e-4f);
    EXPECT_NEAR(local.y, 10, 1e-4f);
    // Scaled, the panel is 400 by 200 and reaches from -100 to 300 across and from -50 to 150 up.
    // So 290, 140 is just inside and 310 is past the right edge.
    EXPECT_TRUE(engine::ui::RectTransformUtility::RectangleContainsScreenPoint(panel->rectTransform(), At(290, 140)));
    EXPECT_FALSE(engine::ui::RectTransformUtility::RectangleContainsScreenPoint(panel->rectTransform(), At(310, 50)));
}

}  // namespace
