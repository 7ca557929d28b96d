/*
 * Collects fed events in the fed members and publishes them in one step in BeginFrame, so reads do
 * not change while a frame runs. Held states persist from frame to frame, while edges and wheel
 * travel last one frame. The same step derives the touch from button 0. The key name functions
 * translate both ways through shared tables and arithmetic on the Key enum.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/object/World.h"

namespace engine {
namespace {

struct KeyNameEntry {
    Key key;
    std::string_view name;
};

constexpr KeyNameEntry kNamed[] = {
    {Key::Space, "space"},           {Key::Return, "return"},          {Key::Escape, "escape"},
    {Key::Backspace, "backspace"},   {Key::Tab, "tab"},                {Key::Delete, "delete"},
    {Key::LeftArrow, "left"},        {Key::RightArrow, "right"},       {Key::UpArrow, "up"},
    {Key::DownArrow, "down"},        {Key::LeftShift, "left shift"},   {Key::RightShift, "right shift"},
    {Key::LeftControl, "left ctrl"}, {Key::RightControl, "right ctrl"}, {Key::LeftAlt, "left alt"},
    {Key::RightAlt, "right alt"},
};

// A position in these tables is the offset from Key::A, Key::Alpha0 or Key::F1, so their order
// must match the enum: "c" is at 2 and gives Key::A + 2, which is Key::C.
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kFunctionKeys[] = {"f1", "f2", "f3", "f4", "f5", "f6",
                                              "f7", "f8", "f9", "f10", "f11", "f12"};

}  // namespace

// Only single letters ignore case: "A" is Key::A, but "Space" gives None.
Key KeyFromName(std::string_view name) {
    if (name.size() == 1) {
        char c = name[0];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (auto i = kLetters.find(c); i != std::string_view::npos)
            return static_cast<Key>(static_cast<int>(Key::A) + static_cast<int>(i));
        if (auto i = kDigits.find(c); i != std::string_view::npos)
            return static_cast<Key>(static_cast<int>(Key::Alpha0) + static_cast<int>(i));
    }
    for (const auto& e : kNamed)
        if (e.name == name) return e.key;
    for (int i = 0; i < 12; ++i)
        if (kFunctionKeys[i] == name) return static_cast<Key>(static_cast<int>(Key::F1) + i);
    return Key::None;
}

std::string_view KeyName(Key key) {
    const int k = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z) return kLetters.substr(static_cast<size_t>(k - static_cast<int>(Key::A)), 1);
    if (key >= Key::Alpha0 && key <= Key::Alpha9)
        return kDigits.substr(static_cast<size_t>(k - static_cast<int>(Key::Alpha0)), 1);
    if (key >= Key::F1 && key <= Key::F12) return kFunctionKeys[k - static_cast<int>(Key::F1)];
    for (const auto& e : kNamed)
        if (e.key == key) return e.name;
    return "none";
}

void Input::SetPointerPosition(Vector2 pixels) { fedPosition_ = pixels; }

void Input::SetButton(int button, bool down) {
    if (!Valid(button) || fedHeld_[button] == down) return;
    fedHeld_[button] = down;
    (down ? fedDown_ : fedUp_)[button] = true;
}

void Input::Scroll(Vector2 delta) { fedScroll_ += delta; }

void Input::SetKey(Key key, bool down) {
    const size_t i = Index(key);
    // The range test must come before the bitset access, which has no bounds check.
    if (key == Key::None || key >= Key::Count || fedKeysHeld_[i] == down) return;
    fedKeysHeld_[i] = down;
    (down ? fedKeysDown_ : fedKeysUp_)[i] = true;
}

void Input::BeginFrame() {
    ++frames_;
    previous_ = position_;
    position_ = fedPosition_;
    // In the first frame previous_ is only the default position, so no jump is reported.
    delta_ = frames_ == 1 ? Vector2{} : position_ - previous_;
    scroll_ = fedScroll_;
    fedScroll_ = {};
    // Taken before held_ is overwritten; the touch below needs it to tell a new press from one
    // released and pressed again between two frames.
    const bool wasHeld = held_[0];
    held_ = fedHeld_;
    down_ = fedDown_;
    up_ = fedUp_;
    fedDown_ = {};
    fedUp_ = {};
    keysHeld_ = fedKeysHeld_;
    keysDown_ = fedKeysDown_;
    keysUp_ = fedKeysUp_;
    fedKeysDown_.reset();
    fedKeysUp_.reset();

    // The primary pointer as finger 0.
    touchActive_ = held_[0] || up_[0];
    if (touchActive_) {
        touch_.fingerId = 0;
        // A new press starts with no movement, since the pointer's way there was not part of the
        // touch.
        touch_.deltaPosition = down_[0] && !wasHeld ? Vector2{} : delta_;
        touch_.position = position_;
        // Ended is tested first: a click fed within one frame has both edges with the button up,
        // so it shows as Ended without a Began. After a release and a new press the button is
        // held, and it reads Began.
        if (up_[0] && !held_[0]) touch_.phase = TouchPhase::Ended;
        else if (down_[0]) touch_.phase = TouchPhase::Began;
        else touch_.phase = delta_ == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
}

float Input::GetAxis(std::string_view name) const {
    constexpr float kSensitivity = 0.1f;
    if (name == "Mouse X") return delta_.x * kSensitivity;
    if (name == "Mouse Y") return delta_.y * kSensitivity;
    if (name == "Mouse ScrollWheel") return scroll_.y * kSensitivity;
    return 0;
}

Input& Input::Of(World& world) { return world.Part<Input>(); }

}  // namespace engine
