/*
 * Builds tweens that take a widget's fill amount, alpha or colour from its present value to a
 * given end. Each function passes a getter and a setter to one shared template, which binds them
 * to the component and its life token.
 */
#include "engine/ui/UiTweens.h"

namespace engine::ui {
namespace {

// The tween dies with the component, so the raw pointers are never read after it.
template <class T, class C, class Get, class Set>
Tween On(C* c, T end, float duration, Get get, Set set) {
    // A null component gives an empty Tween, and no getter or setter is ever called.
    if (!c) return {};
    return MakeValueTween<T>([c, get] { return get(*c); }, [c, set](T v) { set(*c, v); }, end, duration, c,
                             c->LifeToken());
}

}  // namespace

Tween TweenFillAmount(Image* image, float end, float duration) {
    return On<float>(image, end, duration, [](Image& i) { return i.fillAmount(); },
                     [](Image& i, float v) { i.SetFillAmount(v); });
}

Tween TweenFade(Graphic* graphic, float endAlpha, float duration) {
    return On<float>(graphic, endAlpha, duration, [](Graphic& g) { return g.color().a; },
                     [](Graphic& g, float a) {
                         // The colour is read again at each step and only its alpha replaced, so
                         // red, green and blue set by other code meanwhile are kept.
                         Color c = g.color();
                         c.a = a;
                         g.SetColor(c);
                     });
}

Tween TweenColor(Graphic* graphic, Color end, float duration) {
    return On<Color>(graphic, end, duration, [](Graphic& g) { return g.color(); },
                     [](Graphic& g, Color c) { g.SetColor(c); });
}

Tween TweenOutlineColor(Outline* outline, Color end, float duration) {
    return On<Color>(outline, end, duration, [](Outline& o) { return o.effectColor; },
                     [](Outline& o, Color c) { o.effectColor = c; });
}

}  // namespace engine::ui
