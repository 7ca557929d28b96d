#pragma once
// The agent: every thing that moves through the garage carries one VoAILerp.
// It is the mover (asks its seeker for a path to its destination, follows it,
// turns toward its way and reports arrival once per path) and the shared record
// that waypoints, stops, actions, spawners and panels read and write.
//
// The mover steps from the loop object's per-frame chain while the agent is
// active. Its route (the waypoint groups it walks) is in VoAILerpRoute.cpp, its
// looks and speed rules in VoAILerpMotion.cpp, the car's troubles and looks in
// VoAILerpCar.cpp.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventArgs.h"
#include "core/EventManager.h"
#include "engine/nav/Path.h"
#include "engine/nav/Seeker.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/render/Effects.h"
#include "engine/util/MessageDispatcher.h"
#include "engine/util/OrderedMap.h"
#include "sim/agents/AgentEnums.h"
#include "sim/waypoints/TargetEnum.h"
#include "world/EffectSeams.h"

class TouchableTroubleProgress;
namespace RowPakSpace {
struct ActionStepData;
}
namespace engine {
class SkinnedMeshRenderer;
class Material;
}

namespace Veltrix {
struct CarSaveData;
class GameLoop;
}

namespace VoWork {

class TargetBase;
class TargetGroupBase;
class PropertySex;
class VoPath;

// How an agent model faces: along its Z axis, or along its Y axis (2D-style models).
enum class OrientationMode : int { ZAxisForward = 0, YAxisForward = 1 };

class VoAILerp : public engine::Component, public IAgentRoom {
public:
    static constexpr std::string_view kTypeName = "VoWork.VoAILerp";
    static void Describe(engine::Schema& s);

    VoAILerp();

    // ---- mover settings and path state ----
    float repathRate = 0.5f;
    bool canSearch = true;
    bool canMove = true;
    float speed = 8;
    OrientationMode orientation = OrientationMode::ZAxisForward;
    bool enableRotation = true;
    float rotationSpeed = 10;
    bool interpolatePathSwitches = true;
    float switchPathInterpolationSpeed = 5;
    bool updatePosition = true;
    bool updateRotation = true;
    int updateInterval = 1;

    bool reachedEndOfPath() const { return reachedEndOfPath_; }
    engine::Vector3 destination() const { return destination_; }
    void SetDestination(engine::Vector3 d) { destination_ = d; }
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool v) { isStopped_ = v; }
    std::function<void()> onSearchPath;

    engine::Ref<engine::Seeker> seeker;
    engine::Ref<engine::Transform> tr;

    // ---- animation, speed and carried props ----
    engine::Ref<engine::Animator> animator;
    bool hasAnimator = false;
    float originSpeed = 0;
    float originWalkAnimSpeed = 1;
    engine::Ref<engine::Transform> HandLeft, HandRight, FootMPath;
    engine::Ref<engine::GameObject> handEquipL, handEquipR, footLunTai;
    std::string handLPath = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 L Clavicle/"
                            "Bip001 L UpperArm/Bip001 L Forearm/Bip001 L Hand/DJ_01";
    std::string handRPath = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 R Clavicle/"
                            "Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand/DJ_02";
    std::string footMPath = "Bip001/Bip001 Prop2/DJ_03";
    engine::Ref<engine::GameObject> JiuBei;
    std::vector<std::string> fIdelName{"DaiJi_F1", "DaiJi_F2", "DaiJi_F3"};
    std::vector<std::string> mIdelName{"DaiJi_M1", "DaiJi_M2", "DaiJi_M3"};
    MoveState moveState = MoveState::Walk;

    // ---- route, waypoints and queue ----
    AIStateEnum AIState = AIStateEnum::Waiting;
    int QueueIndex = -1;
    AIEnum AIName = AIEnum::None;
    int SkinIndex = 0;
    std::vector<CanReachTimes> TargetGroupCountLimit;
    engine::OrderedMap<TargetEnum, int> TargetGroupLimitDic;
    engine::OrderedMap<TargetEnum, int> OriginTargetGroupLimitDic;
    std::vector<TargetEnum> TargetGroupList;
    std::vector<TargetEnum> QueueAngryTargetGroupList;
    bool IsShowingDialog = false;
    int RotateDirectionScale_Int = 1;
    bool reverseRotation = false;
    bool resetRotation = false;
    engine::Ref<TargetBase> curTarget;
    engine::Ref<TargetGroupBase> curTargetGroup;
    engine::Ref<TargetBase> LastTarget;
    engine::Ref<TargetBase> DependOnTarget;
    int curTargetGroupIndex = 0;
    int curAngryTargetGroupIndex = 0;
    engine::Quaternion Forward = engine::Quaternion::Euler(0, 0, 0);
    engine::Quaternion Backward = engine::Quaternion::Euler(0, 180, 0);
    engine::Quaternion Right = engine::Quaternion::Euler(0, 90, 0);
    engine::Quaternion Left = engine::Quaternion::Euler(0, -90, 0);

