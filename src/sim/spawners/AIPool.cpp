/*
 * Takes agents from the shared object pool, prepares them by kind and sends them along waypoint
 * groups, singly on request or as timed streams. SetUpPool has to run first, since it settles the
 * template name, registers the skins and keeps the starting counts. The streams are coroutines
 * that call CreateOne until SpawnCount reaches 0, where -1 means without end. An agent that finds
 * no free waypoint stays Waiting and is retried every half second. Special visitors are held back
 * by event flags in GameConfig that the streams share.
 */
#include "sim/spawners/AIPool.h"

#include <algorithm>

#include "core/Extension.h"
#include "core/VoPool.h"
#include "data/config/GameConfig.h"
#include "data/state/DataManager.h"
#include "engine/loop/Clock.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/scene/Templates.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "sim/LogNames.h"
#include "sim/agents/GuideQueries.h"
#include "sim/agents/SceneEffects.h"
#include "sim/agents/VoAILerp.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroupBase.h"

using VoWork::AIEnum;
using VoWork::AIStateEnum;
using VoWork::Guide;
using VoWork::ParentSlashName;
using VoWork::TargetEnum;
using VoWork::VoAILerp;

// Places the agent, fills its route and starts it. With transferToNext and groups A, B, C it
// stands at once on A's first waypoint and walks B, C; otherwise it starts at the given transform
// and walks all three. Groups are appended, so the caller must have emptied the agent's list.
void VoWork::SendOnRoute(engine::GameObject& go, VoAILerp& ai, const std::vector<engine::Ref<TargetGroupBase>>& route,
                         bool transferToNext, const engine::Transform& from, bool turn) {
    if (transferToNext) {
        const TargetGroupBase* first = route.empty() ? nullptr : route.front().Get();
        if (first && !first->TargetList.empty() && first->TargetList.front())
            go.transform()->SetPosition(first->TargetList.front()->Position);
        for (size_t i = 1; i < route.size(); ++i)
            if (route[i]) ai.TargetGroupList.push_back(route[i]->TargetType());
    } else {
        go.transform()->SetPosition(from.position());
        if (turn) go.transform()->SetRotation(from.rotation());
        for (const auto& g : route)
            if (g) ai.TargetGroupList.push_back(g->TargetType());
    }
    // Activated after placing, so that a reused agent doesn't show up where it last stood.
    go.SetActive(true);
    ai.MoveToNextTarget(true, false);
}

// Two pairs of similar names are separate settings: Offset places the speech bubble, while offset
// and scale belong to the face.
void AIPool::Describe(engine::Schema& s) {
    s.Field("SpawnType", &AIPool::SpawnType)
        .Field("SpawnCount", &AIPool::SpawnCount)
        .Field("SpawnTime", &AIPool::SpawnTime)
        .Field("DelayTime", &AIPool::DelayTime)
        .Field("TargetGroupList", &AIPool::TargetGroupList)
        .Field("RandomSpawnCount", &AIPool::RandomSpawnCount)
        .Field("TransferToNext", &AIPool::TransferToNext)
        .Field("GoToTarget", &AIPool::GoToTarget)
        .Field("NextTarget", &AIPool::NextTarget)
        .Field("MonitorTarget", &AIPool::MonitorTarget)
        .Field("isWorkerPool", &AIPool::isWorkerPool)
        .Field("roomId", &AIPool::roomId)
        .Field("ForceSpawn", &AIPool::ForceSpawn)
        .Field("ShowDialog", &AIPool::ShowDialog)
        .Field("ShowPercent", &AIPool::ShowPercent)
        .Field("Offset", &AIPool::Offset)
        .Field("EmojiType", &AIPool::EmojiType)
        .Field("DialogByID", &AIPool::DialogByID)
        .Field("DialogIDList", &AIPool::DialogIDList)
        .Field("DialogList", &AIPool::DialogList)
        .Field("ShowFace", &AIPool::ShowFace)
        .Field("ShowFacePercent", &AIPool::ShowFacePercent)
        .Field("FaceType", &AIPool::FaceType)
        .Field("offset", &AIPool::offset)
        .Field("scale", &AIPool::scale);
}

// ---------------------------------------------------------------- set-up

