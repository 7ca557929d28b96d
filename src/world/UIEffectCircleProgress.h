#pragma once
// The progress rings: a waypoint's ring, a worker's ring with a check, wash or
// sale icon (its speed follows the game's speed factor), and the tappable ring
// of a service point (taps add time; it fills only while its object is in view).
//
// A ring fills over its fill time, each late frame by the frame time times its
// time scale, and completes when full, when stopped, or after 30 s of showing.
// Completion empties it, runs CompleteAction (a requester sets it after every
// start; it is not cleared, so a reused ring keeps its last user's callback
// until replaced) and hands the ring back to its pool.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/util/Delegate.h"
#include "world/EffectSeams.h"
#include "world/UIEffectBase.h"

// The timing every ring shares.
struct RingFill {
    float fillTime = 0;
    float curFillTime = 0;
    // The filled fraction at the last change of fillTime.
    float curFillScale = 0;
    float timeScale = 1;
    bool isFilling = false;
    float forceRemoveTime = 30;
    float addForceRemoveTime = 0;
    engine::Delegate<> CompleteAction;

    // fillTime becomes circleTime; the filled fraction stays.
    void UpdateFillTime(float circleTime);
    void SetTimeScale(float scale) { timeScale = scale; }
};

class UIEffectCircleProgress : public UIEffectBase, public RingFill {
public:
    static constexpr std::string_view kTypeName = "UIEffectCircleProgress";
    static void Describe(engine::Schema& s) { s.Field("CircleImg", &UIEffectCircleProgress::CircleImg); }

    engine::Ref<engine::ui::Image> CircleImg;

    void StartProgress(float circleTime);
    // Completes the ring now (its callback runs).
    void StopProgress() { OnComplete(); }

protected:
    void OnCreated() override;
    void LateUpdate() override;
    void OnComplete();
};

class UIEffectWorkerCircleProgress : public UIEffectBase, public RingFill {
public:
    static constexpr std::string_view kTypeName = "UIEffectWorkerCircleProgress";
    static void Describe(engine::Schema& s) {
        s.Field("CircleImg", &UIEffectWorkerCircleProgress::CircleImg)
            .Field("Icon", &UIEffectWorkerCircleProgress::Icon)
            .Field("IconSprites", &UIEffectWorkerCircleProgress::IconSprites);
    }

    engine::Ref<engine::ui::Image> CircleImg;
    engine::Ref<engine::ui::Image> Icon;
    std::vector<std::shared_ptr<const engine::Sprite>> IconSprites;

    void StartProgress(float circleTime, EffectWorkerType iconType);
    void StopProgress() { OnComplete(); }

protected:
    void OnCreated() override;
    void LateUpdate() override;
    void OnComplete();

private:
    void OnSpeedChanged();
};

class UIEffectCircleProgressTouchable : public UIEffectBase, public RingFill {
public:
    static constexpr std::string_view kTypeName = "UIEffectCircleProgressTouchable";
    static void Describe(engine::Schema& s) {
        s.Field("Icon", &UIEffectCircleProgressTouchable::Icon)
            .Field("CircleImg", &UIEffectCircleProgressTouchable::CircleImg);
        s.Method("OnProgressTouched", &UIEffectCircleProgressTouchable::OnProgressTouched);
    }

    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Image> CircleImg;
    engine::Vector2 _offset;
    // The waypoint action the taps go to.
    ITouchProgressOwner* actionProgress() const;
    TouchableSignEnum signType = TouchableSignEnum::None;

    // `action` is a component implementing ITouchProgressOwner (or none).
    void StartProgress(engine::Component* action, TouchableSignEnum signEnuml, float circleTime, engine::Vector2 offset);
    // Adds seconds to the filled time.
    void AddFillTime(float addFill) { curFillTime += addFill; }
    void StopProgress() { OnComplete(); }
    // A tap on the ring.
    void OnProgressTouched();

protected:
    void OnCreated() override;
    void LateUpdate() override;
    void OnComplete();

private:
    engine::Ref<engine::Component> action_;
};