    int AgentRoomID() const override { return RoomID; }
    TargetBase* CurTarget() const;
    void SetCurTarget(TargetBase* t);

    // ---- agent properties ----
    engine::Ref<PropertySex> SexProp;
    bool HasSex = false;
    VoAIPropertySex Sex = VoAIPropertySex::None;
    int FrightenCount = 0;
    int frightenCountCache = 0;
    float Alcohol = 0;
    float Mood = 0;
    VoAIType AiType = VoAIType::Worker;
    int CarID = 0;
    int Score = 0;
    bool IsPrefect = false;
    bool IsRepairEnable = false;
    int TriggerItemId = 0;
    int PayMoney = 0;

    // ---- workers ----
    std::vector<engine::Ref<TargetGroupBase>> randomTargetGroups;
    int RoomID = 0;
    bool isDealWithMultiCar = false;
    std::vector<engine::Ref<TargetBase>> waitInspectTargetList;
    bool isWorking = false;
    engine::OrderedMap<int, engine::Ref<TargetBase>> RoomTargetDic;
    // The walk of a worker fetching a tyre, by the level (0 to 4) of the room's tyre item.
    std::vector<std::string> curWalkTrigger{"Zou", "LunTaiWeiXiu_Walk1", "LunTaiWeiXiu_Walk2", "LunTaiWeiXiu_Walk3",
                                            "LunTaiWeiXiu_Walk4"};
    std::string curWalkName;

    // ---- cars (their meaning belongs to the car's troubles and looks) ----
    std::vector<int> carRepairTypes;
    engine::OrderedMap<int, int> myTroublesStateDic;
    engine::Color curRoomCarColor;
    int CarColorIndex = 0;
    engine::Color CarColor;
    float timeScale = 1;
    int curItemIndexID = 1;
    float repairTimeFactor = 1;
    int curRepairItemId = 0;
    CarRepairEnum curRepairTrouble = CarRepairEnum::None;
    std::vector<const RowPakSpace::ActionStepData*> curActionStepList;
    int nextAction = 0;
    int endActionIndex = 0;
    bool enableDoAction = false;
    bool isDoingStep = false;
    engine::Ref<TouchableTroubleProgress> carSign;
    // The waypoint's room, -1 without a waypoint.
    int CurRoomId() const;
    int curEventLevel() const;

    // ---- the car's rig (found when the agent is made) ----
    engine::Ref<engine::Transform> Trans;
    engine::Ref<engine::Animator> carAni, bodyAni, wheelAniF, _wheelAniB, _tuanGouWheelAni;
    engine::Ref<engine::GameObject> YQ, YQG;
    engine::Ref<engine::SkinnedMeshRenderer> _bodySkin, _yqgSkin, _wheelSkin;
    std::shared_ptr<engine::Material> _carMat, _yqgMat;
    engine::Ref<engine::GameObject> _wheelNormalObj, _wheelBadObj, _oilEffectObj, _wouldEffectObj, _fireEffectObj,
        _weiQiEffectObj, _perfectEffectObj;
    std::vector<std::string> _carColorPool{"CB001C", "0088FF", "2FAE5B", "FFFCE6", "333A41"};
    float showDelayTime = 0;
    float timeCount = 0;

