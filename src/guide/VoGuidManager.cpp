/*
 * Plays a guided tutorial from config rows. The stage manager polls the conditions of its pending
 * stages, marks a guide as running and hands the stage's first step to the guide manager. That one
 * walks the NextID chain: DoGuid looks for the step's UI target, RestOfStep sets up dialogue,
 * camera and scene object, and a tap, timer or message brings on the next row. The end goes
 * through HideGuid back to the stage manager, which drops the stage and schedules the release.
 * Both components sit on one game object; stepSerial_ and running_ tell delayed callbacks that
 * their step is over.
 */
#include "guide/VoGuidManager.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/Game.h"
#include "data/config/ConfigManager.h"
#include "data/save/RecordManager.h"
#include "data/save/SaveSeams.h"
#include "data/state/DataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UiSystem.h"
#include "engine/input/Input.h"
#include "engine/loop/Clock.h"
#include "engine/util/Log.h"
#include "guide/GuideWidgets.h"
#include "guide/VoGuidConfig.h"
#include "sim/agents/VoAILerp.h"
#include "sim/spawners/AIPool.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroupBase.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"
#include "world/VoCamera.h"

using RowPakSpace::VoGuidTriggerCondition;
using RowPakSpace::VoGuidYesNoEnum;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;

namespace {

// Looked up afresh on each call and null when the world has no such component, so callers test the
// result before use.
VoCamera* Camera() { return engine::FindFirstComponent<VoCamera>(); }

engine::MessageDispatcher& Messages() { return engine::MessageDispatcher::Shared(); }

bool Yes(VoGuidYesNoEnum v) { return v == VoGuidYesNoEnum::YES; }

// An unset or dead reference is skipped, so optional pieces of the canvas need no test at the call
// site.
void SetActive(const engine::Ref<engine::GameObject>& o, bool active) {
    if (o) o->SetActive(active);
}

}  // namespace

// The strings are the names the schema knows these members by; they are separate from the C++
// identifiers and do not follow a rename.
void VoGuidManager::Describe(engine::Schema& s) {
    s.Field("camera", &VoGuidManager::camera)
        .Field("Animator", &VoGuidManager::Animator)
        .Field("Dialog", &VoGuidManager::Dialog)
        .Field("GuidCanvas", &VoGuidManager::GuidCanvas)
        .Field("DialogGroup", &VoGuidManager::DialogGroup)
        .Field("DialogComplete", &VoGuidManager::DialogComplete)
        .Field("Hand", &VoGuidManager::Hand)
        .Field("SceneArrow", &VoGuidManager::SceneArrow)
        .Field("EventPermeate", &VoGuidManager::EventPermeate)
        .Method("ShowGuid", &VoGuidManager::ShowGuid)
        .Method("HideGuidDelay", &VoGuidManager::HideGuidDelay)
        .Method("HideEventPermeate", &VoGuidManager::HideEventPermeate)
        .Method("ClickToNextGuid", &VoGuidManager::ClickToNextGuid)
        .Method("CompleteDialogDelay", &VoGuidManager::CompleteDialogDelay);
}

void VoGuidManager::Awake() { stageManager = GetComponent<VoGuidStageManager>(); }

// Dialog is the one piece the guide cannot do without: RestOfStep uses it with no null test. Hand,
// SceneArrow, EventPermeate and the rest are tested wherever they are used.
void VoGuidManager::Start() {
    if (!Dialog) {
        // A scene without the guide's pieces runs no guide.
        gameObject()->world()->Destroy(gameObject());
        return;
    }
    stageManager = GetComponent<VoGuidStageManager>();
    // The tables stay those of the first load: rows handed out earlier must not dangle.
    Dialog->Init();
    // Fills the arrow's hand and camera from this component's own fields, but leaves alone
    // whatever the scene has already set there.
    if (SceneArrow && Hand && !SceneArrow->hand) SceneArrow->hand = Hand;
    if (SceneArrow && camera && !SceneArrow->sceneCamera) SceneArrow->sceneCamera = camera;
    if (Hand) Hand->Hide();
    if (SceneArrow) SceneArrow->Hide();
    HideDialogAndMascot();
}

bool VoGuidManager::IsGuiding() { return stageManager && stageManager->isGuiding; }

// Without a stage manager there is nothing to ask, so the guide's object is destroyed and the
// answer is no. Otherwise the stage manager refreshes the saved list and decides.
bool VoGuidManager::DoseNeedGuid() {
    if (!stageManager) {
        gameObject()->world()->Destroy(gameObject());
        return false;
    }
    return stageManager->DoesNeedGuid();
}

// ---------------------------------------------------------------- a stage

void VoGuidManager::StartGuid(int stepID) {
    // A first step needs a row with a positive NextID; a stage of a single step is refused here.
    // The refusal goes through EndUnrecorded because the stage manager has already set isGuiding
    // and would start nothing else while it stays set.
    curStepID = stepID;
    const RowPakSpace::VoGuidData* row = stepID > 0 ? Veltrix::ConfigManager::Instance().GetGuidData(stepID) : nullptr;
    if (!row || row->NextID <= 0) {
        if (EventPermeate) EventPermeate->Hide();
        // Nothing would ever release the scheduler otherwise.
        EndUnrecorded("the stage's first step " + std::to_string(stepID) +
                      (row ? " has no next step" : " has no row"));
        return;
    }
    running_ = true;
    SetActive(GuidCanvas, true);
    if (VoCamera* cam = Camera()) cam->InitVoGuid();
    DoGuid(curStepID);
    // DoGuid can end the stage within the call, for instance when the row is missing. Going on
    // would then raise the blocker and switch dragging off after HideGuid had already cleaned up,
    // with no guide left to undo it.
    if (!running_) return;  // ended in its first step
    if (EventPermeate) EventPermeate->Show();
    if (VoCamera* cam = Camera()) cam->DisableDrag();
}

