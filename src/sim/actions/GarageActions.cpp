#include "sim/SimEvents.h"
#include "sim//actions/GarageActions.h"

#include <cmath>

#include "core/Extension.h"
#include "core/ResourceManager.h"
#include "core/VoPool.h"
#include "data/config/ConfigManager.h"
#include "data/config/GameConfig.h"
#include "data/state/CarSaveData.h"
#include "data/state/DataManager.h"
#include "data/state/RepairMathHelper.h"
#include "engine/loop/Delay.h"
#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Log.h"
#include "engine/util/MessageDispatcher.h"
#include "engine/util/Random.h"
#include "sim/actions/LvUpTarget.h"
#include "sim/agents/GuideQueries.h"
#include "sim/agents/VoAILerp.h"
#include "sim/waypoints/LinkBase.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/VoPath.h"
#include "world/EffectLookups.h"
#include "world/EffectsManager.h"
#include "world/TouchableTroubleProgress.h"
#include "world/UIEffectCircleProgress.h"
#include "world/UIEffectDialog.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using VoWork::AIEnum;
using VoWork::AnimTriggerState;
using VoWork::CarRepairEnum;
using VoWork::TriggerTimeEnum;
using VoWork::VoAIType;
using VoWork::VoAILerp;

namespace {

Veltrix::Data::DataManager& Dm() { return *Veltrix::Data::DataManager::Instance(); }

int LvUpId(const engine::Component& c) {
    const auto* lv = c.GetComponent<LvUpTarget>();
    return lv ? lv->ID : 0;
}

// A worker's ring at the waypoint whose completion ends the stop.
void WorkerRing(VoWork::ActionBase& a, float time, EffectWorkerType icon, engine::Delegate<> done) {
    EffectsManager* effects = EffectsManager::Instance();
    engine::GameObject* o = effects ? effects->ShowUIEffect(a.EffectRoot.Get(), EffectEnum::WorkerCircleProgress) : nullptr;
    auto* ring = o ? o->GetComponent<UIEffectWorkerCircleProgress>() : nullptr;
    if (!ring) return;
    ring->StartProgress(time, icon);
    ring->CompleteAction = std::move(done);
}

bool FirstStageGuiding() { return VoWork::Guide::IsGuiding() && !Dm().Guide.DoesFirstGuideStagePassed(); }

}  // namespace

// ---------------------------------------------------------------- car at a room

void ActionCarReachOrLeave::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("TriggerTime", &ActionCarReachOrLeave::TriggerTime).Field("EventName", &ActionCarReachOrLeave::EventName);
}

void ActionCarReachOrLeave::ReachAction(VoAILerp* ai) {
    if (!CheckAIEnum(ai) || ai->AiType != VoAIType::Car || !Target) return;
    // The room is read from the car's waypoint, which is this one.
    const int room = Target->RoomID;
    switch (EventName) {
        case EventType::VoPath_Area3_Trigger: ai->StartStepAction(); return;
        case EventType::VoPath_Area2_Trigger: {
            const RowPakSpace::Table* cfg = Veltrix::ConfigManager::Instance().Config();
            const auto* row = cfg ? cfg->RoomConfigDataByID.Find(room) : nullptr;
            const int area = row ? static_cast<int>(row->FunctionalAreaType) : 0;
            if (area == 5) {
                ai->PlayCarSpecialAnimation("Open_YQG");
            } else if (area == 4) {
                const long long item = std::stoll(std::to_string(room) + "01");
                int level = Dm().GetWuPinLevel(static_cast<int>(item));
                if (level < 2) level = 1;
                EventManager::Instance().Broadcast<EventType::PlaySceneAnimation>(
                    static_cast<int>(std::stoll(std::to_string(item) + "1" + std::to_string(level))));
                engine::TweenMoveY(ai->transform(), 1.2f, 2).SetEase(engine::Ease::InCubic).SetLife(ai->LifeToken());
            } else if (area == 3) {
                const auto c = ai->_carMat ? ai->_carMat->GetColor("_CAR_COLOR") : engine::Material::Vector4{0, 0, 0, 0};
                EventManager::Instance().Broadcast<EventType::Worker_Receive_Color>(room, engine::Color{c[0], c[1], c[2], c[3]});
            }
            ai->StartStepAction();
            return;
        }
        case EventType::VoPath_Area1_Trigger:
            EventManager::Instance().Broadcast<EventType::RoomAI_Move_To_Target>(
                room, ai->GetCarPointByArea(EventType::VoPath_Area1_Trigger));
            ai->TriggerItemId = LvUpId(*this);
            return;
        default: return;
    }
}

