#pragma once
// The wall clock (UTC, unix seconds). Everything that stamps or measures real
// time reads this one clock, so tests and the fast headless runner can set it
// and move it forward; by default it follows the system clock.
namespace engine {

class WallClock {
public:
    // Unix seconds with their fraction.
    static double Now();
    // Fixes the clock at a time; it stays there until advanced or released.
    static void Set(double unixSeconds);
    // Moves the clock forward (or back, for a negative step); on the system
    // clock this shifts it by that much.
    static void Advance(double seconds);
    // Back to the system clock, unshifted.
    static void UseSystem();
    static bool IsFixed();
};

}  // namespace engine
