#pragma once
// Tap scripts: timed steps played as a finger would, through the run's input.
//
//   # comment lines and blank lines are skipped
//   at 2 tap btnMarket                       a screen object, at its rectangle's centre
//   at 3 hold btnGet 1.5                     pressed, released 1.5 s later
//   at 6 drag 0.5 0.6 0.3 0.6 1              the finger from (0.5, 0.6) to (0.3, 0.6) of the
//                                            screen (from its top-left corner) over 1 s
//   at 8 key escape                          a key pressed and released (engine::KeyFromName)
//   at 9 tap-scene Room_100201/交互区域      a scene object's tap area, through the main camera
//   at 10 expect "RepairUI(Clone)/Panel/Title" 设备升级
//                                            the text shown there, in the run's language
//   at 11 screenshot shots/garage.png        in the window: the frame's picture as a PNG file
//
// SECONDS count game time from load done (the end of the frame in which the
// loading screen finished), so a script does not depend on how long the
// loading takes. Steps come in time order and play one after another: a step
// that feeds the input (tap, hold, drag, key) takes the frame boundary it
// feeds, its release the next one, so a step due at the same time waits a
// frame; no step may be due before a hold or a drag has ended. A field that
// holds spaces is written in double quotes (\" and \\ inside them).
//
// A PATH resolves as World::Find does: its first step is any active object of
// that name, each later step a direct active child; "/a/b" starts at a root.
//
// The tap library (Finger) is what the script, the tests and the guide's driver
// share: it resolves a path, says whether a finger can tap the object there
// (missing, inactive, not interactable, off the screen or covered by another
// object: the UI ray cast a real pointer at that point takes hits something
// else first; a click filter that hands the tap on to the object does not
// cover it), and feeds the press and the release through the run's input.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace secondgear {

struct ScriptStep {
    enum class Kind { Tap, TapScene, Hold, Drag, Key, Expect, Screenshot };
    Kind kind = Kind::Tap;
    int line = 0;     // in the script, from 1
    double at = 0;    // game seconds after load done
    std::string path;            // tap, tap-scene, hold, expect
    double seconds = 0;          // hold, drag: how long the finger stays down
    engine::Key key = engine::Key::None;
    std::string text;            // expect
    std::filesystem::path file;  // screenshot
    engine::Vector2 from, to;    // drag: fractions of the screen from its top-left corner

    // The step as a script line (without its time): "tap btnMarket".
    std::string Describe() const;
};

struct TapScript {
    std::string source;  // the file's name, for messages
    std::vector<ScriptStep> steps;
    size_t Screenshots() const;
};

// A script that cannot be played; what() is the one line naming the file and line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Checks a screenshot's file before the run; empty when it may be written,
// else why not.
using OutputCheck = std::function<std::string(const std::filesystem::path&)>;

// Reads the whole script before the game starts; throws ScriptError for the
// first bad line.
TapScript ParseTapScript(std::string_view text, std::string_view source, const OutputCheck& checkOutput = {});
TapScript ReadTapScript(const std::filesystem::path& file, const OutputCheck& checkOutput = {});

// Where a finger would press to tap an object, or why it cannot.
struct TapAim {
    engine::GameObject* target = nullptr;
    engine::Vector2 at;   // screen pixels, origin bottom left
    std::string refusal;  // empty: the tap reaches the target
    explicit operator bool() const { return refusal.empty(); }
};

// A finger on the screen of one run: it aims, then presses and releases
// through the run's input (engine::Input), as the window feeds the mouse.
class Finger {
public:
    explicit Finger(engine::World& world) : world_(world) {}

    // A screen object, at its rectangle's centre.
    TapAim AimAtScreenObject(std::string_view path) const;
    // A scene object's tap area (its box collider), through the main camera:
    // the centre of the box when the ray there reaches it first, else the
    // first point of a fixed grid over the box's top that does.
    TapAim AimAtSceneObject(std::string_view path) const;
    // The text shown by the object (its own text, else the first active one
    // below it); none with `why` set when there is none.
    std::optional<std::string> TextAt(std::string_view path, std::string& why) const;

    // Fed now, taken in by the next frame.
    void Press(engine::Vector2 at) const;
    void MoveTo(engine::Vector2 at) const;
    void Release(engine::Vector2 at) const;
    void Key(engine::Key key, bool down) const;

    engine::Vector2 screenSize() const;

private:
    // The object at the path, or why there is none (missing, inactive).
    engine::GameObject* Resolve(std::string_view path, std::string& why) const;
    // Empty when a press at `at` reaches `target`, else what it hits instead.
    std::string Reaches(engine::GameObject* target, engine::Vector2 at, bool scene) const;

    engine::World& world_;
};

// The name of an object by its path from its root, for messages.
std::string ObjectPath(const engine::GameObject* o);

// Plays a script on a run, frame by frame.
class ScriptPlayer {
public:
    struct Settings {
        bool screenshots = false;                  // the window: play the screenshot steps
        std::function<void(const std::string&)> say;  // one line per step played
    };
    ScriptPlayer(TapScript script, engine::World& world, Settings settings);

    // After every frame: `runSeconds` of game time since the run began,
    // `loaded` whether the loading screen is done. Plays what is due, feeding
    // the input for the next frame. False once a step failed.
    bool Frame(double runSeconds, bool loaded);
    // The screenshot steps due with the picture of the frame just played.
    std::vector<const ScriptStep*> TakeScreenshots();
    // A screenshot could not be written: the run stops with this line.
    void Fail(const ScriptStep& step, const std::string& why);

    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    bool finished() const { return next_ >= script_.steps.size() && busy_ == Busy::None; }
    // A step holds the finger or a key now.
    bool pressing() const { return busy_ != Busy::None; }
    // Why the script was cut short by the end of the run (empty when finished).
    std::string Unplayed() const;

private:
    enum class Busy { None, TapRelease, Hold, Drag, KeyUp };
    bool Start(const ScriptStep& step, double now);
    bool Continue(double now);
    std::string Line(const ScriptStep& step) const;

    TapScript script_;
    Finger finger_;
    Settings settings_;
    std::optional<double> loadedAt_;
    double runSeconds_ = 0;
    size_t next_ = 0;
    Busy busy_ = Busy::None;
    const ScriptStep* current_ = nullptr;
    engine::Vector2 at_, from_, to_;
    std::vector<const ScriptStep*> shots_;
    std::string failure_;
};

}  // namespace secondgear
