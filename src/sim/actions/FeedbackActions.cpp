/*
 * Shows feedback over agents and waypoints and applies the state changes that go with it, from
 * speech bubbles and mood to progress rings, signs and money. A handler filters the agent with
 * CheckAIEnum, asks EffectsManager for an effect through UiEffect or WorldFx, and starts it if one
 * came back. Mood, alcohol and coins change even when no effect can be shown. Dialog and property
 * actions can sit in pairs on one object: the TriggerByOthers one reacts to offenders at other
 * targets, and the plain one then holds back or shifts its display. Progress actions keep a
 * LinkSelector's delay in step with their ring.
 */
#include "sim/SimEvents.h"
#include "sim//actions/FeedbackActions.h"

#include <algorithm>
#include <cmath>

#include "core/Extension.h"
#include "data/state/DataManager.h"
#include "engine/loop/Delay.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "sim/LogNames.h"
#include "sim/actions/FlowActions.h"
#include "sim/agents/VoAILerp.h"
#include "sim/waypoints/LinkBase.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroupBase.h"
#include "sim/waypoints/VoPath.h"
#include "world/EffectLookups.h"
#include "world/EffectsManager.h"
#include "world/UIEffectCircleProgress.h"
#include "world/UIEffectDialog.h"
#include "world/UIEffectPropertyBar.h"
#include "world/UIEffectTouchableSign.h"
#include "world/WorldEffect.h"

using VoWork::AIEnum;
using VoWork::AIStateEnum;
using VoWork::ParentSlashName;
using VoWork::TriggerTimeEnum;
using VoWork::VoAILerp;

namespace {

// Dereferences the instance pointer directly, so it may be called only once the DataManager
// exists.
Veltrix::Data::DataManager& Dm() { return *Veltrix::Data::DataManager::Instance(); }

// Gives null when there is no EffectsManager, no effect object, or no T on that object, so callers
// must test the result before use.
template <class T>
T* UiEffect(engine::Transform* follow, EffectEnum kind) {
    EffectsManager* effects = EffectsManager::Instance();
    engine::GameObject* o = effects ? effects->ShowUIEffect(follow, kind) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}

// World-space counterpart of UiEffect with the same null results. It returns the base type; a
// caller that needs more must cast.
WorldEffectBase* WorldFx(engine::Transform* at, EffectEnum kind, bool follow) {
    EffectsManager* effects = EffectsManager::Instance();
    engine::GameObject* o = effects ? effects->ShowWorldEffect(at, kind, follow) : nullptr;
    return o ? o->GetComponent<WorldEffectBase>() : nullptr;
}

// Callers compare with > ShowPercent to turn a draw away: 0.4 against 0.3 is refused, while a
// ShowPercent of 1 refuses nothing.
float Chance() { return engine::Random::Shared().FloatInclusive(0, 1); }

}  // namespace

namespace VoWork {

// True as soon as one target currently holds an agent of the three listed kinds. Null targets and
// vacant ones are skipped, and an empty list gives false.
bool HoldsOffender(const std::vector<engine::Ref<TargetBase>>& targets) {
    for (const auto& t : targets) {
        if (!t || !t->AI) continue;
        const AIEnum k = t->AI->AIName;
        if (k == AIEnum::TestLaJi || k == AIEnum::TestYanWu || k == AIEnum::PassengerDrunk) return true;
    }
    return false;
}

}  // namespace VoWork

// ---------------------------------------------------------------- bubbles

