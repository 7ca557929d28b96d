#pragma once
// The developer's small tools: the frame-rate display and the keyboard test
// components. The start-up makes them only with --dev, switched off, on the
// object "DevTools" that survives scene loads (the options window's check
// boxes switch them on). One that a scene carries acts only with --dev too:
// in a player's run no key of theirs does anything and nothing caps the frame
// rate.
#include <array>
#include <span>
#include <string_view>

#include "core/RunStatic.h"
#include "engine/input/Input.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "platform/ModelViewer.h"


// Measures the frame rate every `updateInterval` s of real time and, while
// switched on, asks the front end for 10 frames a second.
class ShowFPS : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ShowFPS";
    static constexpr int kTargetFrameRate = 10;
    static void Describe(engine::Schema& s);

    float updateInterval = 0.5f;
    float lastInterval = 0;
    int frames = 0;
    float fps = 0;

    // Where the front end draws `fps` (x, y, width, height in screen points from the top left).
    static constexpr std::array<float, 4> kLabelRect{40, 40, 100, 30};

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool capped_ = false;
};

// A test component that reads keys in its per-frame check.
class DevKeyTool : public engine::Component {
public:
    // The keys it answers, for the options window (two tools with a key in
    // common are never on together).
    virtual std::span<const engine::Key> Keys() const = 0;

protected:
    void Update() override;
    virtual void OnKeys(const engine::Input& input) = 0;
};

class TestDorv : public DevKeyTool {
public:
    static constexpr std::string_view kTypeName = "TestDorv";
    static void Describe(engine::Schema& s);
    static inline RunStatic<engine::Ref<TestDorv>, struct TestDorvInstance> Instance{};  // one per run

    // Not read.
    int coinNum = 1000;
    int buildingid = 1001;
    int roomid = 100101;
    int testLv = 1;

    std::span<const engine::Key> Keys() const override;

protected:
    void Start() override;
    void OnKeys(const engine::Input& input) override;
};

// A: "AAA" and AD_TriggerAIPool_Car; S: "SSS" and AD_WatchedAD_Car false; D: "DDD" and AD_WatchedAD_Car true.
class TestADEvent_Bus : public DevKeyTool {
public:
    static constexpr std::string_view kTypeName = "TestADEvent_Bus";
    std::span<const engine::Key> Keys() const override;

protected:
    void OnKeys(const engine::Input& input) override;
};

class TestADEvent_Car : public TestADEvent_Bus {
public:
    static constexpr std::string_view kTypeName = "TestADEvent_Car";
};

// Space shows TestView01 with a green "你好"; A hides it.
class TestGame : public DevKeyTool {
public:
    static constexpr std::string_view kTypeName = "TestGame";
    std::span<const engine::Key> Keys() const override;

protected:
    void OnKeys(const engine::Input& input) override;
};

// A, S, D, F: G_Update_Item_Lv with 1001, 1002, 1003 or 1004.
class TestLvUp : public DevKeyTool {
public:
    static constexpr std::string_view kTypeName = "TestLvUp";
    std::span<const engine::Key> Keys() const override;

protected:
    void OnKeys(const engine::Input& input) override;
};

class TestRowpak_Mono : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TestRowpak_Mono";
};

// The developer components of a --dev run, on their object "DevTools", and the
// check boxes the options window shows for them: all off at the start.
class DevTools : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "DevTools";
    static constexpr std::string_view kObjectName = "DevTools";

    // With --dev, makes the run's options and the object with its tools (the
    // start-up, once); the one there is when it exists. Null without --dev.
    static DevTools* Create();
    // The run's, or null.
    static DevTools* Find();

    static constexpr std::string_view kOptionsTitle = "开发者选项 (F12)";
    static constexpr std::string_view kToolsCategory = "测试组件";
    struct Toggle {
        std::string_view label;  // what the window shows
    };
    static constexpr std::array<Toggle, 7> kToggles{{
        {"帧率显示 (上限 10 帧)"},
        {"模型查看相机"},
        {"团购与宝箱按钮 (1, 2)"},
        {"广告事件·巴士 (A, S, D)"},
        {"广告事件·汽车 (A, S, D)"},
        {"测试界面 (空格, A)"},
        {"物品升级 (A, S, D, F)"},
    }};
    bool IsOn(size_t toggle) const;
    // Switching a keyboard tool on switches off the others that answer one of its keys.
    void Set(size_t toggle, bool on);

    ShowFPS* fps() const { return fps_.Get(); }
    ModelViewer* modelViewer() const { return viewer_.Get(); }

private:
    engine::Component* Tool(size_t toggle) const;

    engine::Ref<ShowFPS> fps_;
    engine::Ref<ModelViewer> viewer_;
    std::array<engine::Ref<DevKeyTool>, 5> keys_;
    engine::Ref<TestRowpak_Mono> rowpak_;
};

// Registers the developer components for scene files (the start-up, once).
void RegisterDevComponents();
