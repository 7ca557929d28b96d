/*
 * Drives an orbit camera from two sets of values: input and the setters change the targets, and
 * `LateUpdate` eases the current values towards them and places the camera. `Start` loads the
 * sensitivities, then `Initialise` takes both sets from where the camera stands, so the first
 * frame does not jump. `SetCameraPos` moves the transform directly, so it disables the component
 * meanwhile and calls `Initialise` again before handing control back. Input is read at the end of
 * a frame and shows from the next one.
 */
#include "platform/ModelViewer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "core/Log.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/loop/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/tween/Tween.h"
#include "engine/util/Log.h"
#include "engine/util/RunContext.h"

namespace {

using engine::Vector3;

// Seconds without input before the camera begins to turn by itself.
constexpr float kIdleBeforeTurn = 2;

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

Vector3 ClampTo(Vector3 p, const engine::Bounds& b) {
    const Vector3 lo = b.min(), hi = b.max();
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
}

// A float line as a person writes it ("10", "0.3", " 2.5\r").
bool ParseLine(std::string_view line, float& out) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty()) return false;
    float v = 0;
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), v);
    // The whole line has to be one number: "2.5x" leaves a rest and fails. `from_chars` also
    // accepts "inf" and "nan", which would spoil the camera's arithmetic, so they are refused. On
    // failure `out` keeps its value.
    if (ec != std::errc() || end != line.data() + line.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

void ModelViewer::Describe(engine::Schema& s) {
    s.Field("_controlMode", &ModelViewer::_controlMode)
        .Field("canRotation_X", &ModelViewer::canRotation_X)
        .Field("canRotation_Y", &ModelViewer::canRotation_Y)
        .Field("canScale", &ModelViewer::canScale)
        .Field("canMoveTargetPos", &ModelViewer::canMoveTargetPos)
        .Field("isLimitAroundPos", &ModelViewer::isLimitAroundPos)
        .Field("isLimitMoveArea", &ModelViewer::isLimitMoveArea)
        .Field("AroundPos", &ModelViewer::AroundPos)
        .Field("rect", &ModelViewer::rect)
        .Field("mouseSettings", &ModelViewer::mouseSettings)
        .Field("touchSettings", &ModelViewer::touchSettings)
        .Field("angleRange", &ModelViewer::angleRange)
        .Field("isClampY", &ModelViewer::isClampY)
        .Field("yAngleRange", &ModelViewer::yAngleRange)
        .Field("distanceRange", &ModelViewer::distanceRange)
        .Field("damper", &ModelViewer::damper)
        .Field("IsAutoRotate", &ModelViewer::IsAutoRotate)
        .Field("autoRotateSpeed", &ModelViewer::autoRotateSpeed);
}

// Maps 0 to the nearest and 1 to the farthest distance: with the range 1 to 10, 0.5 gives 5.5. The
// value is not clamped here, so 1.5 gives 14.5 until the input step pulls it back to 10.
void ModelViewer::SetSize(float lerpValue) {
    targetDistance = distanceRange.min + (distanceRange.max - distanceRange.min) * lerpValue;
}

// A positive `subtract` moves the camera away, since it is added. The end may lie outside the
// range; the setter clamps each step, so going from 8 by 5 stops at 10 and stays there for the
// rest of the tween.
void ModelViewer::SubtractDistance(float subtract, float tweenTime) {
    const float end = targetDistance + subtract;
    engine::TweenFloat([this] { return targetDistance; },
                       [this](float v) { targetDistance = std::clamp(v, distanceRange.min, distanceRange.max); }, end,
                       tweenTime, this, LifeToken());
}

void ModelViewer::SetCameraPos(const engine::Transform& around, float distance, float tweenTime) {
    const Vector3 centre = around.position();
    // Keeps the present view direction and backs away from the centre along it: looking along (0,
    // 0, 1) at the origin from a distance of 5 puts the camera at (0, 0, -5).
    SetCameraPos(centre - transform()->forward() * distance, centre, tweenTime);
}

void ModelViewer::SetCameraPos(Vector3 endPos, Vector3 aroundPos, float tweenTime) {
    engine::Transform* t = transform();
    // `LateUpdate` would otherwise put the camera back on its old orbit each frame, against the
    // move.
    SetEnabled(false);
    if (tweenTime <= 0) {
        t->SetPosition(endPos);
        t->LookAt(aroundPos);
        AroundPos = aroundPos;
        Initialise();
        SetEnabled(true);
        return;
    }
    // An earlier move still under way would pull at the same position and centre. Both tweens
    // below carry `t` as their target so that this call finds them.
    engine::TweenManager::Shared().KillTarget(t);
    engine::MakeValueTween<Vector3>([this] { return AroundPos; },
                                    [this](Vector3 v) {
                                        AroundPos = v;
                                        // Both tweens turn the camera, because the direction
                                        // changes when either the centre or the position moves.
                                        transform()->LookAt(AroundPos);
                                    },
                                    aroundPos, tweenTime, t, LifeToken());
    engine::MakeValueTween<Vector3>([t] { return t->position(); },
                                    [this, t](Vector3 v) {
                                        t->SetPosition(v);
                                        t->LookAt(AroundPos);
                                    },
                                    endPos, tweenTime, t, LifeToken())
        .OnComplete([this] {
            // Takes the orbit from the place reached before `LateUpdate` resumes; with the old
            // targets the camera would drift back.
            Initialise();
            SetEnabled(true);
        });
}

void ModelViewer::SetBool(std::string_view str) {
    std::string lower(str);
    // The unsigned char matters: `tolower` is undefined for the negative values a plain char can
    // hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true") isMobile = true;
    else if (lower == "false") isMobile = false;
}

bool ModelViewer::ApplyConfig(std::string_view text) {
    // This order is the file's line order; changing it would give the numbers of existing files to
    // the wrong settings.
    float* targets[6] = {&mouseSettings.pointerSensitivity, &mouseSettings.moveSensitivity,
                         &mouseSettings.wheelSensitivity,   &touchSettings.pointerSensitivity,
                         &touchSettings.moveSensitivity,    &touchSettings.wheelSensitivity};
    size_t from = 0;
    for (float* target : targets) {
        // `from` passes the end only after a last line without a newline. For "10\n0.3" (6
        // characters) the second line ends at 6 and `from` becomes 7, so the third target fails
        // here with the first two already set. After a closing newline `from` equals the size, and
        // the empty line fails in `ParseLine`.
        if (from > text.size()) return false;
        const size_t end = std::min(text.find('\n', from), text.size());
        if (!ParseLine(text.substr(from, end - from), *target)) return false;
        from = end + 1;
    }
    return true;
}

void ModelViewer::ReadConfig() {
    const std::filesystem::path file = engine::Paths::Shared().ResourceRoot() / kConfigFile;
    // Binary mode leaves any '\r' in the text; `ParseLine` strips it.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("ModelViewerConfig: cannot read " + file.string());
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Veltrix::Log::Print(text.str());
    if (!ApplyConfig(text.str())) engine::Log::Warning("ModelViewerConfig: a line is missing or no number; the rest keep their values");
    Veltrix::Log::Print("ModelViewer platform: desktop");
}

// Makes current and target values equal, so nothing is left to ease. Distance and angles come from
// the transform and `AroundPos`, which must both be set before the call.
void ModelViewer::Initialise() {
    const engine::Transform* t = transform();
    CurrentDistance = targetDistance = (t->position() - AroundPos).magnitude();
    const Vector3 e = t->eulerAngles();
    CurrentAngles = targetAngles = {e.x, e.y};
    CurrentAroundPos = targetAroundPos = AroundPos;
}

void ModelViewer::Start() {
    ReadConfig();
    Initialise();
}

void ModelViewer::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    // The share of the remaining way covered this frame: with a damper of 5, 0.1 s gives 0.5. From
    // 0.2 s on it is held at 1, so a long frame lands on the target instead of overshooting.
    const float k = Clamp01(damper * dt);
    // Angles are eased as plain numbers and not wrapped at 360: from 359 to 361 is 2 degrees
    // onward, while a target wrapped to 1 would swing back through 358.
    CurrentAngles = engine::Vector2::Lerp(CurrentAngles, targetAngles, k);
    CurrentDistance = CurrentDistance + (targetDistance - CurrentDistance) * k;
    CurrentAroundPos = Vector3::Lerp(CurrentAroundPos, targetAroundPos, k);
    AroundPos = CurrentAroundPos;
    engine::Transform* t = transform();
    // The rotation comes first, because the position below is measured back along the new forward
    // direction.
    t->SetRotation(engine::Quaternion::Euler(CurrentAngles.x, CurrentAngles.y, 0));
    targetPos = AroundPos - t->forward() * CurrentDistance;
    // Limits only the position; angles and distance keep their values, so the centre can be at
    // another distance than `CurrentDistance` while the limit holds.
    if (isLimitMoveArea) targetPos = ClampTo(targetPos, targetPosBounds);
    t->SetPosition(targetPos);
    ReadInput(dt);
}

