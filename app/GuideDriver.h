#pragma once
// The guide played as a player who follows the tutorial (--guide auto): after
// each frame it looks at the running guide step and taps what it points at, with
// the tap script's finger, through the run's input: the blocker's target (a
// screen object at its centre, a scene object through the main camera), or
// anywhere on the screen while a line types or the step waits for a tap; it
// waits while the camera follows an agent. One line per step. A step that has
// not moved on within its time-out, or whose target a finger cannot tap by then,
// fails the run with a line naming the step and the target.
#include <functional>
#include <optional>
#include <string>

#include "TapScript.h"

namespace engine {
class World;
}

namespace secondgear {

enum class GuideMode { Auto, Off };

class GuideDriver {
public:
    // Game seconds a step may take before the driver gives up on it.
    static constexpr double kStepTimeout = 180;
    // A player's pause before each tap.
    static constexpr double kTapPause = 0.4;

    GuideDriver(engine::World& world, std::function<void(const std::string&)> say);

    // After every frame, with the game time of the run. False once a step failed.
    bool Frame(double runSeconds);
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    // Whether the finger is on the screen (pressed, to be released next frame).
    bool pressing() const { return pressed_.has_value(); }
    int stepsPlayed() const { return steps_; }

private:
    std::string Describe(int step) const;

    engine::World& world_;
    Finger finger_;
    std::function<void(const std::string&)> say_;
    int step_ = 0;            // the step seen last; 0 between stages
    uint64_t serial_ = 0;     // changes of what the step waits for
    double since_ = 0;        // when the step was first seen
    double readySince_ = -1;  // when its target or tap became due
    std::string lastRefusal_;
    std::optional<engine::Vector2> pressed_;
    int steps_ = 0;
    std::string failure_;
};

}  // namespace secondgear
