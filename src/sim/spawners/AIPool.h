#pragma once
// Spawner pools: a component that puts agents of one kind into the waypoint
// network at its own position. AIPool spawns on request; AIPoolAuto and
// AIPoolAutoNeedCondition spawn by themselves; AIPoolAutoTrigger drives an
// AIPoolAuto from a per-frame timer.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/util/OrderedMap.h"
#include "sim/agents/AgentEnums.h"
#include "sim/waypoints/TargetEnum.h"

namespace VoWork {
class VoAILerp;
class TargetBase;
class TargetGroupBase;

// A pool whose car model changes per spawn (the dynamic car chooser beside it).
class DynamicModelChooser {
public:
    virtual ~DynamicModelChooser() = default;
    // The agent-kind name of the model to spawn next.
    virtual std::string RandomCreateAiName() = 0;
    // The cars of this pool carry no troubles.
    virtual bool IsOutSideCar() const = 0;
};

// A truck that carries cars: one slot per carried car.
class CarSlots {
public:
    virtual ~CarSlots() = default;
    virtual std::vector<engine::Transform*> CarParents() = 0;
};

// Sends an agent a pool took onto the pool's route: with `transferToNext` it
// starts on the first waypoint of the first group with the groups after it
// ahead, else at `from` (turned as it is with `turn`) with every group ahead;
// then it is activated and moves to its first step.
void SendOnRoute(engine::GameObject& go, VoAILerp& ai, const std::vector<engine::Ref<TargetGroupBase>>& route,
                 bool transferToNext, const engine::Transform& from, bool turn);

}  // namespace VoWork

// The work points of a worker pool's room, by point key.
class AITargetDic : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AITargetDic";
    static void Describe(engine::Schema& s) { s.Field("AiTargetDic", &AITargetDic::AiTargetDic); }
    engine::OrderedMap<int, engine::Ref<VoWork::TargetBase>> AiTargetDic;
};

class AIPool : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AIPool";
    static constexpr int kExecutionOrder = 110;
    static void Describe(engine::Schema& s);

    VoWork::AIEnum SpawnType = VoWork::AIEnum::None;
    int SpawnCount = 0;
    float SpawnTime = 1;
    float DelayTime = 0;
    std::vector<engine::Ref<VoWork::TargetGroupBase>> TargetGroupList;
    bool RandomSpawnCount = false;
    bool TransferToNext = false;
    bool GoToTarget = false;
    engine::Ref<VoWork::TargetBase> NextTarget;
    engine::Ref<VoWork::TargetBase> MonitorTarget;
    bool hasNextTarget = false;
    bool HasMonitorTarget = false;
    bool isWorkerPool = false;
    int roomId = 0;
    bool ForceSpawn = false;
    float delayTimeCache = 0;
    int spawnCountCache = 0;
    std::string aiName;
    engine::Ref<engine::GameObject> pooledAIGo;
    int AICount = 1;
    engine::Ref<VoWork::DynamicModelChooser> dynamicAi;
    bool isDynamicCreate = false;
    engine::Ref<VoWork::VoAILerp> curAI;
    int minAICount = 1;
    // The speech bubble and face offered over each new agent.
    bool ShowDialog = false;
    float ShowPercent = 1;
    engine::Vector2 Offset{0, 50};
    int EmojiType = 0;
    bool DialogByID = false;
    std::vector<int> DialogIDList;
    std::vector<std::string> DialogList;
    int dialogCount = 0;
    bool ShowFace = false;
    float ShowFacePercent = 1;
    int FaceType = 5;
    engine::Vector3 offset{0, 6, 0};
    float scale = 1;

    void Create(std::function<void()> finish = nullptr);
    void CreateOne();
    VoWork::VoAILerp* CreateOneToTarget();
    VoWork::VoAILerp* CreateOneWithTargetGroup(VoWork::TargetEnum targetEnum, int skinIndex, std::function<void()> finish,
                                               VoWork::TargetEnum angryGroup);
    void UpdateSpawnTime(float time);
    void RestorePool();
    void SetSpawnCount(int count);
    void SetSpawnCountCache(int count) { spawnCountCache = count; }
    void InitAISkin();
    bool IsPoolAuto() const;

    // The jittered interval of the next wait.
    float NextInterval() const;
    // "Prefabs/AI/" + the model name.
    static std::string PoolNameOf(std::string_view model) { return "Prefabs/AI/" + std::string(model); }

protected:
    void OnEnable() override;
    void Start() override;
    // Whether the variant starts a stream of its own (then no bubbles are prepared).
    virtual bool IsAutomatic() const { return false; }

    void SetUpPool();
    void RegisterSkins();
    void OfferFaceAndBubble(VoWork::VoAILerp* ai);
    // Every 0.5 s the waiting agent tries its first move again, until it is on
    // its way; each waiting agent has its own retry.
    engine::Routine RetryFirstMove(engine::Ref<VoWork::VoAILerp> ai, std::function<void()> finish);

private:
    engine::Routine CountedRun(std::function<void()> finish);
};

class AIPoolAuto : public AIPool {
public:
    static constexpr std::string_view kTypeName = "AIPoolAuto";
    static void Describe(engine::Schema& s);

    std::vector<engine::Ref<VoWork::TargetGroupBase>> MonitorTargetGroupList;
    float addTime = 0;
    bool spawnByGuide = false;
    bool EnableSpawn = true;

    bool HasMonitorTargetGroups() const { return !MonitorTargetGroupList.empty(); }
    // Restarts the automatic stream.
    void Create();
    void SpawnOnce();
    bool DoesMonitorTargetsFull();

protected:
    void Start() override;
    bool IsAutomatic() const override { return true; }

private:
    engine::Routine Stream();
};

class AIPoolAutoNeedCondition : public AIPool {
public:
    static constexpr std::string_view kTypeName = "AIPoolAutoNeedCondition";
    static void Describe(engine::Schema& s);

    std::vector<engine::Ref<VoWork::TargetGroupBase>> MonitorTargetGroupList;
    float addTime = 0;
    bool EnableSpawn = true;

    void SpawnOnce();
    bool DoesMonitorTargetsFull();

protected:
    void Start() override;
    bool IsAutomatic() const override { return true; }

private:
    engine::Routine Stream();
};

class AIPoolAutoTrigger : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AIPoolAutoTrigger";
    static constexpr int kExecutionOrder = 4;

    engine::Ref<AIPoolAuto> aiPoolAuto;
    bool hasAIPool = false;

protected:
    void Start() override;
    void Update() override;
};

// A level with the pool that spawns for it (editor data of the level check action).
struct LevelPool {
    int Level = 0;
    engine::Ref<AIPool> Pool;
    static void Describe(engine::StructSchema<LevelPool>& s) { s.Field("Level", &LevelPool::Level).Field("Pool", &LevelPool::Pool); }
};
