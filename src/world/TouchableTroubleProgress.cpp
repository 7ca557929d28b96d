/*
 * Shows a car's troubles in a fixed row of slots, the n-th entry of the trouble map in the n-th
 * slot. Show lists them all with their marks; StartCarSignProgress narrows the row to the first
 * open trouble and sets its ring running, which LateUpdate fills until OnComplete marks it and
 * calls back. A tap widens the row for a while and then narrows it again. That delayed step
 * compares layout_ with the number it captured, so whatever changes the row must raise layout_
 * first.
 */
#include "world/TouchableTroubleProgress.h"

#include "engine/loop/Delay.h"
#include "engine/loop/Clock.h"
#include "world/EffectLookups.h"

void TouchableTroubleProgress::OnCreated() { image = GetComponent<engine::ui::Image>(); }

// Null when the slot is out of range, its ring is unset, or the child or its image is missing;
// callers rely on this when there are more troubles than slots.
engine::ui::Image* TouchableTroubleProgress::SlotChild(size_t slot, std::string_view child) const {
    engine::ui::Image* ring = slot < bgList.size() ? bgList[slot].Get() : nullptr;
    engine::GameObject* o = ring ? ring->gameObject()->FindChild(child) : nullptr;
    return o ? o->GetComponent<engine::ui::Image>() : nullptr;
}

void TouchableTroubleProgress::SetSlotActive(size_t slot, bool on) {
    if (slot < bgList.size() && bgList[slot]) bgList[slot]->gameObject()->SetActive(on);
}

void TouchableTroubleProgress::Show(const CarTroubleMap& dic, engine::Vector2 offset) {
    ++layout_;
    _troubleDic = dic;
    _offset = offset;
    SignSpriteManager* signs = SignSpriteManager::Instance();
    size_t i = 0;
    for (const auto& [trouble, state] : _troubleDic) {
        if (i < bgList.size() && bgList[i]) bgList[i]->SetFillAmount(0);
        if (engine::ui::Image* mark = SlotChild(i, "state")) {
            // A negative state is a failed repair, a positive one a finished repair, and zero an
            // open trouble whose mark stays hidden.
            if (state < 0 && !stateSprites.empty()) mark->sprite = stateSprites[0];
            if (state > 0 && stateSprites.size() > 1) mark->sprite = stateSprites[1];
            mark->SetEnabled(state != 0);
        }
        if (engine::ui::Image* icon = SlotChild(i, "icon")) icon->sprite = signs ? signs->GetCarTroubleSprite(trouble) : nullptr;
        ++i;
    }
    // With 3 troubles and 5 slots, slots 0 to 2 are shown and 3 and 4 are hidden, including any
    // left on by an earlier, longer list.
    for (size_t slot = 0; slot < bgList.size(); ++slot) SetSlotActive(slot, slot < _troubleDic.size());
    isCanTouch = false;
    if (engine::RectTransform* root = Root2()) gameObject()->SetParent(root->gameObject(), false);
    gameObject()->SetActive(true);
    // HideSign disables this image but leaves the object active, so activating the object alone
    // would not bring the image back.
    if (image) image->SetEnabled(true);
    isShowing = true;
}

void TouchableTroubleProgress::StartCarSignProgress(const CarTroubleMap& dictionary, float circleTime,
                                                    engine::Delegate<> onComplete) {
    ++layout_;
    CompleteAction = std::move(onComplete);
    _troubleDic = dictionary;
    int position = 0;
    for (const auto& [trouble, state] : _troubleDic) {
        // The first zero state wins: states 1, -1, 0, 0 give index 2.
        if (state == 0) {
            _curTroubleIndex = position;
            break;
        }
        ++position;
    }
    const auto current = static_cast<size_t>(_curTroubleIndex);
    CircleImg = current < bgList.size() ? bgList[current].Get() : nullptr;
    stateImage = SlotChild(current, "state");
    for (size_t slot = 0; slot < bgList.size(); ++slot) SetSlotActive(slot, slot == current);
    gameObject()->SetActive(true);
    if (image) image->SetEnabled(true);
    isShowing = true;
    fillTime = circleTime;
    curFillTime = 0;
    isFilling = true;
    isCanTouch = true;
}

void TouchableTroubleProgress::LateUpdate() {
    if (!isShowing) return;
    // Runs before the isFilling test so that a paused ring, or a plain list, still follows the
    // car.
    UpdatePosition(_offset);
    if (!isFilling) return;
    const float dt = engine::Time::deltaTime();
    // Only the fill is scaled: with a circleTime of 10 and a timeScale of 2 the ring completes
    // after 5 s. The force-remove limit below counts unscaled time, and neither advances while the
    // ring is paused or the sign is hidden.
    curFillTime += dt * timeScale;
    if (curFillTime / fillTime >= 1) {
        OnComplete();
        return;
    }
    if (CircleImg) CircleImg->SetFillAmount(curFillTime / fillTime);
    addForceRemoveTime += dt;
    if (addForceRemoveTime >= forceRemoveTime) {
        addForceRemoveTime = 0;
        OnComplete();
    }
}

// Reached by a full ring, by the time limit and by StopProgress; each of them puts the done mark
// on the current trouble.
void TouchableTroubleProgress::OnComplete() {
    curFillTime = 0;
    isFilling = false;
    if (CircleImg) CircleImg->SetFillAmount(0);
    addForceRemoveTime = 0;
    if (stateImage) {
        if (stateSprites.size() > 1) stateImage->sprite = stateSprites[1];
        stateImage->SetEnabled(true);
    }
    // Copied, and called after the ring's state is reset, because the callback may start the next
    // repair, which replaces CompleteAction and sets isFilling again.
    const engine::Delegate<> done = CompleteAction;
    done();
}

void TouchableTroubleProgress::OnSignTouched() {
    if (!isCanTouch) return;
    for (size_t slot = 0; slot < bgList.size(); ++slot) SetSlotActive(slot, slot < _troubleDic.size());
    // Captured by value, so the delayed step can tell whether the row is still the one that was
    // tapped.
    const uint32_t layout = layout_;
    engine::Delay(this, 2, [this, layout] {
        // The list was shown again, restarted or hidden since the tap.
        if (layout != layout_) return;
        for (size_t slot = 0; slot < bgList.size(); ++slot)
            SetSlotActive(slot, slot == static_cast<size_t>(_curTroubleIndex));
    });
}

void TouchableTroubleProgress::HideSign() {
    // Keeps a pending tap step from switching a slot back on after the hide.
    ++layout_;
    for (size_t slot = 0; slot < bgList.size(); ++slot) SetSlotActive(slot, false);
    if (image) image->SetEnabled(false);
    isShowing = false;
}