// Cancels the three waits that carry no serial check of their own. The other delays compare
// stepSerial_ or running_ when they fire, or are meant to outlive the step.
void VoGuidManager::StopWaits() {
    engine::CancelDelay(hideDialogWait_);
    engine::CancelDelay(hideGuideWait_);
    engine::CancelDelay(autoNextWait_);
    hideDialogWait_ = hideGuideWait_ = autoNextWait_ = {};
}

// Enters a step: drops the waits of the last one, then handles the row as a spawn step or as a
// target and dialogue step. It may run inside a tap or message handler of the step before, so
// those handlers clear their own state before they come here.
void VoGuidManager::DoGuid(int id) {
    StopWaits();
    // Makes callbacks captured under the old number stale. A search retry made in step serial 7,
    // say, finds 8 here and returns without touching the new step's target.
    ++stepSerial_;
    if (!doseTriggerUI) {
        if (Hand) Hand->Hide();
        hasUITarget = false;
    }
    enableClickAnywhere = false;
    // With no target the blocker swallows taps, so nothing gets through between steps until a new
    // target is found or its dialogue has finished.
    if (EventPermeate) EventPermeate->SetTarget(nullptr);
    guidData = Veltrix::ConfigManager::Instance().GetGuidData(id);
    if (!guidData) {
        EndUnrecorded("step " + std::to_string(id) + " has no row");
        return;
    }
    const RowPakSpace::VoGuidData& row = *guidData;

    // Spawn step: one agent from the named pool, then on to the next step.
    if (!row.InvokeAIPool.empty()) {
        // If the named object or its pool component is absent, the row falls through and is
        // treated as an ordinary step.
        engine::GameObject* poolObject = world()->Find(row.InvokeAIPool);
        auto* pool = poolObject ? poolObject->GetComponent<::AIPool>() : nullptr;
        if (pool) {
            aiPoolTarget = poolObject;
            pool->SetSpawnCount(1);
            pool->ForceSpawn = true;
            pool->Create();
            const int next = row.NextID;
            // Held as a Ref because the pool may be destroyed during the wait. Its cleanup comes
            // before the running_ test, so ForceSpawn is cleared even when the guide ended
            // meanwhile.
            engine::Ref<::AIPool> kept = pool;
            engine::Delay(this, kSpawnSettle, [this, kept, next] {
                if (::AIPool* p = kept.Get()) {
                    p->ForceSpawn = false;
                    if (p->GetComponent<::AIPoolAuto>()) p->gameObject()->SetActive(false);
                }
                if (!running_) return;
                // The current step moves along with the jump; otherwise the next-condition lookup
                // and the recorded step id would still refer to the spawn row.
                curStepID = nextStepID = next;
                DoGuid(next);
            });
            return;
        }
    }

    hasUIStep = false;
    restPending_ = false;
    if (!row.UITarget.empty()) {
        if (Hand) Hand->Hide();
        uiTarget = nullptr;
        hasUITarget = false;
        uiSearching_ = false;
        missLogged_ = false;
        // Such a row waits for the UI animation event before it searches, since the target may not
        // be in place until then. The listener is added once and stays until the target is found
        // or the stage ends unrecorded.
        if (Yes(row.WaitUIAnimation)) {
            hasUIStep = true;
            if (!listening3033_) {
                EventManager::Instance().AddListener<EventType::VoGuide_UIAnimationFinish>(
                    this, &VoGuidManager::OnUIAnimationFinish);
                listening3033_ = true;
            }
            // These three steps raise the event themselves after a fixed wait, so they do not
            // depend on a screen to announce its animation. The serial test keeps a late broadcast
            // from reaching a later step.
            if (id == 1220 || id == 1222 || id == 1224) {
                const uint64_t serial = stepSerial_;
                engine::Delay(this, kSpecialStepWait, [this, serial] {
                    if (serial == stepSerial_ && running_)
                        EventManager::Instance().Broadcast<EventType::VoGuide_UIAnimationFinish>();
                });
            }
        } else {
            // The patience clock starts once per search, not once per retry, or it would never run
            // out.
            searchStarted_ = engine::Time::timeAsDouble();
            SearchUITarget();
            if (!running_) return;
        }
    }
    // Only rows that wait for the UI animation hold back their dialogue. For other rows hasUIStep
    // is false, so RestOfStep runs at once even while the search for the target is still retrying.
    if (hasUIStep && !hasUITarget) {
        restPending_ = true;  // Update runs it once the target is found
        return;
    }
    RestOfStep();
}

void VoGuidManager::OnUIAnimationFinish() {
    // A repeated event is ignored while a search is running or after it succeeded; starting again
    // would reset the patience clock and stack a second chain of retries.
    if (!running_ || !hasUIStep || hasUITarget || uiSearching_) return;
    searchStarted_ = engine::Time::timeAsDouble();
    SearchUITarget();
}

// Answers whether the search has used up its time since searchStarted_, and logs the reason if so.
// Callers then pass an empty reason to EndUnrecorded so the failure is not logged twice.
bool VoGuidManager::OutOfPatience(const char* kind, const std::string& name) {
    if (engine::Time::timeAsDouble() - searchStarted_ < kTargetPatience) return false;
    // A warning: the game goes on; what the row names may belong to a screen not built yet.
    engine::Log::Warning(std::string("=== 新手引导 ") + kind + name + " 10 秒仍未找到，本阶段结束（未记录）");
    return true;
}

