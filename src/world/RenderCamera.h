#pragma once
// The camera that renders one car model into a render texture for the garage
// dialog and the collection pop-up; the player turns the view by dragging over
// the panel's picture.
#include <memory>
#include <string>
#include <string_view>

#include "core/RunStatic.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

enum class RawImageType : int { tujian = 0, cheku = 1 };

class RenderCamera : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RenderCamera";
    static void Describe(engine::Schema& s) {
        s.Field("tujian", &RenderCamera::tujian)
            .Field("cheku", &RenderCamera::cheku)
            .Field("DargRect", &RenderCamera::DargRect)
            .Field("targetParent", &RenderCamera::targetParent);
    }

    // The render camera of this run that woke last.
    static inline RunStatic<engine::Ref<RenderCamera>, struct RenderCameraInstance> instance{};  // one per run

    std::shared_ptr<const engine::RenderTexture> tujian, cheku;
    engine::Ref<engine::RectTransform> DargRect;
    engine::Ref<engine::Camera> mCamera;
    engine::Ref<engine::Transform> targetParent;

    // Shows the model "RenderCar/Image_" + name + "1" for the picture `rect`.
    void CreateCarModel(const std::string& name, RawImageType type, engine::RectTransform* rect);
    // The shown car, or null.
    engine::Transform* GetCurShowCar() const;
    // Turns the view about the world up axis through the shown car.
    void RotateView(float degrees);

protected:
    void Awake() override;
    // While the held pointer lies over DargRect, the view turns by 3 degrees per
    // unit of the frame's horizontal pointer movement.
    void Update() override;
};

// On the panel's picture: a drag turns the shown car about its own up axis.
class DrogRotate : public engine::Component,
                   public engine::ui::IBeginDragHandler,
                   public engine::ui::IDragHandler,
                   public engine::ui::IEndDragHandler {
public:
    static constexpr std::string_view kTypeName = "DrogRotate";
    bool isStarDarg = false;

    void OnBeginDrag(engine::ui::PointerEventData&) override { isStarDarg = true; }
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData&) override { isStarDarg = false; }
};

// A developer tool: a cube that wanders back and forth, which the camera can
// move to or follow, and that gives the guide its go-ahead after a while.
class TestCameraFollow : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TestCameraFollow";
    static void Describe(engine::Schema& s) {
        s.Field("TestTriggerSendMessageTime", &TestCameraFollow::TestTriggerSendMessageTime);
        s.Method("MoveTo", &TestCameraFollow::MoveTo).Method("StartFollow", &TestCameraFollow::StartFollow);
        s.Method("StopFollow", &TestCameraFollow::StopFollow).Method("SendMessage", &TestCameraFollow::SendMessage);
    }

    engine::Ref<engine::Transform> cube;
    float TestTriggerSendMessageTime = 8;

    void MoveTo();
    void StartFollow();
    void StopFollow();
    void SendMessage();

protected:
    void Awake() override { cube = transform(); }
    void Start() override;
};