void ActionEffectDialog::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("TriggerTime", &ActionEffectDialog::TriggerTime)
        .Field("TriggerInQueue", &ActionEffectDialog::TriggerInQueue)
        .Field("AutoTriggerWhenAngry", &ActionEffectDialog::AutoTriggerWhenAngry)
        .Field("SubPropertyMoodWhenAngry", &ActionEffectDialog::SubPropertyMoodWhenAngry)
        .Field("TriggerByOthers", &ActionEffectDialog::TriggerByOthers)
        .Field("OtherTargets", &ActionEffectDialog::OtherTargets)
        .Field("TriggerByUnlockRoom", &ActionEffectDialog::TriggerByUnlockRoom)
        .Field("BarID", &ActionEffectDialog::BarID)
        .Field("IsOutBuilding", &ActionEffectDialog::IsOutBuilding)
        .Field("TriggerDelayTime", &ActionEffectDialog::TriggerDelayTime)
        .Field("Offset", &ActionEffectDialog::Offset)
        .Field("EmojiType", &ActionEffectDialog::EmojiType)
        .Field("DialogByID", &ActionEffectDialog::DialogByID)
        .Field("DialogIDList", &ActionEffectDialog::DialogIDList)
        .Field("DialogList", &ActionEffectDialog::DialogList);
}

// Binds the dialog either to the target's anger or to its trigger time, then prepares delay, emoji
// and texts so that ShowDialog only has to choose.
void ActionEffectDialog::Init() {
    if (AutoTriggerWhenAngry) {
        // Anger is the sole trigger in this mode, so the other two are switched off and
        // BindByTriggerTime is not called.
        TriggerInQueue = false;
        TriggerTime = TriggerTimeEnum::None;
        if (Target) Target->AngryAction.Add(engine::Delegate<VoAILerp*>::Bind(this, &ActionEffectDialog::Angry));
    } else {
        BindByTriggerTime(TriggerTime, true);
        if (TriggerInQueue && Link)
            Link->ReachMiddleAction.Add(engine::Delegate<VoAILerp*>::Bind(this, &ActionEffectDialog::QueueMidAction));
    }
    ShowPercent = defaulfPercent;
    // Only dialogs outside the building keep their configured delay.
    if (!IsOutBuilding) TriggerDelayTime = defaultDelayTime;
    // Anything below 0.0001 counts as no delay, and process then runs directly instead of through
    // engine::Delay.
    hasDelayTime = TriggerDelayTime >= 0.0001f;
    const EmojiSpriteManager* emojis = EmojiSpriteManager::Instance();
    emojiSprite = emojis ? emojis->GetEmojiSprite(EmojiType) : nullptr;
    if (!emojiSprite) {
        // An emoji type without a sprite is replaced by Cool and logged, so the bubble can still
        // be shown.
        if (emojis) emojiSprite = emojis->GetEmojiSprite(ActionEffectEmojiEnum::Cool);
        engine::Log::Error(ParentSlashName(gameObject()) + " 尝试使用未初始化的类型为 " + EnumText(EmojiType) + " 的表情");
    }
    // Must come before the count below, because it replaces the contents of DialogList.
    if (DialogByID) InitDialogByID();
    dialogCount = static_cast<int>(DialogList.size());
    // Remembers the sibling that watches other targets, so that process can give way to it. If
    // there are several, the last one counts.
    for (auto* d : gameObject()->GetComponents<ActionEffectDialog>())
        if (d->TriggerByOthers) triggerByOterhDialog = d;
}

// Rebuilds DialogList from the language ids. With TriggerByUnlockRoom each text is fetched with
// the name of the next room to unlock.
void ActionEffectDialog::InitDialogByID() {
    DialogList.clear();
    const std::string room = TriggerByUnlockRoom ? GetNextRoomName() : std::string();
    for (int id : DialogIDList) {
        std::string text = TriggerByUnlockRoom ? Extension::GetLanguageById(id, room) : Extension::GetLanguage(id);
        // Ids up to 99998 and empty texts are reported, so 99998 is logged and 99999 with a text
        // is not. The text is added either way, which keeps the list as long as the id list.
        if (!TriggerByUnlockRoom && (id <= 99998 || text.empty()))
            engine::Log::Error(ParentSlashName(gameObject()) + " 上的 ActionEffectDialog 组件上的多语言ID为" + std::to_string(id) +
                               "，请检查是否正确！");
        DialogList.push_back(std::move(text));
    }
}

// Also updates isAllUnlocked as a side effect: a null name from the data means that no room is
// left to announce.
std::string ActionEffectDialog::GetNextRoomName() {
    const char* name = Dm().AI().GetNextRoomNameByBarID(BarID);
    isAllUnlocked = name == nullptr;
    return name ? name : "";
}

