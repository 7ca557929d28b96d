#pragma once
// The window's frame loop: events, one step of what it shows, the picture, the
// window's own overlay, and the frame shown at the display's pace (at most 60
// frames a second where the display sets no pace). While the shown thing is
// idle it waits for events and draws nothing. It ends when the window is
// closed, when the shown thing is done, or after the given seconds, writing a
// screenshot of the last frame when asked.
#include <filesystem>
#include <optional>
#include <string>

union SDL_Event;

namespace secondgear::window {

class Window;
struct Mesh;

// What the window runs and draws: the game, through its runtime.
class Shown {
public:
    virtual ~Shown() = default;
    // An event the window's overlay did not take.
    virtual void Event(const SDL_Event& event, Window& window) {}
    // One frame of `dt` seconds.
    virtual void Step(double dt, Window& window) = 0;
    // The frame's picture, between the window's BeginFrame and EndFrame.
    virtual void Draw(Window& window) = 0;
    // After the frame is drawn, before it is shown: its picture can be read.
    virtual void Drawn(Window& window) {}
    // What the frame draws under the picture (the world's boxes); none: the
    // picture alone.
    virtual const Mesh* Under() const { return nullptr; }
    virtual bool Done() const { return false; }
    // Nothing to show until an event comes (minimised, paused): the loop
    // sleeps on the event queue instead of drawing frames.
    virtual bool Idle() const { return false; }
    // Frames a second to keep to while above 0 (the game's target frame
    // rate); else the display's pace.
    virtual int TargetFrameRate() const { return 0; }
    // One line for the overlay (frame count, game time).
    virtual std::string Status() const { return {}; }
    // The overlays' words in the player's language: the help (F1, lines
    // split at '\n') and the frame-time line (F3), whose "{0}" takes the
    // milliseconds and the UI scale's per cent.
    struct OverlayTexts {
        std::string help =
            "Click: tap (a button, a room, an item, a car)\n"
            "Drag: move the view    Wheel: zoom    N: the walkable network\n"
            "Ctrl + / Ctrl - / Ctrl 0: larger, smaller, normal screens\n"
            "F1: this help    F3: frame time    Close the window to save and quit";
        std::string frameTime = "{0} ms a frame";
        std::string uiScale = "UI {0}%";
    };
    virtual OverlayTexts Texts() const { return {}; }
};

struct LoopSettings {
    std::optional<double> seconds;  // of game time
    double speed = 1.0;             // game seconds per real second
    std::optional<std::filesystem::path> screenshot;
};

struct LoopResult {
    bool screenshotWritten = false;
    std::string error;  // why the screenshot could not be written
    long long frames = 0;
    double seconds = 0;  // game time run
};

LoopResult RunLoop(Window& window, Shown& shown, const LoopSettings& settings);

}  // namespace secondgear::window