void ActionCarReachOrLeave::LeaveAction(VoAILerp* ai) {
    if (!CheckAIEnum(ai) || !ai->carSign) return;
    ai->carSign->HideSign();
    ai->IsRepairComplete();
}

// ---------------------------------------------------------------- inspection and buy-in

void ActionWorkerReachOrLeave::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("TriggerTime", &ActionWorkerReachOrLeave::TriggerTime).Field("EventName", &ActionWorkerReachOrLeave::EventName);
}

VoAILerp* ActionWorkerReachOrLeave::Car() const {
    engine::GameObject* parent = gameObject()->parent();
    engine::GameObject* grand = parent ? parent->parent() : nullptr;
    return grand ? grand->GetComponent<VoAILerp>() : nullptr;
}

void ActionWorkerReachOrLeave::ReachAction(VoAILerp* worker) {
    if (!CheckAIEnum(worker) || worker->AiType != VoAIType::Worker || worker->RoomID != 100101) return;
    worker->PutOnEuip(VoWork::AIEquipTargetEnum::HandLeft, VoWork::AIEquipPrefabEnum::Hand_L_PB_01);
    worker->PlayAnimation("YanChe");
    VoAILerp* car = Car();
    float t = 2;
    if (!VoWork::Guide::IsGuiding()) {
        const Veltrix::RepairItemInfo* info = Dm().GetRepairItemInfoByID(car ? car->TriggerItemId : 0);
        if (!info) return;
        t = info->YanCheTime;
    }
    auto* stop = dynamic_cast<LinkCarPoint*>(Link.Get());
    WorkerRing(*this, t, EffectWorkerType::CheckCar,
               engine::Delegate<>::Owned(this, 1, [stop = engine::Ref<LinkCarPoint>(stop)] {
                   if (stop) stop->ForceGo();
               }));
    if (stop) stop->UpdateDelayTime(t);
}

void ActionWorkerReachOrLeave::LeaveAction(VoAILerp* worker) {
    if (!CheckAIEnum(worker) || worker->AiType != VoAIType::Worker || worker->RoomID != 100101) return;
    worker->RoomAILeaveTarget(worker->RoomID, Target.Get());
    worker->PutDownEuip(VoWork::AIEquipTargetEnum::HandLeft);
    VoAILerp* car = Car();
    if (!car) return;
    if (car->carSign) car->carSign->Show(car->GetCarNeedRepairTrouble(), {0, 15});
    engine::Ref<VoAILerp> carRef(car);
    const EventType event = EventName;
    engine::Delay(this, 2, [this, carRef, event] {
        if (!carRef) return;
        if (carRef->carSign) carRef->carSign->HideSign();
        EventManager::Instance().Broadcast(event, carRef.Get());
        gameObject()->SetActive(false);
    });
    if (car->IsRepairEnable) {
        const double factor = RepairMathHelper::Instance()->ReduceCollectCarCost(car->TriggerItemId);
        const int cost = static_cast<int>(std::trunc(factor * (static_cast<float>(car->Score) * 0.5f)));
        Dm().Currency().MinusCoin(engine::BigInt(cost), 0);
        if (EffectsManager* effects = EffectsManager::Instance())
            effects->ShowSubtractMoneyText(worker->transform(), std::to_string(-cost));
        Dm().AddHistoryData(Veltrix::HistoryType::Shouche, cost);
    }
    if (FirstStageGuiding() && !car->IsRepairEnable) {
        engine::Log::Info("inspection of an unrepairable car: the guide's next step", "ActionWorkerReachOrLeave");
        engine::MessageDispatcher::Shared().Send("NextStep");
    }
}

// ---------------------------------------------------------------- storage

void ActionCarStatisticData::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("TriggerTime", &ActionCarStatisticData::TriggerTime);
}

void ActionCarStatisticData::Store(VoAILerp* ai) {
    if (!CheckAIEnum(ai) || ai->AiType != VoAIType::Car) return;
    auto data = std::make_shared<Veltrix::CarSaveData>();
    data->id = ai->CarID;
    data->aiName = ai->AIName;
    data->carColorIndex = ai->CarColorIndex;
    data->isPrefect = ai->IsPrefect;
    data->score = ai->Score;
    data->isBindTuanGou = false;
    Dm().CarGarageInCar(data, true);
}

// ---------------------------------------------------------------- the customer pays

void ActionCustomerReachOrLeave::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("TriggerTime", &ActionCustomerReachOrLeave::TriggerTime);
}