// Entry for ordinary triggers; atOnce skips the configured delay.
void ActionEffectDialog::Trigger(VoAILerp* ai, bool atOnce) {
    if (!CheckAIEnum(ai)) return;
    // An agent that already shows a bubble is left alone, so bubbles do not pile up on it.
    if (Chance() > ShowPercent || ai->IsShowingDialog) return;
    curAI = ai;
    if (hasDelayTime && !atOnce) engine::Delay(this, TriggerDelayTime, [this] { process(); });
    else process();
}

// Unlike Trigger, this neither draws a chance nor checks for a bubble already showing: every
// accepted anger event goes on to process.
void ActionEffectDialog::Angry(VoAILerp* ai) {
    if (!CheckAIEnum(ai)) return;
    curAI = ai;
    if (SubPropertyMoodWhenAngry) {
        auto* bar = UiEffect<UIEffectPropertyBar>(ai->transform(), EffectEnum::PropertyMood);
        // Kept from before the subtraction because the bar needs the starting level and the
        // change: a Mood of 0.8 shows as 0.8 with -0.1, while the agent is left at 0.7.
        const float fill = ai->Mood;
        ai->Mood -= 0.1f;
        if (bar) bar->Show(fill, -0.1f, Offset);
    }
    if (hasDelayTime) engine::Delay(this, TriggerDelayTime, [this] { process(); });
    else process();
}

// Decides which dialog of a pair speaks. With an offender at the watched targets it is the
// TriggerByOthers one, otherwise the plain one, so a single event does not make both talk.
void ActionEffectDialog::process() {
    if (TriggerByOthers) {
        if (VoWork::HoldsOffender(OtherTargets)) ShowDialog();
        return;
    }
    if (triggerByOterhDialog && VoWork::HoldsOffender(triggerByOterhDialog->OtherTargets)) return;
    ShowDialog();
}

void ActionEffectDialog::ShowDialog() {
    if (!curAI || dialogCount <= 0) return;
    if (TriggerByUnlockRoom) {
        if (isAllUnlocked) return;
        // The next room can change between two shows, so the texts are fetched again each time and
        // the count is taken anew.
        InitDialogByID();
        dialogCount = static_cast<int>(DialogList.size());
        if (dialogCount <= 0) return;
    }
    // A copy of its own for the callback below, since curAI may point to another agent by the time
    // the bubble closes.
    engine::Ref<VoAILerp> ai = curAI;
    ai->IsShowingDialog = true;
    auto* dialog = UiEffect<UIEffectDialog>(ai->transform(), IsOutBuilding ? EffectEnum::DialogOutBuilding : EffectEnum::Dialog);
    const std::string& text = DialogList[static_cast<size_t>(engine::Random::Shared().IntExclusive(0, dialogCount))];
    if (!dialog) {
        // Without a bubble the closing callback will not run, so the flag is cleared here;
        // otherwise Trigger would refuse this agent from now on.
        ai->IsShowingDialog = false;
        return;
    }
    dialog->Show(emojiSprite, text, defaultOffset, engine::Delegate<>::Owned(ai.Get(), 0xd1a1, [ai] {
                     if (ai) ai->IsShowingDialog = false;
                 }));
}

// ---------------------------------------------------------------- mood and alcohol

void ActionEffectProperty::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("ID", &ActionEffectProperty::ID)
        .Field("ProptyType", &ActionEffectProperty::ProptyType)
        .Field("TriggerTime", &ActionEffectProperty::TriggerTime)
        .Field("Offset", &ActionEffectProperty::Offset)
        .Field("NextTargetGroup", &ActionEffectProperty::NextTargetGroup)
        .Field("TriggerByOthers", &ActionEffectProperty::TriggerByOthers)
        .Field("OtherTargets", &ActionEffectProperty::OtherTargets)
        .Field("ConsiderFrightenCount", &ActionEffectProperty::ConsiderFrightenCount);
}

