/*
 * Turns game events and timed routines into agents. The shared stream and the building component
 * create no agent themselves: they pick, time and trigger AIPoolAuto components, which do the
 * spawning. The two car components take a model from VoPool directly; one sends the car along a
 * route, the other puts a copy on the truck and hands the original back. The first two keep their
 * listeners for good, while the car components listen only while enabled. Much of the work spans
 * waits or effect callbacks, so references held across them are tested again before use.
 */
#include "sim/spawners/SpecialSpawners.h"

#include "core/EventManager.h"
#include "sim/SimEvents.h"
#include "core/VoPool.h"
#include "data/config/ConfigManager.h"
#include "data/config/GameConfig.h"
#include "data/state/CarSaveData.h"
#include "data/state/DataManager.h"
#include "data/state/StateEvents.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/scene/Templates.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "sim/LogNames.h"
#include "sim/agents/GuideQueries.h"
#include "sim/agents/VoAILerp.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroupBase.h"
#include "world/SceneItemManager.h"
#include "world/VoCamera.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using VoWork::AIStateEnum;
using VoWork::Guide;
using VoWork::ParentSlashName;
using VoWork::VoAILerp;

namespace {

// Dereferences the instance unchecked, so the data manager must exist before a component here is
// enabled or asked to spawn.
Veltrix::Data::DataManager& Dm() { return *Veltrix::Data::DataManager::Instance(); }

// The object of a car model's one skin pool, registered on first use.
engine::GameObject* TakeCar(const std::string& poolName) {
    // The name is both the registry key and the template path, so one string finds the pool and
    // loads its model. The result of Create is passed on untested; callers check it for null.
    auto* pool = VoWork::VoPool::Instance();
    if (!pool->ItemsToPool.contains(poolName)) pool->Regist(poolName, engine::Templates::Load(poolName), 2, true);
    return pool->Create(poolName);
}

}  // namespace

// ---------------------------------------------------------------- one stream over several pools

void SharedAIPoolAuto::Describe(engine::Schema& s) {
    // Only the set-up values are listed. The caches, the three pool lists and the picked pool are
    // filled at run time.
    s.Field("SpawnType", &SharedAIPoolAuto::SpawnType)
        .Field("SpawnCount", &SharedAIPoolAuto::SpawnCount)
        .Field("SpawnTime", &SharedAIPoolAuto::SpawnTime)
        .Field("DelayTime", &SharedAIPoolAuto::DelayTime)
        .Field("TriggerByAd", &SharedAIPoolAuto::TriggerByAd)
        .Field("EventName", &SharedAIPoolAuto::EventName)
        .Field("TriggerByEvent", &SharedAIPoolAuto::TriggerByEvent)
        .Field("EventPoolAutoDic", &SharedAIPoolAuto::EventPoolAutoDic)
        .Field("AIPoolAutoList", &SharedAIPoolAuto::AIPoolAutoList);
}

void SharedAIPoolAuto::OnEnable() {
    // Never removed: requests are served while the stream object is hidden too.
    if (subscribed_) return;
    // Keeps a second enable from adding the listeners again, which would answer one event with two
    // spawns.
    subscribed_ = true;
    auto& bus = EventManager::Instance();
    // The ad event is chosen in the component's data, so it is bound by value at run time instead
    // of as a template argument.
    if (TriggerByAd) bus.AddListener(EventName, engine::Delegate<>::Bind(this, &SharedAIPoolAuto::CreateOne));
    if (TriggerByEvent) bus.AddListener<EventType::VoPath_Create_AI>(this, &SharedAIPoolAuto::CreateById);
}

void SharedAIPoolAuto::Start() {
    // The caches must be taken before the stream starts, since it counts SpawnCount down and
    // RestorePool puts these values back.
    delayTimeCache = DelayTime;
    spawnCountCache = SpawnCount;
    // In event mode the pools come from EventPoolAutoDic by id, so the selection lists stay empty
    // and no stream starts.
    if (TriggerByEvent) return;
    for (auto& p : AIPoolAutoList) {
        if (!p) continue;
        // The listed pools give up their own automatic spawning, leaving the choice of pool and
        // the pace to this component.
        p->EnableSpawn = false;
        // Sorted once here: pools with something to monitor must be asked before each pick whether
        // they are full, the others are always candidates.
        if (p->HasMonitorTargetGroups() || p->MonitorTarget) hasMonitorPoolList.push_back(p);
        else normalPoolList.push_back(p);
    }
    hasMonitorTarget = !hasMonitorPoolList.empty();
    if (!TriggerByAd) Create();
}

