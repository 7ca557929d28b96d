#pragma once
// The new-player guide: its step engine (VoGuidManager) and its stage scheduler
// (VoGuidStageManager), on the scene's guide object.
//
// The rest of the game asks whether a stage runs (IsGuiding), whether the
// first-run guide is still pending (DoseNeedGuid), and whether the automatic
// spawner pools are shut; the run's GuideQueries seam (BindGuideSeams) answers
// from the live manager.
//
// A stage is a chain of step rows (VoGuidData). A step may spawn one agent from
// a named pool, point the hand at a screen control and wait for its tap, type a
// line beside the mascot, have the camera follow an agent until the waypoint
// network sends "NextStep", or put the hand over a scene object and wait for its
// tap. While a stage runs a full-screen blocker lets taps through to the
// current target only.
//
// Where the rows or the screens let a stage down, it ends without being
// recorded (and runs again at the next launch) rather than holding the game,
// leaving the player on the main screen: a step without its row, and a screen
// or follow target still missing 10 s (scaled) after its search began (a
// warning). The first-run stage, ended so, counts as passed: the garage must
// open either way.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/VoSingletonMono.h"
#include "data/config/Rows.h"
#include "engine/loop/Delay.h"
#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/util/MessageDispatcher.h"

class VoGuidStageManager;
class VoGuidDialog;
class VoGuidHand;
class VoGuidSceneArrow;
class VoEventPermeate;
class VoGuidButton;
namespace Tools::VoGuid::Scripts {
class VoGuidAnimator;
}

namespace engine {
class Camera;
class BoxCollider;
}  // namespace engine

namespace secondgear {
class Game;
}

class VoGuidManager : public VoWork::VoSingletonMono<VoGuidManager> {
public:
    static constexpr std::string_view kTypeName = "VoGuidManager";
    static constexpr int kExecutionOrder = 1;
    static void Describe(engine::Schema& s);

    // How long a screen or follow target may stay missing before the stage gives up.
    static constexpr float kTargetPatience = 10.0f;
    static constexpr float kSearchRetry = 0.2f;
    static constexpr float kSpecialStepWait = 0.1f;
    static constexpr float kSpawnSettle = 0.5f;
    static constexpr float kPauseResumeDelay = 0.5f;

    // Filled by the scene.
    engine::Ref<engine::Camera> camera;
    engine::Ref<Tools::VoGuid::Scripts::VoGuidAnimator> Animator;
    engine::Ref<VoGuidDialog> Dialog;
    engine::Ref<engine::GameObject> GuidCanvas;
    engine::Ref<engine::GameObject> DialogGroup;
    engine::Ref<engine::GameObject> DialogComplete;
    engine::Ref<VoGuidHand> Hand;
    engine::Ref<VoGuidSceneArrow> SceneArrow;
    engine::Ref<VoEventPermeate> EventPermeate;
    engine::Ref<VoGuidStageManager> stageManager;

    // The step shown; once a click or auto advance is armed, the step to run next.
    int curStepID = 0;
    int nextStepID = 0;
    const RowPakSpace::VoGuidData* guidData = nullptr;
    engine::Ref<engine::GameObject> uiTarget, sceneTarget, followTarget, aiPoolTarget;
    engine::Ref<engine::BoxCollider> sceneTargetCollider;
    engine::Vector3 sceneTargetSize;
    bool enableClickAnywhere = false;
    bool isLastGuid = false;
    bool isAutoHide = false;
    bool hasDialog = false;
    bool hasUITarget = false;
    bool hasSceneTarget = false;
    bool hasFollowTarget = false;
    bool doseTriggerUI = false;
    bool hasUIStep = false;
    bool forceCreateAIInGuide = false;

    bool IsGuiding();
    // Without a stage scheduler the guide object is destroyed and nothing is needed.
    bool DoseNeedGuid();
    bool DoseCloseAIPool() { return !forceCreateAIInGuide; }

    void StartGuid(int stepID);
    void DoGuid(int id);
    void HideGuid();
    void SaveGuid();

    // Operations a scene may bind.
    void ShowGuid();
    void HideGuidDelay();
    void HideEventPermeate();
    void ClickToNextGuid();
    void CompleteDialogDelay() { OnDialogComplete(); }
    int GetSceneID() const { return 1; }