// Sets the size of the change and finds the sibling component. The order matters: the -0.1 for
// TriggerByOthers comes first and can be replaced by the parent rule below.
void ActionEffectProperty::Init() {
    BindByTriggerTime(TriggerTime, true);
    // Saved because processOther overwrites Offset on each run.
    offsetNormal = Offset;
    if (TriggerByOthers) addFill = -0.1f;
    const engine::GameObject* parent = gameObject()->parent();
    // rfind from position 0 matches only at the start of the name. Under such a parent Mood rises
    // by 0.33, and Alcohol by 1.0, enough to fill it in one step.
    if (parent && parent->name().rfind("引导", 0) == 0) {
        if (ProptyType == ActionEffectPropertyEnum::Mood) addFill = 0.33f;
        else if (ProptyType == ActionEffectPropertyEnum::Alcohol) addFill = 1.0f;
    }
    // The scan includes this component itself, and the last match of each kind wins.
    for (auto* p : gameObject()->GetComponents<ActionEffectProperty>()) {
        if (p->TriggerByOthers) triggerByOtherProperty = p;
        else normalProperty = p;
    }
    hasDisableLeave = GetComponent<ActionDisableLeave>() != nullptr;
}

void ActionEffectProperty::process(VoAILerp* ai) {
    if (!CheckAIEnum(ai)) return;
    if (TriggerByOthers) processOther(ai);
    else processSelf(ai);
}

UIEffectPropertyBar* ActionEffectProperty::Bar(VoAILerp* ai, EffectEnum kind) {
    return UiEffect<UIEffectPropertyBar>(ai->transform(), kind);
}

bool ActionEffectProperty::OtherWatchesOffender() const {
    return triggerByOtherProperty && VoWork::HoldsOffender(triggerByOtherProperty->OtherTargets);
}

// Changes the agent's own value, with 0 as the floor, and shows the change. A Mood of 0.05 with
// addFill -0.1 is stored as 0, while the bar still gets 0.05 and -0.1.
void ActionEffectProperty::processSelf(VoAILerp* ai) {
    if (ProptyType == ActionEffectPropertyEnum::Mood) {
        auto* bar = Bar(ai, EffectEnum::PropertyMood);
        curFill = ai->Mood;
        ai->Mood = std::max(0.0f, ai->Mood + addFill);
        // With an offender at the watched targets the sibling shows the mood bar, so this one
        // stays quiet. The mood itself has already changed.
        if (!OtherWatchesOffender() && bar) bar->Show(curFill, addFill, Offset);
    } else if (ProptyType == ActionEffectPropertyEnum::Alcohol) {
        auto* bar = Bar(ai, EffectEnum::PropertyAlcohol);
        curFill = ai->Alcohol;
        ai->Alcohol = std::max(0.0f, ai->Alcohol + addFill);
        if (ai->Alcohol >= 1) LeaveWhenAlcoholFull(ai);
        // The alcohol bar moves to offsetL when the sibling is showing its mood bar, which uses
        // offsetR.
        if (bar) bar->Show(curFill, addFill, OtherWatchesOffender() ? offsetL : offsetNormal);
    }
}

// Only Mood reacts to other targets, and only while one of them holds an offender.
void ActionEffectProperty::processOther(VoAILerp* ai) {
    if (ProptyType != ActionEffectPropertyEnum::Mood || !VoWork::HoldsOffender(OtherTargets)) return;
    auto* bar = Bar(ai, EffectEnum::PropertyMood);
    curFill = ai->Mood;
    ai->Mood = std::max(0.0f, ai->Mood + addFill);
    // Steps aside to offsetR only if the plain sibling shows alcohol; otherwise the configured
    // offset applies.
    Offset = normalProperty && normalProperty->ProptyType == ActionEffectPropertyEnum::Alcohol ? offsetR : offsetNormal;
    if (bar) bar->Show(curFill, addFill, Offset);
}