void AIPool::InitAISkin() { AICount = SpawnType == AIEnum::Customer ? 15 : 1; }

bool AIPool::IsPoolAuto() const { return GetComponent<AIPoolAuto>() != nullptr; }

// Skins are named by number from 1, so a Customer pool registers 15 names and other kinds one.
// Names already known are skipped, which lets pools share them and makes repeated calls cheap.
void AIPool::RegisterSkins() {
    auto* pool = VoWork::VoPool::Instance();
    for (int n = 1; n <= AICount; ++n) {
        const std::string name = aiName + std::to_string(n);
        if (!pool->ItemsToPool.contains(name)) pool->Regist(name, engine::Templates::Load(name), 2, true);
    }
}

// The order matters: the name and AICount must be settled before RegisterSkins builds names from
// them.
void AIPool::SetUpPool() {
    dynamicAi = GetComponent<VoWork::DynamicModelChooser>();
    isDynamicCreate = static_cast<bool>(dynamicAi);
    aiName = PoolNameOf(isDynamicCreate ? dynamicAi->RandomCreateAiName() : std::string(EnumName(SpawnType)));
    InitAISkin();
    RegisterSkins();
    // Streams count SpawnCount down and AIPoolAutoTrigger counts DelayTime down, so RestorePool
    // needs these copies. They take what the fields hold whenever the pool is enabled.
    delayTimeCache = DelayTime;
    spawnCountCache = SpawnCount;
    // Decided once here; CreateOne and CreateOneToTarget read this flag, not GoToTarget.
    hasNextTarget = GoToTarget && NextTarget;
    HasMonitorTarget = GoToTarget && MonitorTarget;
}

void AIPool::OnEnable() { SetUpPool(); }

void AIPool::Start() {
    if (IsAutomatic() || !ShowDialog) return;
    // Dialog ids replace the listed texts with translated ones. The count is taken afterwards
    // because it bounds the random pick in OfferFaceAndBubble.
    if (DialogByID) {
        DialogList.clear();
        for (int id : DialogIDList) DialogList.push_back(Extension::GetLanguageById(id));
    }
    dialogCount = static_cast<int>(DialogList.size());
}

// Varies the interval so that agents don't arrive in lockstep: one of five equally likely steps
// from -0.2 to +0.2. A SpawnTime of 0.2 gives 0.1, 0.1, 0.2, 0.3 or 0.4, since the shifted values
// are held at 0.1 or more.
float AIPool::NextInterval() const {
    switch (engine::Random::Shared().IntInclusive(0, 4)) {
        case 1: return std::max(0.1f, SpawnTime - 0.1f);
        case 2: return std::max(0.1f, SpawnTime - 0.2f);
        case 3: return std::max(0.1f, SpawnTime + 0.1f);
        case 4: return std::max(0.1f, SpawnTime + 0.2f);
        default: return SpawnTime;
    }
}

void AIPool::UpdateSpawnTime(float time) { SpawnTime = std::max(0.01f, time); }

void AIPool::RestorePool() {
    SpawnCount = spawnCountCache;
    DelayTime = delayTimeCache;
}

void AIPool::SetSpawnCount(int count) {
    SpawnCount = count;
    // Without this RestorePool would bring back the old count.
    spawnCountCache = count;
}

// ---------------------------------------------------------------- spawning

void AIPool::OfferFaceAndBubble(VoAILerp* ai) {
    auto& rng = engine::Random::Shared();
    // Face and bubble are drawn separately, so an agent may get both, one or neither.
    if (ShowFace && rng.FloatInclusive(0, 1) <= ShowFacePercent) VoWork::SceneEffects::ShowSpawnFace(*ai, FaceType, offset, scale);
    if (ShowDialog && dialogCount > 0 && !ai->IsShowingDialog && rng.FloatInclusive(0, 1) <= ShowPercent) {
        const std::string& text = DialogList[static_cast<size_t>(rng.IntExclusive(0, dialogCount))];
        engine::Ref<VoAILerp> agent(ai);
        // IsShowingDialog is set only if a bubble was really shown, and its callback clears it.
        // The callback holds a Ref because the agent may vanish before the bubble does.
        if (VoWork::SceneEffects::ShowSpawnBubble(*ai, EmojiType, text, Offset, [agent] {
                if (agent) agent->IsShowingDialog = false;
            }))
            ai->IsShowingDialog = true;
    }
}

