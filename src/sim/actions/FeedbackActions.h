/*
 * Most of the actions here turn a waypoint event into an on-screen effect: ReachAction and
 * LeaveAction forward the agent to one shared worker, such as process, Show, Blast or Credit. That
 * worker is not told whether the agent came or went, so the moment is settled by what Init binds
 * from TriggerTime. Progress actions keep an IsProgressing flag that rises and falls with their
 * circle, and the tappable one also holds a list of the signs connected to it. Angry reactions
 * bypass the reach and leave path and come in through separate Angry methods.
 */
#pragma once
// The scene's visible feedback at waypoints: speech bubbles, mood and alcohol
// bars (the main writers of an agent's Mood and Alcohol), progress circles that
// set how long an agent stays, a circle the player taps to speed up, touchable
// signs that call a service robot, angry marks and faces, a money burst and a
// floating money text that credits coins.
//
// Bubbles and mood bars also react to offenders (rubbish, smoke, a drunk
// passenger) standing on other waypoints they watch.
#include <string>
#include <string_view>
#include <vector>

#include "sim/actions/ActionBase.h"
#include "sim/waypoints/WaypointActions.h"
#include "world/EffectEnums.h"
#include "world/EffectSeams.h"

// The effect and action types are held here as pointers or Refs, so forward declarations are
// enough. A source file that calls into them has to include their full headers.
class UIEffectDialog;
class UIEffectPropertyBar;
class UIEffectCircleProgress;
class UIEffectCircleProgressTouchable;
class UIEffectTouchableSign;
class ActionCallAI;
namespace engine {
class Sprite;
}
namespace VoWork {
class TargetGroupBase;
}

// One list feeds both the enum and its traits, so a new bar kind is added here once. Each entry
// carries its own number, which means reordering the list leaves existing values as they are.
#define SG_EFFECT_PROPERTY_LIST(X) X(None, 0) X(Alcohol, 1) X(Mood, 2)
enum class ActionEffectPropertyEnum : int { SG_EFFECT_PROPERTY_LIST(SG_ENUM_MEMBER) };
SG_ENUM_TRAITS(ActionEffectPropertyEnum, SG_EFFECT_PROPERTY_LIST, false);

namespace VoWork {
// An agent on one of the waypoints that holds rubbish, smoke or a drunk passenger.
bool HoldsOffender(const std::vector<engine::Ref<TargetBase>>& targets);
}  // namespace VoWork

// Reaching, leaving and standing in the middle of a queue all end in Trigger. Angry is a separate
// entry for agents that lose patience, steered by its own two flags rather than by TriggerTime
// alone.
class ActionEffectDialog : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionEffectDialog";
    static constexpr int kExecutionOrder = 5;
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::None;
    bool TriggerInQueue = false;
    bool AutoTriggerWhenAngry = false;
    bool SubPropertyMoodWhenAngry = false;
    bool TriggerByOthers = false;
    std::vector<engine::Ref<VoWork::TargetBase>> OtherTargets;
    engine::Ref<ActionEffectDialog> triggerByOterhDialog;
    bool TriggerByUnlockRoom = false;
    int BarID = 0;
    bool isAllUnlocked = false;
    bool IsOutBuilding = false;
    float TriggerDelayTime = 0;
    float ShowPercent = 0.1f;
    engine::Vector2 Offset{0, 50};
    ActionEffectEmojiEnum EmojiType = ActionEffectEmojiEnum::None;
    bool DialogByID = false;
    std::vector<int> DialogIDList;
    std::vector<std::string> DialogList;
    engine::Vector2 defaultOffset{0, 30};
    float defaultDelayTime = 2;
    float defaulfPercent = 0.1f;
    int dialogCount = 0;
    std::shared_ptr<const engine::Sprite> emojiSprite;
    bool hasDelayTime = false;
    engine::Ref<VoWork::VoAILerp> curAI;

    void Init() override;
    // Reach and leave both pass false for atOnce, while QueueMidAction passes true. A new entry
    // point has to choose between the two, because Trigger has no other way to tell a queue call
    // from a waypoint event.
    void ReachAction(VoWork::VoAILerp* ai) override { Trigger(ai, false); }
    void LeaveAction(VoWork::VoAILerp* ai) override { Trigger(ai, false); }
    void QueueMidAction(VoWork::VoAILerp* ai) { Trigger(ai, true); }
    void Angry(VoWork::VoAILerp* ai);
    void process();
    void ShowDialog();
    void InitDialogByID();
    std::string GetNextRoomName();