// Sends an agent whose alcohol has reached 1 on to NextTargetGroup.
void ActionEffectProperty::LeaveWhenAlcoholFull(VoAILerp* ai) {
    // A PassengerDrunk on an object with ActionDisableLeave stays put. With ConsiderFrightenCount
    // set, it stays only while its FrightenCount is above 0.
    if (ai->AIName == AIEnum::PassengerDrunk && hasDisableLeave && (!ConsiderFrightenCount || ai->FrightenCount > 0)) return;
    // An agent still on its way gives up the target it was heading for, and the one it depends on,
    // before being sent elsewhere.
    if (ai->AIState == AIStateEnum::ToTarget && ai->curTarget) {
        ai->curTarget->ReleaseTarget();
        if (ai->DependOnTarget) ai->DependOnTarget->ReleaseTarget();
    }
    if (!NextTargetGroup) {
        engine::Log::Error(ParentSlashName(gameObject()) + " 上的 ActionEffectProperty 组件上的 NextTargetGroup 配置有问题！");
        return;
    }
    // The group has to be inserted before the move, so that MoveToNextTarget can pick it.
    ai->InsertNextTarget(NextTargetGroup->TargetType());
    ai->MoveToNextTarget(false, false);
    // Ending up in Waiting is taken to mean that the group has no free place, so the agent goes to
    // the last target and the problem is logged.
    if (ai->AIState == AIStateEnum::Waiting) {
        ai->MoveToLastTarget(false, false);
        engine::Log::Error(ParentSlashName(gameObject()) + " 上 ActionEffectProperty 组件酒精度满时的路点组，没有空位！");
    }
}

// ---------------------------------------------------------------- stay progress

void ActionEffectProgress::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("ProgressTime", &ActionEffectProgress::ProgressTime)
        .Field("InstanceOffset", &ActionEffectProgress::InstanceOffset)
        .Field("scale", &ActionEffectProgress::scale)
        .Field("isImmediately", &ActionEffectProgress::isImmediately);
}

void ActionEffectProgress::Init() {
    BindReach();
    selector = GetComponent<LinkSelector>();
    hasSelector = static_cast<bool>(selector);
}

// Either plays the instant effect at the agent or starts a timed ring at EffectRoot, never both.
void ActionEffectProgress::ReachAction(VoAILerp* ai) {
    if (!CheckAIEnum(ai)) return;
    if (isImmediately) {
        // The cast gives null both for a missing effect and for one of another type; the effect is
        // then skipped, but the selector delay is still cleared below.
        if (auto* fx = dynamic_cast<WorldEffectInstanceProgress*>(WorldFx(ai->transform(), EffectEnum::InstanceProgress, false))) {
            fx->StartEffect(InstanceOffset, scale);
            fx->StartTween();
        }
        if (hasSelector && selector) selector->DelayTime = 0;
        return;
    }
    effectCircleProgress = UiEffect<UIEffectCircleProgress>(EffectRoot.Get(), EffectEnum::CircleProgress);
    if (effectCircleProgress) {
        effectCircleProgress->StartProgress(ProgressTime);
        effectCircleProgress->CompleteAction = engine::Delegate<>::Bind(this, &ActionEffectProgress::OnProgressComplete);
    }
    IsProgressing = true;
}

// Stores the new time for later arrivals, adjusts a ring that is already running, and passes the
// same time to the selector so that the wait and the ring agree.
void ActionEffectProgress::UpdateProgress(float time) {
    ProgressTime = time;
    if (IsProgressing && effectCircleProgress) effectCircleProgress->UpdateFillTime(time);
    if (hasSelector && selector) selector->UpdateDelayTime(time);
}

void ActionEffectProgress::StopProgress() {
    if (effectCircleProgress) effectCircleProgress->StopProgress();
}

// ---------------------------------------------------------------- touchable signs

void ActionEffectTouchableSign::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("SignType", &ActionEffectTouchableSign::SignType)
        .Field("TriggerTime", &ActionEffectTouchableSign::TriggerTime)
        .Field("Offset", &ActionEffectTouchableSign::Offset)
        .Field("ConsiderFrightenCount", &ActionEffectTouchableSign::ConsiderFrightenCount);
}