void SharedAIPoolAuto::Create() { engine::StartRoutine(this, Stream()); }

// Draws one pool evenly from those that can take an agent now. With two normal pools and three
// monitored ones, one of them full, the list holds four and the index runs from 0 to 3. When
// nothing is left, selectPool keeps its old value, so callers must go by hasSelectPool.
void SharedAIPoolAuto::RefreshSelectPool() {
    checkedPoolList = normalPoolList;
    for (auto& p : hasMonitorPoolList)
        if (p && !p->DoesMonitorTargetsFull()) checkedPoolList.push_back(p);
    if (checkedPoolList.empty()) {
        hasSelectPool = false;
        return;
    }
    selectPool = checkedPoolList[static_cast<size_t>(engine::Random::Shared().IntExclusive(0, static_cast<int>(checkedPoolList.size())))];
    hasSelectPool = static_cast<bool>(selectPool);
}

// Runs until SpawnCount reaches 0; a count of -1 runs without end. With SpawnTime 3 and an agent
// that leaves at once, spawns are 3 + 1 = 4 seconds apart; an agent still waiting adds further
// steps of 3 seconds. The first pass comes DelayTime plus one second after the start.
engine::Routine SharedAIPoolAuto::Stream() {
    engine::WaitForSeconds delay(DelayTime);
    engine::WaitForSeconds cd(SpawnTime);
    engine::WaitForSeconds second(1);
    co_await delay;
    co_await second;
    while (true) {
        // Read again on each pass so that a changed SpawnTime takes hold without a restart;
        // DelayTime is read only when the routine starts.
        cd.seconds = SpawnTime;
        // While the guide is needed, the stream only looks again every two seconds; no pool is
        // picked and the count is untouched.
        if (Guide::DoseNeedGuid()) {
            justAfterGuide = true;
            co_await second;
            co_await second;
            continue;
        }
        if (justAfterGuide) co_await cd;
        RefreshSelectPool();
        if (!hasSelectPool) {
            co_await cd;
            co_await second;
            continue;
        }
        // Tested before spawning: a count of 2 gives two agents, and the third pass restores the
        // count for a later Create and ends the routine.
        if (SpawnCount == 0) {
            RestorePool();
            co_return;
        }
        curAI = selectPool->CreateOneToTarget();
        // A spawn that yields no agent costs a wait but not a count.
        if (!curAI) {
            co_await cd;
            co_await second;
            continue;
        }
        // A reference of its own, so the loops below follow this agent even if curAI is set anew,
        // and end when the agent is gone.
        engine::Ref<VoAILerp> made = curAI;
        if (SpawnCount == -1) {
            co_await cd;
            while (made && made->AIState == AIStateEnum::Waiting) co_await cd;
        } else {
            while (made && made->AIState == AIStateEnum::Waiting) co_await cd;
            // Counted only once the agent has left its waiting state or is gone.
            --SpawnCount;
            co_await cd;
        }
        co_await second;
    }
}

void SharedAIPoolAuto::CreateOne() {
    RefreshSelectPool();
    if (hasSelectPool) selectPool->CreateOne();
    else engine::Log::Error(gameObject()->name() + " 上的 SharedAIPoolAuto 组件，尝试生成AI，但是目的已满");
}

// Uses the pool picked last, without a new draw or a check for full targets. The count drops even
// if no pool has been picked yet.
void SharedAIPoolAuto::SpawnOnce() {
    if (selectPool) selectPool->CreateOne();
    --SpawnCount;
}

// The restored DelayTime matters only to the next stream, as a running one has already read it.
void SharedAIPoolAuto::RestorePool() {
    SpawnCount = spawnCountCache;
    DelayTime = delayTimeCache;
}

