#pragma once
// The audio device's clock. Sound runs on unscaled time: the time scale of the
// game never speeds up or freezes a clip. The frame loop advances it once per
// frame by the unscaled frame time; tests may advance it directly.
namespace engine {

class AudioClock {
public:
    // Seconds since the device started.
    static double Now();
    static void Advance(double seconds);
    // Back to 0 (tests).
    static void Reset();
};

}  // namespace engine