void ActionCustomerReachOrLeave::ReachAction(VoAILerp* ai) {
    if (!CheckAIEnum(ai) || ai->AiType != VoAIType::Customer) return;
    ai->PutOnEuip(VoWork::AIEquipTargetEnum::HandLeft, VoWork::AIEquipPrefabEnum::Hand_R_Dollr_01);
    engine::Ref<VoAILerp> ref(ai);
    engine::Delay(this, 1.66f, [ref] {
        if (ref) ref->PutDownEuip(VoWork::AIEquipTargetEnum::HandLeft);
    });
    ai->PlayAnimation("FuQian");
    triggerItemId = LvUpId(*this);
    float t = 2;
    if (!FirstStageGuiding()) {
        const Veltrix::RepairItemInfo* info = Dm().GetRepairItemInfoByID(triggerItemId);
        if (!info) return;
        t = info->saleCarTime;
    }
    auto* stop = dynamic_cast<LinkSelector*>(Link.Get());
    WorkerRing(*this, t, EffectWorkerType::SellCar, engine::Delegate<>::Owned(this, 1, [stop = engine::Ref<LinkSelector>(stop)] {
                   if (stop) stop->ForceGo();
               }));
    if (stop) stop->UpdateDelayTime(t);
}

void ActionCustomerReachOrLeave::LeaveAction(VoAILerp* ai) {
    if (!CheckAIEnum(ai) || (ai->AIName != AIEnum::Customer && ai->AIName != AIEnum::GuideCustomer)) return;
    const int money = Dm().CustomerBuyCarCost(ai->PayMoney, triggerItemId);
    if (EffectsManager* effects = EffectsManager::Instance()) effects->ShowAddMoneyText(ai->transform(), "+" + std::to_string(money));
    Dm().AddHistoryData(Veltrix::HistoryType::SellCar, money);
}

// ---------------------------------------------------------------- trouble looks along the line

void ActionCarAnimate::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("delayTime", &ActionCarAnimate::delayTime)
        .Field("lastTime", &ActionCarAnimate::lastTime)
        .Field("TriggerTime", &ActionCarAnimate::TriggerTime)
        .Field("ReachTriggerState", &ActionCarAnimate::ReachTriggerState)
        .Field("LeaveTriggerState", &ActionCarAnimate::LeaveTriggerState)
        .Field("CarRepairType", &ActionCarAnimate::CarRepairType);
}

void ActionCarAnimate::ReachAction(VoAILerp* ai) {
    if (!CheckAIEnum(ai)) return;
    if (ReachTriggerState == AnimTriggerState::Show) {
        ai->SwitchCarTroubleEffect(CarRepairType, true, 0);
    } else if (ReachTriggerState == AnimTriggerState::Hide) {
        engine::Ref<VoAILerp> ref(ai);
        engine::Delay(this, delayTime, [this, ref] {
            if (ref) ref->SwitchCarTroubleEffect(CarRepairType, false, lastTime);
        });
    }
}

void ActionCarAnimate::LeaveAction(VoAILerp* ai) {
    if (!CheckAIEnum(ai)) return;
    if (LeaveTriggerState == AnimTriggerState::Show) {
        ai->SwitchCarTroubleEffect(CarRepairType, true, 0);
    } else if (LeaveTriggerState == AnimTriggerState::Hide) {
        engine::Ref<VoAILerp> ref(ai);
        const float f = 4 / (ai->speed * 5);
        engine::Delay(this, delayTime * f, [this, ref] {
            if (!ref) return;
            const float now = 4 / (ref->speed * 5);
            ref->SwitchCarTroubleEffect(CarRepairType, false, lastTime * now);
        });
        if (CarRepairType == CarRepairEnum::WashCar) ai->PlayWashCarEffect(lastTime);
    }
}

// ---------------------------------------------------------------- comment stars

void ActionSpawnStar::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("BarID", &ActionSpawnStar::BarID).Field("TriggerTime", &ActionSpawnStar::TriggerTime).Field("poolName", &ActionSpawnStar::poolName);
}

void ActionSpawnStar::Init() {
    BindByTriggerTime(TriggerTime, true);
    auto* pool = VoWork::VoPool::Instance();
    if (pool && !pool->ItemsToPool.contains(poolName))
        pool->Regist(poolName, engine::Templates::Load("Prefabs/Common/CommentStar"), 5, true);
}

void ActionSpawnStar::Drop(VoAILerp* ai) {
    if (!ai) return;
    VoWork::VoPath* path = VoWork::VoPath::Instance();
    if (Dm().Currency().BigStarIsFullByBuildID(BarID)) {
        if (ai->Mood >= 0.2f && path) path->AddDropStarAICount();
        return;
    }
    curAI = ai;
    mood = ai->Mood;
    if (mood >= 0.2f) {
        OneStar();
        if (path) path->AddDropStarAICount();
    }
    const std::pair<float, float> later[] = {{0.4f, 0.21f}, {0.6f, 0.33f}, {0.8f, 0.43f}, {0.999f, 0.51f}};
    for (const auto& [least, at] : later)
        if (mood >= least) engine::Delay(this, at, [this] { OneStar(); });
}