// Serves a request by event id with the pool mapped to it, bypassing the random pick and the check
// for full targets.
void SharedAIPoolAuto::CreateById(int id) {
    auto* entry = EventPoolAutoDic.get(id);
    if (!entry || !*entry) {
        engine::Log::Error(engine::Format("{0} 上的 SharedAIPoolAuto 组件的 EventPoolAutoDic 中，没有消息ID为 {1} 的 AIPoolAuto",
                                          gameObject()->name(), id));
        return;
    }
    // Drops the request, including its bonus agent below, while the guide runs and its first stage
    // is not passed.
    if (id == 1001 && Guide::IsGuiding() && !Dm().Guide.DoesFirstGuideStagePassed()) return;
    engine::Ref<AIPoolAuto> pool = *entry;
    if (id == 3004) {
        if (SceneItemManager* scene = SceneItemManager::Instance())
            scene->ShowUnlockEffect(pool->transform(), Veltrix::Action::Owned(this, 3004, [pool] {
                // The effect calls back later, when the pool may be gone, hence the captured
                // reference and the test.
                if (pool) pool->CreateOne();
            }));
        else pool->CreateOne();
    } else {
        pool->CreateOne();
    }
    if (id == 1001) {
        const Veltrix::MapData* map = Dm().GetMapData();
        const float factor = map ? map->tianFuSkillValue.customerCreateAddFactor : 0;
        // The factor is a chance for a second agent: 0.25 gives 25, met by the draws 0 to 24 out
        // of 0 to 99. A factor of 0 never adds one.
        if (static_cast<float>(engine::Random::Shared().IntInclusive(0, 99)) < factor * 100) pool->CreateOne();
    }
}

void SharedAIPoolAuto::CreateOneFocusByEvent(int id) {
    auto* entry = EventPoolAutoDic.get(id);
    if (!entry || !*entry) return;
    engine::Ref<AIPoolAuto> pool = *entry;
    // Shared by both branches below. The pool is captured by value because the camera's callback
    // can run after this method has returned.
    auto make = [pool] {
        if (!pool) return;
        pool->CreateOne();
        if (SceneItemManager* scene = SceneItemManager::Instance())
            scene->PlaySceneEffect(scene->YanWuEffect, pool->transform()->position(), {}, {});
    };
    if (VoCamera* camera = VoCamera::Instance())
        camera->MoveTo(pool->transform()->position(), true, {}, Veltrix::Action::Owned(this, 7, make), true);
    else make();
}

// ---------------------------------------------------------------- a building's pool

void LvUpAIPoolAuto::Describe(engine::Schema& s) {
    s.Field("BarID", &LvUpAIPoolAuto::BarID).Field("Scale", &LvUpAIPoolAuto::Scale);
}

void LvUpAIPoolAuto::OnEnable() {
    poolAuto = GetComponent<AIPoolAuto>();
    hasPoolAuto = static_cast<bool>(poolAuto);
    if (hasPoolAuto) {
        // A level above 0 means the building stands. Otherwise the pool is shut until OnUnlock
        // opens it.
        if (Dm().GetBuildLevel(BarID) > 0) UpdatePoolAuto();
        else poolAuto->EnableSpawn = false;
    }
    if (subscribed_) return;
    // Never removed, as the building's unlock may come while the pool is hidden.
    subscribed_ = true;
    auto& bus = EventManager::Instance();
    bus.AddListener<EventType::G_Unlock_Build>(this, &LvUpAIPoolAuto::OnUnlock);
    bus.AddListener<EventType::G_Update_Item_Lv>(this, &LvUpAIPoolAuto::UpdateTarget);
    bus.AddListener<EventType::G_Update_Item_Data>(this, &LvUpAIPoolAuto::UpdateTarget);
    bus.AddListener<EventType::Debug_PoolCD1>(this, &LvUpAIPoolAuto::DebugPoolAuto);
    bus.AddListener<EventType::Debug_PoolCDNormal>(this, &LvUpAIPoolAuto::UpdatePoolAuto);
}

float LvUpAIPoolAuto::GetPoolAutoTime() const { return Dm().AI().GetRenLiuLiang(BarID, Scale); }

void LvUpAIPoolAuto::UpdatePoolAuto() {
    if (poolAuto) poolAuto->UpdateSpawnTime(GetPoolAutoTime());
}

void LvUpAIPoolAuto::OnUnlock(int id) {
    if (id != BarID || !poolAuto) return;
    // Enabled before Create, so the restarted stream finds the flag already set. This is
    // AIPoolAuto's own Create without arguments, which hides the counted one of AIPool.
    poolAuto->EnableSpawn = true;
    poolAuto->Create();
    UpdateTarget(id);
}

void LvUpAIPoolAuto::UpdateTarget(int id) {
    // Accepts the building's own id or an item id with the building's id in front: for BarID 12,
    // item 120003 gives 120003 / 10000 = 12.
    if (id / 10000 == BarID || id == BarID) UpdatePoolAuto();
}

void LvUpAIPoolAuto::DebugPoolAuto() {
    // Lasts only until the next UpdatePoolAuto, which an unlock, an item update or the
    // normal-speed event brings.
    if (poolAuto) poolAuto->UpdateSpawnTime(1);
}

// ---------------------------------------------------------------- the sold car drives out

