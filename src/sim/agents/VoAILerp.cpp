/*
 * Moves an agent along a path at a set speed by interpolation, and turns it towards its direction
 * of travel. SearchPath gets a path from the shared cache or from the seeker, and both ways end in
 * OnPathComplete, which loads it into the interpolator. OnUpdate, called by the game loop while
 * the agent is enabled, then advances the distance on that path and writes the result to the
 * transform. While a request is open canSearchAgain_ is false, which keeps the update from
 * starting a second one.
 */
#include "sim/agents/VoAILerp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/GameLoop.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Routine.h"
#include "engine/object/Transform.h"
#include "engine/util/Log.h"
#include "sim/agents/VoPathCache.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroupBase.h"
#include "sim/waypoints/VoPath.h"

namespace VoWork {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Shortens a vector to the given length and keeps its direction: (3, 0, 4) has length 5, so a
// limit of 2.5 gives (1.5, 0, 2). Shorter vectors come back unchanged.
engine::Vector3 ClampMagnitude(engine::Vector3 v, float max) {
    const float m = v.magnitude();
    return m > max && m > 0 ? v * (max / m) : v;
}

}  // namespace

void VoAILerp::Describe(engine::Schema& s) {
    s.Field("repathRate", &VoAILerp::repathRate)
        .Field("canSearch", &VoAILerp::canSearch)
        .Field("canMove", &VoAILerp::canMove)
        .Field("speed", &VoAILerp::speed)
        .Field("orientation", &VoAILerp::orientation)
        .Field("enableRotation", &VoAILerp::enableRotation)
        .Field("rotationSpeed", &VoAILerp::rotationSpeed)
        .Field("interpolatePathSwitches", &VoAILerp::interpolatePathSwitches)
        .Field("switchPathInterpolationSpeed", &VoAILerp::switchPathInterpolationSpeed)
        .Field("updatePosition", &VoAILerp::updatePosition)
        .Field("updateRotation", &VoAILerp::updateRotation)
        .Field("AIName", &VoAILerp::AIName)
        .Field("TargetGroupCountLimit", &VoAILerp::TargetGroupCountLimit)
        .Field("FrightenCount", &VoAILerp::FrightenCount)
        .Field("AiType", &VoAILerp::AiType)
        .Field("CarID", &VoAILerp::CarID)
        .Field("handLPath", &VoAILerp::handLPath)
        .Field("handRPath", &VoAILerp::handRPath)
        .Field("footMPath", &VoAILerp::footMPath)
        // Where it is in its route, for the hierarchy dump; a spawn sets them anew.
        .Field("AIState", &VoAILerp::AIState)
        .Field("curTarget", &VoAILerp::curTarget);
}

// An infinite destination means that there is none; the search functions test only its x for this.
VoAILerp::VoAILerp() { destination_ = {kInf, kInf, kInf}; }

TargetBase* VoAILerp::CurTarget() const { return curTarget.Get(); }
void VoAILerp::SetCurTarget(TargetBase* t) { curTarget = t; }

// ---------------------------------------------------------------- life cycle

void VoAILerp::OnConstructed() {}

void VoAILerp::Awake() {
    tr = transform();
    seeker = GetComponent<engine::Seeker>();
    if (!seeker) seeker = gameObject()->AddComponent<engine::Seeker>();
    // The path starts from the simulated position, whatever start point the seeker offers, so it
    // joins up with where the agent really is.
    seeker->SetStartPointAdjuster(this, [this](engine::Vector3) { return simulatedPosition_; });
    // The digits of the object's name, in order, read as one number.
    long long skin = 0;
    bool any = false;
    for (char c : gameObject()->name())
        if (c >= '0' && c <= '9' && skin < 100000000) {
            // The bound of 100000000 lets in at most nine significant digits, so the number fits
            // an int. A name such as Car12_3 gives 123.
            skin = skin * 10 + (c - '0');
            any = true;
        }
    SkinIndex = any ? static_cast<int>(skin) : 0;
    SetUpProperties();
    SetUpVisitLimits();
    SetUpAnimation();
    SetUpCarRig();
}

