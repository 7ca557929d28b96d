/*
 * Moves an object's scale, anchored position and CanvasGroup alpha along one progress value. Show
 * and Hide both go through Play, which captures the resting look, kills the running tween and
 * starts a new one whose steps call Apply. Button pulses run a two-step scale sequence instead,
 * around a resting scale taken at the first pulse. Each component keeps a single tween handle, so
 * a new animation takes over from the old one.
 */
#include "engine/ui/UiAnimation.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// ---- UiAnimation ----

void UiAnimation::Awake() { Capture(); }

void UiAnimation::OnDestroy() { tween_.Kill(); }

// Takes effect once: a second capture in the middle of a pop would store a half-scaled look as the
// resting one. Play calls it too, in case Show comes before Awake.
void UiAnimation::Capture() {
    if (captured_) return;
    captured_ = true;
    restScale_ = transform()->localScale();
    if (RectTransform* rt = transform()->AsRect()) restPosition_ = rt->anchoredPosition();
}

void UiAnimation::Apply(float t) {
    progress_ = t;
    Transform* tr = transform();
    RectTransform* rt = tr->AsRect();
    const bool fades = kind == Kind::Fade || (fade && kind != Kind::None);
    if (fades) {
        CanvasGroup* g = gameObject()->GetComponent<CanvasGroup>();
        if (!g) g = gameObject()->AddComponent<CanvasGroup>();
        g->alpha = t;
    }
    switch (kind) {
        case Kind::Pop: {
            // With fromScale 0.6, t = 0.5 gives 0.8; an overshooting ease with t = 1.1 gives 1.04,
            // slightly above the resting size.
            const float s = fromScale + (1 - fromScale) * t;
            tr->SetLocalScale(Vector3::Scale(restScale_, {s, s, 1}));
            break;
        }
        case Kind::SlideFromTop:
        case Kind::SlideFromBottom:
        case Kind::SlideFromLeft:
        case Kind::SlideFromRight: {
            if (!rt) break;
            Vector2 dir{0, 1};
            if (kind == Kind::SlideFromBottom) dir = {0, -1};
            if (kind == Kind::SlideFromLeft) dir = {-1, 0};
            if (kind == Kind::SlideFromRight) dir = {1, 0};
            // With a distance of 400, t = 0.25 leaves the object 300 units from its resting place.
            rt->SetAnchoredPosition(restPosition_ + dir * (slideDistance * (1 - t)));
            break;
        }
        default: break;
    }
}

void UiAnimation::Play(bool show, std::function<void()> done) {
    Capture();
    tween_.Kill();  // the one-shot action of what played drops with it
    shown_ = show;
    // Hide starts from the progress reached, so cutting into a Show at 0.4 goes down from 0.4
    // without a jump to 1.
    const float from = show ? 0.0f : progress_;
    const float to = show ? 1.0f : 0.0f;
    if (show) Apply(0);
    Ref<UiAnimation> self(this);
    auto finish = std::make_shared<std::function<void()>>(std::move(done));
    const float length = kind == Kind::None ? 0.0f : duration;
    tween_ = MakeValueTweenFromTo<float>(
        [self](float t) {
            if (UiAnimation* a = self.Get()) a->Apply(t);
        },
        from, to, length, this, LifeToken());
    tween_.SetEase(show ? (kind == Kind::Pop ? Ease::OutBack : Ease::OutQuad) : Ease::InQuad);
    if (ignoreTimeScale) tween_.SetIgnoreTimeScale();
    tween_.OnComplete([self, finish] {
        // The handle is cleared and the action moved out before the call, because the action may
        // start another Show or Hide whose tween and action must stay untouched.
        if (UiAnimation* a = self.Get()) a->tween_ = {};
        auto f = std::move(*finish);
        *finish = nullptr;
        if (f) f();
    });
}

void UiAnimation::Show(std::function<void()> done) { Play(true, std::move(done)); }
void UiAnimation::Hide(std::function<void()> done) { Play(false, std::move(done)); }

// ---- UiButtonAnimation ----

void UiButtonAnimation::OnDestroy() { tween_.Kill(); }

void UiButtonAnimation::Pulse(float to, float half) {
    Transform* tr = transform();
    if (!hasRest_) {
        rest_ = tr->localScale();
        hasRest_ = true;
    }
    tween_.Kill();
    // Back to rest first, so a pulse that cuts into another does not begin at a half-scaled size.
    tr->SetLocalScale(rest_);
    const Vector3 rest = rest_;
    Sequence s = MakeSequence(this, LifeToken());
    s.Append(TweenScale(tr, Vector3::Scale(rest, {to, to, 1}), half).SetIgnoreTimeScale())
        .Append(TweenScale(tr, rest, half).SetIgnoreTimeScale());
    s.SetIgnoreTimeScale();
    tween_ = s;
}

void UiButtonAnimation::PlayPress() { Pulse(pressScale, 0.06f); }

void UiButtonAnimation::PlayLongClick() {
    ++longClicks_;
    Pulse(pulseScale, 0.05f);
}

}  // namespace engine::ui
