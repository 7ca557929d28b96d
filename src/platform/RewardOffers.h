#pragma once
// The timed reward offers on the main screen: the spawner counts each offer's
// waiting time down and puts an offer button on the strip when it is up (or
// when a VIP car arrives); a tap opens the offer pop-up. Also the two waypoint
// hooks of the service-robot offers and the chat-group copy button.
#include <string_view>
#include <vector>

#include "engine/loop/Delay.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "world/EffectSeams.h"

namespace RowPakSpace {
struct PopADConfigData;
}
namespace VoWork {
class TargetBase;
}
class ActionConnectDestroy;
class ActionConnectTouchableProgress;
class ActionConnectLeave;
class ActionConnectAnimate;

// Declares the offer components (start-up and tests call it once).
void RegisterPlatformComponents();

// One offer button on the strip.
class ADPopBtnADUIQ : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ADPopBtnADUIQ";
    static void Describe(engine::Schema& s);

    engine::Ref<engine::ui::Button> btnClick;
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::ui::Image> imgDotIcon;
    const RowPakSpace::PopADConfigData* dataC = nullptr;
    int adPosid = 0;

    void Init(const RowPakSpace::PopADConfigData* data, int adPosid);
    // Destroys the button when `adID` is its row's.
    void PopBtnHide(int adID);
    void OnClick();

protected:
    void OnDestroy() override;

private:
    bool listening_ = false;
};

// The offer spawner, on the main screen's offer strip.
class RightADPopuiq : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RightADPopuiq";
    static void Describe(engine::Schema& s);
    // Seconds between two looks at whether an expired offer may count again.
    static constexpr float kRestartPoll = 10;

    engine::Ref<engine::GameObject> objADBtn;
    std::vector<const RowPakSpace::PopADConfigData*> list;
    int timerID1 = -123, timerID2 = -123, timerID3 = -123;
    int timeCD1 = 0, timeCD2 = 0, timeCD3 = 0;
    bool cd1Over = false, cd2over = false, cd3over = false;

    void StartPopADTimerCD();
    void AI_VIP_Car_Reach();
    void ReStartPopCDTime(int adnum, bool sendEvent);
    // The buttons on the strip now.
    std::vector<ADPopBtnADUIQ*> Buttons() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void StartCountdown(int n);
    void Poll(int n);
    void ShowButton(int position, int id);
    void RestartPoll(int n);
    void ShowSavedButtons();

    bool started_ = false;
    bool running_ = false;
};

// The hook beside a service-call marker that offers a robot.
class OpenRobotAD : public engine::Component, public IRobotOffer {
public:
    static constexpr std::string_view kTypeName = "OpenRobotAD";
    static void Describe(engine::Schema& s);

    int ID = 0;
    void SendOpenADEvent() override;
};

// The waypoint hook that clears a call once its robot offer was claimed.
class CloseRobotAD : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CloseRobotAD";
    static void Describe(engine::Schema& s);

    int ID = 0;
    engine::Ref<VoWork::TargetBase> target;
    engine::Ref<VoWork::TargetBase> connectTarget;
    engine::Ref<ActionConnectDestroy> connectDestroy;
    engine::Ref<ActionConnectTouchableProgress> connectTouchableProgress;
    engine::Ref<ActionConnectLeave> connectLeave;
    engine::Ref<ActionConnectAnimate> connectAnimate;

    void CloseAD(int id, bool watchSuccess);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool Check();
    bool listening_ = false;
};

// The button that copies the chat-group number.
class CpoyButtonWord : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CpoyButtonWord";
    // The toast after a copy.
    static constexpr std::string_view kCopiedText = "QQ已复制";

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> text;

    void OnClick();

protected:
    void Start() override;
};