void ModelViewer::ReadInput(float dt) {
    engine::World* w = world();
    if (!w) return;
    // Outside `rect` the whole step is skipped, idle time included, so the automatic turn pauses
    // as well. `UIRect` has no test of its own and acts like `ALL`.
    if (_controlMode == ControlMode::PartArea && !rect.Contains(engine::Input::Of(*w).mousePosition())) return;
    // The window's pointer also acts as finger 0; it is a mouse unless the
    // viewer was told it runs on a phone.
    if (isMobile && engine::Input::Of(*w).touchCount() > 0) TouchInput(dt);
    else MouseInput(dt);
}

void ModelViewer::ClampAngles() {
    targetAngles.x = std::clamp(targetAngles.x, angleRange.min, angleRange.max);
    if (isClampY) targetAngles.y = std::clamp(targetAngles.y, yAngleRange.min, yAngleRange.max);
}

void ModelViewer::ClampCentre() {
    if (isLimitAroundPos) targetAroundPos = ClampTo(targetAroundPos, aroundPosBounds);
}

void ModelViewer::TouchInput(float dt) {
    const engine::Input& input = engine::Input::Of(*world());
    // The engine reports one finger at most: the turning of one finger.
    const engine::Touch touch = input.GetTouch(0);
    lastTouchDistance = 0;
    autoRotateValue = 0;
    if (touch.phase == engine::TouchPhase::Moved) {
        // Moving right raises the yaw, and moving up lowers the pitch below. At the default
        // sensitivity of 2.5 a move of 40 gives 40 * 2.5 / 10 = 10 degrees.
        if (canRotation_X) targetAngles.y += touch.deltaPosition.x * touchSettings.pointerSensitivity / 10;
        if (canRotation_Y) targetAngles.x -= touch.deltaPosition.y * touchSettings.pointerSensitivity / 10;
        ClampAngles();
    }
    (void)dt;
    targetDistance = std::clamp(targetDistance, distanceRange.min, distanceRange.max);
}

