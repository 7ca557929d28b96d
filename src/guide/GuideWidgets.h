#pragma once
// The screen pieces the guide's step engine drives: the click blocker that lets
// taps through only to the current target, the tap hook added to targets, the
// pointing hand, the scene arrow (the hand over a scene point), the dialogue
// typewriter, the mascot, and two spotlight masks no step uses.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/config/Rows.h"
#include "engine/loop/Delay.h"
#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Skeleton.h"
#include "engine/ui/Text.h"

namespace engine {
class Camera;
class Animator;
class Material;
}  // namespace engine

// Full-screen blocker: while its image is on it catches every tap, and hands a
// tap on to `target` (all of its click handlers) when the target lies under
// the point, whatever lies over it; any other tap is swallowed.
class VoEventPermeate : public engine::Component,
                        public engine::ui::IPointerClickHandler,
                        public engine::ui::IClickFilter {
public:
    static constexpr std::string_view kTypeName = "VoEventPermeate";
    static void Describe(engine::Schema& s) { s.Field("target", &VoEventPermeate::target); }

    engine::Ref<engine::GameObject> target;
    bool getTarget = false;

    void Show();
    void Hide();
    bool shown() const;
    void SetTarget(engine::GameObject* go) { target = go; }
    void DisableTouch() { target = nullptr; }

    void OnPointerClick(engine::ui::PointerEventData& e) override;
    bool HandsClickTo(const engine::GameObject* t, engine::Vector2 screen) const override;

private:
    engine::ui::Image* image() const;
    bool TargetUnder(engine::Vector2 screen) const;
    mutable engine::Ref<engine::ui::Image> _image;
};

// Added to a step's target while it waits: a click runs the step's action, then
// the object's own scene tap (its TapBinding), so a room still opens.
class VoGuidButton : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "VoGuidButton";

    std::function<void()> ClickAction;
    void SetListener(std::function<void()> a) { ClickAction = std::move(a); }
    void RemoveListener() { ClickAction = nullptr; }

    void OnPointerClick(engine::ui::PointerEventData& e) override;
};

// The pointing hand: placed beside a point by direction, it bobs toward and
// away from it by twice its offset and shows a moment after it was placed.
class VoGuidHand : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "VoGuidHand";
    static constexpr float offsetValue = 25;
    static constexpr float offsetHalfValue = 12.5f;

    void Show();
    void Hide();
    // Where the hand sits for a direction, and the turn it takes (none: kept).
    static engine::Vector3 Offset(RowPakSpace::VoGuidDirection d);
    static bool Rotation(RowPakSpace::VoGuidDirection d, float& zDegrees);

    void ToPosition(engine::Vector3 pos, RowPakSpace::VoGuidDirection direction);
    void ShowAtPosition(engine::Vector3 pos, RowPakSpace::VoGuidDirection d);
    void ShowAtTarget(engine::Transform* target, RowPakSpace::VoGuidDirection d);

private:
    void Bob(engine::Vector3 offset);
    engine::Transform* tr() const { return transform(); }
};

// The hand over a scene point: placed once the camera has moved there.
class VoGuidSceneArrow : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "VoGuidSceneArrow";
    static constexpr float kPlaceDelay = 0.55f;
    static void Describe(engine::Schema& s) {
        s.Field("hand", &VoGuidSceneArrow::hand).Field("sceneCamera", &VoGuidSceneArrow::sceneCamera);
    }

    engine::Ref<VoGuidHand> hand;
    engine::Ref<engine::Camera> sceneCamera;  // the camera the scene point is seen through
    engine::Vector3 handPos;

    void ShowAt(engine::Vector3 worldPos);
    void Hide();
    void Show() {}

private:
    void Place();
    engine::DelayHandle pending_;
};

// Types the line out at a fixed pace; a release of the pointer while it types
// finishes it quickly. The completion runs once per line.
class VoGuidDialog : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "VoGuidDialog";

    engine::Ref<engine::ui::Text> dialogText;
    std::string dialogContent;
    bool IsDialogComplete = true;
    std::function<void()> completeAction;

    void Init();
    void TweenDialog(std::function<void()> complete);
    void SetDialogContent(std::string content, std::function<void()> complete);
    void SetDialogContent(int contentID, std::function<void()> complete);
    static std::string Translate(int contentID);
    // Seconds a line takes to type out.
    static float TypingTime(std::string_view content);

protected:
    void Update() override;

private:
    void Complete();
    engine::Tween tween_;
};

namespace Tools::VoGuid::Scripts {

// The mascot: a pose plays once, then it goes back to its idle smile.
class VoGuidAnimator : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Tools.VoGuid.Scripts.VoGuidAnimator";
    static constexpr std::string_view kIdle = "weixiao";

    engine::Ref<engine::Animator> animator;
    bool hasAnimator = false;
    engine::Ref<engine::ui::SkeletonGraphic> skeleton;
    bool hasSkeleton = false;

    void PlayAnimation(std::string_view name);
    void PlayAnimator(std::string_view name);
    static std::string_view PoseName(RowPakSpace::VoGuideMascotPose pose);

protected:
    void Start() override;

private:
    void Find();
    engine::Delegate<engine::ui::TrackEntry&> ac;
};

}  // namespace Tools::VoGuid::Scripts

// Spotlight masks over a rectangle: the shader's opening shrinks from the whole
// canvas to the target in about half a second. No step uses them.
class CircleGuidance : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CircleGuidance";
    static void Describe(engine::Schema& s) { s.Field("target", &CircleGuidance::target); }

    engine::Ref<engine::RectTransform> target;
    void SetTarget(engine::RectTransform* t);

protected:
    void Update() override;

private:
    float _radius = 0, _currentRadius = 0, _shrinkTime = 0.5f, _velocity = 0;
    std::shared_ptr<engine::Material> _material;
};

class RectGuidance : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RectGuidance";
    static void Describe(engine::Schema& s) {
        s.Field("canvas", &RectGuidance::canvas).Field("target", &RectGuidance::target);
    }

    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::RectTransform> target;
    void SetTarget(engine::RectTransform* t);

protected:
    void Update() override;

private:
    float _targetOffsetX = 0, _targetOffsetY = 0, _currentOffsetX = 0, _currentOffsetY = 0;
    float _shrinkTime = 0.5f, _velocityX = 0, _velocityY = 0;
    std::shared_ptr<engine::Material> _material;
};

// A developer's test piece: three buttons that only log.
class TestGuidButton : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TestGuidButton";
    static void Describe(engine::Schema& s);
    void OnLeft();
    void OnMid();
    void OnRight();
    void TestRectMaskShader() {}
};