void VoAILerp::OnEnable() {
    if (seeker) seeker->pathCallback.Add(engine::Delegate<const engine::PathPtr&>::Bind(this, &VoAILerp::OnPathComplete));
    // On the first enabling Start has not run yet and does this itself; here it serves an agent
    // that is enabled again. The path callback is bound before it, because Initialize may already
    // ask the seeker for a path.
    if (startHasRun_) Initialize();
    // The loop is kept in a field so that OnDisable removes the update from the same loop it was
    // added to.
    loop_ = Veltrix::GameLoop::Instance();
    if (loop_) loop_->updateAct.Add(engine::Delegate<>::Bind(this, &VoAILerp::OnUpdate));
    SubscribeAnimation();
    SubscribeRole();
    SubscribeCarRepair();
}

void VoAILerp::Start() {
    startHasRun_ = true;
    Initialize();
    CreateTroubleWidget();
}

void VoAILerp::OnDisable() {
    ClearPath();
    if (seeker) seeker->pathCallback.Remove(engine::Delegate<const engine::PathPtr&>::Bind(this, &VoAILerp::OnPathComplete));
    if (loop_) loop_->updateAct.Remove(engine::Delegate<>::Bind(this, &VoAILerp::OnUpdate));
    UnsubscribeAnimation();
    UnsubscribeRole();
    UnsubscribeCarRepair();
}

void VoAILerp::OnDestroy() {}

void VoAILerp::Initialize() {
    // Teleporting to its own place brings the simulated and previous positions in line with the
    // transform, which may have been moved while the agent was disabled.
    Teleport(position(), false);
    // With minus infinity as the last search time the repathRate test passes at once; the other
    // conditions still apply.
    lastRepath_ = -kInf;
    if (shouldRecalculatePath()) SearchPath();
}

// ---------------------------------------------------------------- reads

engine::Vector3 VoAILerp::position() const { return updatePosition ? transform()->position() : simulatedPosition_; }

engine::Quaternion VoAILerp::rotation() const { return updateRotation ? transform()->rotation() : simulatedRotation_; }

// Adds the path left to the gap between the path's end and the destination, without the height
// axis, and asks for less than 0.05. With 0.01 left and a gap of 0.03 the sum of 0.04 counts as
// reached; a gap of 0.06 does not, even at the end of the path.
bool VoAILerp::reachedDestination() const {
    if (!reachedEndOfPath_ || !interpolator_.valid()) return false;
    engine::Vector3 d = interpolator_.endPoint() - destination_;
    if (orientation == OrientationMode::YAxisForward) d.z = 0;
    else d.y = 0;
    return remainingDistance() + d.magnitude() < 0.05f;
}

engine::Vector3 VoAILerp::velocity() const {
    const float dt = engine::Time::deltaTime();
    // A frame time near zero gives a zero velocity instead of a division that blows up.
    return dt > 0.00001f ? (previousPosition1_ - previousPosition2_) / dt : engine::Vector3{};
}

engine::Vector3 VoAILerp::steeringTarget() const {
    return interpolator_.valid() ? interpolator_.position() + interpolator_.tangent() : simulatedPosition_;
}

void VoAILerp::SetTarget(engine::Transform* t) { destination_ = t ? t->position() : engine::Vector3{kInf, kInf, kInf}; }

bool VoAILerp::shouldRecalculatePath() const {
    return engine::Time::time() - lastRepath_ >= repathRate && canSearchAgain_ && canSearch && !std::isinf(destination_.x);
}

// ---------------------------------------------------------------- path requests

void VoAILerp::SearchPath() {
    if (std::isinf(destination_.x)) return;
    if (onSearchPath) onSearchPath();
    lastRepath_ = engine::Time::time();
    // The start is remembered because OnPathComplete stores the finished path in the cache under
    // it.
    currentPosition_ = GetFeetPosition();
    // Searching is switched off by the search itself, so repathRate alone brings no repeat:
    // canSearch has to be set again for the next one.
    canSearch = false;
    canSearchAgain_ = false;
    VoPathCache& cache = VoPathCache::Instance();
    if (cache.HasPathCache(currentPosition_, destination_)) {
        // Set before the direct call, so that OnPathComplete does not store a path that came out
        // of the cache.
        hasCachePath_ = true;
        OnPathComplete(cache.GetPath(currentPosition_, destination_));
        return;
    }
    hasCachePath_ = false;
    if (seeker) seeker->StartPath(currentPosition_, destination_);
}

