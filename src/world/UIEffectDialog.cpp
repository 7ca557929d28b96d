/*
 * Show marks a new showing, fills in the bubble, starts the rocking and schedules the hide;
 * HideDialog runs the callback and then puts the object away. The showing number ties each delayed
 * hide to the Show that asked for it, and LateUpdate keeps the bubble at its offset while
 * isShowing is set.
 */
#include "world/UIEffectDialog.h"

#include "engine/loop/Delay.h"
#include "engine/tween/TransformTweens.h"

void UIEffectDialog::OnCreated() {
    if (!Emoji) return;
    emojiTr = Emoji->transform();
    // Begins at +15 from the laid-out angle; the relative turns of -30 and +30 swing it to -15 and
    // back, so every loop ends where it began.
    emojiTr->SetLocalEulerAngles(emojiTr->localEulerAngles() + emojiAnimRight);
    emojiSequence = engine::MakeSequence(emojiTr.Get(), LifeToken());
    emojiSequence.Append(engine::TweenLocalRotate(emojiTr.Get(), emojiAnimLeft, emojiAnimTime).SetRelative());
    emojiSequence.Append(engine::TweenLocalRotate(emojiTr.Get(), emojiAnimRightBack, emojiAnimTime).SetRelative());
    emojiSequence.SetLoops(-1, engine::LoopType::Restart);
    emojiSequence.Pause();
}

void UIEffectDialog::Show(std::shared_ptr<const engine::Sprite> emoji, const std::string& text, engine::Vector2 offset,
                          engine::Delegate<> callback) {
    const uint32_t showing = NewShowing();
    _offset = offset;
    callBack = std::move(callback);
    SetEmoji(std::move(emoji));
    SetText(text);
    StartOn(Root2(), _offset);
    isShowing = true;
    emojiSequence.Restart();
    // A bubble shown again within the 2 s is hidden 2 s after its last showing.
    engine::Delay(this, 2, [this, showing] {
        if (showing == this->showing()) HideDialog();
    });
}

void UIEffectDialog::SetText(const std::string& text) {
    if (Text) Text->SetText(text);
}

void UIEffectDialog::SetEmoji(std::shared_ptr<const engine::Sprite> emoji) {
    if (Emoji) Emoji->sprite = std::move(emoji);
}

void UIEffectDialog::HideDialog() {
    isShowing = false;
    const uint32_t showing = this->showing();
    // Copied first, because the callback may call Show, which replaces callBack while it is still
    // running.
    const engine::Delegate<> done = callBack;
    done();
    if (showing != this->showing()) return;  // the callback showed it again
    Deactivate();
    emojiSequence.Pause();
}

void UIEffectDialog::LateUpdate() {
    if (isShowing) UpdatePosition(_offset);
}
