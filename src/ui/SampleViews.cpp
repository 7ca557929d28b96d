/*
 * Moves two views between a resting position and a point 200 units above it. OnAwake records both
 * positions and wires the close button, so it has to run before any animation. AnimateIn and
 * AnimateOut hand their finish callback to the tween, which runs it on completion, and Back starts
 * the hide.
 */
#include "ui/SampleViews.h"

#include "core/Extension.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Log.h"

namespace Veltrix::UI {
namespace {

// From `from` (when given) to `to` in 1.5 s, default easing, then `finish`.
void Slide(engine::RectTransform* rt, const engine::Vector2* from, engine::Vector2 to, Action finish) {
    // With no rectangle there is nothing to tween, so finish runs at once and the caller still
    // learns that the animation is over.
    if (!rt) {
        if (finish) finish();
        return;
    }
    // AnimateOut passes no start, so the view leaves from wherever it currently stands.
    if (from) rt->SetAnchoredPosition(*from);
    engine::TweenAnchorPos(rt, to, 1.5f).OnComplete(std::move(finish));
}

}  // namespace

void MainView::OnAwake(const std::any&) {
    if (engine::RectTransform* rt = Tr()) {
        // The position set in the template is the resting one: at (0, 50), hidePos becomes (0,
        // 250).
        showPos = rt->anchoredPosition();
        hidePos = showPos + engine::Vector2{0, 200};
    }
    Extension::AddListeners(closeBtn.Get(), this, &MainView::Back);
    // The create and temp buttons ask the scene's model swaps (a layer above the
    // screens); the other two do nothing.
}

void MainView::Back() {
    // A click during an animation is ignored, which keeps a second slide from starting on the same
    // rectangle.
    if (!IsAnimating()) Hide(nullptr);
}

void MainView::AnimateIn(Action finish) { Slide(Tr(), &hidePos, showPos, std::move(finish)); }
void MainView::AnimateOut(Action finish) { Slide(Tr(), nullptr, hidePos, std::move(finish)); }

void MainView::AnimateInFinish() {
    ViewBase::AnimateInFinish();
    engine::Log::Info(gameObject()->name() + " 进场动画结束");
}

void MainView::AnimateOutFinish() {
    ViewBase::AnimateOutFinish();
    engine::Log::Info(gameObject()->name() + " 离场动画结束");
}

}  // namespace Veltrix::UI

using Veltrix::UI::Action;

void TestView01::OnAwake(const std::any&) {
    if (engine::RectTransform* rt = Tr()) {
        showPos = rt->anchoredPosition();
        hidePos = showPos + engine::Vector2{0, 200};
    }
    Extension::AddListeners(closeBtn.Get(), this, &TestView01::Back);
}

void TestView01::OnShow(const std::any& data) {
    // Shown without data, the view keeps the text and colour it already has.
    if (!data.has_value()) return;
    const auto& d = std::any_cast<const TestView01Data&>(data);
    if (engine::ui::Text* t = text.Get()) {
        t->SetText(d.textContent);
        t->SetColor(d.textColor);
    }
}

void TestView01::Back() {
    if (!IsAnimating()) Hide(nullptr);
}

void TestView01::AnimateIn(Action finish) {
    engine::RectTransform* rt = Tr();
    if (!rt) return finish();
    // The jump to hidePos comes first so that the slide covers the full distance even if the view
    // was left elsewhere.
    rt->SetAnchoredPosition(hidePos);
    engine::TweenAnchorPos(rt, showPos, 1.5f).OnComplete(std::move(finish));
}

void TestView01::AnimateOut(Action finish) {
    engine::RectTransform* rt = Tr();
    if (!rt) return finish();
    engine::TweenAnchorPos(rt, hidePos, 1.5f).OnComplete(std::move(finish));
}

void TestView01::AnimateInFinish() {
    ViewBase::AnimateInFinish();
    engine::Log::Info(gameObject()->name() + " 进场动画结束");
}

void TestView01::AnimateOutFinish() {
    ViewBase::AnimateOutFinish();
    engine::Log::Info(gameObject()->name() + " 离场动画结束");
}