// Takes one agent out and sets it up for its kind before it is sent off. It reports nothing back,
// so a caller that counts down does so even when no agent came out.
void AIPool::CreateOne() {
    if (Guide::DoseCloseAIPool() && !ForceSpawn) return;
    minAICount = 1;
    InitAISkin();
    if (isDynamicCreate && dynamicAi) {
        // The model is drawn afresh for each spawn, and its name must be registered before the
        // pool is asked for it.
        aiName = PoolNameOf(dynamicAi->RandomCreateAiName());
        RegisterSkins();
    }
    engine::GameObject* go = VoWork::VoPool::Instance()->Create(aiName + "1");
    if (!go) {
        engine::Log::Error(ParentSlashName(gameObject()) + " AIPool.cs VoPool.Instance.Create Null");
        return;
    }
    pooledAIGo = go;
    VoAILerp* ai = go->GetComponent<VoAILerp>();
    curAI = ai;
    if (!ai) {
        engine::Log::Error(ParentSlashName(gameObject()) + " AIPool.cs VoPool.Instance.Create Null");
        return;
    }
    // A worker gets its room only if this pool also carries an AITargetDic.
    if (ai->AiType == VoWork::VoAIType::Worker)
        if (auto* dic = GetComponent<AITargetDic>()) ai->InitWorker(TargetGroupList, roomId, dic->AiTargetDic);
    if (ai->IsCar() && ai->AIName != AIEnum::CarTHC) {
        if (isDynamicCreate && dynamicAi && dynamicAi->IsOutSideCar()) ai->ClearCarTrouble();
        else ai->InitCarTrouble();
    }
    // A reused CarTuanGou may still carry an object in its slots, so the first child of each is
    // destroyed.
    if (ai->AIName == AIEnum::CarTuanGou)
        if (auto* slots = go->GetComponent<VoWork::CarSlots>())
            for (engine::Transform* parent : slots->CarParents())
                if (parent && parent->childCount() > 0) go->world()->Destroy(parent->GetChild(0)->gameObject());
    // This Score is the lowest car score the customer will accept in GetCustomerNextTarget.
    if (ai->AIName == AIEnum::Customer) ai->Score = Veltrix::Data::DataManager::Instance()->GetCustomerRankScore(true);
    // A reused agent still holds its old route, and SendOnRoute would append to it.
    ai->TargetGroupList.clear();
    // With a NextTarget the agent is left here, neither placed nor activated by this method.
    if (hasNextTarget) return;
    VoWork::SendOnRoute(*go, *ai, TargetGroupList, TransferToNext, *transform(), true);
    OfferFaceAndBubble(ai);
    if (ai->AIState == AIStateEnum::Waiting) engine::StartRoutine(this, RetryFirstMove(ai, nullptr));
}

// Repeats the first move every half second until the agent is on its way, then runs finish once.
// If the agent is gone or inactive, finish is not run.
engine::Routine AIPool::RetryFirstMove(engine::Ref<VoAILerp> ai, std::function<void()> finish) {
    engine::WaitForSeconds wait(0.5f);
    while (true) {
        co_await wait;
        // Gone, or back in its pool: nothing to retry.
        if (!ai || !ai->gameObject()->activeInHierarchy()) co_return;
        // Sent on by someone else while it waited: that move stands.
        if (ai->AIState == AIStateEnum::ToTarget) break;
        // Passing true starts the route and the visit limits over, so each try asks the first
        // group again.
        ai->MoveToNextTarget(true, false);
        if (ai->AIState == AIStateEnum::ToTarget) break;
    }
    if (finish) finish();
}