void VoGuidManager::SearchUITarget() {
    if (!guidData) return;
    const int id = guidData->ID;
    DataManager* dm = DataManager::Instance();
    // These two steps point at buttons that must first be shown, so the request precedes the
    // lookup and is repeated with each retry.
    if (dm && id == VoGuidConfig::SPGuide2ShowMergeButton) dm->ShowMergeBoxBtn();
    if (dm && id == VoGuidConfig::SPGuide2ShowMarketButton) dm->ShowMarketBoxBtn();
    const std::string& name = guidData->UITarget;
    engine::GameObject* target = world()->Find(name);
    if (!target) {
        if (OutOfPatience("未找到UI对象：", name)) {
            uiSearching_ = false;
            EndUnrecorded("");
            return;
        }
        // Screens open a frame or two after their button; the first miss is expected.
        if (!missLogged_) engine::Log::Info("=== 新手引导 未找到UI对象：" + name + "！持续寻找中...");
        missLogged_ = true;
        uiSearching_ = true;
        // The retry carries the serial of the step that asked for it. Without that test a search
        // could go on after the step had changed and look for the new row's target in a second
        // chain.
        const uint64_t serial = stepSerial_;
        engine::Delay(this, kSearchRetry, [this, serial] {
            if (serial != stepSerial_ || !running_) return;
            SearchUITarget();
        });
        return;
    }
    // The wait before pointing applies when one of the two special buttons is found at the first
    // try. After a retry uiSearching_ is true and the hand goes there at once. The flag is read
    // here, so it must be cleared afterwards.
    const bool handLater =
        !uiSearching_ && (id == VoGuidConfig::SPGuide2ShowMergeButton || id == VoGuidConfig::SPGuide2ShowMarketButton);
    uiSearching_ = false;
    UITargetFound(target, handLater);
}

// Takes over a found target: hooks it if the row wants a tap, points the hand and marks it as
// found. That last flag is what lets Update run a held-back RestOfStep.
void VoGuidManager::UITargetFound(engine::GameObject* target, bool handLater) {
    uiTarget = target;
    doseTriggerUI = Yes(guidData->DoseTriggerUI);
    if (doseTriggerUI) {
        AddHook(target, &VoGuidManager::OnUITargetTap);
        // While a dialogue is typing the target is not opened to taps here; OnDialogComplete hands
        // it to the blocker when the line is done.
        if (!hasDialog && EventPermeate) EventPermeate->SetTarget(target);
    }
    if (handLater) {
        const uint64_t serial = stepSerial_;
        engine::Ref<engine::GameObject> kept = target;
        engine::Delay(this, kSpecialStepWait, [this, serial, kept] {
            if (serial == stepSerial_ && running_ && kept) PointHand(kept.Get());
        });
    } else {
        PointHand(target);
    }
    hasUITarget = true;
    if (hasUIStep && listening3033_) {
        EventManager::Instance().RemoveListener<EventType::VoGuide_UIAnimationFinish>(
            this, &VoGuidManager::OnUIAnimationFinish);
        listening3033_ = false;
    }
}

// Aims at the middle of a UI rectangle rather than at its pivot. With a local centre of (100, 50)
// and a scale of 0.5, the unrotated point lies 50 right and 25 above the target's origin. Objects
// without a rectangle use their plain position.
void VoGuidManager::PointHand(engine::GameObject* target) {
    if (!Hand || !target) return;
    engine::Vector3 p = target->transform()->position();
    // The rectangle's centre is in the target's own units: a scaled canvas scales it too.
    if (auto* rt = target->rectTransform()) p = rt->TransformPoint({rt->rect().center().x, rt->rect().center().y, 0});
    Hand->ToPosition(p, guidData ? guidData->UIHandDirection : RowPakSpace::VoGuidDirection::None);
}

VoGuidButton* VoGuidManager::AddHook(engine::GameObject* target, void (VoGuidManager::*action)()) {
    // Clears earlier hooks first, so that one tap does not run two actions and advance two steps.
    RemoveHook(target);
    auto* hook = target->AddComponent<VoGuidButton>();
    hook->SetListener([this, action] { (this->*action)(); });
    return hook;
}

// Accepts null, since the target may be gone by the time a step ends. The action is emptied before
// the destroy call, so a hook that lingers for a moment has nothing left to run.
void VoGuidManager::RemoveHook(engine::GameObject* target) {
    if (!target) return;
    for (VoGuidButton* hook : target->GetComponents<VoGuidButton>()) {
        hook->RemoveListener();
        target->world()->Destroy(hook);
    }
}

void VoGuidManager::HideDialogAndMascot() {
    SetActive(DialogGroup, false);
    if (Animator) Animator->gameObject()->SetActive(false);
}