void VoAILerp::OnPathComplete(const engine::PathPtr& p) {
    if (!p) return;
    // A failed path is not kept: the next agent between the same cells asks again.
    if (!hasCachePath_ && !p->error) VoPathCache::Instance().CachePath(currentPosition_, destination_, p);
    if (!p->IsPointToPoint()) throw std::logic_error("This function only handles ABPaths, do not use special path types");
    // Opened again before the error test, or one failed path would block later searches. On an
    // error the agent keeps the path it had.
    canSearchAgain_ = true;
    if (p->error) return;
    // This must come before ConfigureNewPath, since it reads the position and tangent of the old
    // path from the interpolator.
    if (interpolatePathSwitches) ConfigurePathSwitchInterpolation();
    reachedEndOfPath_ = false;
    path_ = p;
    // A single point makes no segment to move along, so the agent's feet position is put in front
    // of it.
    if (path_->vectorPath.size() == 1) path_->vectorPath.insert(path_->vectorPath.begin(), GetFeetPosition());
    ConfigureNewPath();
    // A path that ends where the agent stands counts as finished at once. Because the flag is
    // already set, CalculateNextPosition does not call OnTargetReached for it.
    if (interpolator_.remainingDistance() < 0.0001f) reachedEndOfPath_ = true;
}

void VoAILerp::ConfigurePathSwitchInterpolation() {
    if (interpolator_.valid() && interpolator_.remainingDistance() >= 0.0001f) {
        previousMovementOrigin_ = interpolator_.position();
        // The old movement is kept as a straight line whose length is the distance that was left,
        // so the blend cannot carry the agent beyond that length.
        previousMovementDirection_ = interpolator_.tangent().normalized() * interpolator_.remainingDistance();
        pathSwitchInterpolationTime_ = 0;
    } else {
        previousMovementOrigin_ = {};
        previousMovementDirection_ = {};
        // With no old movement to blend from, the infinite time puts alpha past 1 in
        // CalculateNextPosition, and the new path is followed directly.
        pathSwitchInterpolationTime_ = kInf;
    }
}

void VoAILerp::ConfigureNewPath() {
    const bool hadPath = interpolator_.valid();
    // The old tangent has to be read before SetPath replaces the path.
    const engine::Vector3 oldTangent = hadPath ? interpolator_.tangent() : engine::Vector3{};
    interpolator_.SetPath(path_ ? &path_->vectorPath : nullptr);
    interpolator_.MoveToClosestPoint(GetFeetPosition());
    if (hadPath && interpolatePathSwitches && switchPathInterpolationSpeed > 0.01f) {
        // The correction is 0 when the new path runs the same way or at a right angle, and grows
        // to 1 for a full reversal. The start on the new path is then set back by speed times
        // correction over the switch speed: with speed 3, switch speed 5 and a reversal, by 0.6.
        // This makes up for the ground covered during the blend.
        const float correction =
            std::max(-engine::Vector3::Dot(oldTangent.normalized(), interpolator_.tangent().normalized()), 0.0f);
        interpolator_.SetDistance(interpolator_.distance() - speed * correction / switchPathInterpolationSpeed);
    }
}

void VoAILerp::ClearPath() {
    if (seeker) seeker->CancelCurrentPathRequest();
    reachedEndOfPath_ = false;
    // A cancelled request no longer delivers a result that would open this again, so it is done
    // here.
    canSearchAgain_ = true;
    path_.reset();
    interpolator_.ClearPath();
}

// Takes a path from outside: null clears the current one, a finished path is used at once, and one
// not yet started goes to the seeker. A path still being calculated is refused with an exception.
void VoAILerp::SetPath(const engine::PathPtr& p) {
    if (!p) {
        ClearPath();
        return;
    }
    if (p->state == engine::PathState::Returned) {
        // The seeker's own current path already arrives through the path callback, and taking it
        // here too would handle it twice.
        if (seeker && seeker->GetCurrentPath() == p)
            throw std::invalid_argument(
                "If you calculate the path using seeker.StartPath then this script will pick up the calculated path "
                "anyway as it listens for all paths the Seeker finishes calculating. You should not call SetPath in "
                "that case.");
        if (seeker) seeker->CancelCurrentPathRequest();
        OnPathComplete(p);
        return;
    }
    if (p->state == engine::PathState::Created) {
        lastRepath_ = engine::Time::time();
        canSearchAgain_ = false;
        if (seeker) {
            seeker->CancelCurrentPathRequest();
            seeker->StartPath(p);
        }
        return;
    }
    throw std::invalid_argument(
        "You must call the SetPath method with a path that either has been completely calculated or one whose path "
        "calculation has not been started at all. It looks like the path calculation for the path you tried to use "
        "has been started, but is not yet finished.");
}