// Sends a random skin straight to NextTarget. Without one the agent is returned unplaced and with
// an empty route, for the caller to direct. Null means the pool gave no usable agent.
VoAILerp* AIPool::CreateOneToTarget() {
    InitAISkin();
    const int skin = engine::Random::Shared().IntInclusive(1, AICount);
    engine::GameObject* go = VoWork::VoPool::Instance()->Create(aiName + std::to_string(skin));
    VoAILerp* ai = go ? go->GetComponent<VoAILerp>() : nullptr;
    if (!ai) {
        engine::Log::Error(ParentSlashName(gameObject()) + " AIPool.cs VoPool.Instance.Create Null");
        return nullptr;
    }
    pooledAIGo = go;
    curAI = ai;
    ai->TargetGroupList.clear();
    if (!hasNextTarget) return ai;
    go->transform()->SetPosition(transform()->position());
    go->SetActive(true);
    ai->MoveToSimpleTarget(NextTarget.Get(), true);
    if (ai->AIState == AIStateEnum::Waiting) {
        engine::Log::Error(engine::Format("{0}/{1} 的 {2} 没有空位", gameObject()->parent() ? gameObject()->parent()->name() : "",
                                          gameObject()->name(), NextTarget->gameObject()->name()));
        // Hidden while it has no place to go; the routine below shows it again once
        // MoveToSimpleTarget has claimed the waypoint.
        go->SetActive(false);
        // The agent waits inactive; it is the one retried, whatever the pool made since.
        engine::StartRoutine(this, [](AIPool* self, engine::Ref<VoAILerp> a) -> engine::Routine {
            engine::WaitForSeconds wait(0.5f);
            while (true) {
                co_await wait;
                if (!a) co_return;
                a->MoveToSimpleTarget(self->NextTarget.Get(), true);
                if (a->AIState == AIStateEnum::ToTarget) {
                    a->gameObject()->SetActive(true);
                    co_return;
                }
            }
        }(this, engine::Ref<VoAILerp>(ai)));
    }
    return ai;
}

// Sends an agent to a single group, with angryGroup as a fallback. finish runs before the return
// if either move succeeds at once, otherwise later from RetryFirstMove, so the returned agent may
// still be Waiting.
VoAILerp* AIPool::CreateOneWithTargetGroup(TargetEnum targetEnum, int skinIndex, std::function<void()> finish,
                                           TargetEnum angryGroup) {
    const int skin = skinIndex == -1 ? engine::Random::Shared().IntExclusive(1, AICount) : skinIndex;
    engine::GameObject* go = VoWork::VoPool::Instance()->Create(aiName + std::to_string(skin));
    VoAILerp* ai = go ? go->GetComponent<VoAILerp>() : nullptr;
    if (!ai) {
        engine::Log::Error(ParentSlashName(gameObject()) + " AIPool.cs VoPool.Instance.Create Null");
        return nullptr;
    }
    pooledAIGo = go;
    curAI = ai;
    go->transform()->SetPosition(transform()->position());
    go->SetActive(true);
    ai->TargetGroupList = {targetEnum};
    ai->MoveToNextTarget(true, false);
    if (ai->AIState == AIStateEnum::ToTarget) {
        if (finish) finish();
        return ai;
    }
    if (angryGroup != TargetEnum::None) {
        // The failed move left the index at 0, so the angry group goes in front: the route is now
        // angryGroup, targetEnum. The next first move asks angryGroup, and targetEnum follows
        // after it.
        ai->InsertNextTarget(angryGroup);
        ai->MoveToNextTarget(true, false);
        if (ai->AIState == AIStateEnum::ToTarget) {
            if (finish) finish();
            return ai;
        }
    }
    engine::StartRoutine(this, RetryFirstMove(ai, std::move(finish)));
    return ai;
}

void AIPool::Create(std::function<void()> finish) { engine::StartRoutine(this, CountedRun(std::move(finish))); }

engine::Routine AIPool::CountedRun(std::function<void()> finish) {
    engine::WaitForSeconds delay(DelayTime);
    co_await delay;
    // Draws from the cached count because SpawnCount may have been used up by an earlier run. A
    // cache of 5 gives 1 to 4; 1, 0 and -1 all give 1.
    if (RandomSpawnCount)
        SpawnCount = spawnCountCache <= 1 ? 1 : engine::Random::Shared().IntInclusive(1, spawnCountCache - 1);
    engine::WaitForSeconds interval;
    while (true) {
        if (SpawnCount == -1) {
            CreateOne();
        } else if (SpawnCount == 0) {
            // Reached one interval after the last agent: a count of 2 runs spawn, wait, spawn,
            // wait, finish.
            if (finish) finish();
            co_return;
        } else {
            CreateOne();
            --SpawnCount;
        }
        interval.seconds = NextInterval();
        co_await interval;
    }
}

