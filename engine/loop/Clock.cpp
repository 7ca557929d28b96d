/*
 * Advances the run's clocks by one frame and hands out the scaled time as fixed steps; the Time
 * functions forward to the bound Clock. BeginFrame comes first, then BeginFixedStep is called
 * until it returns false, with EndFixedStep after each step. The remainder carries over: a frame
 * of 0.05 s at scale 1 gives two steps of 0.02 s and leaves about 0.01 s.
 */
#include "engine/loop/Clock.h"

#include "engine/util/RunContext.h"

namespace engine {

void Clock::BeginFrame(double dt) {
    ++frame_;
    unscaledDeltaTime_ = static_cast<float>(dt);
    // The scale is read here, so a later change acts from the next frame.
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += static_cast<double>(deltaTime_);
    unscaledTime_ += static_cast<double>(unscaledDeltaTime_);
    realtime_ += dt;
    fixedPending_ += static_cast<double>(deltaTime_);
}

bool Clock::BeginFixedStep() {
    const double step = static_cast<double>(fixedDeltaTime_);
    // The tolerance absorbs rounding, so a sum a hair short of a step does not wait another frame.
    if (fixedPending_ + 1e-9 < step) return false;
    fixedPending_ -= step;
    fixedTime_ += step;
    inFixed_ = true;
    return true;
}

float Time::deltaTime() { return Bound<Clock>().deltaTime(); }
float Time::unscaledDeltaTime() { return Bound<Clock>().unscaledDeltaTime(); }
float Time::time() { return static_cast<float>(Bound<Clock>().time()); }
double Time::timeAsDouble() { return Bound<Clock>().time(); }
float Time::unscaledTime() { return static_cast<float>(Bound<Clock>().unscaledTime()); }
float Time::realtimeSinceStartup() { return static_cast<float>(Bound<Clock>().realtimeSinceStartup()); }
float Time::timeScale() { return Bound<Clock>().timeScale(); }
void Time::SetTimeScale(float scale) { Bound<Clock>().SetTimeScale(scale); }
uint64_t Time::frameCount() { return Bound<Clock>().frameCount(); }
float Time::fixedDeltaTime() { return Bound<Clock>().fixedDeltaTime(); }
int Time::targetFrameRate() { return Bound<Clock>().targetFrameRate(); }
void Time::SetTargetFrameRate(int fps) { Bound<Clock>().SetTargetFrameRate(fps); }

}  // namespace engine
