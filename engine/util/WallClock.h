#pragma once
// The wall clock (UTC, unix seconds). Everything that stamps or measures real
// time reads the bound run's clock (WallClock::Shared(); each engine::Runtime
// owns one), so tests and the fast headless runner can set it and move it
// forward; by default it follows the system clock.
namespace engine {

class WallClock {
public:
    // The bound run's clock.
    static WallClock& Shared();

    // Unix seconds with their fraction.
    double Now() const;
    // Fixes the clock at a time; it stays there until advanced or released.
    void Set(double unixSeconds);
    // Moves the clock forward (or back, for a negative step); on the system
    // clock this shifts it by that much.
    void Advance(double seconds);
    // Back to the system clock, unshifted.
    void UseSystem();
    bool IsFixed() const { return fixed_; }

private:
    bool fixed_ = false;
    double fixedAt_ = 0;
    double offset_ = 0;
};

}  // namespace engine
