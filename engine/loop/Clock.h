#pragma once
// The clocks of one run (engine::Runtime owns them and advances them at the
// start of every frame), and engine::Time, which reads the bound run's.
//
// Per frame of dt real seconds: unscaled dt (float), scaled dt = unscaled dt *
// time scale (float), time since start += scaled dt (double), frame count + 1.
// Fixed steps cover scaled time in steps of the fixed step (0.02 s by default);
// during one, deltaTime() is the fixed step. Long frames are not clamped.
#include <cstdint>
#include <string_view>

namespace engine {

class Clock {
public:
    static constexpr std::string_view kTypeName = "Clock";
    static constexpr size_t kRunSlot = 1;

    // Step 1 of a frame.
    void BeginFrame(double dt);
    // True while the frame's scaled time not yet covered by fixed steps is at
    // least one fixed step; the step then runs until EndFixedStep.
    bool BeginFixedStep();
    void EndFixedStep() { inFixed_ = false; }

    float deltaTime() const { return inFixed_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    uint64_t frameCount() const { return frame_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0 ? step : fixedDeltaTime_; }
    double fixedTime() const { return fixedTime_; }
    // Frames a second the front end should keep to; 0 or less: its own pace.
    // Headless runs ignore it; the window paces its frames to it.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

private:
    uint64_t frame_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double realtime_ = 0;
    float timeScale_ = 1;
    float fixedDeltaTime_ = 0.02f;
    double fixedTime_ = 0;
    double fixedPending_ = 0;
    bool inFixed_ = false;
    int targetFrameRate_ = -1;
};

// The bound run's clocks (NotBound without one).
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static uint64_t frameCount();
    static float fixedDeltaTime();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