void ModelViewer::MouseInput(float dt) {
    const engine::Input& input = engine::Input::Of(*world());
    const engine::Transform* t = transform();
    // The axes give this frame's movement, so they are not multiplied by `dt`; only the idle turn
    // needs it.
    const float mx = input.GetAxis("Mouse X"), my = input.GetAxis("Mouse Y");
    const float scroll = input.GetAxis("Mouse ScrollWheel");
    // The pan button wins when both are held. Holding either restarts the idle time, even with the
    // mouse still or the movement switched off.
    if (input.GetMouseButton(mouseSettings.mouseID_move)) {
        if (canMoveTargetPos) {
            // The centre moves against the mouse, so the model seems to follow the pointer.
            targetAroundPos -= t->right() * mx * mouseSettings.moveSensitivity;
            targetAroundPos -= t->up() * my * mouseSettings.moveSensitivity;
        }
        ClampCentre();
        autoRotateValue = 0;
    } else if (input.GetMouseButton(mouseSettings.mouseID_around)) {
        if (canRotation_X) targetAngles.y += mx * mouseSettings.pointerSensitivity;
        if (canRotation_Y) targetAngles.x -= my * mouseSettings.pointerSensitivity;
        ClampAngles();
        autoRotateValue = 0;
    } else if (scroll == 0) {
        IdleTurn(dt);
    } else {
        autoRotateValue = 0;
    }
    if (canScale) {
        // The step grows with the current distance, which keeps zooming even near and far: at
        // sensitivity 10, a scroll of 0.1 moves 2 units from a distance of 2. It also works while
        // a button is held.
        targetDistance -= scroll * mouseSettings.wheelSensitivity * CurrentDistance;
        // Runs without a scroll too, so it brings back a distance that `SetDistance` or `SetSize`
        // put outside the range.
        targetDistance = std::clamp(targetDistance, distanceRange.min, distanceRange.max);
    }
}

void ModelViewer::IdleTurn(float dt) {
    autoRotateValue += dt;
    // The time counts on while `IsAutoRotate` is off, so switching it on after 2 idle seconds
    // starts the turn at once.
    if (autoRotateValue < kIdleBeforeTurn || !IsAutoRotate) return;
    targetAngles.y += dt * autoRotateSpeed;
    if (isClampY) targetAngles.y = std::clamp(targetAngles.y, yAngleRange.min, yAngleRange.max);
    // Held at the threshold, so the next idle frame turns again without a new wait. At a speed of
    // 5, a frame of 0.1 s adds half a degree.
    autoRotateValue = kIdleBeforeTurn;
}