// The second half of a step: mascot, dialogue, follow target, scene target and the pause or resume
// message. It is called by DoGuid, or by Update when the step had to wait for its UI target.
void VoGuidManager::RestOfStep() {
    restPending_ = false;
    if (!guidData) return;
    const RowPakSpace::VoGuidData& row = *guidData;
    if (row.MascotPose != RowPakSpace::VoGuideMascotPose::None && Animator)
        Animator->PlayAnimation(Tools::VoGuid::Scripts::VoGuidAnimator::PoseName(row.MascotPose));

    if (row.DialogContentID <= 0) {
        HideDialogAndMascot();
        hasDialog = false;
        // With no dialogue and no tap wanted, the target has served its purpose; dropping the flag
        // keeps later tests from treating it as awaited.
        if (!doseTriggerUI) {
            if (Hand) Hand->Hide();
            hasUITarget = false;
        }
    } else {
        // Set before the follow and scene parts below, which read it to decide whether the blocker
        // may open now or must wait for the end of the line.
        hasDialog = true;
        SetActive(DialogGroup, true);
        SetActive(DialogComplete, false);
        if (Animator) Animator->gameObject()->SetActive(true);
        // A line's completion can arrive after its step was replaced or the guide closed; the
        // serial and running_ tests then drop it.
        const uint64_t serial = stepSerial_;
        Dialog->SetDialogContent(row.DialogContentID, [this, serial] {
            if (serial == stepSerial_ && running_) OnDialogComplete();
        });
    }

    if (!row.FollowTarget.empty()) {
        // The follow search shares searchStarted_ with the UI search, so the clock is restarted
        // here to give it its full time.
        searchStarted_ = engine::Time::timeAsDouble();
        missLogged_ = false;
        SearchFollowTarget(true);
        if (!running_) return;
    }

    if (!row.SceneTarget.empty()) {
        // The scene object is looked up once, unlike the UI and follow targets, which are retried.
        if (engine::GameObject* target = world()->Find(row.SceneTarget)) {
            sceneTarget = target;
            engine::Vector3 p = target->transform()->position();
            auto* collider = target->GetComponent<engine::BoxCollider>();
            // Adds the collider's centre so that arrow and camera aim at the part that can be hit,
            // not at the object's origin.
            if (collider) p = p + collider->center;
            if (SceneArrow) SceneArrow->ShowAt(p);
            sceneTargetCollider = collider;
            if (collider) {
                // The true size is kept before the box grows: a 2 by 1 by 2 box becomes 10 by 5 by
                // 10 while it waits. OnSceneTargetTap or EndUnrecorded puts the kept size back.
                sceneTargetSize = collider->size;
                collider->size = collider->size * 5;  // easy to hit while it waits
            }
            hasSceneTarget = true;
            AddHook(target, &VoGuidManager::OnSceneTargetTap);
            if (VoCamera* cam = Camera()) cam->MoveTo(p, false, {}, {}, true);
            if (!hasDialog && EventPermeate) EventPermeate->SetTarget(target);
        }
    }

    if (row.PauseResumeAI != RowPakSpace::VoGuidPauseResume::None) {
        const auto message = row.PauseResumeAI == RowPakSpace::VoGuidPauseResume::Pause ? VoGuidAIMessageEnum::Pause
                                                                                         : VoGuidAIMessageEnum::Resume;
        // The message is copied into the callback and no serial is checked, so it still goes out
        // when the guide has moved to another step during the delay.
        engine::Delay(this, kPauseResumeDelay, [message] { Messages().Send(MessageName(message)); });
    }
}

// Finds the object the camera is to follow and retries until patience runs out. Once found, the
// step waits for the NextStep message, which OnFollowArrived turns into an advance.
void VoGuidManager::SearchFollowTarget(bool first) {
    if (!guidData) return;
    const std::string& name = guidData->FollowTarget;
    if (engine::GameObject* target = world()->Find(name)) {
        followTarget = target;
        hasFollowTarget = true;
        // The flag prevents a second registration, which could deliver one arrival twice.
        if (!listeningFollow_) {
            Messages().AddListener(MessageName(VoGuidMessageEnum::NextStep), this, &VoGuidManager::OnFollowArrived);
            listeningFollow_ = true;
        }
        if (VoCamera* cam = Camera()) cam->Follow(target->transform());
        return;
    }
    if (OutOfPatience("未找到场景追踪对象：", name)) {
        EndUnrecorded("");
        return;
    }
    // The agent comes after its pool's delay: a miss at first is expected.
    if (first) engine::Log::Info("=== 新手引导 未找到场景追踪对象：" + name + "！持续寻找中...");
    const uint64_t serial = stepSerial_;
    engine::Delay(this, kSearchRetry, [this, serial] {
        // and one frame more
        engine::Delay(this, 0, [this, serial] {
            if (serial == stepSerial_ && running_) SearchFollowTarget(false);
        });
    });
}

// Decides how the finished step may be left. A UI target to tap comes first, then a scene target;
// with neither, the last step waits for a closing tap and other steps follow the configured
// condition.
void VoGuidManager::OnDialogComplete() {
    hasDialog = false;
    if (!guidData) return;
    const RowPakSpace::VoGuidData& row = *guidData;
    SetActive(DialogComplete, true);
    // Rewritten for each finished line, so a Hide setting from an earlier dialogue does not carry
    // over into this one.
    isAutoHide = row.DialogCompleteState == RowPakSpace::VoGuidDialogCompleteStateEnum::Hide;
    if (isAutoHide) hideDialogWait_ = engine::Delay(this, VoGuidConfig::DialogDelayHideTime, [this] { HideDialogAndMascot(); });
    if (hasUITarget && doseTriggerUI) {
        if (EventPermeate) EventPermeate->SetTarget(uiTarget.Get());
        return;
    }
    if (hasSceneTarget) {
        if (EventPermeate) EventPermeate->SetTarget(sceneTarget.Get());
        return;
    }
    nextStepID = row.NextID;
    // The last step returns before curStepID is moved, because HideGuid records that id as the
    // stage's end step.
    if (row.NextID <= 0) {
        enableClickAnywhere = true;
        isLastGuid = true;
        return;
    }
    // The condition is looked up for the step just read, so curStepID may change only inside the
    // cases. For Click and Auto it is set to the next id here, and the later tap or timer simply
    // runs DoGuid on it.
    switch (Veltrix::ConfigManager::Instance().GetNextGuidCondition(curStepID)) {
        case RowPakSpace::VoGuidNextDialogCondition::Event:
            if (!listeningEvent_) {
                Messages().AddListener(MessageName(VoGuidMessageEnum::NextStep), this, &VoGuidManager::OnMessageAdvance);
                listeningEvent_ = true;
            }
            break;
        case RowPakSpace::VoGuidNextDialogCondition::Click:
            enableClickAnywhere = true;
            curStepID = nextStepID;
            break;
        case RowPakSpace::VoGuidNextDialogCondition::Auto:
            enableClickAnywhere = true;
            curStepID = nextStepID;
            // A step with a follow target gets no timer and can wait for the arrival. Otherwise a
            // tap within the one-second wait moves on early, and StopWaits in DoGuid then cancels
            // the timer, so the step is not entered twice.
            if (!hasFollowTarget)
                autoNextWait_ = engine::Delay(this, VoGuidConfig::DialogDelayNextTime, [this] { DoGuid(curStepID); });
            break;
        default: break;
    }
}

