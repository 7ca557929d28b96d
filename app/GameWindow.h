#pragma once
// The game in the window: the window's mouse and keys go to the run's input,
// the run is stepped by the frame's time, and its picture drawn. While the
// window is minimised the game is paused, as a phone's game in the background:
// no frames run, the wall clock goes on, and on its return the game counts the
// time away as it does after any pause. Losing the focus only tells the run.
// Over the map walk the agents' markers; the key N shows the walkable network.
// In a --dev run F12 opens the developer options, and the frame-rate display
// draws its rate while it is on.
#include <optional>
#include <string>

#include "AgentView.h"
#include "Console.h"
#include "window/Loop.h"
#include "window/OptionsWindow.h"
#include "window/RunView.h"

namespace engine {
class Runtime;
}

namespace secondgear {

class GameInWindow final : public window::Shown {
public:
    // A run started by StartGame.
    GameInWindow(engine::Runtime& runtime, window::Window& window);

    void Event(const SDL_Event& e, window::Window& w) override;
    void Step(double dt, window::Window& w) override;
    void Draw(window::Window& w) override;
    const window::Mesh* Under() const override { return view_.under(); }
    std::string Status() const override;
    bool Idle() const override { return paused_; }
    OverlayTexts Texts() const override;
    int TargetFrameRate() const override;

    // Game seconds run in the window.
    double seconds() const { return seconds_; }
    bool paused() const { return paused_; }
    const LoadingLines& loading() const { return loading_; }
    // The line of a load that cannot finish; the window closes on it, unsaved.
    const std::optional<std::string>& stalled() const { return stalled_; }
    bool Done() const override { return stalled_.has_value(); }
    const window::RunView& view() const { return view_; }
    const AgentLayer& agents() const { return agents_; }
    // The developer options (F12) of a --dev run; null in a player's run.
    const window::OptionsWindow* options() const { return options_ ? &*options_ : nullptr; }

private:
    void Pause(bool paused);

    engine::Runtime& runtime_;
    window::RunView view_;
    AgentLayer agents_;
    LoadingLines loading_;
    std::optional<std::string> stalled_;
    double seconds_ = 0;
    bool paused_ = false;
    double away_ = 0;  // game seconds spent minimised
    std::optional<window::OptionsWindow> options_;
};

}  // namespace secondgear
