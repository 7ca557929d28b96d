#pragma once
// Components that steer the spawner pools or spawn agents of their own for
// particular moments: one stream over several automatic pools (also spawning on
// request by event id), a building's pool kept shut until the building is
// built, the sold car that drives out of the garage, the group buyer's truck
// loaded with the cars it bought, and the model choice of a pool whose cars
// change model.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventManager.h"
#include "engine/loop/Routine.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/util/OrderedMap.h"
#include "sim/spawners/AIPool.h"

namespace Veltrix {
struct CarSaveData;
}

class SharedAIPoolAuto : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SharedAIPoolAuto";
    static constexpr int kExecutionOrder = 111;
    static void Describe(engine::Schema& s);

    VoWork::AIEnum SpawnType = VoWork::AIEnum::None;
    int SpawnCount = -1;
    float SpawnTime = 1;
    float DelayTime = 0;
    bool TriggerByAd = false;
    Veltrix::EventType EventName = Veltrix::EventType::AD_WatchedAD_Bus;
    bool TriggerByEvent = false;
    engine::OrderedMap<int, engine::Ref<AIPoolAuto>> EventPoolAutoDic;
    std::vector<engine::Ref<AIPoolAuto>> AIPoolAutoList;
    engine::Ref<AIPoolAuto> selectPool;
    bool hasSelectPool = false;
    float delayTimeCache = 0;
    int spawnCountCache = 0;
    bool hasMonitorTarget = false;
    std::vector<engine::Ref<AIPoolAuto>> checkedPoolList, normalPoolList, hasMonitorPoolList;
    engine::Ref<VoWork::VoAILerp> curAI;
    bool justAfterGuide = false;

    void Create();
    void CreateOne();
    void SpawnOnce();
    void RestorePool();
    void CreateOneFocusByEvent(int id);
    void CreateById(int id);
    void RefreshSelectPool();

protected:
    void OnEnable() override;
    void Start() override;

private:
    engine::Routine Stream();
    bool subscribed_ = false;
};

class LvUpAIPoolAuto : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LvUpAIPoolAuto";
    static void Describe(engine::Schema& s);

    int BarID = 0;
    float Scale = 1;
    engine::Ref<AIPoolAuto> poolAuto;
    bool hasPoolAuto = false;

    void UpdatePoolAuto();
    void UpdateTarget(int id);
    void OnUnlock(int id);
    void DebugPoolAuto();
    float GetPoolAutoTime() const;

protected:
    void OnEnable() override;

private:
    bool subscribed_ = false;
};

class AIPoolCarPoolInit : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AIPoolCarPoolInit";
    static constexpr int kExecutionOrder = 110;
    static void Describe(engine::Schema& s);

    std::vector<engine::Ref<VoWork::TargetGroupBase>> TargetGroupList;
    bool TransferToNext = false;
    bool GoToTarget = false;
    engine::Ref<VoWork::TargetBase> NextTarget;
    bool hasNextTarget = false;
    std::string aiName;
    engine::Ref<engine::GameObject> pooledAIGo;
    int AICount = 1;
    engine::Ref<VoWork::VoAILerp> curAI;
    int minAICount = 1;

    void CreateCar(std::shared_ptr<Veltrix::CarSaveData> data);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RetryFirstMove(engine::Ref<VoWork::VoAILerp> ai);
};

class AIPoolCreateCar : public engine::Component, public VoWork::CarSlots {
public:
    static constexpr std::string_view kTypeName = "AIPoolCreateCar";
    static void Describe(engine::Schema& s);

    std::vector<engine::Ref<engine::Transform>> carParents;
    std::string aiName;
    engine::Ref<engine::GameObject> pooledAIGo;
    int AICount = 1;
    engine::Ref<VoWork::VoAILerp> curAI;
    int minAICount = 1;

    std::vector<engine::Transform*> CarParents() override;
    void CreateAllSellCar(int eventId);
    void CreateCar(const std::shared_ptr<Veltrix::CarSaveData>& data, int index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine LoadCars();
};

class AIPoolDynamicCreate : public engine::Component, public VoWork::DynamicModelChooser {
public:
    static constexpr std::string_view kTypeName = "AIPoolDynamicCreate";
    static void Describe(engine::Schema& s);

    bool isOutSideCar = false;
    bool isNewUnlockCar = false;

    std::string RandomCreateAiName() override;
    bool IsOutSideCar() const override { return isOutSideCar; }
    static int NewRandomUnlockCar();
    // A car tier drawn from the draw table of the highest unlocked tier: 1 up to
    // the table's size, which means a special car. No spawn reads it: the model
    // of a new customer car comes from NewRandomUnlockCar.
    static int RandomUnlockCar();
    static int curUnlockCarId();
};