    // Whether a stage's steps run now (the canvas shown), for the driver and tests.
    bool stageRunning() const { return running_; }
    // The object a tap must reach now (the blocker's target), or none.
    engine::GameObject* currentTarget() const;
    // A tap anywhere would do something now: advance, end or finish the line.
    bool waitsForTapAnywhere() const;
    bool typing() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StopWaits();
    void EndUnrecorded(const std::string& why);
    void SearchUITarget();
    void UITargetFound(engine::GameObject* target, bool handLater);
    void OnUIAnimationFinish();
    void RestOfStep();
    void SearchFollowTarget(bool first);
    void OnDialogComplete();
    void OnUITargetTap();
    void OnSceneTargetTap();
    void TargetCompletion(engine::GameObject* target);
    void Advance();
    void OnFollowArrived(const engine::Message&);
    void OnMessageAdvance(const engine::Message&);
    void PointHand(engine::GameObject* target);
    void HideDialogAndMascot();
    bool OutOfPatience(const char* kind, const std::string& name);
    VoGuidButton* AddHook(engine::GameObject* target, void (VoGuidManager::*action)());
    void RemoveHook(engine::GameObject* target);

    bool running_ = false;
    bool restPending_ = false;     // the rest of the step waits for the UI target
    bool listening3033_ = false;
    bool listeningFollow_ = false;
    bool listeningEvent_ = false;
    bool uiSearching_ = false;
    double searchStarted_ = 0;     // scaled time the current target search began
    bool missLogged_ = false;
    uint64_t stepSerial_ = 0;      // stale retries and special waits see it moved on
    engine::DelayHandle hideDialogWait_, hideGuideWait_, autoNextWait_;
};

class VoGuidStageManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "VoGuidStageManager";
    // After the guide manager.
    static constexpr int kExecutionOrder = 2;
    static constexpr float kReleaseDelay = 3.0f;
    static constexpr float kRewardDelay = 0.4f;
    static constexpr float kHideAgainDelay = 0.6f;

    std::vector<RowPakSpace::VoGuidStageData> realStageDataList;
    std::vector<std::pair<RowPakSpace::VoGuidTriggerCondition, std::vector<float>>> triggerConditionDic;
    bool isGuiding = false;
    int curSceneID = 1;
    std::vector<int>* passedGuidList = nullptr;
    float onlineTime = 0;
    bool needRemoveCondition = false;
    RowPakSpace::VoGuidTriggerCondition triggerCondition = RowPakSpace::VoGuidTriggerCondition::None;
    float guide1001Time = 0;
    bool startGuide1001 = false;
    float checkGuideTime = 2;
    float addTime = 0;

    // A first-run stage (scene 1, trigger Scene) is pending; otherwise the
    // manager's pools open for the rest of the run.
    bool DoesNeedGuid();
    bool IsStagePassed(int id);
    std::vector<int>* GetSaveGuids();
    // Starts the first pending stage of the kind; false when none is pending.
    bool StartGuid(RowPakSpace::VoGuidTriggerCondition contion);
    void SaveGuid(int endStep);
    // The running stage ended without being recorded (see VoGuidManager).
    void EndUnrecorded();
    void ResetGuidingFalse() { isGuiding = false; }
    double GetMoney();
    int GetAllStar() { return 1; }
    int GetStar(int barID);
    float GetOnlineTime() const { return onlineTime; }
    int GetDiamond();
    void RefreshPassedListWhenShopBuiled() { passedGuidList = GetSaveGuids(); }
    void UpdateGuide1001Time();
    void TestClearAllGuides() {}
    void TestSaveAllGuides() {}
    void ShowSevenBonusAfterFirstGuide();
    void HideUILayers();
    void HideUILayersTwice();
    void RegistMessage();
    // The trigger check, run every 2 s while no stage is chosen.
    void UpdateGuid();

protected:
    void Start() override;
    void Update() override;

private:
    void ApplyTalentRules(bool both);
    bool Passed(int id) const;
    void OnMessageTrigger(int stepID);
    void On5MinuteOnlineReward() { OnMessageTrigger(1401); }
    void OnUnlockBar2() { OnMessageTrigger(1501); }
    void OnFreeCardBox() { OnMessageTrigger(1701); }
    // Step 4 and 5 of a stage's end: its trigger value and pending entry are used up.
    void ConsumeCurrent();
    void ReleaseLater();
};

// Binds the guide's queries: the first active guide manager of the run's world
// answers them; without one no stage runs, none is needed and the automatic
// pools stay shut.
void BindGuideSeams(secondgear::Game& game);