void VoAILerp::Teleport(engine::Vector3 p, bool clearPath) {
    if (clearPath) ClearPath();
    // Both previous positions are set as well, so velocity reads zero after the move instead of
    // showing the leap as speed.
    previousPosition1_ = previousPosition2_ = simulatedPosition_ = p;
    if (updatePosition) transform()->SetPosition(p);
    reachedEndOfPath_ = false;
    // The search comes last because it starts from the position set above.
    if (clearPath) SearchPath();
}

void VoAILerp::GetRemainingPath(std::vector<engine::Vector3>& buffer, bool& stale) const {
    buffer.clear();
    // Without a path the buffer holds just the agent's position and stale is set, so the buffer is
    // never empty in this case.
    if (!interpolator_.valid()) {
        buffer.push_back(position());
        stale = true;
        return;
    }
    stale = false;
    interpolator_.GetRemainingPath(buffer);
    // During a switch between paths the agent can be beside the new path, so the first point is
    // replaced by its actual position.
    if (!buffer.empty()) buffer[0] = position();
}

// ---------------------------------------------------------------- movement

int VoAILerp::OffScreenInterval() const {
    // The number of frames between two steps while out of view: workers and cars move on every
    // frame, while customers and other kinds move on every tenth.
    switch (AiType) {
        case VoAIType::Worker:
        case VoAIType::Car:
        case VoAIType::SpecialCar: return 1;
        case VoAIType::Customer:
        default: return 10;
    }
}

void VoAILerp::OnUpdate() {
    // Runs before the frame test below, so the repair step does not depend on the movement
    // interval.
    if (AiType == VoAIType::Car) CarRepairStep();
    if (!registry_) registry_ = VoPath::Instance();
    // Without a waypoint registry visibility cannot be tested, and the agent is updated on every
    // frame as if in view.
    updateInterval = !registry_ || registry_->IsInMainCamera(nextPosition_, 0.2f) ? 1 : OffScreenInterval();
    if (engine::Time::frameCount() % static_cast<uint64_t>(updateInterval) != 0) return;
    if (shouldRecalculatePath()) SearchPath();
    if (canMove) {
        // The frame time is scaled by the interval to cover the skipped frames: at 0.02 seconds a
        // frame and an interval of 10, one step moves the agent by 0.2 seconds.
        MovementUpdate(engine::Time::deltaTime() * static_cast<float>(updateInterval), nextPosition_, nextRotation_);
        FinalizeMovement(nextPosition_, nextRotation_);
    }
}

void VoAILerp::MovementUpdate(float deltaTime, engine::Vector3& nextPosition, engine::Quaternion& nextRotation) {
    if (updatePosition) simulatedPosition_ = transform()->position();
    // Reading the transform back takes in rotations written from elsewhere, such as by RotateTo,
    // so that turning goes on from them.
    if (updateRotation) simulatedRotation_ = transform()->rotation();
    engine::Vector3 dir;
    // A stopped agent gets no time and keeps its place on the path, but the rotation below still
    // uses the real time, so it can finish its turn.
    nextPosition = CalculateNextPosition(dir, isStopped_ ? 0.0f : deltaTime);
    direction_ = dir;
    nextRotation = enableRotation ? SimulateRotationTowards(direction_, deltaTime) : simulatedRotation_;
}

engine::Vector3 VoAILerp::CalculateNextPosition(engine::Vector3& outDirection, float deltaTime) {
    if (!interpolator_.valid()) {
        outDirection = {};
        return simulatedPosition_;
    }
    interpolator_.SetDistance(interpolator_.distance() + speed * deltaTime);
    if (interpolator_.remainingDistance() < 0.0001f && !reachedEndOfPath_) {
        // Set before the call, so that the target is reported once. A new path, ClearPath or
        // Teleport clears the flag and allows the next report.
        reachedEndOfPath_ = true;
        OnTargetReached();
    }
    // The scale affects only the facing: a negative value turns the agent backwards while it still
    // moves forwards along the path.
    outDirection = interpolator_.tangent() * static_cast<float>(RotateDirectionScale_Int);
    pathSwitchInterpolationTime_ += deltaTime;
    // Alpha is the share of the new path in the blend. With a switch speed of 5 the blend lasts
    // 0.2 seconds, and after 0.05 seconds the agent is a quarter of the way from its old line to
    // the new path.
    const float alpha = switchPathInterpolationSpeed * pathSwitchInterpolationTime_;
    if (interpolatePathSwitches && alpha < 1) {
        const engine::Vector3 from =
            previousMovementOrigin_ + ClampMagnitude(previousMovementDirection_, speed * pathSwitchInterpolationTime_);
        return engine::Vector3::Lerp(from, interpolator_.position(), alpha);
    }
    return interpolator_.position();
}

