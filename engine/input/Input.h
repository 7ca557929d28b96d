#pragma once
// The one input API: pointer, buttons, wheel and keys, as the game reads them during a frame, and as front ends (the headless runner, the
// desktop window) and tests feed them.
//
// Coordinates are screen pixels, origin at the bottom-left corner, y up.
//
// Feeding and reading are apart. Whatever is fed (at any time, usually between
// frames) is taken in by the next BeginFrame(), which the frame loop calls once
// at the start of every frame, before anything reads input (see below).
// During that frame the reads are stable:
// - GetMouseButtonDown/Up: the button went down / up since the previous frame.
//   A press and a release fed between the same two frames give both edges in one
//   frame (a quick click is never lost); GetMouseButton then reads the state
//   after the last event.
// - mousePosition is the last position fed; mouseDelta the move since the
//   previous frame; mouseScrollDelta the wheel turned since the previous frame.
// - Keys alike: GetKey (held), GetKeyDown, GetKeyUp.
// - Touches: the primary pointer acts as finger 0 while its button is held, and
//   in the frame it is released (phase Ended).
//
// One Input per run (Input::Of(world); engine::Runtime owns it and takes in
// its events at the start of every frame, before the input phase): the UI event
// system and the scene gestures read the same one. The screen's size is the
// world's Display (engine/render), which the front end sets.
#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

#include "engine/object/Math.h"

namespace engine {

class World;

enum class Key : uint8_t {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// "a".."z", "0".."9", "space", "return", "escape", "backspace", "tab", "delete",
// "left", "right", "up", "down", "left shift", ..., "f1".."f12"; None when unknown.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static constexpr std::string_view kTypeName = "Input";
    static constexpr int kButtons = 3;  // 0 primary, 1 secondary, 2 middle

    // The input of the world's run.
    static Input& Of(World& world);

    // ---- feeding ----
    void SetPointerPosition(Vector2 pixels);
    void SetButton(int button, bool down);
    void Scroll(Vector2 delta);
    void SetKey(Key key, bool down);
    // Conveniences for tests and scripted front ends.
    void PointerDown(Vector2 at, int button = 0) {
        SetPointerPosition(at);
        SetButton(button, true);
    }
    void PointerUp(Vector2 at, int button = 0) {
        SetPointerPosition(at);
        SetButton(button, false);
    }
    void TapKey(Key key) {
        SetKey(key, true);
        SetKey(key, false);
    }

    // ---- the frame ----
    // Takes in what was fed since the last call; the frame loop calls it first
    // thing in every frame.
    void BeginFrame();
    uint64_t frames() const { return frames_; }

    // ---- reading ----
    Vector2 mousePosition() const { return position_; }
    Vector2 mouseDelta() const { return delta_; }
    Vector2 mouseScrollDelta() const { return scroll_; }
    bool GetMouseButton(int button) const { return Valid(button) && held_[button]; }
    bool GetMouseButtonDown(int button) const { return Valid(button) && down_[button]; }
    bool GetMouseButtonUp(int button) const { return Valid(button) && up_[button]; }
    // "Mouse X", "Mouse Y" (pointer move this frame x 0.1) and
    // "Mouse ScrollWheel" (wheel y x 0.1); 0 for other names.
    float GetAxis(std::string_view name) const;

    bool GetKey(Key key) const { return keysHeld_[Index(key)]; }
    bool GetKeyDown(Key key) const { return keysDown_[Index(key)]; }
    bool GetKeyUp(Key key) const { return keysUp_[Index(key)]; }
    bool anyKeyDown() const { return keysDown_.any() || down_[0] || down_[1] || down_[2]; }

    int touchCount() const { return touchActive_ ? 1 : 0; }
    Touch GetTouch(int index) const { return touch_; }

private:
    static bool Valid(int b) { return b >= 0 && b < kButtons; }
    static size_t Index(Key k) { return static_cast<size_t>(k); }

    // fed, not yet taken in
    Vector2 fedPosition_;
    std::array<bool, kButtons> fedHeld_{};
    std::array<bool, kButtons> fedDown_{};
    std::array<bool, kButtons> fedUp_{};
    Vector2 fedScroll_;
    std::bitset<static_cast<size_t>(Key::Count)> fedKeysHeld_, fedKeysDown_, fedKeysUp_;

    // this frame
    uint64_t frames_ = 0;
    Vector2 position_;
    Vector2 previous_;
    Vector2 delta_;
    Vector2 scroll_;
    std::array<bool, kButtons> held_{};
    std::array<bool, kButtons> down_{};
    std::array<bool, kButtons> up_{};
    std::bitset<static_cast<size_t>(Key::Count)> keysHeld_, keysDown_, keysUp_;
    bool touchActive_ = false;
    Touch touch_;
};

}  // namespace engine