void VoGuidManager::Update() {
    if (!running_) return;
    // Picks up the part of the step that DoGuid held back, now that the target exists. RestOfStep
    // clears restPending_ first, so it runs once.
    if (restPending_ && hasUITarget) RestOfStep();
    // A tap anywhere does not count while the step wants a particular target tapped; the hook on
    // that target handles it.
    if (!enableClickAnywhere || hasSceneTarget || (hasUITarget && doseTriggerUI)) return;
    if (!engine::Input::Of(*world()).GetMouseButtonUp(0)) return;
    // Cleared before acting, so one release is used once; DoGuid or the next finished dialogue
    // decides whether taps count again.
    enableClickAnywhere = false;
    if (isLastGuid) {
        HideGuid();
        return;
    }
    // For a dialogue that hides itself, the tap clears it from the screen and does not advance. An
    // Auto step's timer is left running and still brings the next step.
    if (isAutoHide) {
        HideDialogAndMascot();
        if (!doseTriggerUI && Hand) Hand->Hide();
        return;
    }
    DoGuid(curStepID);
}

void VoGuidManager::OnUITargetTap() {
    // The flags are cleared before TargetCompletion because that call enters the next step. DoGuid
    // reads doseTriggerUI to decide on hiding the hand, and the new step may set both flags again;
    // clearing them afterwards would wipe its values.
    if (Hand) Hand->Hide();
    doseTriggerUI = false;
    hasUITarget = false;
    engine::GameObject* target = uiTarget.Get();
    TargetCompletion(target);
    engine::Log::Info("=== 新手引导 UI对象 被点击");
}

void VoGuidManager::OnSceneTargetTap() {
    if (SceneArrow) SceneArrow->Hide();
    hasSceneTarget = false;
    // The size must be back before the next step starts. If that step used the same object, a side
    // of 2 would otherwise be saved as 10 and grow to 50.
    if (sceneTargetCollider) sceneTargetCollider->size = sceneTargetSize;
    TargetCompletion(sceneTarget.Get());
    engine::Log::Info("=== 新手引导 场景对象 被点击");
}

void VoGuidManager::TargetCompletion(engine::GameObject* target) {
    RemoveHook(target);
    Advance();
}

// Moves to the current row's NextID. With none left the stage ends, and curStepID still holds the
// last step, which is what gets recorded.
void VoGuidManager::Advance() {
    if (!guidData) return;
    nextStepID = guidData->NextID;
    if (nextStepID <= 0) {
        if (EventPermeate) EventPermeate->Hide();
        HideGuid();
        return;
    }
    curStepID = nextStepID;
    DoGuid(nextStepID);
}

void VoGuidManager::OnFollowArrived(const engine::Message&) {
    // NextStep is a shared message, so it is ignored unless an object is being followed.
    if (!hasFollowTarget) return;
    hasFollowTarget = false;
    // Listener, flag and camera are released before Advance, since the next step may follow
    // another object and register again within that call.
    if (listeningFollow_) {
        Messages().RemoveListener(MessageName(VoGuidMessageEnum::NextStep), this, &VoGuidManager::OnFollowArrived);
        listeningFollow_ = false;
    }
    if (VoCamera* cam = Camera()) cam->isFollowing = false;
    Advance();
    engine::Log::Info("=== 新手引导 场景追踪对象 到达目的地");
}

void VoGuidManager::OnMessageAdvance(const engine::Message&) {
    // Unregisters before advancing: the next step's dialogue may also end on an event, and it adds
    // the listener only when the flag is down.
    if (listeningEvent_) {
        Messages().RemoveListener(MessageName(VoGuidMessageEnum::NextStep), this, &VoGuidManager::OnMessageAdvance);
        listeningEvent_ = false;
    }
    Advance();
}

// The common end of a stage, for a normal finish and for EndUnrecorded alike. It resets the step
// flags, stops the waits, hides the pieces and reports to the stage manager.
void VoGuidManager::HideGuid() {
    hasUIStep = hasFollowTarget = doseTriggerUI = isLastGuid = isAutoHide = hasDialog = hasUITarget = false;
    restPending_ = false;
    StopWaits();
    // Makes pending searches and dialogue callbacks stale even if a new stage sets running_ again
    // before they fire.
    ++stepSerial_;
    SetActive(GuidCanvas, false);
    HideDialogAndMascot();
    if (Hand) Hand->Hide();
    // The old value is kept and running_ lowered before saving, so a second call hides the pieces
    // again but does not save or consume another stage.
    const bool wasRunning = running_;
    running_ = false;
    if (wasRunning) SaveGuid();
    if (VoCamera* cam = Camera()) cam->EnableDrag();
}

// The row on which the stage ends decides: if it is marked for recording, its id is saved as the
// end step. Otherwise, or with no row, the stage is released without being recorded here.
void VoGuidManager::SaveGuid() {
    if (!stageManager) return;
    if (guidData && Yes(guidData->IsRecord)) stageManager->SaveGuid(curStepID);
    else stageManager->EndUnrecorded();
}