void ActionEffectTouchableSign::Init() {
    BindByTriggerTime(TriggerTime, true);
    actionCallAI = GetComponent<ActionCallAI>();
}

// Shows a sign at EffectRoot and gives it the sibling ActionCallAI, which may be null. The sign is
// kept so that ConnectHideSign can take it down later.
void ActionEffectTouchableSign::process(VoAILerp* ai) {
    if (!CheckAIEnum(ai) || (ConsiderFrightenCount && ai->FrightenCount <= 0)) return;
    touchableSign = UiEffect<UIEffectTouchableSign>(
        EffectRoot.Get(), SignType == TouchableSignEnum::GuideLaJi ? EffectEnum::GuideTouchableSign : EffectEnum::TouchableSign);
    if (touchableSign) touchableSign->Show(actionCallAI.Get(), SignType, Offset);
}

// Called by a connected progress action. The pending call is cleared together with the sign.
void ActionEffectTouchableSign::ConnectHideSign() {
    if (touchableSign) touchableSign->HideSign();
    if (actionCallAI) actionCallAI->ClearCall();
}

void ActionConnectTouchableProgress::Describe(engine::Schema& s) {
    ActionConnectBase::Describe(s);
    s.Field("ProgressTime", &ActionConnectTouchableProgress::ProgressTime)
        .Field("AddFillTimeScale", &ActionConnectTouchableProgress::AddFillTimeScale)
        .Field("Offset", &ActionConnectTouchableProgress::Offset);
}

void ActionConnectTouchableProgress::Init() {
    BindConnectReach();
    selector = GetComponent<LinkSelector>();
    hasSelector = static_cast<bool>(selector);
    // Time gained per touch, fixed at Init: a ProgressTime of 10 with a scale of 0.1 gives 1.
    addFillTime = ProgressTime * AddFillTimeScale;
    for (const auto& t : ConnectTargets) {
        if (!t) continue;
        auto* sign = t->GetComponent<ActionEffectTouchableSign>();
        if (!sign) {
            engine::Log::Error(ParentSlashName(gameObject()) + " 上 ActionConnectTouchableProgress 组件中关联的 " +
                               t->gameObject()->name() + " 路点上，缺少 ActionEffectTouchableSign 组件");
            // A target without a sign is reported and left out; the others still connect.
            continue;
        }
        connectSignList.emplace_back(sign);
        // The ring has no separate guide look, so GuideLaJi is mapped to LaJi. With several
        // targets the last sign decides.
        signType = sign->SignType == TouchableSignEnum::GuideLaJi ? TouchableSignEnum::LaJi : sign->SignType;
    }
}

void ActionConnectTouchableProgress::ConnectReachAction(VoAILerp* ai) {
    if (!CheckAIEnum(ai)) return;
    // The signs asked for someone to come, so they go away before the ring starts.
    HideConnectSign();
    effectCircleProgress = UiEffect<UIEffectCircleProgressTouchable>(EffectRoot.Get(), EffectEnum::TouchableCircleProgress);
    if (effectCircleProgress) {
        effectCircleProgress->StartProgress(this, signType, ProgressTime, Offset);
        effectCircleProgress->CompleteAction = engine::Delegate<>::Bind(this, &ActionConnectTouchableProgress::OnProgressComplete);
    }
    IsProgressing = true;
}

// Advances the ring and the selector by the same amount; changing only one would make the ring and
// the wait end at different times.
void ActionConnectTouchableProgress::TouchProgress() {
    if (effectCircleProgress) effectCircleProgress->AddFillTime(addFillTime);
    if (hasSelector && selector) selector->addTime += addFillTime;
}

void ActionConnectTouchableProgress::UpdateProgress(float time) {
    ProgressTime = time;
    if (IsProgressing && effectCircleProgress) effectCircleProgress->UpdateFillTime(time);
    if (hasSelector && selector) selector->UpdateDelayTime(time);
}

void ActionConnectTouchableProgress::HideConnectSign() {
    for (const auto& s : connectSignList)
        if (s) s->ConnectHideSign();
}

// ---------------------------------------------------------------- marks, faces and money