    // ---- mover operations (all on the main thread) ----
    engine::Vector3 position() const;
    engine::Quaternion rotation() const;
    engine::Vector3 GetFeetPosition() const { return position(); }
    bool reachedDestination() const;
    float remainingDistance() const { return interpolator_.remainingDistance(); }
    void SetRemainingDistance(float d) { interpolator_.SetRemainingDistance(d); }
    bool hasPath() const { return interpolator_.valid(); }
    bool pathPending() const { return !canSearchAgain_; }
    engine::Vector3 velocity() const;
    engine::Vector3 steeringTarget() const;
    void SetTarget(engine::Transform* t);
    bool shouldRecalculatePath() const;
    void SearchPath();
    void ForceSearchPath() { SearchPath(); }
    void OnPathComplete(const engine::PathPtr& path);
    void ClearPath();
    void SetPath(const engine::PathPtr& path);
    void Teleport(engine::Vector3 position, bool clearPath = true);
    void GetRemainingPath(std::vector<engine::Vector3>& buffer, bool& stale) const;
    void MovementUpdate(float deltaTime, engine::Vector3& nextPosition, engine::Quaternion& nextRotation);
    void FinalizeMovement(engine::Vector3 nextPosition, engine::Quaternion nextRotation);
    // The per-frame step, from the loop object's chain while the agent is active.
    void OnUpdate();
    void ReverseRotateDirection();
    void ResetRotateDirection();
    void RotateTo(TargetDirectionEnum direction);
    const engine::PathPtr& CurrentPath() const { return path_; }
    engine::Vector3 direction() const { return direction_; }

    // ---- route (VoAILerpRoute.cpp) ----
    void ResetTargetGroupIndex();
    void MoveToNextTarget(bool isFirst, bool isCallbackAI);
    TargetBase* GetNextTarget(bool isCallbackAI);
    void MoveToSimpleTarget(TargetBase* target, bool isFirst);
    void MoveToLastTarget(bool isFirst, bool isCallbackAI);
    void MoveToAngryTarget();
    TargetBase* GetNextAngryTarget();
    void InsertNextTarget(TargetEnum targetType);
    bool MoveToPos(engine::Vector3 pos);
    void OnTargetReached();
    void DestroySelf();
    bool HasFrightenCount();
    int GetCustomerNextTarget();
    void InitWorker(const std::vector<engine::Ref<TargetGroupBase>>& targetGroupList, int roomID,
                    const engine::OrderedMap<int, engine::Ref<TargetBase>>& dic);
    void RoomAILeaveTarget(int roomID, TargetBase* targetBase);
    void ForceMoveToTarget(TargetBase* targetBase, bool canSkipAction, bool isStaticRoadPoint);

    // ---- looks and speed (VoAILerpMotion.cpp) ----
    bool IsPassenger() const;
    bool IsCar() const { return AiType == VoAIType::Car; }
    void PlayAnimZou();
    void PlayAnimIdel();
    void PlayAnimation(const std::string& trigger);
    void PlayWorkerAnimation(const std::string& aniName);
    void UpdatePassengerSpeed();
    float GetAISpeed() const;
    float MaxSpeedLimit(float value) const;
    float RunSpeed() const;
    float GetWorkerSpeedUpFactor(int roomId) const;
    void PauseMove(const engine::Message& message);
    void ResumeMove(const engine::Message& message);
    void PutOnEuip(AIEquipTargetEnum equipTarget, AIEquipPrefabEnum equipPrefabEnum);
    void PutDownEuip(AIEquipTargetEnum equipTarget);
    void PutOnFootEquip(AIEquipPrefabEnum equipPrefabEnum);
    void PutDownFootEquip();
    void ShowOrHideEquipEffect(AIEquipTargetEnum equipTarget, bool show);
    static engine::GameObject* FindDirectChild(engine::GameObject* parent, std::string_view name);
    void RefreshJiuBei(const std::string& trigger);
    void PlayCarMove();
    void PlayCarIdle();

    // ---- the car's troubles and repair steps (VoAILerpCar.cpp) ----
    void InitCarTrouble();
    void CreateRepairTrouble();
    std::vector<int> CreateTroubleList();
    std::vector<int> GetUnlockRepairFunction();
    static bool TroubleIsCanRepair(CarRepairEnum trouble);
    static int GetTroubleAreaIndex(CarRepairEnum trouble);
    bool WillGoDirectly();
    CarRepairEnum GetNextTrouble() const;
    // The index of a car's next group after a repair step.
    int GetNextTargetGroupIndex();
    // The child indexes of an area that may serve the car's next repair.
    std::vector<int> GetNextTargetGroupList();
    bool YqgIsBad() const;
    bool IsBadMove() const;
    void CompleteRepairOneTrouble(CarRepairEnum trouble, int value);
    CarTroubleMap GetCarNeedRepairTrouble() const;
    bool IsRepairComplete() const;
    void StartStepAction();
    std::vector<const RowPakSpace::ActionStepData*> GetActionStepList();
    void DoStepAction();
    void EndStepAction();
    bool JudgeIsContinueRepair();
    void StepNextTrigger(int roomId);
    void StepActionCallBack();
    float RepairSpeedUp(float value) const;
    TargetBase* GetCarRepairPoint(int repairPoint);
    TargetBase* GetCarPointByArea(Veltrix::EventType eventType);
    void ShowRepairScore(int itemId, bool isPrefect, bool isWash);
    bool CheckIsPrefectRepair() const;
    void ShowPrefect();
    void ShowSign();