// Ends the running stage where it stands, recording nothing: the blocker drops,
// the target hooks and listeners go, and the scheduler is told.
void VoGuidManager::EndUnrecorded(const std::string& why) {
    // An empty reason means OutOfPatience has already logged the cause.
    if (!why.empty()) engine::Log::Error("=== 新手引导 " + why + "，本阶段结束（未记录）");
    // The listeners go before the stage is released; one left behind could advance or search in a
    // later stage that never asked for it.
    if (listening3033_) {
        EventManager::Instance().RemoveListener<EventType::VoGuide_UIAnimationFinish>(
            this, &VoGuidManager::OnUIAnimationFinish);
        listening3033_ = false;
    }
    if (listeningFollow_) {
        Messages().RemoveListener(MessageName(VoGuidMessageEnum::NextStep), this, &VoGuidManager::OnFollowArrived);
        listeningFollow_ = false;
    }
    if (listeningEvent_) {
        Messages().RemoveListener(MessageName(VoGuidMessageEnum::NextStep), this, &VoGuidManager::OnMessageAdvance);
        listeningEvent_ = false;
    }
    if (VoCamera* cam = Camera()) cam->isFollowing = false;
    RemoveHook(uiTarget.Get());
    if (sceneTarget) {
        RemoveHook(sceneTarget.Get());
        // The size is put back only while the scene target is still waiting; after a tap
        // OnSceneTargetTap has already done it.
        if (hasSceneTarget && sceneTargetCollider) sceneTargetCollider->size = sceneTargetSize;
        hasSceneTarget = false;
        if (SceneArrow) SceneArrow->Hide();
    }
    if (EventPermeate) EventPermeate->Hide();
    guidData = nullptr;  // so the end is not recorded
    running_ = true;  // HideGuid tells the scheduler once
    HideGuid();
}

// ---------------------------------------------------------------- scene-bindable operations

void VoGuidManager::ShowGuid() {
    SetActive(GuidCanvas, true);
    if (Animator) Animator->gameObject()->SetActive(true);
}

void VoGuidManager::HideGuidDelay() {
    // Acts only on a row whose dialogue is set to hide. The wait shares StopWaits with the others,
    // so entering a new step keeps it from closing the canvas under that step.
    if (!guidData || guidData->DialogCompleteState != RowPakSpace::VoGuidDialogCompleteStateEnum::Hide) return;
    isAutoHide = true;
    hideGuideWait_ = engine::Delay(this, VoGuidConfig::DialogDelayHideTime, [this] {
        SetActive(GuidCanvas, false);
        if (Animator) Animator->gameObject()->SetActive(false);
    });
}

void VoGuidManager::HideEventPermeate() {
    if (EventPermeate) EventPermeate->Hide();
}

void VoGuidManager::ClickToNextGuid() {
    // Gives the same state as the Click case in OnDialogComplete: the next release of the pointer
    // makes Update run DoGuid on nextStepID.
    enableClickAnywhere = true;
    curStepID = nextStepID;
}

engine::GameObject* VoGuidManager::currentTarget() const {
    // What the blocker currently lets taps through to; null when no guide runs, even if an old
    // target is still set.
    return running_ && EventPermeate ? EventPermeate->target.Get() : nullptr;
}

bool VoGuidManager::typing() const { return running_ && Dialog && !Dialog->IsDialogComplete; }

// Mirrors the tests in Update and must change along with them. Typing counts as well, because a
// tap then finishes the line.
bool VoGuidManager::waitsForTapAnywhere() const {
    if (!running_) return false;
    if (typing()) return true;
    return enableClickAnywhere && !hasSceneTarget && !(hasUITarget && doseTriggerUI);
}

// ---------------------------------------------------------------- the stage scheduler

std::vector<int>* VoGuidStageManager::GetSaveGuids() {
    DataManager* dm = DataManager::Instance();
    return dm ? dm->Guide.GetPassedGuides() : nullptr;
}

// A missing saved list counts as nothing passed.
bool VoGuidStageManager::Passed(int id) const {
    return passedGuidList && std::find(passedGuidList->begin(), passedGuidList->end(), id) != passedGuidList->end();
}

// Marks the step 1301 stage as passed when the map already has entries in tianfuHaveList. With
// both set, it is also marked when masterLv is zero or less and the merge guide is done. Without
// map data nothing changes.
void VoGuidStageManager::ApplyTalentRules(bool both) {
    DataManager* dm = DataManager::Instance();
    const Veltrix::MapData* map = dm ? dm->GetMapData() : nullptr;
    if (!dm || !map) return;
    if (!map->tianfuHaveList.empty()) dm->Guide.SaveGuidStep(1301);
    if (both && map->masterLv <= 0 && dm->Guide.DoesMergeGuidePassed()) dm->Guide.SaveGuidStep(1301);
}

bool VoGuidStageManager::IsStagePassed(int id) {
    // The list is fetched and the talent rules applied again before the answer, since progress may
    // have changed after Start.
    passedGuidList = GetSaveGuids();
    ApplyTalentRules(true);
    return Passed(id);
}

// Collects the stages whose first step is not yet passed. realStageDataList keeps the rows in
// table order, and triggerConditionDic groups their values by condition: Money 100, Time 300,
// Money 500 gives Money [100, 500] and Time [300]. ConsumeCurrent relies on both lists sharing
// this order.
void VoGuidStageManager::Start() {
    passedGuidList = GetSaveGuids();
    ApplyTalentRules(false);
    if (auto* manager = GetComponent<VoGuidManager>(); manager && manager->EventPermeate)
        manager->EventPermeate->Hide();
    const RowPakSpace::Table* config = Veltrix::ConfigManager::Instance().Config();
    if (config) {
        for (const auto& row : config->VoGuidStageData) {
            if (Passed(row.StartStep)) continue;
            realStageDataList.push_back(row);
            auto it = std::find_if(triggerConditionDic.begin(), triggerConditionDic.end(),
                                   [&](const auto& e) { return e.first == row.TriggerCondition; });
            if (it == triggerConditionDic.end())
                triggerConditionDic.push_back({row.TriggerCondition, {row.TriggerValue}});
            else it->second.push_back(row.TriggerValue);
        }
    }
    RegistMessage();
}