private:
    void Trigger(VoWork::VoAILerp* ai, bool atOnce);
};

// Both waypoint events go to process, which has two helpers beside it: processSelf for the agent's
// own bar and processOther for a reaction to watched waypoints.
class ActionEffectProperty : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionEffectProperty";
    static constexpr int kExecutionOrder = 7;
    static void Describe(engine::Schema& s);

    int ID = 0;
    ActionEffectPropertyEnum ProptyType = ActionEffectPropertyEnum::None;
    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::None;
    engine::Vector2 Offset{0, 50};
    engine::Ref<VoWork::TargetGroupBase> NextTargetGroup;
    bool TriggerByOthers = false;
    std::vector<engine::Ref<VoWork::TargetBase>> OtherTargets;
    engine::Ref<ActionEffectProperty> normalProperty, triggerByOtherProperty;
    engine::Vector2 offsetNormal;
    // The left and right offsets mirror each other at the same height as the default Offset. Bars
    // placed at x -15 and x 15 therefore stand 30 units apart, with the agent's centre between
    // them.
    engine::Vector2 offsetL{-15, 50};
    engine::Vector2 offsetR{15, 50};
    float curFill = 0;
    float addFill = 0.8f;
    bool hasDisableLeave = false;
    bool ConsiderFrightenCount = false;

    void Init() override;
    void ReachAction(VoWork::VoAILerp* ai) override { process(ai); }
    void LeaveAction(VoWork::VoAILerp* ai) override { process(ai); }
    void process(VoWork::VoAILerp* ai);
    void processSelf(VoWork::VoAILerp* ai);
    void processOther(VoWork::VoAILerp* ai);
    void LeaveWhenAlcoholFull(VoWork::VoAILerp* ai);
    // Replaces the configured step as given, with no clamping, so the caller must supply a
    // sensible value. The default it overwrites is 0.8.
    void UpdateAddFill(float value) { addFill = value; }

private:
    UIEffectPropertyBar* Bar(VoWork::VoAILerp* ai, EffectEnum kind);
    bool OtherWatchesOffender() const;
};

// Inherits WaypointProgress so that other code can ask whether this waypoint is still busy without
// knowing about the circle. The answer is simply IsProgressing, so whatever starts or ends the
// circle must keep that flag in step.
class ActionEffectProgress : public VoWork::ActionBase, public VoWork::WaypointProgress {
public:
    static constexpr std::string_view kTypeName = "ActionEffectProgress";
    static void Describe(engine::Schema& s);

    float ProgressTime = 1;
    engine::Ref<UIEffectCircleProgress> effectCircleProgress;
    engine::Vector3 InstanceOffset{0, 8, 0};
    bool IsProgressing = false;
    float scale = 0.5f;
    engine::Ref<::LinkSelector> selector;
    bool hasSelector = false;
    bool isImmediately = false;

    void Init() override;
    void ReachAction(VoWork::VoAILerp* ai) override;
    // Leaving changes nothing here. The progress state is lowered by completion instead, so a
    // departing agent does not clear IsProgressing by itself.
    void LeaveAction(VoWork::VoAILerp*) override {}
    void UpdateProgress(float time);
    // Lowers the flag and leaves effectCircleProgress untouched, so a set reference does not mean
    // that progress is still running.
    void OnProgressComplete() { IsProgressing = false; }
    bool IsProgressRunning() const override { return IsProgressing; }
    void StopProgress() override;
};

// Keeps a reference to the sign it shows and to the ActionCallAI beside it, which links the
// player's tap to a call for an agent. ConnectHideSign lets a connected progress action take the
// sign down from outside.
class ActionEffectTouchableSign : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionEffectTouchableSign";
    static void Describe(engine::Schema& s);

    TouchableSignEnum SignType = TouchableSignEnum::None;
    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::None;
    engine::Vector2 Offset{0, 50};
    engine::Ref<UIEffectTouchableSign> touchableSign;
    engine::Ref<ActionCallAI> actionCallAI;
    bool ConsiderFrightenCount = false;

    void Init() override;
    void ReachAction(VoWork::VoAILerp* ai) override { process(ai); }
    void LeaveAction(VoWork::VoAILerp* ai) override { process(ai); }
    void process(VoWork::VoAILerp* ai);
    void ConnectHideSign();
};

