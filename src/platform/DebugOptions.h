#pragma once
// The developer options that the options window shows (the window's F12 in a
// run started with --dev): time scale, short interaction and spawn times,
// coins, talent points, experience, parts, hiding the screens for recordings
// and the language. There is one per run, made by the start-up only with
// --dev; `Current()` is null in a player's run.
//
// `Members()` is what the window lists: each member under its category and
// display name, in this order; an action member runs its operation, the slider
// reads and sets `TimeScale`.
#include <span>
#include <string_view>

class DebugOptions {
public:
    static constexpr std::string_view kTypeName = "DebugOptions";

    // The run's options: null without --dev (or outside a run).
    static DebugOptions* Current();
    // Makes the run's options (the start-up, with --dev).
    static DebugOptions& Create();

    float TimeScale() const { return _timeScale; }
    // Stores the value (kept to the slider's 1 to 16) and sets the engine's time scale to it.
    void SetTimeScale(float value);
    void ResetTimeScale();
    // Only the engine's time scale.
    static void SetEngineTimeScale(float scale);

    void DebugCD1();
    void RecoverCD();
    void DebugPoolCD1();
    void RecoverPoolCD();
    void AddMoney1K();
    void AddMoney1M();
    void AddMoney1B();
    void AddMoney1T();
    void AddMoney1Quad();
    void AddMoney1Quint();
    void SwitchUI();
    void TinafuAdd();
    void ExpAdd();
    void GetParts();
    void HideAllUi();
    void ShowAllUi();
    void SwitchFTLan();
    void SwitchENLan();
    void SwitchCNLan();

    struct Member {
        std::string_view category;
        std::string_view name;          // display name
        std::string_view member;        // its name in code, for the log and tests
        void (DebugOptions::*invoke)();  // null: the time-scale slider
        float min = 0, max = 0, step = 0;
    };
    static std::span<const Member> Members();
    static constexpr float kMinTimeScale = 1, kMaxTimeScale = 16;

private:
    float _timeScale = 1;
};
