/*
 * Drives toggles, a slider and a scroll view with simulated pointer, wheel and clock input, then
 * checks the state they end in and the change events they raise. Both fixtures build their widgets
 * in code on top of UiFixture: one makes toggles whose listeners write into the shared Trace(),
 * the other a scroll view whose fixed sizes give the expected numbers. Gestures run through Press,
 * MoveTo, Release and Tap at points measured from the centre, and Step lets time pass for
 * springing and gliding.
 */
#include "tests/engine/ui/UiFixture.h"

#include <string>
#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "tests/support/Trace.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::ScrollRect;
using engine::ui::Slider;
using engine::ui::Toggle;
using engine::ui::ToggleGroup;
using testsupport::Joined;
using testsupport::Trace;
using uitest::UiFixture;

class Widgets : public UiFixture {
protected:
    // gtest builds a new fixture for every test, so each one starts with an empty trace.
    Widgets() { Trace().clear(); }
    Toggle* MakeToggle(const std::string& name, Vector2 pos, ToggleGroup* group, bool on) {
        auto* img = MakeWith<Image>(name, nullptr, pos, {100, 100});
        auto* mark = MakeWith<Image>(name + "/mark", img->gameObject(), {}, {50, 50});
        // The mark lies over the middle of the toggle, where the tests tap, so it must not take
        // the pointer's hits itself.
        mark->raycastTarget = false;
        auto* t = img->gameObject()->AddComponent<Toggle>();
        t->graphic = mark;
        // State and group are set before the listener is added, so building a toggle that starts
        // on leaves nothing in the trace.
        t->SetIsOnWithoutNotify(on);
        t->SetGroup(group);
        t->onValueChanged.AddListener([name](bool v) { Trace().push_back(name + (v ? ":on" : ":off")); });
        return t;
    }
};

TEST_F(Widgets, TogglesOfAGroupKeepExactlyOneOn) {
    auto* group = Under("Group")->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("a", {-200, 0}, group, true);
    Toggle* b = MakeToggle("b", {0, 0}, group, false);
    Toggle* c = MakeToggle("c", {200, 0}, group, false);
    Tap(At(0, 0));
    // The toggle switched off reports before the one switched on, and both marks have changed by
    // the time Tap returns.
    EXPECT_EQ(Joined(), "a:off b:on");
    EXPECT_TRUE(b->isOn());
    EXPECT_FLOAT_EQ(b->graphic->rendererAlpha(), 1);
    EXPECT_FLOAT_EQ(a->graphic->rendererAlpha(), 0);
    Trace().clear();
    Tap(At(0, 0));  // the one on stays on
    EXPECT_EQ(Joined(), "");
    EXPECT_TRUE(b->isOn());
    group->allowSwitchOff = true;
    Tap(At(0, 0));
    EXPECT_EQ(Joined(), "b:off");
    EXPECT_FALSE(group->AnyTogglesOn());
    // Without a group a toggle flips on every click.
    Trace().clear();
    // c is still off here, so two taps give on and then off.
    c->SetGroup(nullptr);
    Tap(At(200, 0));
    Tap(At(200, 0));
    EXPECT_EQ(Joined(), "c:on c:off");
}

TEST_F(Widgets, ASliderFollowsThePointerAlongItsTrack) {
    GameObject* s = Under("Slider", {}, {400, 40});
    s->AddComponent<Image>();
    GameObject* fillArea = Make("Fill Area", s, {}, {400, 40});
    // The size delta is added to the span between the anchors. Stretched anchors with a zero delta
    // make the area exactly as big as the slider, so the fill's anchorMax.x is a fraction of the
    // whole track.
    fillArea->rectTransform()->SetAnchorMin({0, 0});
    fillArea->rectTransform()->SetAnchorMax({1, 1});
    fillArea->rectTransform()->SetSizeDelta({0, 0});
    GameObject* fill = Make("Fill", fillArea);
    auto* slider = s->AddComponent<Slider>();
    slider->fillRect = fill->rectTransform();
    slider->SetMaxValue(10);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The track runs from -200 to 200: (-100 + 200) / 400 = 0.25, times the maximum of 10 gives
    // 2.5.
    Press(At(-100, 0));  // a quarter along
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    MoveTo(At(300, 0));  // past the end: clamped
    Release(At(300, 0));
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_EQ(fill->rectTransform()->anchorMax().x, 1);
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
    EXPECT_FLOAT_EQ(fill->rectTransform()->anchorMax().x, 0.3f);
    slider->SetValueWithoutNotify(5);
    // The release at the same end point adds no second 10, and the silent set to 5 is absent.
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 10, 3}));
}

