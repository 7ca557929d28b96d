/*
 * Drives three kinds of progress ring with one set of helpers working on RingFill. In a late frame
 * Fill advances the ring and may complete it, then the widget is moved, then Limit may end it by
 * elapsed time. Both endings go through OnComplete, where Finish resets the ring and calls back,
 * and the widget deactivates unless the callback started it again. The kinds differ in their icon,
 * their speed and what they do out of view.
 */
#include "world/UIEffectCircleProgress.h"

#include "core/EventManager.h"
#include "data/state/DataManager.h"
#include "engine/loop/Clock.h"
#include "world/EffectLookups.h"

using Veltrix::EventManager;
using Veltrix::EventType;

// Changes the duration but keeps the filled share: 4 of 10 s is 0.4, so with a new duration of 5
// the ring stands at 2 of 5 s. The share must be taken before fillTime is overwritten, and
// fillTime must not be zero.
void RingFill::UpdateFillTime(float circleTime) {
    curFillScale = curFillTime / fillTime;
    curFillTime = curFillScale * circleTime;
    fillTime = circleTime;
}

namespace {

void Empty(engine::Ref<engine::ui::Image>& img) {
    if (img) img->SetFillAmount(0);
}

// One late frame of a ring; true when the ring completed (by filling or by its
// time limit). `apply` false lets the time run without showing or completing.
template <class Complete>
bool Fill(RingFill& r, engine::ui::Image* img, bool apply, Complete complete) {
    const float dt = engine::Time::deltaTime();
    // Time advances even when apply is false, so a ring that is not being shown keeps its pace.
    r.curFillTime += dt * r.timeScale;
    if (apply) {
        const float progress = r.curFillTime / r.fillTime;
        if (progress >= 1) {
            complete();
            // True tells the caller to stop for this frame, since the callback may have
            // deactivated the widget or begun a new run.
            return true;
        }
        if (img) img->SetFillAmount(progress);
    }
    return false;
}

template <class Complete>
bool Limit(RingFill& r, Complete complete) {
    // Counts plain frame time, without timeScale, so speeding up or slowing down the ring does not
    // move this limit.
    r.addForceRemoveTime += engine::Time::deltaTime();
    if (r.addForceRemoveTime >= r.forceRemoveTime) {
        r.addForceRemoveTime = 0;
        complete();
        return true;
    }
    return false;
}

// The fields are cleared before the callback runs; clearing them afterwards would wipe out a ring
// that the callback had just started.
void Finish(RingFill& r, engine::Ref<engine::ui::Image>& img) {
    r.curFillTime = 0;
    r.isFilling = false;
    Empty(img);
    r.addForceRemoveTime = 0;
    // Copied: the callback may start the ring again and set a new one.
    const engine::Delegate<> done = r.CompleteAction;
    done();
}

}  // namespace

// ---- UIEffectCircleProgress ----

void UIEffectCircleProgress::OnCreated() { Empty(CircleImg); }

// curFillTime is not set here; it is 0 on a new start because Finish cleared it when the previous
// run ended.
void UIEffectCircleProgress::StartProgress(float circleTime) {
    NewShowing();
    isFilling = true;
    fillTime = circleTime;
    StartOn(Root1(), {0, 0});
}

void UIEffectCircleProgress::LateUpdate() {
    if (!isFilling) return;
    if (Fill(*this, CircleImg.Get(), true, [this] { OnComplete(); })) return;
    UpdatePosition({0, 0});
    Limit(*this, [this] { OnComplete(); });
}

void UIEffectCircleProgress::OnComplete() {
    Finish(*this, CircleImg);
    // The callback may have started the ring again.
    if (!isFilling) Deactivate();
}

// ---- UIEffectWorkerCircleProgress ----

void UIEffectWorkerCircleProgress::OnCreated() {
    Empty(CircleImg);
    EventManager::Instance().AddListener<EventType::G_UpdatePassengerSpeed>(
        this, &UIEffectWorkerCircleProgress::OnSpeedChanged);
}

void UIEffectWorkerCircleProgress::OnSpeedChanged() {
    // Acts from the next frame on and leaves the part already filled alone: at ratio 2 the rest of
    // the ring takes half the time.
    if (auto* dm = Veltrix::Data::DataManager::Instance()) timeScale = dm->AI().GetSpeedRatio();
}

void UIEffectWorkerCircleProgress::StartProgress(float circleTime, EffectWorkerType iconType) {
    NewShowing();
    isFilling = true;
    fillTime = circleTime;
    const auto index = static_cast<size_t>(iconType);
    // An icon type beyond the list leaves the icon from the previous showing.
    if (Icon && index < IconSprites.size()) Icon->sprite = IconSprites[index];
    StartOn(Root1(), {0, 0});
}

void UIEffectWorkerCircleProgress::LateUpdate() {
    if (!isFilling) return;
    if (Fill(*this, CircleImg.Get(), true, [this] { OnComplete(); })) return;
    UpdatePosition({0, 0});
    Limit(*this, [this] { OnComplete(); });
}

void UIEffectWorkerCircleProgress::OnComplete() {
    Finish(*this, CircleImg);
    if (!isFilling) Deactivate();
}

// ---- UIEffectCircleProgressTouchable ----

void UIEffectCircleProgressTouchable::OnCreated() { Empty(CircleImg); }

ITouchProgressOwner* UIEffectCircleProgressTouchable::actionProgress() const {
    // A cross-cast from the component to its touch interface; null when the component is gone or
    // does not implement it.
    return dynamic_cast<ITouchProgressOwner*>(action_.Get());
}

void UIEffectCircleProgressTouchable::StartProgress(engine::Component* action, TouchableSignEnum signEnuml,
                                                    float circleTime, engine::Vector2 offset) {
    NewShowing();
    isFilling = true;
    fillTime = circleTime;
    action_ = action;
    // Kept for LateUpdate, which places the widget with the same offset each frame it is in view.
    _offset = offset;
    signType = signEnuml;
    if (SignSpriteManager* signs = SignSpriteManager::Instance(); signs && Icon) {
        Icon->SetColor(signs->GetSignColor(signType));
        Icon->sprite = signs->GetSignSprite(signType);
    }
    StartOn(Root2(), _offset);
}

void UIEffectCircleProgressTouchable::LateUpdate() {
    if (!isFilling) return;
    // Out of view the ring neither redraws nor completes by filling, but its time runs on. A 5 s
    // ring that leaves at 3 s and returns at 8 s completes on its first frame back in view, unless
    // Limit, which also counts out of view, has ended it before.
    const bool inView = FollowInView();
    if (Fill(*this, CircleImg.Get(), inView, [this] { OnComplete(); })) return;
    if (inView) UpdatePosition(_offset);
    Limit(*this, [this] { OnComplete(); });
}

void UIEffectCircleProgressTouchable::OnComplete() {
    Finish(*this, CircleImg);
    if (!isFilling) Deactivate();
}

void UIEffectCircleProgressTouchable::OnProgressTouched() {
    // A touch is passed to the owner and changes nothing in the ring itself.
    if (ITouchProgressOwner* owner = actionProgress()) owner->TouchProgress();
}
