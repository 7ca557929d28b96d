/*
 * Show sets both images, tweens the main fill and, after a delay, hides the bar if no newer
 * showing has begun. While isFilling is set, LateUpdate keeps the bar at its offset.
 */
#include "world/UIEffectPropertyBar.h"

#include "engine/loop/Delay.h"
#include "engine/ui/UiTweens.h"

void UIEffectPropertyBar::Show(float curFill, float addFill, engine::Vector2 offset) {
    const uint32_t showing = NewShowing();
    _offset = offset;
    // A bar shown again before its last showing ended takes over from it.
    fill_.Kill();
    if (FillImage) FillImage->SetFillAmount(curFill);
    if (FillImagePreload) FillImagePreload->SetFillAmount(curFill);
    StartOn(Root1(), _offset);
    isFilling = true;
    if (FillImagePreload) FillImagePreload->SetFillAmount(curFill + addFill);
    auto done = [this, showing] {
        engine::Delay(this, 0.5f, [this, showing] {
            // A later Show changes the number, so a delay left over from an earlier one does
            // nothing.
            if (showing == this->showing()) Hide();
        });
    };
    if (FillImage) {
        fill_ = engine::ui::TweenFillAmount(FillImage.Get(), curFill + addFill, tweenTime);
        fill_.SetEase(engine::Ease::Linear).SetLife(LifeToken()).OnComplete(done);
    } else {
        // With no main image to tween, the 0.5 s wait starts at once.
        done();
    }
}

void UIEffectPropertyBar::Hide() {
    isFilling = false;
    Deactivate();
}

void UIEffectPropertyBar::LateUpdate() {
    if (isFilling) UpdatePosition(_offset);
}