void ActionEffectAngry::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("AngryType", &ActionEffectAngry::AngryType).Field("offset", &ActionEffectAngry::offset).Field("scale", &ActionEffectAngry::scale);
}

void ActionEffectAngry::Init() {
    if (Target) Target->AngryAction.Add(engine::Delegate<VoAILerp*>::Bind(this, &ActionEffectAngry::Angry));
}

// Follows the agent, unlike the money blast, which is placed at EffectRoot and does not follow.
void ActionEffectAngry::Angry(VoAILerp* ai) {
    if (!CheckAIEnum(ai)) return;
    if (WorldEffectBase* fx = WorldFx(ai->transform(), AngryType, true)) fx->StartEffect(offset, scale);
}

void ActionEffectFace::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("FaceType", &ActionEffectFace::FaceType)
        .Field("ShowPercent", &ActionEffectFace::ShowPercent)
        .Field("offset", &ActionEffectFace::offset)
        .Field("scale", &ActionEffectFace::scale)
        .Field("TriggerTime", &ActionEffectFace::TriggerTime);
}

// The chance is drawn only after the agent has been accepted.
void ActionEffectFace::Show(VoAILerp* ai) {
    if (!CheckAIEnum(ai) || Chance() > ShowPercent) return;
    if (WorldEffectBase* fx = WorldFx(ai->transform(), FaceType, true)) fx->StartEffect(offset, scale);
}

void ActionEffectMoneyBlast::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("TriggerTime", &ActionEffectMoneyBlast::TriggerTime);
}

void ActionEffectMoneyBlast::Blast(VoAILerp* ai) {
    if (!CheckAIEnum(ai)) return;
    if (WorldEffectBase* fx = WorldFx(EffectRoot.Get(), EffectEnum::MoneyBlast, false))
        fx->StartEffect(VoWork::VoPathConfig::MoneyBlastOffest, 1);
}

void ActionEffectMoneyText::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("TriggerTime", &ActionEffectMoneyText::TriggerTime)
        .Field("UsedWithoutVoPath", &ActionEffectMoneyText::UsedWithoutVoPath)
        .Field("money", &ActionEffectMoneyText::money)
        .Field("MoneyIsDynamic", &ActionEffectMoneyText::MoneyIsDynamic);
}

void ActionEffectMoneyText::Init() {
    // In this mode nothing is bound, so other code has to call ActionMoney or ShowMoneyText
    // itself.
    if (UsedWithoutVoPath) return;
    BindByTriggerTime(TriggerTime, false);
    // Keeps the configured amount as the lower bound, since each dynamic roll overwrites money.
    _configMoney = money;
}

// Rolls between minMoney and the room's process value, both ends included. Minimum 5 and process
// 8.7 give 5 to 8; a process of 3 is raised to the minimum, so the result is 5.
int ActionEffectMoneyText::GetDynamicMoney(int minMoney, int roomId) {
    const int top = static_cast<int>(std::max(static_cast<float>(minMoney), Dm().GetCurrentRoomProcess(roomId)));
    return engine::Random::Shared().IntExclusive(minMoney, top + 1);
}

void ActionEffectMoneyText::Credit(VoAILerp* ai) {
    if (!CheckAIEnum(ai)) return;
    ActionMoney();
}

// Shows the amount and credits it. With MoneyIsDynamic a new amount is rolled first, using room 0
// if there is no Target.
void ActionEffectMoneyText::ActionMoney() {
    if (MoneyIsDynamic) money = GetDynamicMoney(static_cast<int>(_configMoney), Target ? Target->RoomID : 0);
    ShowMoneyText("+" + Extension::ToMoneyString(money));
    // Coins are whole, so the fraction is dropped: 12.7 credits 12.
    Dm().Currency().AddCoin(engine::BigInt(static_cast<long long>(std::trunc(money))), 0);
}

void ActionEffectMoneyText::ShowMoneyText(const std::string& text) {
    if (EffectsManager* effects = EffectsManager::Instance()) effects->ShowMoneyText(EffectRoot.Get(), text);
}
