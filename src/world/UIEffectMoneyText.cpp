/*
 * Runs the floating texts: a start method sets the words and isAnimating, and each LateUpdate then
 * goes through LateStep, which moves and fades the text and counts its time-out. When LateStep
 * reports the end, Reset restores the recorded colours and offset before the object is
 * deactivated. The car price shares the state but only follows its car.
 */
#include "world/UIEffectMoneyText.h"

#include <algorithm>

#include "engine/loop/Clock.h"

using engine::Color;
using engine::Vector2;

namespace {

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// Takes the colours as they stand at creation, before a fade has touched them. A missing text
// counts as white, a missing outline as clear.
void Record(FloatingText& f, const engine::ui::Text* text, const engine::ui::Outline* outline) {
    f.colorOrigin = text ? text->color() : Color::white();
    f.outlineOrigin = outline ? outline->effectColor : Color::clear();
    f.fadeOutColor = {f.colorOrigin.r, f.colorOrigin.g, f.colorOrigin.b, 0};
    f.fadeoutOutline = {0, 0, 0, 0};
}

enum class Step { Going, Done };

// Rise, hold, fade; Done once the text is transparent.
Step Animate(FloatingText& f, engine::ui::Text* text, engine::ui::Outline* outline) {
    const float dt = engine::Time::deltaTime();
    // Each frame covers dt * 4 of the way left, so the rise slows towards its end: at dt 0.05 the
    // first step of 30 units is 6, the next 4.8.
    if (f.offsetTarget.y - f.offSet.y > 0.01f) f.offSet = Vector2::Lerp(f.offSet, f.offsetTarget, Clamp01(dt * 4));
    // Without a text component this is never reached, and only the time-out in LateStep ends the
    // showing.
    if (text && text->color().a < 0.01f) return Step::Done;
    f.delayTime += dt;
    if (f.delayTime > 1) {
        if (text) text->SetColor(Color::Lerp(text->color(), f.fadeOutColor, Clamp01(dt * 10)));
        if (outline) outline->effectColor = Color::Lerp(outline->effectColor, f.fadeoutOutline, Clamp01(dt * 10));
    }
    return Step::Going;
}

// The start methods set neither offset, colours nor timers, so the next showing begins from what
// is restored here.
void Reset(FloatingText& f, engine::ui::Text* text, engine::ui::Outline* outline) {
    f.isAnimating = false;
    f.offSet = f.offSetOrigin;
    if (text) text->SetColor(f.colorOrigin);
    if (outline) outline->effectColor = f.outlineOrigin;
    f.addForceRemoveTime = 0;
    f.delayTime = 0;
}

// One late frame; true when the text is done.
template <class W>
bool LateStep(W& w, FloatingText& f, engine::ui::Text* text, engine::ui::Outline* outline) {
    if (!f.isAnimating) return false;
    if (w.InView()) {
        if (Animate(f, text, outline) == Step::Done) return true;
        w.Place(f.offSet);
    }
    // Counts off screen too, unlike delayTime, which advances only in view.
    f.addForceRemoveTime += engine::Time::deltaTime();
    if (f.addForceRemoveTime >= f.forceRemoveTime) {
        f.addForceRemoveTime = 0;
        return true;
    }
    return false;
}

}  // namespace

// ---- UIEffectMoneyText ----

void UIEffectMoneyText::OnCreated() {
    moneyText = GetComponent<engine::ui::Text>();
    outline = GetComponent<engine::ui::Outline>();
    Record(*this, moneyText.Get(), outline.Get());
    offSetOrigin = {0, 0};
    offsetTarget = {0, 30};
}

void UIEffectMoneyText::StartMoneyText(const std::string& money) {
    NewShowing();
    if (moneyText) moneyText->SetText(money);
    isAnimating = true;
    StartOn(Root2(), {0, 0});
}

void UIEffectMoneyText::LateUpdate() {
    struct Self {
        UIEffectMoneyText& w;
        bool InView() const { return w.FollowInView(); }
        void Place(Vector2 o) const { w.UpdatePosition(o); }
    } self{*this};
    if (LateStep(self, *this, moneyText.Get(), outline.Get())) {
        Reset(*this, moneyText.Get(), outline.Get());
        Deactivate();
    }
}

// ---- UIEffectText ----

void UIEffectText::OnCreated() {
    Record(*this, showText.Get(), outline.Get());
    // The laid-out height is the resting offset: with y0 = 12 the text rises from 12 to 42.
    const float y0 = rectTr() ? rectTr()->anchoredPosition().y : 0;
    offSetOrigin = {0, y0};
    offsetTarget = {0, y0 + 30};
}

void UIEffectText::StartEffectText(const std::string& value) {
    NewShowing();
    if (showText) showText->SetText(value);
    isAnimating = true;
    StartOn(Root2(), {0, 0});
}

void UIEffectText::LateUpdate() {
    struct Self {
        UIEffectText& w;
        bool InView() const { return w.FollowInView(); }
        void Place(Vector2 o) const { w.UpdatePosition(o); }
    } self{*this};
    if (LateStep(self, *this, showText.Get(), outline.Get())) {
        Reset(*this, showText.Get(), outline.Get());
        Deactivate();
    }
}

// ---- UIEffectCarFllowPrice ----

void UIEffectCarFllowPrice::Init(const std::string& money) {
    NewShowing();
    if (price) price->SetText(money);
    isAnimating = true;
    StartOn(Root2(), {0, 0});
}

void UIEffectCarFllowPrice::LateUpdate() {
    // offSet is whatever SetOffest last stored; nothing animates it here.
    if (isAnimating && FollowInView()) UpdatePosition(offSet);
}
