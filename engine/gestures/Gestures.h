#pragma once
// Scene gestures: taps on colliders, drag-to-pan and pinch-zoom of a camera.
//
// - A tap is a press and release of the primary pointer that moved less than the
//   drag threshold and lasted less than kTapSeconds (real time). It is cast from
//   the main camera into the scene; the first collider hit (enabled, on an active
//   object, on a layer the camera draws, not "Ignore Raycast") receives it
//   through the TapBinding on its object. The finger tells whether the press
//   began over the UI; receivers decide what to do with that.
// - A drag that began outside the UI pans every enabled DragCamera: the ground
//   point under the pointer stays under it.
// - The wheel (and, with two fingers, a pinch) changes the Zoom of every enabled
//   PinchZoomCamera within its ClampMin and ClampMax; each one gives its camera
//   its Zoom as the orthographic size in its late update. Zoom set by code is
//   not clamped.
//
// GestureSystem reads the world's Input in the Input phase of every frame, after
// the UI's event system routed the pointer; the UI decides what lies over it
// (a press over a UI graphic) and its drag threshold is the gestures' too.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

class World;

// One touch as the receivers of a gesture see it.
struct Finger {
    int Index = 0;
    Vector2 ScreenPosition;
    Vector2 StartScreenPosition;
    bool StartedOverGui = false;
    float Age = 0;  // seconds since the press
};

// A method to call on a tap: "OnTap" reaches ITapHandler::OnTap with the
// finger, any other name a method the component declares.
struct TapTarget {
    Ref<Component> target;
    std::string method = "OnTap";

    static void Describe(StructSchema<TapTarget>& s) {
        s.Field("target", &TapTarget::target).Field("method", &TapTarget::method);
    }
};

class ITapHandler {
public:
    virtual ~ITapHandler() = default;
    virtual void OnTap(const Finger& finger) = 0;
};

// On an object with a collider: who hears taps on it, in list order.
class TapBinding : public Component {
public:
    static constexpr std::string_view kTypeName = "TapBinding";
    static void Describe(Schema& s) { s.Field("bindings", &TapBinding::bindings); }

    std::vector<TapTarget> bindings;

    // Calls every binding; a target that died is passed over. A tap that
    // began over the UI reaches the OnTap handlers only (they see the finger).
    void Raise(const Finger& finger);
};

class DragCamera : public Component {
public:
    static constexpr std::string_view kTypeName = "DragCamera";
    static void Describe(Schema& s) {
        s.Field("Camera", &DragCamera::Camera).Field("Sensitivity", &DragCamera::Sensitivity);
    }

    Ref<engine::Camera> Camera;
    float Sensitivity = 1;

    // Moves the camera so that the ground point (y = 0) under `from` comes under `to`.
    void Pan(Vector2 from, Vector2 to);
};

class PinchZoomCamera : public Component {
public:
    static constexpr std::string_view kTypeName = "PinchZoomCamera";
    static constexpr int kExecutionOrder = 0;
    static void Describe(Schema& s) {
        s.Field("Camera", &PinchZoomCamera::Camera)
            .Field("Zoom", &PinchZoomCamera::Zoom)
            .Field("ClampMin", &PinchZoomCamera::ClampMin)
            .Field("ClampMax", &PinchZoomCamera::ClampMax)
            .Field("WheelSensitivity", &PinchZoomCamera::WheelSensitivity);
    }

    Ref<engine::Camera> Camera;
    float Zoom = 10;
    float ClampMin = 5;
    float ClampMax = 30;
    // Fraction of the zoom one wheel step takes off (or adds).
    float WheelSensitivity = 0.1f;

    // A pinch or wheel: the zoom times `scale`, within the clamps.
    void ApplyGesture(float scale);

protected:
    void LateUpdate() override;
};

class GestureSystem {
public:
    static constexpr float kTapSeconds = 0.5f;

    static constexpr std::string_view kTypeName = "GestureSystem";

    explicit GestureSystem(World& world) : world_(world) {}
    // The gestures of the world's run (engine::Runtime owns them and reads each
    // frame's input after the UI has).
    static GestureSystem& Of(World& world);

    // Reads one frame of input: taps, pans, zooms.
    void Process(const Input& input, float unscaledDeltaTime);
    // Casts a tap at a screen point as if a finger had pressed and released
    // there; returns the object tapped, if any.
    GameObject* InjectTap(Vector2 screenPoint, bool startedOverGui = false);

private:
    bool OverUi(Vector2 at) const;
    int DragThreshold() const;

    World& world_;
    bool pressed_ = false;
    bool dragging_ = false;
    Finger finger_;
    Vector2 last_;
};

// Lets scene files make the gesture components.
void RegisterGestureComponents();

}  // namespace engine
