#pragma once
// The audio device's clock: the bound run's unscaled time. Sound runs on
// unscaled time, so the game's time scale never speeds up or freezes a clip.
namespace engine {

class AudioClock {
public:
    // Seconds; 0 without a bound run.
    static double Now();
};

}  // namespace engine