void ActionSpawnStar::OneStar() {
    if (!curAI) return;
    engine::GameObject* star = VoWork::VoPool::Instance() ? VoWork::VoPool::Instance()->Create(poolName) : nullptr;
    if (!star) return;
    const int x = engine::Random::Shared().IntExclusive(-2, 2);
    star->transform()->SetPosition(curAI->transform()->TransformPoint({static_cast<float>(x), 1, -1}));
    star->SetActive(true);
    for (auto* c : star->GetComponents<engine::Component>())
        if (auto* target = dynamic_cast<VoWork::CommentStarTarget*>(c)) target->SetBarID(BarID);
}

// ---------------------------------------------------------------- staff bubbles

void ActionTriggerDialog::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("TriggerTime", &ActionTriggerDialog::TriggerTime)
        .Field("curDialogEnum", &ActionTriggerDialog::curDialogEnum)
        .Field("DelayTime", &ActionTriggerDialog::DelayTime)
        .Field("CurAiName", &ActionTriggerDialog::CurAiName)
        .Field("RandomIndex", &ActionTriggerDialog::RandomIndex);
}

DialogEnum ActionTriggerDialog::RoleDialog(AIEnum speaker, int roomId, bool& happy) {
    if (speaker == AIEnum::ChangZhang) {
        happy = Dm().ChangZhangDialogIsGood();
        Veltrix::MapData* map = Dm().GetMapData();
        switch (map ? static_cast<int>(map->changZhangSkin) : 0) {
            case 1: return happy ? DialogEnum::CzNormalHigh : DialogEnum::CzNormalLow;
            case 2: return happy ? DialogEnum::CzHouGeHigh : DialogEnum::CzHouGeLow;
            case 3: return happy ? DialogEnum::CzDuShenHigh : DialogEnum::CzDuShenLow;
            case 4: return happy ? DialogEnum::CzQingTianZhuHigh : DialogEnum::CzQingTianZhuLow;
            default: return DialogEnum::None;
        }
    }
    if (speaker == AIEnum::Worker) {
        happy = Dm().WorkerDialogIsGood(roomId);
        return happy ? DialogEnum::WorkerScoreHigh : DialogEnum::WorkerScoreLow;
    }
    return DialogEnum::None;
}

void ActionTriggerDialog::Speak(VoAILerp* ai) {
    if (!CheckAIEnum(ai)) return;
    if (curDialogEnum != DialogEnum::None && CurAiName == AIEnum::None) {
        if (DelayTime > 0.01f) {
            engine::Ref<VoAILerp> ref(ai);
            engine::Delay(this, DelayTime, [this, ref] {
                if (ref) ShowBubble(ref.Get(), curDialogEnum, true);
            });
        } else {
            ShowBubble(ai, curDialogEnum, true);
        }
    }
    if (engine::Random::Shared().IntInclusive(0, 99) < RandomIndex) {
        bool happy = false;
        const DialogEnum kind = RoleDialog(CurAiName, ai->RoomID, happy);
        if (kind != DialogEnum::None) ShowBubble(ai, kind, happy);
    }
}

void ActionTriggerDialog::ShowBubble(VoAILerp* ai, DialogEnum kind, bool happy) {
    const SignDialogManager* dialogs = SignDialogManager::Instance();
    const int id = dialogs ? dialogs->GetDialogId(kind) : 0;
    if (id == 0) return;
    EffectsManager* effects = EffectsManager::Instance();
    engine::GameObject* o = effects ? effects->ShowUIEffect(ai->transform(), EffectEnum::Dialog) : nullptr;
    auto* dialog = o ? o->GetComponent<UIEffectDialog>() : nullptr;
    if (!dialog) return;
    dialog->Show(Veltrix::ResourceManager::Instance().LoadSprite(happy ? "Textures/方形表情/高兴" : "Textures/方形表情/沮丧失落"),
                 Extension::GetLanguage(id), {0, 30}, engine::Delegate<>());
}

// ---------------------------------------------------------------- attendant

void ActionFwyReach::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("TriggerTime", &ActionFwyReach::TriggerTime);
}

void ActionFwyReach::ReachAction(VoAILerp* ai) {
    if (!CheckAIEnum(ai) || ai->AIName != AIEnum::FuWuYuan) return;
    if (GameConfig::IsInTuanGouEvent) EventManager::Instance().Broadcast<EventType::AI_TuanGouMan_Reach>();
    else if (GameConfig::IsInTuHaoEvent) EventManager::Instance().Broadcast<EventType::AI_TuHao_Reach>();
}
