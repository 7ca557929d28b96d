/*
 * Plays the guide through a small state machine that Frame advances once per frame: it releases a
 * pending press, notes a change of step, checks the time-out, waits until a tap has been due long
 * enough, then aims and presses. Its state lives in the members between calls, so the times passed
 * in must come from one rising clock. The first failure is final.
 */
#include "GuideDriver.h"

#include <cstdio>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/util/Text.h"
#include "guide/VoGuidManager.h"

namespace secondgear {

namespace {

std::string Seconds(double s) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f s", s);
    return b;
}

}  // namespace

GuideDriver::GuideDriver(engine::World& world, std::function<void(const std::string&)> say)
    : world_(world), finger_(world), say_(std::move(say)) {}

std::string GuideDriver::Describe(int step) const {
    const VoGuidManager* g = world_.FindFirstComponent<VoGuidManager>();
    const RowPakSpace::VoGuidData* row = g ? g->guidData : nullptr;
    std::string what;
    // The manager may already hold another step's row; then only the number is given, not the
    // wrong target.
    if (row && row->ID == step) {
        if (!row->InvokeAIPool.empty()) what = "spawn from " + row->InvokeAIPool;
        else if (!row->UITarget.empty()) what = "tap " + row->UITarget;
        else if (!row->SceneTarget.empty()) what = "tap-scene " + row->SceneTarget;
        else if (!row->FollowTarget.empty()) what = "follow " + row->FollowTarget;
        else if (row->DialogContentID > 0) what = "line " + std::to_string(row->DialogContentID);
        if (!row->FollowTarget.empty() && row->DialogContentID > 0) what += ", line " + std::to_string(row->DialogContentID);
    }
    return "guide step " + std::to_string(step) + (what.empty() ? std::string() : " (" + what + ")");
}

bool GuideDriver::Frame(double now) {
    if (failed()) return false;
    // A tap takes two frames. The release comes before any look at the guide, so the finger is
    // lifted even when the press ended the stage.
    if (pressed_) {
        finger_.Release(*pressed_);
        pressed_.reset();
        return true;
    }
    VoGuidManager* g = world_.FindFirstComponent<VoGuidManager>();
    if (!g || !g->stageRunning()) {
        // Forgetting the step makes the next stage's first one count as new, even if it has the
        // same number as the last one seen.
        step_ = 0;
        return true;
    }
    const int shown = g->guidData ? g->guidData->ID : g->curStepID;
    if (shown != step_) {
        step_ = shown;
        since_ = now;
        readySince_ = -1;
        lastRefusal_.clear();
        ++steps_;
        if (say_) say_("[guide] " + Describe(shown));
    }
    engine::GameObject* target = g->currentTarget();
    if (now - since_ > kStepTimeout) {
        failure_ = Describe(step_) + " did not go on in " + Seconds(kStepTimeout);
        if (target) failure_ += ": its target " + engine::Quote(ObjectPath(target));
        if (!lastRefusal_.empty()) failure_ += " cannot be tapped: " + lastRefusal_;
        return false;
    }
    const bool anywhere = !target && g->waitsForTapAnywhere();
    if (!target && !anywhere) {
        readySince_ = -1;  // following, or waiting for a screen
        return true;
    }
    // A tap due at 10.0 s is made on the first frame at or after 10.4 s. The -1 marks that nothing
    // is due and restarts this pause.
    if (readySince_ < 0) readySince_ = now;
    if (now - readySince_ < kTapPause) return true;
    engine::Vector2 at = finger_.screenSize() * 0.5f;
    if (target) {
        const std::string path = "/" + ObjectPath(target);
        const TapAim aim = target->rectTransform() ? finger_.AimAtScreenObject(path) : finger_.AimAtSceneObject(path);
        if (!aim) {
            // readySince_ stays as it is, so the aim is tried again on the next frame without a
            // new pause; the reason is kept for the time-out message.
            lastRefusal_ = aim.refusal;
            return true;  // it may be on its way (a panel's show, the camera's move)
        }
        at = aim.at;
    }
    finger_.Press(at);
    pressed_ = at;
    readySince_ = -1;
    return true;
}

}  // namespace secondgear