// Works through the ConnectReachAction and ConnectLeaveAction hooks rather than the plain pair
// used by the other actions. As an ITouchProgressOwner it receives the player's taps through
// TouchProgress, so the circle needs no knowledge of this concrete class.
class ActionConnectTouchableProgress : public VoWork::ActionConnectBase, public ITouchProgressOwner {
public:
    static constexpr std::string_view kTypeName = "ActionConnectTouchableProgress";
    static void Describe(engine::Schema& s);

    float ProgressTime = 1;
    float AddFillTimeScale = 0.1f;
    float addFillTime = 0;
    engine::Vector2 Offset{10, 0};
    engine::Ref<UIEffectCircleProgressTouchable> effectCircleProgress;
    bool IsProgressing = false;
    engine::Ref<::LinkSelector> selector;
    bool hasSelector = false;
    TouchableSignEnum signType = TouchableSignEnum::None;
    // The signs tied to this progress. HideConnectSign works on this group, so a sign missing from
    // the list stays outside its reach.
    std::vector<engine::Ref<ActionEffectTouchableSign>> connectSignList;

    void Init() override;
    void ConnectReachAction(VoWork::VoAILerp* ai) override;
    void ConnectLeaveAction(VoWork::VoAILerp*) override {}
    void TouchProgress() override;
    void UpdateProgress(float time);
    void HideConnectSign();
    void OnProgressComplete() { IsProgressing = false; }
};

// Reaching and leaving are deliberately empty, as the mark belongs to an agent's anger and not to
// its movement. Code that detects the anger has to call Angry directly.
class ActionEffectAngry : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionEffectAngry";
    static void Describe(engine::Schema& s);

    EffectEnum AngryType = EffectEnum::AngryNormal;
    engine::Vector3 offset{0, 8, 0};
    float scale = 1;

    void Init() override;
    void ReachAction(VoWork::VoAILerp*) override {}
    void LeaveAction(VoWork::VoAILerp*) override {}
    void Angry(VoWork::VoAILerp* ai);
};

class ActionEffectFace : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionEffectFace";
    static void Describe(engine::Schema& s);

    EffectEnum FaceType = EffectEnum::AngryNormal;
    float ShowPercent = 1;
    engine::Vector3 offset{0, 8, 0};
    float scale = 1;
    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::None;

    // Passes true as the second binding argument, where the money burst below passes false. Keep
    // that difference in mind when using one of these small actions as a template for the other.
    void Init() override { BindByTriggerTime(TriggerTime, true); }
    void ReachAction(VoWork::VoAILerp* ai) override { Show(ai); }
    void LeaveAction(VoWork::VoAILerp* ai) override { Show(ai); }

private:
    void Show(VoWork::VoAILerp* ai);
};

class ActionEffectMoneyBlast : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionEffectMoneyBlast";
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::None;

    void Init() override { BindByTriggerTime(TriggerTime, false); }
    void ReachAction(VoWork::VoAILerp* ai) override { Blast(ai); }
    void LeaveAction(VoWork::VoAILerp* ai) override { Blast(ai); }

private:
    void Blast(VoWork::VoAILerp* ai);
};

// The amount can come from configuration, from UpdateMoney or from GetDynamicMoney, with
// MoneyIsDynamic as the switch for the last. ActionMoney takes no agent, unlike Credit, so it can
// be called where no agent is at hand.
class ActionEffectMoneyText : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionEffectMoneyText";
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::None;
    bool UsedWithoutVoPath = false;
    double money = 0;
    bool MoneyIsDynamic = false;
    double _configMoney = 0;

    void Init() override;
    void ReachAction(VoWork::VoAILerp* ai) override { Credit(ai); }
    void LeaveAction(VoWork::VoAILerp* ai) override { Credit(ai); }
    void ActionMoney();
    // Static, so an amount for a room can be worked out without an action instance. It deals in
    // whole numbers, while the money field is a double.
    static int GetDynamicMoney(int minMoney, int roomId);
    void ShowMoneyText(const std::string& text);
    // Changes the current amount and leaves _configMoney as it was, so the two may differ after a
    // call.
    void UpdateMoney(double value) { money = value; }

private:
    void Credit(VoWork::VoAILerp* ai);
};