class Scroll : public UiFixture {
protected:
    // A vertical list: a 400 x 400 viewport, content 400 x 1000 pinned to its top.
    Scroll() {
        GameObject* view = Under("Scroll View", {}, {400, 400});
        view->AddComponent<Image>();
        view->AddComponent<engine::ui::RectMask2D>();
        GameObject* c = Make("Content", view, {}, {400, 1000});
        // With anchors and pivot at the top, anchoredPosition.y tells how far the content has
        // moved up: 0 shows its top, 1000 - 400 = 600 its bottom.
        c->rectTransform()->SetAnchorMin({0, 1});
        c->rectTransform()->SetAnchorMax({1, 1});
        c->rectTransform()->SetPivot({0.5f, 1});
        c->rectTransform()->SetSizeDelta({0, 1000});
        content = c->rectTransform();
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
    }
    engine::RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(Scroll, NormalizedPositionsRunFromBottomToTop) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top
    // A normalized position n maps to y = (1 - n) * 600, so 0 gives 600 and 0.5 gives 300.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
}

TEST_F(Scroll, DraggingMovesTheContentAndItSettlesInsideTheEdges) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    std::vector<Vector2> changes;
    scroll->onValueChanged.AddListener([&](Vector2 v) { changes.push_back(v); });
    Press(At(0, 0));
    MoveTo(At(0, 50));
    MoveTo(At(0, 250));
    // The drag starts where the pointer passed the threshold (50), so it moved 200.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
    // The pointer is 850 past the drag's start at 50, more than the 600 the content can travel.
    MoveTo(At(0, 900));  // past the bottom edge: clamped
    Release(At(0, 900));
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
    EXPECT_FALSE(changes.empty());

    // Elastic: it may go past the edge while held and springs back afterwards.
    scroll->movementType = ScrollRect::MovementType::Elastic;
    Press(At(0, 0));
    // The content already stands at 600 and the drag begins here, so the next 280 pull it past the
    // edge.
    MoveTo(At(0, 20));
    MoveTo(At(0, 300));
    EXPECT_GT(content->anchoredPosition().y, 600);
    Release(At(0, 300));
    // inertia is still off from above, so the return is the spring's work alone.
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_NEAR(content->anchoredPosition().y, 600, 0.5f);
}

TEST_F(Scroll, InertiaRunsOnTheUnscaledClockAndTheWheelScrolls) {
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    player.clock().SetTimeScale(0);  // the game paused: the list still glides
    scroll->SetVelocity({0, 500});
    Step(0.25);
    const float moved = content->anchoredPosition().y;
    EXPECT_GT(moved, 0);
    // This is 50 seconds in all. The speed must reach exactly 0, or leftover drift would spoil the
    // rest position read below.
    for (int i = 0; i < 200; ++i) Step(0.25);
    EXPECT_EQ(scroll->velocity().y, 0);  // decayed to rest
    const float rest = content->anchoredPosition().y;
    input().SetPointerPosition(At(0, 0));
    input().Scroll({0, 2});
    Step();
    // Wheel up by 2 lowers y by 2, toward the top of the list; with unrestricted movement no edge
    // alters that.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, rest - 2);
}

TEST_F(Scroll, AListAtRestSpringsBackWhenItsContentShrinksOrItsViewGrows) {
    scroll->SetVerticalNormalizedPosition(0);  // at the bottom: 600
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
    // The travel is now 700 - 400 = 300, so y = 600 is 300 too far. No gesture starts the
    // correction; stepping is enough.
    content->SetSizeDelta({0, 700});  // its bottom now above the view's
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_NEAR(content->anchoredPosition().y, 300, 0.5f);
    // A view 500 high leaves 700 - 500 = 200 of travel.
    scroll->transform()->AsRect()->SetSizeDelta({400, 500});
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_NEAR(content->anchoredPosition().y, 200, 0.5f);
}

}  // namespace