    // ---- the car's looks (VoAILerpCar.cpp) ----
    engine::Color GetCarColor(int carColorIndex) const;
    void SetCarColor(engine::Color color);
    void InitCar(const Veltrix::CarSaveData& data);
    void PerfectCar(bool show);
    void SwitchCarTroubleEffect(CarRepairEnum repairEnum, bool show, float time);
    void ClearCarTrouble();
    void PlayWashCarEffect(float delayTime);
    void PlayCarAnimation(const std::string& triggerName, bool YQGIsOpen);
    void StopCarAnimation(const std::string& triggerName, bool isOpenYQG);
    void PlayCarSpecialAnimation(const std::string& aniName);
    void ShowOrHideCarEffect(const std::string& effectPath, bool show);

protected:
    void OnConstructed() override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class VoPathCacheTest;

    void Initialize();
    void ConfigurePathSwitchInterpolation();
    void ConfigureNewPath();
    engine::Vector3 CalculateNextPosition(engine::Vector3& outDirection, float deltaTime);
    engine::Quaternion SimulateRotationTowards(engine::Vector3 direction, float deltaTime);
    int OffScreenInterval() const;

    // Creation steps of the other halves.
    void SetUpProperties();
    void SetUpVisitLimits();
    void SetUpAnimation();
    void SetUpCarRig();
    // Subscriptions made on activation and dropped on deactivation.
    void SubscribeAnimation();
    void UnsubscribeAnimation();
    void SubscribeRole();
    void UnsubscribeRole();
    void SubscribeCarRepair();
    void UnsubscribeCarRepair();
    void CarRepairStep();
    void CreateTroubleWidget();

    // Worker and visitor handlers.
    void OnRoomMoveToTarget(int roomId, TargetBase* point);
    void OnRoomMoveToInitTarget(int roomId);
    void OnRoomMoveToTargetByIndex(int roomId, int key);
    void OnRoomChangeWalkState(int roomId, std::string trigger);
    void OnRoomPlayAnimation(int roomId, std::string trigger);
    void OnWorkerPutOnEquip(int roomId, AIEquipTargetEnum hand, std::string prop);
    void OnWorkerPutDownEquip(int roomId, AIEquipTargetEnum hand);
    void OnWorkerShowHideEquipEffect(int roomId, AIEquipTargetEnum hand, bool show);
    void OnWorkerReceiveColor(int roomId, engine::Color color);
    void OnWorkerShowUIEffect(int roomId, std::string text);
    void OnUpdateWorker(int roomId, int level);
    void OnTuanGouManReach();
    void OnTuHaoReach();
    void TuHaoLeave(bool isSuccess);
    void OnVipCarReach();

    bool reachedEndOfPath_ = false;
    engine::Vector3 destination_;
    bool isStopped_ = false;
    float lastRepath_ = -9999;
    engine::PathPtr path_;
    bool canSearchAgain_ = true;
    engine::Vector3 previousMovementOrigin_;
    engine::Vector3 previousMovementDirection_;
    float pathSwitchInterpolationTime_ = 0;
    engine::PathInterpolator interpolator_;
    bool startHasRun_ = false;
    engine::Vector3 previousPosition1_, previousPosition2_;
    engine::Vector3 simulatedPosition_;
    engine::Quaternion simulatedRotation_;
    // The last direction and rotation found already facing each other: walking a
    // straight way asks the same again each frame.
    engine::Vector3 facingDirection_{};
    engine::Quaternion facingRotation_{0, 0, 0, 0};
    engine::Vector3 currentPosition_;
    bool hasCachePath_ = false;
    engine::Vector3 nextPosition_;
    engine::Quaternion nextRotation_;
    engine::Vector3 direction_;
    bool subscribedGuideMessages_ = false;
    engine::Ref<Veltrix::GameLoop> loop_;
    engine::Ref<VoPath> registry_;
};

// What the car paint's material shows a front end: the paint, scratched, muddy,
// wet or shining as the agent sets it (the shader "Car/Paint" of the car models).
engine::Color CarPaintLook(const engine::Material& material);

}  // namespace VoWork
