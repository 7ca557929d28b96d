#pragma once
// The show/hide animation component of views and buttons.
//
// UiAnimation plays an object in and out: Show(done) from its hidden look to its
// resting look (captured when it wakes: scale, anchored position, full alpha),
// Hide(done) back to the hidden look. Each `done` is a one-shot action: it runs
// once, at the end of that animation, and is dropped when another Show or Hide
// takes over first. The kinds: a pop from a smaller scale, a fade (through a
// CanvasGroup on the object, added when missing), a slide in from a side, or
// none (the end comes at the next tween step). Real time by default, so the
// game's speed-up does not hurry the screens.
//
// UiButtonAnimation is the button part: PlayPress() (a press dip), and
// PlayLongClick() (a short pulse, played on every repeat of a long press).
#include <functional>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::ui {

class UiAnimation : public Component {
public:
    static constexpr std::string_view kTypeName = "UI.UiAnimation";
    enum class Kind { None = 0, Pop = 1, Fade = 2, SlideFromTop = 3, SlideFromBottom = 4, SlideFromLeft = 5,
                      SlideFromRight = 6 };

    static void Describe(Schema& s) {
        s.Field("kind", &UiAnimation::kind)
            .Field("duration", &UiAnimation::duration)
            .Field("fromScale", &UiAnimation::fromScale)
            .Field("slideDistance", &UiAnimation::slideDistance)
            .Field("fade", &UiAnimation::fade)
            .Field("ignoreTimeScale", &UiAnimation::ignoreTimeScale);
    }

    Kind kind = Kind::Pop;
    float duration = 0.25f;
    float fromScale = 0.6f;
    float slideDistance = 400;
    bool fade = true;  // pops and slides fade too
    bool ignoreTimeScale = true;

    void Show(std::function<void()> done = {});
    void Hide(std::function<void()> done = {});
    bool isPlaying() const { return static_cast<bool>(tween_); }
    bool isShown() const { return shown_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Capture();
    void Play(bool show, std::function<void()> done);
    void Apply(float t);  // 0 hidden, 1 resting

    bool captured_ = false;
    bool shown_ = true;
    Vector3 restScale_ = Vector3::one();
    Vector2 restPosition_;
    float progress_ = 1;
    Tween tween_;
};

class UiButtonAnimation : public Component {
public:
    static constexpr std::string_view kTypeName = "UI.UiButtonAnimation";
    static void Describe(Schema& s) {
        s.Field("pressScale", &UiButtonAnimation::pressScale).Field("pulseScale", &UiButtonAnimation::pulseScale);
    }
    float pressScale = 0.92f;
    float pulseScale = 1.08f;

    void PlayPress();
    void PlayLongClick();
    int longClicksPlayed() const { return longClicks_; }

protected:
    void OnDestroy() override;

private:
    void Pulse(float to, float half);
    Tween tween_;
    bool hasRest_ = false;
    Vector3 rest_ = Vector3::one();
    int longClicks_ = 0;
};

}  // namespace engine::ui