// ---------------------------------------------------------------- automatic streams

namespace {

// With GoToTarget the single MonitorTarget decides and the groups are ignored. Otherwise one group
// with room is enough to keep spawning, and an empty list counts as not full.
bool MonitorFull(AIPool& pool, const std::vector<engine::Ref<VoWork::TargetGroupBase>>& monitors) {
    if (pool.GoToTarget) return pool.MonitorTarget && pool.MonitorTarget->IsFull();
    if (monitors.empty()) return false;
    for (const auto& g : monitors)
        if (g && !(g->IsFull() || g->IsDepenOnConnectFull())) return false;
    return true;
}

}  // namespace

void AIPoolAuto::Describe(engine::Schema& s) {
    AIPool::Describe(s);
    s.Field("MonitorTargetGroupList", &AIPoolAuto::MonitorTargetGroupList)
        .Field("spawnByGuide", &AIPoolAuto::spawnByGuide)
        .Field("EnableSpawn", &AIPoolAuto::EnableSpawn);
}

bool AIPoolAuto::DoesMonitorTargetsFull() { return MonitorFull(*this, MonitorTargetGroupList); }

void AIPoolAuto::Start() { engine::StartRoutine(this, Stream()); }

void AIPoolAuto::Create() { engine::StartRoutine(this, Stream()); }

void AIPoolAuto::SpawnOnce() {
    CreateOne();
    --SpawnCount;
}

// Spawns at intervals while there is room. EnableSpawn is read again on each pass, which is how
// AIPoolAutoTrigger stops this stream and takes over the spawning.
engine::Routine AIPoolAuto::Stream() {
    if (!EnableSpawn) co_return;
    engine::WaitForSeconds delay(DelayTime);
    co_await delay;
    while (spawnByGuide && !Guide::DoseNeedGuid()) {
        delay.seconds = DelayTime;
        co_await delay;
    }
    engine::WaitForSeconds interval;
    while (true) {
        if (!EnableSpawn) co_return;
        if (DoesMonitorTargetsFull() || (Guide::DoseNeedGuid() && !ForceSpawn)) {
            // Checks again next frame without using up an interval, so a freed place is noticed
            // quickly. The wait is also what lets the rest of the game run while the loop is
            // blocked.
            co_await engine::NextFrame();
            continue;
        }
        if (SpawnCount == 0) {
            // Puts the counts back so that a later Create can start a full run.
            RestorePool();
            co_return;
        }
        CreateOne();
        if (SpawnCount != -1) --SpawnCount;
        interval.seconds = NextInterval();
        co_await interval;
    }
}

void AIPoolAutoNeedCondition::Describe(engine::Schema& s) {
    AIPool::Describe(s);
    s.Field("MonitorTargetGroupList", &AIPoolAutoNeedCondition::MonitorTargetGroupList)
        .Field("EnableSpawn", &AIPoolAutoNeedCondition::EnableSpawn);
}

bool AIPoolAutoNeedCondition::DoesMonitorTargetsFull() { return MonitorFull(*this, MonitorTargetGroupList); }

void AIPoolAutoNeedCondition::SpawnOnce() {
    CreateOne();
    --SpawnCount;
}

void AIPoolAutoNeedCondition::Start() { engine::StartRoutine(this, Stream()); }