// Listeners are added only for stages not yet passed, so it must run after Start has fetched the
// saved list.
void VoGuidStageManager::RegistMessage() {
    EventManager& bus = EventManager::Instance();
    if (!Passed(1401)) {
        bus.AddListener<EventType::VoGuide_5MinuteOnlineReward>(this, &VoGuidStageManager::On5MinuteOnlineReward);
    }
    if (!Passed(1501)) {
        bus.AddListener<EventType::VoGuide_UnlockBar2>(this, &VoGuidStageManager::OnUnlockBar2);
    }
    if (!Passed(1701)) {
        bus.AddListener<EventType::VoGuide_FreeCardBox>(this, &VoGuidStageManager::OnFreeCardBox);
    }
}

// Looks for an unpassed stage of the current scene that starts on the Scene condition. Asking also
// has an effect: when there is none, the guide manager's forceCreateAIInGuide is switched on.
bool VoGuidStageManager::DoesNeedGuid() {
    passedGuidList = GetSaveGuids();
    ApplyTalentRules(true);
    const RowPakSpace::Table* config = Veltrix::ConfigManager::Instance().Config();
    if (config)
        for (const auto& row : config->VoGuidStageData)
            if (row.SceneID == curSceneID && row.TriggerCondition == VoGuidTriggerCondition::Scene && !Passed(row.StartStep))
                return true;
    if (auto* manager = GetComponent<VoGuidManager>()) manager->forceCreateAIInGuide = true;
    return false;
}

double VoGuidStageManager::GetMoney() {
    // Without game data the amount reads as zero, so a positive threshold is not met.
    DataManager* dm = DataManager::Instance();
    return dm ? dm->Currency().GetNowCoinNum() : 0;
}

int VoGuidStageManager::GetStar(int) {
    DataManager* dm = DataManager::Instance();
    return dm ? dm->Currency().GetBuildingStarLevel() : 0;
}

int VoGuidStageManager::GetDiamond() {
    DataManager* dm = DataManager::Instance();
    return dm ? dm->Currency().GetNowDiaNum() : 0;
}

void VoGuidStageManager::UpdateGuide1001Time() { guide1001Time += engine::Time::deltaTime(); }

void VoGuidStageManager::Update() {
    const float dt = engine::Time::deltaTime();
    // Counted ahead of the returns below, because the first stage's time must also run while a
    // guide is on screen.
    if (startGuide1001) guide1001Time += dt;
    DataManager* dm = DataManager::Instance();
    // Online time starts once the first stage has passed and stands still while a guide runs, so
    // Time stages measure play outside the guide.
    if (dm && dm->Guide.DoesFirstGuideStagePassed()) {
        if (isGuiding) return;
        onlineTime += dt;
    }
    if (isGuiding) return;
    addTime += dt;
    // Conditions are checked at intervals rather than each frame; the sum restarts from zero and
    // any excess is dropped.
    if (addTime < checkGuideTime) return;
    addTime = 0;
    UpdateGuid();
}

// Tests the first value of each condition, in the order the groups were built, and takes the first
// one met. With Money [100, 500] and 600 coins the 100 stage starts; the 500 one gets its turn
// after that has been consumed. Message stages are not met here and start through
// OnMessageTrigger.
void VoGuidStageManager::UpdateGuid() {
    needRemoveCondition = false;
    for (const auto& [kind, values] : triggerConditionDic) {
        if (values.empty()) continue;
        const float v = values.front();
        bool met = false;
        switch (kind) {
            case VoGuidTriggerCondition::Scene: met = true; break;
            case VoGuidTriggerCondition::Money: met = GetMoney() >= v; break;
            case VoGuidTriggerCondition::Star: met = v <= GetAllStar(); break;
            case VoGuidTriggerCondition::Time: met = onlineTime >= v; break;
            default: break;
        }
        if (met) {
            triggerCondition = kind;
            needRemoveCondition = true;
            break;
        }
    }
    // The start waits until the loop is over, because StartGuid can reach ConsumeCurrent, which
    // erases from the very list being walked.
    if (!needRemoveCondition) return;
    isGuiding = true;
    if (!StartGuid(triggerCondition)) isGuiding = false;
}

bool VoGuidStageManager::StartGuid(VoGuidTriggerCondition contion) {
    auto it = std::find_if(realStageDataList.begin(), realStageDataList.end(),
                           [&](const auto& s) { return s.TriggerCondition == contion; });
    if (it == realStageDataList.end()) return false;
    // A copy, not a reference: saving the stage, or a guide that fails in its first step, erases
    // the list entry while this call is still running.
    const RowPakSpace::VoGuidStageData stage = *it;
    // ConsumeCurrent later uses this to find which stage to remove, so it must name the condition
    // that really started.
    triggerCondition = contion;
    isGuiding = true;
    HideUILayersTwice();
    if (IsStagePassed(stage.StartStep)) {
        SaveGuid(stage.EndStep);  // passed meanwhile: used up without running
        return true;
    }
    startGuide1001 = stage.StartStep == VoGuidConfig::Scene1Guid1StartID;
    // These two stages are saved as passed when they begin, not when they end, so one that is cut
    // short is not collected again by a later Start.
    if (stage.StartStep == VoGuidConfig::Guide2ComplexCarStartID || stage.StartStep == VoGuidConfig::Guide3TianFuStartID)
        if (DataManager* dm = DataManager::Instance()) dm->Guide.SaveGuidStep(stage.StartStep);
    if (auto* manager = GetComponent<VoGuidManager>()) manager->StartGuid(stage.StartStep);
    return true;
}

void VoGuidStageManager::OnMessageTrigger(int stepID) {
    // A message that comes during another guide is dropped, not queued.
    if (isGuiding) return;
    // With no message stage pending nothing starts, and nothing is marked as running.
    if (!StartGuid(VoGuidTriggerCondition::Message)) return;
    // Saved after the start on purpose: were the step marked first, IsStagePassed could find the
    // stage done and use it up without running it.
    if (DataManager* dm = DataManager::Instance()) dm->Guide.SaveGuidStep(stepID);
}