engine::Quaternion VoAILerp::SimulateRotationTowards(engine::Vector3 dir, float deltaTime) {
    // With no direction, or a purely vertical one, there is no heading to turn to and the rotation
    // stays.
    if (dir.x == 0 && dir.y == 0 && dir.z == 0) return simulatedRotation_;
    const engine::Vector3 flat{dir.x, 0, dir.z};
    if (flat.x == 0 && flat.z == 0) return simulatedRotation_;
    engine::Quaternion look;
    if (orientation == OrientationMode::YAxisForward) {
        look = engine::Quaternion::LookRotation(flat, engine::Vector3::back()) * engine::Quaternion::Euler(90, 0, 0);
    } else {
        // The direction and rotation last found to agree are remembered, so a straight stretch
        // skips the square roots below.
        if (dir == facingDirection_ && simulatedRotation_ == facingRotation_) return simulatedRotation_;
        // Facing a level direction is a turn about the up axis alone: its half
        // angle straight from the direction, without the general look rotation.
        const float length = std::sqrt(flat.x * flat.x + flat.z * flat.z);
        const float cosine = flat.z / length;
        // The half angle comes from the cosine, and its sign from x. For the direction (1, 0, 0)
        // the cosine is 0 and both roots are about 0.707, a quarter turn about the up axis. The
        // lower bound of 0 keeps a rounding error from reaching the square root as a negative
        // number.
        const float half = std::sqrt(std::max(0.0f, (1 - cosine) * 0.5f));
        look = {0, flat.x < 0 ? -half : half, 0, std::sqrt(std::max(0.0f, (1 + cosine) * 0.5f))};
    }
    // Already facing it (the usual case on a straight way): nothing to turn.
    const engine::Quaternion& q = simulatedRotation_;
    const float dot = q.x * look.x + q.y * look.y + q.z * look.z + q.w * look.w;
    // A quaternion and its negative are the same rotation, hence the absolute value.
    if (std::abs(dot) > 1 - 1e-7f) {
        if (orientation != OrientationMode::YAxisForward) {
            facingDirection_ = dir;
            facingRotation_ = simulatedRotation_;
        }
        return simulatedRotation_;
    }
    // The factor is a share of the turn still left, not a fixed angle: with rotationSpeed 10 and a
    // step of 0.02 seconds each step closes a fifth of it, so the turn slows towards its end.
    return engine::Quaternion::Slerp(simulatedRotation_, look, rotationSpeed * deltaTime);
}

void VoAILerp::FinalizeMovement(engine::Vector3 p, engine::Quaternion q) {
    simulatedRotation_ = q;
    // The older position must be saved before the newer one is overwritten, since velocity is the
    // difference of the two.
    previousPosition2_ = previousPosition1_;
    previousPosition1_ = simulatedPosition_ = p;
    if (updatePosition) transform()->SetPosition(p);
    if (updateRotation) transform()->SetRotation(q);
}

// ---------------------------------------------------------------- facing

void VoAILerp::ReverseRotateDirection() {
    reverseRotation = true;
    // With enableRotation off the movement step stops steering towards the path and keeps the
    // rotation it finds.
    enableRotation = false;
}

void VoAILerp::ResetRotateDirection() {
    resetRotation = true;
    enableRotation = false;
}

void VoAILerp::RotateTo(TargetDirectionEnum direction) {
    // The agent and direction are passed as parameters, not captured: the lambda object is gone
    // after this statement, while the routine still runs, and parameters are copied into its
    // frame.
    engine::StartRoutine(this, [](VoAILerp* self, TargetDirectionEnum d) -> engine::Routine {
        // The rotation is set one frame later, so it overrides what the movement step writes in
        // the current frame. If enableRotation is still on, later steps turn a moving agent back
        // towards its path.
        co_await engine::NextFrame();
        engine::Quaternion q = self->Forward;
        switch (d) {
            case TargetDirectionEnum::XP: q = self->Right; break;
            case TargetDirectionEnum::XN: q = self->Left; break;
            case TargetDirectionEnum::ZP: q = self->Forward; break;
            case TargetDirectionEnum::ZN: q = self->Backward; break;
        }
        self->transform()->SetRotation(q);
    }(this, direction));
}

}  // namespace VoWork