engine::Routine AIPoolAutoNeedCondition::Stream() {
    float f = 1;
    if (const Veltrix::MapData* map = Veltrix::Data::DataManager::Instance()->GetMapData()) {
        // The skill shortens the delay: a DelayTime of 60 with a factor of 0.25 waits 45 seconds.
        // It is read once, when the stream starts, so later changes don't reach a running stream.
        if (SpawnType == AIEnum::CarTuanGou) f = 1 - map->tianFuSkillValue.tuanGouCreateMinusFactor;
        else if (SpawnType == AIEnum::TuHao) f = 1 - map->tianFuSkillValue.tuHaoCreateMinusFactor;
    }
    engine::WaitForSeconds delay(DelayTime * f);
    engine::WaitForSeconds second(1);
    engine::WaitForSeconds interval;
    if (!EnableSpawn) co_return;
    while (true) {
        if (!EnableSpawn) co_return;
        if (DoesMonitorTargetsFull() || (Guide::DoseNeedGuid() && !ForceSpawn)) {
            co_await engine::NextFrame();
            continue;
        }
        if (SpawnCount == 0) {
            RestorePool();
            co_return;
        }
        // A counted pool waits the full delay before each agent, not just the first, and ignores
        // the event flags below.
        if (SpawnCount > 0) {
            co_await delay;
            CreateOne();
            --SpawnCount;
            interval.seconds = NextInterval();
            co_await interval;
            continue;
        }
        // TuHao and CarTuanGou share this test and so exclude each other; CarTHC has a flag of its
        // own.
        auto eventsClear = [] { return !GameConfig::IsInTuanGouEvent && !GameConfig::IsInTuHaoEvent; };
        if (SpawnType == AIEnum::TuHao) {
            while (!eventsClear()) co_await second;
            // The flags are tested on both sides of the delay because another event may begin
            // during it. No wait stands between the last test and raising the flag, so two streams
            // can't both get through.
            co_await delay;
            while (!eventsClear()) co_await second;
            GameConfig::IsInTuHaoEvent = true;
            CreateOne();
        } else if (SpawnType == AIEnum::CarTHC) {
            while (GameConfig::IsInVIPCarEvent) co_await second;
            co_await delay;
            while (GameConfig::IsInVIPCarEvent) co_await second;
            GameConfig::IsInVIPCarEvent = true;
            CreateOne();
        } else if (SpawnType == AIEnum::CarTuanGou) {
            while (!eventsClear()) co_await second;
            co_await delay;
            while (!eventsClear() || !Veltrix::Data::DataManager::Instance()->TuanGouEventTriggerEnable()) co_await second;
            // The car is cached and the flag raised before the agent exists. No interval follows:
            // the next pass is held by the flag until the event ends.
            Veltrix::Data::DataManager::Instance()->CacheTuanGouCar();
            GameConfig::IsInTuanGouEvent = true;
            CreateOne();
        } else {
            CreateOne();
            interval.seconds = NextInterval();
            co_await interval;
        }
    }
}

// ---------------------------------------------------------------- trigger-driven stream

void AIPoolAutoTrigger::Start() {
    // While the guide is needed the whole object goes, including the pool on it.
    if (Guide::DoseNeedGuid()) {
        gameObject()->world()->Destroy(gameObject());
        return;
    }
    aiPoolAuto = GetComponent<AIPoolAuto>();
    hasAIPool = static_cast<bool>(aiPoolAuto);
    if (!aiPoolAuto) {
        engine::Log::Error(ParentSlashName(gameObject()) + " 未找到 AIPoolAuto 组件");
        return;
    }
    // Turns off the pool's own Stream at its next check, so agents come from Update alone.
    aiPoolAuto->EnableSpawn = false;
}

// Drives the pool frame by frame. Once every monitored group is full the object is destroyed, not
// paused, so spawning does not resume when places free up.
void AIPoolAutoTrigger::Update() {
    if (!hasAIPool || !aiPoolAuto) return;
    AIPoolAuto& pool = *aiPoolAuto;
    if (pool.HasMonitorTargetGroups()) {
        bool allFull = true;
        for (const auto& g : pool.MonitorTargetGroupList)
            if (g && !g->IsFull()) allFull = false;
        if (allFull) {
            gameObject()->world()->Destroy(gameObject());
            return;
        }
    }
    if (pool.DelayTime > 0) {
        // Counts down the pool's own field, so the delay is spent once and then stays at or below
        // 0.
        pool.DelayTime -= engine::Time::deltaTime();
        return;
    }
    if (pool.SpawnCount == -1) {
        pool.addTime += engine::Time::deltaTime();
        if (pool.addTime >= pool.SpawnTime) {
            // Time beyond SpawnTime is dropped: with a SpawnTime of 1 and frames of 0.3 an agent
            // comes every 1.2 seconds.
            pool.addTime = 0;
            pool.CreateOne();
        }
    } else if (pool.SpawnCount > 0) {
        // Counted agents come one per frame with no interval, so a SpawnCount of 3 is used up in
        // three frames.
        pool.CreateOne();
        --pool.SpawnCount;
    }
}