void AIPoolCarPoolInit::Describe(engine::Schema& s) {
    s.Field("TargetGroupList", &AIPoolCarPoolInit::TargetGroupList)
        .Field("TransferToNext", &AIPoolCarPoolInit::TransferToNext)
        .Field("GoToTarget", &AIPoolCarPoolInit::GoToTarget)
        .Field("NextTarget", &AIPoolCarPoolInit::NextTarget);
}

void AIPoolCarPoolInit::OnEnable() {
    // Both the switch and the target are needed; worked out again on each enable.
    hasNextTarget = GoToTarget && NextTarget;
    EventManager::Instance().AddListener<EventType::AI_CarGarage_Create_Car>(this, &AIPoolCarPoolInit::CreateCar);
}

void AIPoolCarPoolInit::OnDisable() {
    EventManager::Instance().RemoveListener<EventType::AI_CarGarage_Create_Car>(this, &AIPoolCarPoolInit::CreateCar);
}

// Takes the record by value, so it stays alive here whatever the garage does with its own
// reference.
void AIPoolCarPoolInit::CreateCar(std::shared_ptr<Veltrix::CarSaveData> data) {
    if (!data) return;
    Dm().CarGarageOutCar(data);
    aiName = AIPool::PoolNameOf(EnumName(data->aiName));
    // The pool name carries the suffix "1", while aiName keeps the name without it;
    // AIPoolCreateCar stores it with the suffix.
    engine::GameObject* go = TakeCar(aiName + "1");
    VoAILerp* ai = go ? go->GetComponent<VoAILerp>() : nullptr;
    if (!ai) {
        engine::Log::Error(ParentSlashName(gameObject()) + " AIPool.cs VoPool.Instance.Create Null");
        return;
    }
    pooledAIGo = go;
    curAI = ai;
    if (ai->IsCar()) {
        ai->InitCar(*data);
        ai->CarID = data->id;
        ai->Score = data->score;
    }
    // A pooled car may still hold the groups of an earlier trip, so they go before the new route
    // is set.
    ai->TargetGroupList.clear();
    if (hasNextTarget) return;
    VoWork::SendOnRoute(*go, *ai, TargetGroupList, TransferToNext, *transform(), false);
    if (ai->AIState == AIStateEnum::Waiting) engine::StartRoutine(this, RetryFirstMove(ai));
}

// Tries the first move every half second until the car leaves its waiting state. The reference is
// the routine's own, so a later sale that replaces curAI does not redirect it.
engine::Routine AIPoolCarPoolInit::RetryFirstMove(engine::Ref<VoAILerp> ai) {
    engine::WaitForSeconds wait(0.5f);
    while (ai && ai->AIState == AIStateEnum::Waiting) {
        co_await wait;
        // Tested again because the car can vanish during the wait.
        if (ai) ai->MoveToNextTarget(true, false);
    }
}

// ---------------------------------------------------------------- the group buyer's truck

void AIPoolCreateCar::Describe(engine::Schema& s) { s.Field("carParents", &AIPoolCreateCar::carParents); }

// Keeps the order of carParents, so a position in the result is the slot index that CreateCar
// uses.
std::vector<engine::Transform*> AIPoolCreateCar::CarParents() {
    std::vector<engine::Transform*> out;
    for (auto& t : carParents) out.push_back(t.Get());
    return out;
}

void AIPoolCreateCar::OnEnable() {
    EventManager::Instance().AddListener<EventType::CarHC_Create_SellCar>(this, &AIPoolCreateCar::CreateAllSellCar);
}

void AIPoolCreateCar::OnDisable() {
    EventManager::Instance().RemoveListener<EventType::CarHC_Create_SellCar>(this, &AIPoolCreateCar::CreateAllSellCar);
}

void AIPoolCreateCar::CreateAllSellCar(int eventId) {
    if (eventId == 3005) engine::StartRoutine(this, LoadCars());
}

engine::Routine AIPoolCreateCar::LoadCars() {
    const Veltrix::MapData* map = Dm().GetMapData();
    // A copy of the list, so changes to the sell list during the waits cannot shift the indices;
    // the shared pointers keep the records alive.
    std::vector<std::shared_ptr<Veltrix::CarSaveData>> cars = map ? map->mCarSellList : decltype(cars){};
    engine::WaitForSeconds wait(0.5f);
    // Car i goes to slot i, half a second after the one before: three cars are placed at 0.5, 1
    // and 1.5 seconds.
    for (size_t i = 0; i < cars.size(); ++i) {
        co_await wait;
        CreateCar(cars[i], static_cast<int>(i));
    }
    // Sent right after the last car is placed, without waiting for its effect to end. An empty
    // list gets here at once.
    EventManager::Instance().Broadcast<EventType::Trigger_Leave_By_RoomID>(3001);
    GameConfig::IsInTuanGouEvent = false;
}

