/*
 * Plays short messages that close by themselves, and two endless tweens. The first two toasts
 * share one slide: waking stores the strip's start and end positions, showing colours or fills it,
 * and the end of the entry animation hides the view. The third runs the animations of its children
 * and closes on a timer, holding a flag in DataManager from the show until its exit is over. The
 * tween components stop when they are disabled.
 */
#include "ui/Toasts.h"

#include "core/DorvTool.h"
#include "core/Extension.h"
#include "data/state/DataManager.h"
#include "engine/loop/Delay.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Log.h"
#include "ui/UIManager.h"

using Veltrix::UI::Action;

// ---- BlackToastView / BlackToastViewQ ----

void BlackToastView::OnAwake(const std::any&) {
    // The resting position is read once, before a slide has moved the strip, so every show can
    // start from the same place. A strip resting at y = 20 ends its slide at y = 170.
    bgRectTransform = Bg ? Bg->rectTransform() : nullptr;
    if (engine::RectTransform* rt = bgRectTransform.Get()) {
        showPos = rt->anchoredPosition3D();
        hidePos = showPos + engine::Vector3{0, 150, 0};
    }
    if (SetsDefaultText()) Extension::GetLanguage(text.Get(), textMultiLangID);
}

void BlackToastView::OnShow(const std::any& data) {
    if (data.has_value()) TakeData(data);
}

void BlackToastView::TakeData(const std::any& data) {
    const auto sign = std::any_cast<TouchableSignEnum>(data);  // another type is a cast failure
    if (engine::ui::Image* bg = Bg.Get()) {
        engine::Color c = engine::Seam<SignColors>().SignColor(sign);
        c.a = 0.9f;
        bg->SetColor(c);
    }
}

// The data must hold a std::string exactly: a string literal put into std::any stays a const char*
// and makes the cast throw.
void BlackToastViewQ::TakeData(const std::any& data) {
    const auto& message = std::any_cast<const std::string&>(data);
    if (engine::ui::Text* t = text.Get()) t->SetText(message);
    if (engine::ui::Image* bg = Bg.Get()) {
        engine::Color c = bg->color();
        c.a = 0.9f;
        bg->SetColor(c);
    }
}

void BlackToastView::AnimateIn(Action finish) {
    engine::RectTransform* rt = bgRectTransform.Get();
    if (!rt) return finish();
    rt->SetAnchoredPosition3D(showPos);
    engine::TweenAnchorPos(rt, hidePos.xy(), 1.0f).OnComplete(std::move(finish));
}

void BlackToastView::AnimateInFinish() {
    ViewBase::AnimateInFinish();
    Hide(nullptr);
    engine::Log::Info(gameObject()->name() + " 进场动画结束");
}

// ---- BlackToastViewQ2 ----

void BlackToastViewQ2::OnAwake(const std::any&) {
    animations.clear();
    for (auto* a : gameObject()->GetComponentsInChildren<engine::ui::UiAnimation>(true)) animations.emplace_back(a);
}

void BlackToastViewQ2::OnShow(const std::any& data) {
    if (auto* dm = Veltrix::Data::DataManager::Instance()) dm->isMarketTipPanelShowing = true;
    // The pointer form of any_cast gives null for other data instead of throwing, so the tip then
    // keeps the text it had.
    if (const auto* s = std::any_cast<std::string>(&data))
        if (engine::ui::Text* t = txt.Get()) t->SetText(*s);
    DorvTool::PlaySound(101);
    engine::Invoke(this, "Btn_Back_Click", 2.0f);
}

void BlackToastViewQ2::Btn_Back_Click() { Veltrix::UI::UIManager::Hide<BlackToastViewQ2>(); }

namespace {
// Runs `finish` once all `count` ends have come (none: at once).
Action JoinEnds(size_t count, Action finish) {
    if (count == 0) {
        finish();
        return {};
    }
    // Copies of the returned action share this counter: with 3 animations it goes 3, 2, 1, 0 and
    // finish runs on the third end. Further ends find 0 and do nothing.
    auto left = std::make_shared<size_t>(count);
    return [left, finish = std::move(finish)] {
        if (*left > 0 && --*left == 0) finish();
    };
}
}  // namespace

void BlackToastViewQ2::AnimateIn(Action finish) {
    // The live animations are gathered first because the count must be complete before one starts;
    // otherwise one that ended at once could run finish too early.
    std::vector<engine::ui::UiAnimation*> live;
    for (auto& a : animations)
        if (a) live.push_back(a.Get());
    Action end = JoinEnds(live.size(), std::move(finish));
    for (auto* a : live) a->Show(end);
}

void BlackToastViewQ2::AnimateOut(Action finish) {
    std::vector<engine::ui::UiAnimation*> live;
    for (auto& a : animations)
        if (a && a->gameObject()->activeInHierarchy()) live.push_back(a.Get());
    // The flag falls after finish has run, and also when no animation is active, since JoinEnds
    // then calls this at once.
    Action done = [finish = std::move(finish)] {
        finish();
        if (auto* dm = Veltrix::Data::DataManager::Instance()) dm->isMarketTipPanelShowing = false;
    };
    Action end = JoinEnds(live.size(), std::move(done));
    for (auto* a : live) a->Hide(end);
}

// ---- AniCoin / AniScaler ----

void AniCoin::Awake() { rect = transform()->AsRect(); }

void AniCoin::OnEnable() {
    if (autoPlay) DoMove();
}

// The yoyo loop has no end of its own, so it is killed here; with autoPlay, enabling again starts
// over from startPos.
void AniCoin::OnDisable() { engine::TweenManager::Shared().KillTarget(rect.Get()); }

void AniCoin::DoMove() { DoMove(startPos, endPos); }

void AniCoin::DoMove(engine::Vector3 start, engine::Vector3 end) {
    engine::RectTransform* rt = rect.Get();
    if (!rt) return;
    rt->SetAnchoredPosition3D(start);
    engine::TweenAnchorPos(rt, end.xy(), duration).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void AniScaler::Awake() { tran = transform(); }

void AniScaler::OnEnable() {
    if (autoPlay) DoMove();
}

void AniScaler::OnDisable() { engine::TweenManager::Shared().KillTarget(tran.Get()); }

void AniScaler::DoMove() { DoMove(startScale, endScale); }

void AniScaler::DoMove(engine::Vector3 start, engine::Vector3 end) {
    engine::Transform* t = tran.Get();
    if (!t) return;
    t->SetLocalScale(start);
    engine::TweenScale(t, end, duration).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}
