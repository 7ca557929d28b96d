#pragma once
// The developer options window (F12 in a --dev run): one Dear ImGui window
// listing the options it is handed under their categories, in the order given:
// buttons, sliders and check boxes. It knows nothing of the game: each item
// brings its label and its callables.
#include <functional>
#include <string>
#include <vector>

namespace secondgear::window {

class Window;

struct OptionItem {
    enum class Kind { Button, Slider, Check };

    std::string category = {};
    std::string label = {};
    Kind kind = Kind::Button;
    std::function<void()> press = {};       // Button
    float min = 0, max = 1, step = 1;       // Slider: whole steps of `step`
    std::function<float()> value = {};      // Slider
    std::function<void(float)> set = {};    // Slider
    std::function<bool()> on = {};          // Check
    std::function<void(bool)> toggle = {};  // Check
};

class OptionsWindow {
public:
    OptionsWindow(std::string title, std::vector<OptionItem> items)
        : title_(std::move(title)), items_(std::move(items)) {}

    void Toggle() { shown_ = !shown_; }
    bool shown() const { return shown_; }
    const std::vector<OptionItem>& items() const { return items_; }

    // Between the window's BeginFrame and EndFrame; nothing while it is hidden.
    void Draw(Window& window);

private:
    std::string title_;
    std::vector<OptionItem> items_;
    bool shown_ = false;
};

}  // namespace secondgear::window