void AIPoolCreateCar::CreateCar(const std::shared_ptr<Veltrix::CarSaveData>& data, int index) {
    if (!data) return;
    aiName = AIPool::PoolNameOf(EnumName(data->aiName)) + "1";
    engine::GameObject* go = TakeCar(aiName);
    if (!go) {
        engine::Log::Error(ParentSlashName(gameObject()) + " AIPool.cs VoPool.Instance.Create Null");
        return;
    }
    pooledAIGo = go;
    VoAILerp* ai = go->GetComponent<VoAILerp>();
    // Set up before copying, so the copy is made from a car that already matches the record.
    if (ai && ai->IsCar()) ai->InitCar(*data);
    // Switched off while it is copied, as the carried car must not drive. The original is switched
    // on again below, since the pool will hand it out to others.
    if (ai) ai->SetEnabled(false);
    engine::GameObject* copy = go->world()->Instantiate(go);
    VoWork::VoPool::Instance()->Destory(go);
    if (ai) ai->SetEnabled(true);
    if (!copy) return;
    // Stays hidden until the effect calls back, or is shown at once when there is no scene
    // manager.
    copy->SetActive(false);
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    engine::Transform* slot = index >= 0 && static_cast<size_t>(index) < carParents.size() ? carParents[static_cast<size_t>(index)].Get()
                                                                                          : nullptr;
    if (slot) copy->SetParent(slot->gameObject(), false);
    // Set after parenting, so that these values are relative to the slot and wipe out the pose
    // taken over from the pooled car.
    copy->transform()->SetLocalPosition({});
    copy->transform()->SetLocalScale({1, 1, 1});
    copy->transform()->SetLocalRotation(engine::Quaternion::identity());
    engine::Ref<engine::GameObject> ref(copy);
    if (SceneItemManager* scene = SceneItemManager::Instance())
        scene->PlaySceneEffect(scene->YanWuEffect, copy->transform()->position(), copy->transform()->forward(), {},
                               Veltrix::Action::Owned(this, 100 + static_cast<uintptr_t>(index), [ref] {
                                   // The copy may have been destroyed, for instance with the
                                   // truck, before the effect calls back.
                                   if (ref) ref->SetActive(true);
                               }));
    else copy->SetActive(true);
}

// ---------------------------------------------------------------- changing car models

void AIPoolDynamicCreate::Describe(engine::Schema& s) {
    s.Field("isOutSideCar", &AIPoolDynamicCreate::isOutSideCar).Field("isNewUnlockCar", &AIPoolDynamicCreate::isNewUnlockCar);
}

int AIPoolDynamicCreate::curUnlockCarId() {
    SceneItemManager* scene = SceneItemManager::Instance();
    return scene ? scene->CurUnlockCarId : 0;
}

// Picks evenly among the saved cars. The map is walked up to the drawn position: with four cars
// and a draw of 2, the third key is returned. The result is 0 when there is no map data or no
// saved car.
int AIPoolDynamicCreate::NewRandomUnlockCar() {
    const Veltrix::MapData* map = Dm().GetMapData();
    if (!map || map->carSaveDict.empty()) return 0;
    const int at = engine::Random::Shared().IntExclusive(0, static_cast<int>(map->carSaveDict.size()));
    int i = 0;
    for (const auto& [id, car] : map->carSaveDict)
        if (i++ == at) return id;
    return 0;
}

int AIPoolDynamicCreate::RandomUnlockCar() {
    const std::span<const int> table = GameConfig::CarUnlockTable(Dm().GetCarMaxLevel());
    // The table must not be empty: its last entry is the exclusive upper bound, so 100 there gives
    // draws from 0 to 99.
    return GameConfig::CarTierPosition(table, engine::Random::Shared().IntExclusive(0, table.back()));
}

std::string AIPoolDynamicCreate::RandomCreateAiName() {
    const int id = isNewUnlockCar ? curUnlockCarId() : NewRandomUnlockCar();
    const RowPakSpace::Table* cfg = Veltrix::ConfigManager::Instance().Config();
    // An id without a row, or a missing config, ends in an empty name, which the calling pool must
    // expect.
    const auto* row = cfg ? cfg->CarConfigDataByID.Find(id) : nullptr;
    return row ? row->AIName : std::string();
}