// Closes a stage by its end step: sends the events tied to that id, saves the progress, removes
// the stage from the pending lists and schedules the release.
void VoGuidStageManager::SaveGuid(int endStep) {
    DataManager* dm = DataManager::Instance();
    Veltrix::RecordManager& record = Veltrix::RecordManager::Instance();
    if (endStep == VoGuidConfig::Guide3TianFuEndID) record.SendGuidEvent(9003);
    if (endStep == VoGuidConfig::Guide2ComplexCarEndID) record.SendGuidEvent(9002);
    if (endStep == VoGuidConfig::Scene1Guid1EndID) {
        startGuide1001 = false;
        engine::Log::Info("!@!@!@!@ 第一阶段引导时间：" + std::to_string(guide1001Time));
        if (dm) dm->Guide.SetFirstGuidePassTime(guide1001Time);
        engine::Delay(this, kRewardDelay, [this] { ShowSevenBonusAfterFirstGuide(); });
        EventManager::Instance().Broadcast<EventType::StartPopADTimerCD>();
        EventManager::Instance().Broadcast<EventType::VoGuide_FirstGuideFinish>();
        record.SendGuidEvent(9001);
    }
    // Stages are recognised as passed by their start step, so that is saved along with the end
    // step: finishing a stage from 1001 to 1030 saves both. It has to happen before ConsumeCurrent
    // removes the row searched here.
    for (const auto& stage : realStageDataList) {
        if (stage.EndStep != endStep) continue;
        EventManager::Instance().Broadcast<EventType::VoGuide_UpdateProcessCD>();
        if (dm) dm->Guide.SaveGuidStep(stage.StartStep);
    }
    if (dm) dm->Guide.SaveGuidStep(endStep);
    ConsumeCurrent();
    ReleaseLater();
}

// Removes the first value and the first row of the condition that ran, keeping the two lists in
// step. Money [100, 500] becomes [500]; a group's last value takes the whole group with it, so
// UpdateGuid no longer sees that condition.
void VoGuidStageManager::ConsumeCurrent() {
    auto key = std::find_if(triggerConditionDic.begin(), triggerConditionDic.end(),
                            [&](const auto& e) { return e.first == triggerCondition; });
    if (key != triggerConditionDic.end()) {
        if (key->second.size() <= 1) triggerConditionDic.erase(key);
        else key->second.erase(key->second.begin());
    }
    auto stage = std::find_if(realStageDataList.begin(), realStageDataList.end(),
                              [&](const auto& s) { return s.TriggerCondition == triggerCondition; });
    if (stage != realStageDataList.end()) realStageDataList.erase(stage);
}

void VoGuidStageManager::ReleaseLater() {
    engine::Delay(this, kReleaseDelay, [this] { ResetGuidingFalse(); });
}

// Releases the scheduler after a stage that is not to be recorded. The stage leaves the pending
// lists but is not saved here; the first stage is the exception and is closed as if it had
// finished.
void VoGuidStageManager::EndUnrecorded() {
    auto stage = std::find_if(realStageDataList.begin(), realStageDataList.end(),
                              [&](const auto& s) { return s.TriggerCondition == triggerCondition; });
    if (stage != realStageDataList.end() && stage->StartStep == VoGuidConfig::Scene1Guid1StartID) {
        // A launch with the garage still shut would be stuck: the first stage counts as passed.
        engine::Log::Error("=== 新手引导 第一阶段未记录便结束，按已完成记录，车库照常开放");
        // The end step is passed by value, so it survives SaveGuid erasing the row it came from.
        // Consuming and releasing happen in that call, hence the return.
        SaveGuid(stage->EndStep);
        return;
    }
    startGuide1001 = false;
    ConsumeCurrent();
    ReleaseLater();
    // Back on the main screen, as the stage began: nothing it opened is left over the game.
    HideUILayers();
}

void VoGuidStageManager::ShowSevenBonusAfterFirstGuide() { Veltrix::UI::UIManager::ShowById("RewardUI"); }

void VoGuidStageManager::HideUILayers() {
    Veltrix::UI::UIManager::ShowById("MainPanelUIQ");
    Veltrix::UI::UIManager::HideLayer<PopupPanelLayer>();
    Veltrix::UI::UIManager::HideLayer<PopupPanelLayerSetting>();
}

// The second pass catches popups that open during the short delay after the first.
void VoGuidStageManager::HideUILayersTwice() {
    HideUILayers();
    engine::Delay(this, kHideAgainDelay, [this] { HideUILayers(); });
}

// ---------------------------------------------------------------- the seam

namespace {

// Answers the game's guide questions through whichever guide manager is in the world at that
// moment. With none, no guide is running or needed, and DoseCloseAIPool is true.
class SceneGuideQueries final : public Veltrix::GuideQueries {
public:
    bool IsGuiding() override {
        VoGuidManager* g = Live();
        return g && g->IsGuiding();
    }
    bool DoseNeedGuid() override {
        VoGuidManager* g = Live();
        return g && g->DoseNeedGuid();
    }
    bool DoseCloseAIPool() override {
        VoGuidManager* g = Live();
        return !g || g->DoseCloseAIPool();
    }

private:
    // Looked up on each call instead of being cached, because the manager can destroy its own
    // object and the world itself may not be bound yet.
    static VoGuidManager* Live() {
        engine::World* w = engine::TryBound<engine::World>();
        return w ? w->FindFirstComponent<VoGuidManager>() : nullptr;
    }
};

}  // namespace

void BindGuideSeams(secondgear::Game& game) { game.Bind<Veltrix::GuideQueries>(std::make_unique<SceneGuideQueries>()); }
