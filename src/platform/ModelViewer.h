#pragma once
// An orbit camera for looking at models, on a camera object of its own: it
// turns about, zooms to and pans its orbit centre `AroundPos` by mouse (or
// touch), eases towards its targets, and turns slowly when left alone. It
// reads its sensitivities from "StreamingAssets/ModelViewerConfig.txt" under
// the resource root: six lines, the mouse's pointer, move and wheel, then
// touch's. A file missing keeps the defaults (logged); a line missing or not a
// number ends the reading, the values before it kept.
#include <string>
#include <string_view>

#include "core/RunStatic.h"
#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/physics/Geometry.h"

class ModelViewer : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ModelViewer";
    static constexpr std::string_view kConfigFile = "StreamingAssets/ModelViewerConfig.txt";
    static void Describe(engine::Schema& s);

    enum class ControlMode { ALL = 0, PartArea = 1, UIRect = 2 };
    struct MouseSettings {
        int mouseID_around = 0;
        int mouseID_move = 1;
        float pointerSensitivity = 10;
        float moveSensitivity = 0.3f;
        float wheelSensitivity = 10;
        static void Describe(engine::StructSchema<MouseSettings>& s) {
            s.Field("mouseID_around", &MouseSettings::mouseID_around)
                .Field("mouseID_move", &MouseSettings::mouseID_move)
                .Field("pointerSensitivity", &MouseSettings::pointerSensitivity)
                .Field("moveSensitivity", &MouseSettings::moveSensitivity)
                .Field("wheelSensitivity", &MouseSettings::wheelSensitivity);
        }
    };
    struct Range {
        float min = 0;
        float max = 0;
        static void Describe(engine::StructSchema<Range>& s) { s.Field("min", &Range::min).Field("max", &Range::max); }
    };

    ControlMode _controlMode = ControlMode::ALL;
    bool canRotation_X = true;
    bool canRotation_Y = true;
    bool canScale = true;
    bool canMoveTargetPos = true;
    bool isLimitAroundPos = false;
    engine::Bounds aroundPosBounds;
    bool isLimitMoveArea = false;
    engine::Bounds targetPosBounds;
    engine::Vector3 AroundPos;
    engine::Rect rect{0, 0, 1920, 1080};
    MouseSettings mouseSettings;
    MouseSettings touchSettings{0, 1, 2.5f, 0.1f, 4};
    Range angleRange{-90, 90};
    bool isClampY = false;
    Range yAngleRange{0, 360};
    Range distanceRange{1, 10};
    float damper = 5;
    bool IsAutoRotate = true;
    float autoRotateSpeed = 5;

    engine::Vector3 CurrentAroundPos;
    engine::Vector2 CurrentAngles;  // pitch, yaw
    float CurrentDistance = 0;
    engine::Vector3 targetAroundPos;
    engine::Vector2 targetAngles;
    float targetDistance = 0;
    engine::Vector3 targetPos;
    float lastTouchDistance = 0;
    float autoRotateValue = 0;  // idle seconds, capped at 2
    static inline RunStatic<bool, struct ModelViewerIsMobile> isMobile{false};

    void SetSize(float lerpValue);
    void SetDistance(float dis) { targetDistance = dis; }
    void SubtractDistance(float subtract) { targetDistance += subtract; }
    void SubtractDistance(float subtract, float tweenTime);
    void SetCameraPos(const engine::Transform& around, float distance, float tweenTime = 0);
    void SetCameraPos(engine::Vector3 endPos, engine::Vector3 aroundPos, float tweenTime = 0);
    // "True" or "False", any case; anything else changes nothing.
    static void SetBool(std::string_view str);

    // Reads the sensitivities from the text of the file (what ReadConfig does
    // after loading it); false when a line was missing or no number.
    bool ApplyConfig(std::string_view text);
    // The idle turn of one frame of dt seconds.
    void IdleTurn(float dt);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void ReadConfig();
    void Initialise();
    void ReadInput(float dt);
    void TouchInput(float dt);
    void MouseInput(float dt);
    void ClampAngles();
    void ClampCentre();
};
