// The car's troubles, repair steps and looks: the troubles rolled at spawn, the
// queries the route asks to send the car to the right room and station, the
// choreography played step by step while the car stands in a repair room, and
// the model's paint, defects, perfect shine and wash water.
#include <algorithm>
#include <cmath>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "sim/SimEvents.h"
#include "data/config/ConfigManager.h"
#include "data/config/GameConfig.h"
#include "data/state/CarSaveData.h"
#include "data/state/DataManager.h"
#include "engine/loop/Delay.h"
#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMesh.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "sim/agents/GuideQueries.h"
#include "sim/agents/VoAILerp.h"
#include "sim/waypoints/TargetBase.h"
#include "world/EffectsManager.h"
#include "world/SceneItemManager.h"
#include "world/TouchableTroubleProgress.h"

namespace VoWork {

using RowPakSpace::ActionStepType;
using RowPakSpace::FunctionalAreaEnum;
using Veltrix::EventManager;
using Veltrix::EventType;

namespace {

// Drives a car's repairs from a small shared ledger, myTroublesStateDic, where 0 means waiting for
// repair, -1 means not repairable when rolled, and a finished repair holds its result of 80 to
// 100. InitCarTrouble fills the ledger, the route queries read it to pick an area and station, and
// StartStepAction loads the steps for the next trouble. CarRepairStep then plays those steps one
// at a time, using enableDoAction as the gate and nextAction as the cursor. EndStepAction writes
// the result back and either starts the next trouble in the same room or broadcasts the event that
// sends the car on. The looks methods below act on rig parts found by SetUpCarRig, which has to
// run first.
Veltrix::Data::DataManager& Dm() { return *Veltrix::Data::DataManager::Instance(); }

const RowPakSpace::Table* Config() { return Veltrix::ConfigManager::Instance().Config(); }

// Trouble rows are keyed by 3000 plus the trouble's number, so trouble 9 is row 3009. Returns null
// when the config is not loaded or has no such row, and callers must check for that.
const RowPakSpace::EventActionData* TroubleRow(int trouble) {
    const RowPakSpace::Table* t = Config();
    return t ? t->EventActionDataByID.Find(3000 + trouble) : nullptr;
}

// The decimal digits of a and then of b, read as one number.
long long Join(long long a, long long b) {
    // Join(2012, 3) gives 20123. The second number must not be negative, because parsing would
    // stop at its minus sign and drop it. Callers narrow the result to int, so the joined digits
    // must also fit there.
    return std::stoll(std::to_string(a) + std::to_string(b));
}

bool IsGuideCar(AIEnum name) { return name == AIEnum::GuideCar || name == AIEnum::GuideCar2; }

// These two cars take their troubles from 1 to 8. GetUnlockRepairFunction filters by this, and
// CreateTroubleList treats eight unlocked troubles as a full set for them.
bool OnlyFirstEight(AIEnum name) { return name == AIEnum::CarBFC || name == AIEnum::CarRZSG; }

void SetMat(const std::shared_ptr<engine::Material>& m, std::string_view property, float v) {
    if (m) m->SetFloat(property, v);
}

}  // namespace

int VoAILerp::CurRoomId() const { return curTarget ? curTarget->RoomID : -1; }

int VoAILerp::curEventLevel() const {
    // Item ids are the room times 100 plus the item's index, so index 3 in room 2 is item 203. The
    // floor of 1 matters because the level is appended to animation and prop names, which would
    // otherwise end in 0 for an item not yet owned.
    return std::max(1, Dm().GetWuPinLevel(curItemIndexID + CurRoomId() * 100));
}

// ---------------------------------------------------------------- rolling troubles

void VoAILerp::InitCarTrouble() {
    // The old defects must be switched off before CreateRepairTrouble clears carRepairTypes, since
    // that list is the record of which ones are showing.
    for (int t : carRepairTypes) SwitchCarTroubleEffect(static_cast<CarRepairEnum>(t), false, 0);
    CreateRepairTrouble();
    // Troubles that cannot be repaired yet are shown too: the list holds them alongside the open
    // ones, and their state of -1 is not looked at here.
    for (int t : carRepairTypes) SwitchCarTroubleEffect(static_cast<CarRepairEnum>(t), true, 0);
    const RowPakSpace::Table* cfg = Config();
    // The base score is taken when the row has exactly four entries, one for each car level, so
    // level 3 reads BaseScore[2]. With another count or a level outside 1 to 4, Score keeps its
    // former value.
    if (const auto* row = cfg ? cfg->CarConfigDataByID.Find(CarID) : nullptr; row && row->BaseScore.size() == 4) {
        const int level = Dm().GetCarLevel(CarID);
        if (level >= 1 && level <= 4) Score = row->BaseScore[static_cast<size_t>(level - 1)];
    }
    PerfectCar(false);
}

// Rebuilds the type list and the state map together, so that each listed type has a state. Guide
// cars get a fixed set, the debug switch gives troubles 1 to 14, and other cars get a random set
// plus washing and cleaning.
void VoAILerp::CreateRepairTrouble() {
    carRepairTypes.clear();
    myTroublesStateDic.clear();
    auto add = [this](CarRepairEnum t, int state) {
        const int v = static_cast<int>(t);
        // A repeated trouble is listed once, while its state is overwritten by the latest call.
        if (std::find(carRepairTypes.begin(), carRepairTypes.end(), v) == carRepairTypes.end()) carRepairTypes.push_back(v);
        myTroublesStateDic.insert_or_assign(v, state);
    };
    if (IsGuideCar(AIName)) {
        add(CarRepairEnum::BanJin, 0);
        // For a guide car the paint repair alone decides IsRepairEnable, and it is entered as -1
        // while its item is still locked.
        IsRepairEnable = TroubleIsCanRepair(CarRepairEnum::CarPaintRepair);
        add(CarRepairEnum::CarPaintRepair, IsRepairEnable ? 0 : -1);
        add(CarRepairEnum::WashCar, 0);
        add(CarRepairEnum::CleanCar, 0);
        return;
    }
    if (GameConfig::debugCreateAllTrouble) {
        for (int t = 1; t <= 14; ++t) add(static_cast<CarRepairEnum>(t), 0);
        return;
    }
    for (int t : CreateTroubleList()) {
        if (std::find(carRepairTypes.begin(), carRepairTypes.end(), t) != carRepairTypes.end()) continue;
        add(static_cast<CarRepairEnum>(t), TroubleIsCanRepair(static_cast<CarRepairEnum>(t)) ? 0 : -1);
    }
    add(CarRepairEnum::WashCar, 0);
    add(CarRepairEnum::CleanCar, 0);
}

// Rolls the repairs other than washing and cleaning. With a roll of 0 to 89, or when no further
// trouble can be offered, the car gets one to three unlocked troubles. Otherwise it gets one
// unlocked trouble and the one numbered after the last unlocked, and IsRepairEnable is set to
// false.
std::vector<int> VoAILerp::CreateTroubleList() {
    auto& rng = engine::Random::Shared();
    const int roll = rng.IntInclusive(0, 99);
    std::vector<int> unlocked = GetUnlockRepairFunction();
    const size_t n = unlocked.size();
    std::vector<int> result;
    // The count checks protect the other branch. With none unlocked, front() and back() would read
    // an empty list; with all twelve, or all eight for the limited cars, the next number would lie
    // outside the range.
    if (n == 0 || n == 12 || (n == 8 && OnlyFirstEight(AIName)) || roll <= 89) {
        const int count = rng.IntInclusive(1, 3);
        DorvTool::RandomSort(unlocked);
        // The count is capped by what is unlocked: two unlocked troubles and a count of 3 give
        // two. With none unlocked the result is empty, and the car comes just for washing and
        // cleaning.
        result.assign(unlocked.begin(), unlocked.begin() + static_cast<long>(std::min(n, static_cast<size_t>(count))));
        IsRepairEnable = true;
    } else {
        // Must be read before the shuffle, which would leave a random trouble at the back. With 1,
        // 2 and 3 unlocked, next is 4 and the result may be 2 and 4.
        const int next = unlocked.back() + 1;
        DorvTool::RandomSort(unlocked);
        result = {unlocked.front(), next};
        IsRepairEnable = false;
    }
    std::sort(result.begin(), result.end());
    return result;
}

// Collects the troubles whose item has a level above 0, reading rows up to 3012. The result keeps
// the table's row order, which CreateTroubleList relies on when it takes the last entry. An
// unloaded config gives an empty list.
std::vector<int> VoAILerp::GetUnlockRepairFunction() {
    std::vector<int> out;
    const RowPakSpace::Table* cfg = Config();
    if (!cfg) return out;
    for (const auto& row : cfg->EventActionData) {
        const int t = row.ID - 3000;
        if (row.ID > 3012 || Dm().GetWuPinLevel(row.ItemID) <= 0) continue;
        if (OnlyFirstEight(AIName) && (t < 1 || t > 8)) continue;
        if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
    }
    return out;
}

// Washing and cleaning need no item. For the rest, a missing row counts as not repairable.
bool VoAILerp::TroubleIsCanRepair(CarRepairEnum trouble) {
    if (trouble == CarRepairEnum::WashCar || trouble == CarRepairEnum::CleanCar) return true;
    const auto* row = TroubleRow(static_cast<int>(trouble));
    return row && Dm().GetWuPinLevel(row->ItemID) > 0;
}

// Maps a trouble to its repair area in blocks of four, so trouble 7 belongs to area 2. Anything
// outside the blocks, apart from CleanCar, falls to 0.
int VoAILerp::GetTroubleAreaIndex(CarRepairEnum trouble) {
    const int t = static_cast<int>(trouble);
    if (t >= 1 && t <= 4) return 1;
    if (t >= 5 && t <= 8) return 2;
    if (t >= 9 && t <= 12) return 3;
    if (trouble == CarRepairEnum::CleanCar) return 4;
    return 0;
}

// Asks the current item levels rather than the stored -1 states, so an item unlocked after the car
// was rolled can change the answer. One trouble that cannot be repaired is enough to return true.
bool VoAILerp::WillGoDirectly() {
    for (int t : carRepairTypes)
        if (!TroubleIsCanRepair(static_cast<CarRepairEnum>(t))) return true;
    return false;
}

// Takes the first entry with state 0 in the map's own order. Locked troubles and finished ones are
// both passed over, and None means nothing is left to do.
CarRepairEnum VoAILerp::GetNextTrouble() const {
    for (const auto& [t, state] : myTroublesStateDic)
        if (state == 0) return static_cast<CarRepairEnum>(t);
    return CarRepairEnum::None;
}

// Not a plain query: each call made while washing is the next trouble counts one car towards the
// repair task, so calling it twice for one decision counts twice. Cars that go directly return
// before the count.
int VoAILerp::GetNextTargetGroupIndex() {
    if (WillGoDirectly()) return 0;
    const CarRepairEnum t = GetNextTrouble();
    if (t == CarRepairEnum::WashCar) Dm().CountTaskRepairCarCount(1);
    const int index = carRepairTypes.empty() ? 0 : GetTroubleAreaIndex(t);
    // During the guide, a guide car due for washing is sent to index 4 instead of the index its
    // trouble maps to.
    if (Guide::IsGuiding() && t == CarRepairEnum::WashCar && IsGuideCar(AIName)) return 4;
    return index;
}

// Finds the stations, 0 to 3, that can serve all of the car's troubles in the next trouble's area,
// finished ones included. For a car with troubles 5 and 7, station 1 is open when entry 1 of both
// rows' ItemIdList names an item of level 1 or more. If no listed trouble falls in the area, all
// four indexes are returned.
std::vector<int> VoAILerp::GetNextTargetGroupList() {
    const int area = GetTroubleAreaIndex(GetNextTrouble());
    std::vector<const RowPakSpace::EventActionData*> same;
    for (int t : carRepairTypes)
        if (GetTroubleAreaIndex(static_cast<CarRepairEnum>(t)) == area) same.push_back(TroubleRow(t));
    std::vector<int> open;
    for (int i = 0; i < 4; ++i) {
        bool ok = true;
        for (const auto* row : same) {
            // A trouble without a row, or a row without the station, cannot be served there.
            if (!row || static_cast<size_t>(i) >= row->ItemIdList.size() ||
                Dm().GetWuPinLevel(row->ItemIdList[static_cast<size_t>(i)]) < 1) {
                ok = false;
                break;
            }
        }
        if (ok) open.push_back(i);
    }
    return open;
}

namespace {

// True while the car has the trouble and it is unrepaired, whether open or locked. A car without
// it, or with a result already stored, gives false, which lets PlayCarMove return to the normal
// driving animation after the repair.
bool OpenOrLocked(const engine::OrderedMap<int, int>& states, CarRepairEnum t) {
    const int* s = states.get(static_cast<int>(t));
    return s && (*s == 0 || *s == -1);
}

}  // namespace

bool VoAILerp::IsBadMove() const { return OpenOrLocked(myTroublesStateDic, CarRepairEnum::UnderPanRepair); }
bool VoAILerp::YqgIsBad() const { return OpenOrLocked(myTroublesStateDic, CarRepairEnum::FrontMaintenance); }

// Stores a result for a trouble the car really has and ignores others, so the map does not gain
// entries missing from carRepairTypes.
void VoAILerp::CompleteRepairOneTrouble(CarRepairEnum trouble, int value) {
    const int t = static_cast<int>(trouble);
    if (std::find(carRepairTypes.begin(), carRepairTypes.end(), t) == carRepairTypes.end()) return;
    myTroublesStateDic.insert_or_assign(t, value);
    // Washing settles cleaning with the same value, so GetNextTrouble does not offer CleanCar as a
    // separate job afterwards.
    if (trouble == CarRepairEnum::WashCar) myTroublesStateDic.insert_or_assign(static_cast<int>(CarRepairEnum::CleanCar), value);
}

// Gives the sign and the completion check at most three troubles, leaving out washing and
// cleaning. Further entries, as the debug switch creates, are cut off in map order.
CarTroubleMap VoAILerp::GetCarNeedRepairTrouble() const {
    CarTroubleMap out;
    for (const auto& [t, state] : myTroublesStateDic) {
        if (t == static_cast<int>(CarRepairEnum::WashCar) || t == static_cast<int>(CarRepairEnum::CleanCar)) continue;
        if (out.size() >= 3) break;
        out.insert_or_assign(static_cast<CarRepairEnum>(t), state);
    }
    return out;
}

bool VoAILerp::IsRepairComplete() const {
    const CarTroubleMap dic = GetCarNeedRepairTrouble();
    // A locked trouble at -1 does not hold the car back here; just a state of 0 does.
    for (const auto& [t, state] : dic)
        if (state == 0) {
            engine::Log::Info("  故障没有全部修完   dic.count  " + std::to_string(dic.size()) + "    " +
                              EnumText(t) + "  " + std::to_string(state));
            return false;
        }
    return true;
}

// ---------------------------------------------------------------- the choreography

void VoAILerp::SubscribeCarRepair() {
    // The same test guards the removal, so AiType must not change between subscribing and
    // unsubscribing or the listener would stay registered.
    if (AiType != VoAIType::Car) return;
    EventManager::Instance().AddListener<EventType::Step_Action_Next_Trigger>(this, &VoAILerp::StepNextTrigger);
}

void VoAILerp::UnsubscribeCarRepair() {
    if (AiType != VoAIType::Car) return;
    EventManager::Instance().RemoveListener<EventType::Step_Action_Next_Trigger>(this, &VoAILerp::StepNextTrigger);
}

// Runs at most one step for each call and does nothing while a step is waiting. The end check
// comes after the step: with three steps endActionIndex is 2, and once the cursor reaches 3 the
// repair ends. An empty list has an end index of -1 and so ends on the first call.
void VoAILerp::CarRepairStep() {
    if (!enableDoAction) return;
    DoStepAction();
    if (endActionIndex < nextAction) EndStepAction();
}

void VoAILerp::StartStepAction() {
    curRepairTrouble = GetNextTrouble();
    // The trouble must be set before this call, and the item id below must be computed after it,
    // because loading the steps may also change curItemIndexID.
    curActionStepList = GetActionStepList();
    nextAction = 0;
    enableDoAction = true;
    endActionIndex = static_cast<int>(curActionStepList.size()) - 1;
    // Washing leaves the item id, the time factor and the sign as they are.
    if (curRepairTrouble == CarRepairEnum::WashCar) return;
    curRepairItemId = curItemIndexID + CurRoomId() * 100;
    repairTimeFactor = Dm().GetRepairTroubleTimeFactor(curRepairItemId);
    if (Guide::IsGuiding() && !Dm().Guide.DoesFirstGuideStagePassed()) repairTimeFactor = 0.2f;
    // The sign's length is scaled by the same factor as the WaitTime steps, so both speed up
    // together. A time factor of 1 and a speed ratio of 0.5 give 0.5, hence a length of 5.
    if (carSign) carSign->StartCarSignProgress(GetCarNeedRepairTrouble(), RepairSpeedUp(repairTimeFactor) * 10, {});
}

// Resolves the trouble's step ids into rows and, as a side effect, selects the item index that
// curEventLevel uses. A missing trouble row gives an empty list, which CarRepairStep treats as a
// finished repair.
std::vector<const RowPakSpace::ActionStepData*> VoAILerp::GetActionStepList() {
    if (curRepairTrouble == CarRepairEnum::None) curRepairTrouble = GetNextTrouble();
    std::vector<const RowPakSpace::ActionStepData*> steps;
    const int id = 3000 + static_cast<int>(curRepairTrouble);
    const auto* row = TroubleRow(static_cast<int>(curRepairTrouble));
    if (!row) {
        engine::Log::Error("EventActionDataByID  Not  ContainsKey index: " + std::to_string(id) + "  curRepairTrouble:  " +
                           EnumText(curRepairTrouble) + "  ");
        return steps;
    }
    // An index of 0 in the row keeps the item index already selected.
    if (row->ItemIndexID != 0) curItemIndexID = row->ItemIndexID;
    // Needs no null check, because the row found above came from this same config.
    const RowPakSpace::Table* cfg = Config();
    for (int stepId : row->StepActionList) {
        const auto* step = cfg->ActionStepDataByID.Find(stepId);
        if (!step) {
            engine::Log::Error("ConfigManager.Instance.Config.ActionStepDataByID Not contains key  " + std::to_string(stepId));
            // An unknown step is left out and the others close up, so endActionIndex counts
            // resolved steps rather than configured ids.
            continue;
        }
        steps.push_back(step);
    }
    return steps;
}

float VoAILerp::RepairSpeedUp(float value) const {
    // Smaller factors mean shorter work. The floor of 0.2 keeps waits from shrinking further: 0.2
    // with a ratio of 0.5 would be 0.1 but stays at 0.2.
    return std::max(value * Dm().AI().GetRepairSpeedRatio(), 0.2f);
}

void VoAILerp::DoStepAction() {
    if (!enableDoAction) return;
    // The gate closes before the step runs. Steps that finish at once reopen it through advance,
    // while waiting steps leave it shut until a delay, a tween or StepNextTrigger reopens it.
    // Without this, a waiting step would be started again on each call.
    enableDoAction = false;
    // Reached after a waiting last step has moved the cursor past the end; CarRepairStep then
    // closes the repair.
    if (nextAction >= static_cast<int>(curActionStepList.size())) return;
    const RowPakSpace::ActionStepData& step = *curActionStepList[static_cast<size_t>(nextAction)];
    const bool wash = curRepairTrouble == CarRepairEnum::WashCar;
    if (!wash && carSign) {
        // The sign's progress runs during WaitTime steps and stands still during walking, fetching
        // and the rest, which have no fixed share of its length.
        if (step.StepType == ActionStepType::WaitTime) carSign->ResumeProgress();
        else carSign->PauseProgress();
    }
    auto& bus = EventManager::Instance();
    const int room = CurRoomId();
    const int trouble = static_cast<int>(curRepairTrouble);
    // Troubles 9 to 12 use the YQG variants of the body animations.
    const bool engineBay = trouble >= 9 && trouble <= 12;
    auto advance = [this] {
        enableDoAction = true;
        ++nextAction;
    };
    auto sceneAnimations = [&](EventType second) {
        for (int id : step.AnimationID) {
            // The key is the room times 1000 plus the animation id, followed by the level's
            // digits. Animation 12 in room 2 at level 3 is 2012 and then 20123.
            const int a = static_cast<int>(Join(id + static_cast<long long>(room) * 1000, curEventLevel()));
            bus.Broadcast<EventType::PlaySceneAnimation>(a);
            if (second == EventType::ShowSceneAnimation) bus.Broadcast<EventType::ShowSceneAnimation>(a);
            else bus.Broadcast<EventType::HideSceneAnimation>(a);
        }
    };
    switch (step.StepType) {
        case ActionStepType::PersonMove:
            if (step.IsCarPoint) {
                TargetBase* p = GetCarRepairPoint(step.Target);
                // For this point and step range the worker's walk is changed before the move is
                // broadcast. The walk comes from the level of the room's item 3, and a level
                // without an entry in curWalkTrigger leaves the walk unchanged.
                if (p && p->gameObject()->name() == "Point3" && step.ID - 300500 >= 0 && step.ID - 300500 <= 99) {
                    const int level = Dm().GetWuPinLevel(room * 100 + 3);
                    if (level >= 0 && static_cast<size_t>(level) < curWalkTrigger.size())
                        bus.Broadcast<EventType::RoomAI_Change_Walk_State>(room, curWalkTrigger[static_cast<size_t>(level)]);
                }
                bus.Broadcast<EventType::RoomAI_Move_To_Target>(room, p);
            } else {
                bus.Broadcast<EventType::RoomAI_Move_To_Target_ByIndex>(room, step.Target);
            }
            // The cursor is not advanced here. The step stays open until Step_Action_Next_Trigger
            // is broadcast for this room.
            break;
        case ActionStepType::PutOnEquip:
            // The level is part of the prop's name, so a prop needs a variant for each level that
            // can occur. The person animations below are named the same way, except that closing
            // one uses the bare trigger or "DaiJi".
            bus.Broadcast<EventType::Worker_PutOn_Equip>(room, static_cast<AIEquipTargetEnum>(step.TargetEquip),
                                                          step.EquipName + std::to_string(curEventLevel()));
            advance();
            break;
        case ActionStepType::PutDownEquip:
            bus.Broadcast<EventType::Worker_PutDown_Equip>(room, static_cast<AIEquipTargetEnum>(step.TargetEquip));
            advance();
            break;
        case ActionStepType::PlayPersonAnimation:
            bus.Broadcast<EventType::RoomAI_Play_Animation>(room, step.AniTriggerName + std::to_string(curEventLevel()));
            advance();
            break;
        case ActionStepType::PlayCarAnimation:
            if (step.AniTriggerName.empty()) engine::Log::Error("--------------车辆动画------未配置----AniTriggerName--------");
            else PlayCarAnimation(step.AniTriggerName, engineBay);
            advance();
            break;
        case ActionStepType::PlaySceneAnimation:
            sceneAnimations(EventType::ShowSceneAnimation);
            advance();
            break;
        case ActionStepType::ClosePersonAnimation:
            bus.Broadcast<EventType::RoomAI_Play_Animation>(room, step.AniTriggerName.empty() ? std::string("DaiJi")
                                                                                              : step.AniTriggerName);
            advance();
            break;
        case ActionStepType::CloseCarAnimation:
            if (step.AniTriggerName.empty()) engine::Log::Error("--------------关闭车辆动画------未配置----AniTriggerName--------");
            else StopCarAnimation(step.AniTriggerName, engineBay);
            advance();
            break;
        case ActionStepType::CloseSceneAnimation:
            sceneAnimations(EventType::HideSceneAnimation);
            advance();
            break;
        case ActionStepType::WaitTime:
            // The step's time is stretched by the repair factor: a time of 4 with a factor of 0.5
            // waits 2. The callback reopens the gate and moves the cursor.
            engine::Delay(this, step.Time * RepairSpeedUp(repairTimeFactor), [this] { StepActionCallBack(); });
            break;
        case ActionStepType::RepairCarEffect:
            // The defect fades over the scaled time, but the cursor moves on at once, so the fade
            // runs alongside the following steps.
            SwitchCarTroubleEffect(static_cast<CarRepairEnum>(step.CarTroubleIndex), false,
                                   step.Time * RepairSpeedUp(repairTimeFactor));
            advance();
            break;
        case ActionStepType::ChangeCarPosition:
            // Raising does not hold up the sequence, unlike lowering in ResetCarPosition, which
            // moves on when the car is down.
            engine::TweenMoveY(transform(), 1.4f, 2).SetEase(engine::Ease::Linear).SetLife(LifeToken());
            advance();
            break;
        case ActionStepType::ResetCarPosition:
            // Guards against a second lowering tween if StepNextTrigger reopens the gate while the
            // car is still coming down.
            if (!isDoingStep) {
                isDoingStep = true;
                engine::TweenMoveY(transform(), 0, 2).SetEase(engine::Ease::Linear).SetLife(LifeToken()).OnComplete([this] {
                    isDoingStep = false;
                    enableDoAction = true;
                    ++nextAction;
                });
            }
            break;
        case ActionStepType::ShowEquipEffect:
        case ActionStepType::HideEquipEffect:
            bus.Broadcast<EventType::Worker_Show_Hide_Equip_Effect>(room, static_cast<AIEquipTargetEnum>(step.TargetEquip),
                                                                     step.StepType == ActionStepType::ShowEquipEffect);
            advance();
            break;
        case ActionStepType::ShowCarEffect:
        case ActionStepType::HideCarEffect:
            ShowOrHideCarEffect(step.CarEffectPath, step.StepType == ActionStepType::ShowCarEffect);
            advance();
            break;
        case ActionStepType::PlayCarSpecialAnimation:
            if (step.AnimationName.empty()) engine::Log::Error("--------------车辆特殊动画------未配置----动画名称--------");
            else PlayCarSpecialAnimation(step.AnimationName);
            advance();
            break;
        default:
            break;  // waits for the worker's arrival
    }
}

void VoAILerp::StepNextTrigger(int roomId) {
    // The event reaches each subscribed car, so the room decides whose step is finished.
    if (roomId != CurRoomId()) return;
    enableDoAction = true;
    ++nextAction;
}

void VoAILerp::StepActionCallBack() {
    enableDoAction = true;
    ++nextAction;
}

// Order matters here. The score and the result need curRepairTrouble, ShowPrefect needs both the
// stored result and the trouble still set, and the choice of the next trouble needs the finished
// one out of state 0.
void VoAILerp::EndStepAction() {
    enableDoAction = false;
    curActionStepList.clear();
    nextAction = 0;
    auto& bus = EventManager::Instance();
    const int room = CurRoomId();
    bus.Broadcast<EventType::Worker_Show_UI_Effect>(room, std::string("+1"));
    const bool wash = curRepairTrouble == CarRepairEnum::WashCar;
    const bool perfect = Dm().RepairTroubleIsPrefect(curRepairItemId);
    ShowRepairScore(curRepairItemId, perfect, wash);
    if (SceneItemManager* scene = SceneItemManager::Instance()) scene->ShowCarPartEffect(Dm().DropPartAtRepaireArea());
    else Dm().DropPartAtRepaireArea();
    // A result of 100 is reserved for perfect repairs, since the random range stops at 99.
    // CheckIsPrefectRepair relies on that gap.
    const int value = perfect ? 100 : engine::Random::Shared().IntInclusive(80, 99);
    CompleteRepairOneTrouble(curRepairTrouble, value);
    ShowPrefect();
    if (wash) Dm().CountTaskWashCarCount(1);
    curRepairTrouble = CarRepairEnum::None;
    // More work in the same area starts straight away, so the car keeps its place and the room's
    // worker is not sent back in between.
    if (JudgeIsContinueRepair()) {
        StartStepAction();
        return;
    }
    bus.Broadcast<EventType::RoomAI_Move_To_Init_Target>(room);
    const RowPakSpace::Table* cfg = Config();
    const auto* roomRow = cfg ? cfg->RoomConfigDataByID.Find(room) : nullptr;
    const FunctionalAreaEnum area = roomRow ? roomRow->FunctionalAreaType : FunctionalAreaEnum::None;
    if (area == FunctionalAreaEnum::RepairArea2) {
        const int item = room * 100 + 1;
        // In room 3 the item is 301. Joined with 2 it is 3012, and at level 2 the animation key is
        // 30122.
        bus.Broadcast<EventType::PlaySceneAnimation>(
            static_cast<int>(Join(Join(item, 2), std::max(1, Dm().GetWuPinLevel(item)))));
        // The car has to be back on the ground before it is sent on, so the event waits for the
        // tween to complete.
        engine::TweenMoveY(transform(), 0, 2).SetEase(engine::Ease::OutCubic).SetLife(LifeToken()).OnComplete([this] {
            EventManager::Instance().Broadcast<EventType::VoPath_Area2_Trigger>(this);
        });
    } else if (area == FunctionalAreaEnum::RepairArea3) {
        PlayCarSpecialAnimation("Close_YQG");
        bus.Broadcast<EventType::VoPath_Area2_Trigger>(this);
    } else if (area == FunctionalAreaEnum::WashArea) {
        SwitchCarTroubleEffect(CarRepairEnum::CleanCar, false, 1);
        // The delay matches the one-second clean-up fade started above, so the car leaves with the
        // fade done.
        engine::Delay(this, 1, [this] { EventManager::Instance().Broadcast<EventType::VoPath_Area3_Trigger>(this); });
    } else {
        bus.Broadcast<EventType::VoPath_Area2_Trigger>(this);
    }
}

bool VoAILerp::JudgeIsContinueRepair() {
    const RowPakSpace::Table* cfg = Config();
    const auto* roomRow = cfg ? cfg->RoomConfigDataByID.Find(CurRoomId()) : nullptr;
    if (!roomRow) return false;
    int upper = 0;
    switch (roomRow->FunctionalAreaType) {
        case FunctionalAreaEnum::RepairArea1: upper = 4; break;
        case FunctionalAreaEnum::RepairArea2: upper = 8; break;
        case FunctionalAreaEnum::RepairArea3: upper = 12; break;
        default: return false;
    }
    const int t = static_cast<int>(GetNextTrouble());
    // Accepts the four troubles of the room's area: for RepairArea2 the upper bound is 8, so 5 to
    // 8 continue and 9 does not.
    return upper - 4 < t && t <= upper;
}

// Adds the repair's score to Score and floats it over the car. Each product is cut to a whole
// number before it is added, so the text matches what was added. With talents totalling 0.5, a
// roll of 9 gives 13 and an extra score of 5 gives 7, shown as "+13 (+7)".
void VoAILerp::ShowRepairScore(int itemId, bool isPrefect, bool isWash) {
    const int s = Dm().GetRepairTroubleRandomScore(CarID, itemId, isPrefect);
    Veltrix::MapData* map = Dm().GetMapData();
    const Veltrix::TianFuSaveData talents = map ? map->tianFuSkillValue : Veltrix::TianFuSaveData{};
    std::string text;
    if (isWash) {
        const int add = static_cast<int>(std::trunc((1 + talents.washRankAddFactor + talents.allAreaRankAddFactor) * s));
        Score += add;
        text = "+" + std::to_string(add);
    } else {
        const float factor = 1 + talents.repaireRankAddFactor + talents.allAreaRankAddFactor;
        const int add = static_cast<int>(std::trunc(factor * s));
        Score += add;
        const int extra = static_cast<int>(std::trunc(factor * Dm().GetRepairTroubleAddScore(itemId)));
        Score += extra;
        text = "+" + std::to_string(add) + " (+" + std::to_string(extra) + ")";
    }
    if (EffectsManager* effects = EffectsManager::Instance()) effects->ShowScoreText(transform(), text);
}

bool VoAILerp::CheckIsPrefectRepair() const {
    // Five entries mean three repairs plus washing and cleaning, so a car with fewer repairs, or a
    // guide car with its four entries, cannot earn the perfect shine. The check is meant for the
    // moment washing ends, while curRepairTrouble is still set.
    if (curRepairTrouble != CarRepairEnum::WashCar || carRepairTypes.size() != 5) return false;
    for (const auto& [t, state] : myTroublesStateDic)
        if (t != static_cast<int>(CarRepairEnum::CleanCar) && state != 100) return false;
    return true;
}

void VoAILerp::ShowPrefect() {
    if (!CheckIsPrefectRepair()) return;
    PerfectCar(true);
    if (SceneItemManager* scene = SceneItemManager::Instance())
        scene->PlaySceneEffect(scene->PerfectEffect, position() + engine::Vector3{0, 5, 0}, {}, {});
}

TargetBase* VoAILerp::GetCarRepairPoint(int repairPoint) {
    engine::GameObject* points = gameObject()->FindChild("交互点位");
    if (!points) return nullptr;
    engine::GameObject* p = FindDirectChild(points, "Point" + std::to_string(repairPoint));
    if (!p) return nullptr;
    // An inactive point is switched on before it is handed out. A missing node or point gives null
    // instead.
    if (!p->activeSelf()) p->SetActive(true);
    return p->GetComponent<TargetBase>();
}

TargetBase* VoAILerp::GetCarPointByArea(EventType eventType) {
    return GetCarRepairPoint(eventType == EventType::VoPath_Area1_Trigger ? 6 : 1);
}

void VoAILerp::CreateTroubleWidget() {
    EffectsManager* effects = EffectsManager::Instance();
    engine::GameObject* o = effects ? effects->ShowUIEffect(transform(), EffectEnum::TouchableTroubleProgress) : nullptr;
    carSign = o ? o->GetComponent<TouchableTroubleProgress>() : nullptr;
    ShowSign();
    // The sign is filled with the car's troubles once and then hidden until ShowSign is called
    // again.
    if (carSign) carSign->HideSign();
}

void VoAILerp::ShowSign() {
    if (carSign) carSign->Show(GetCarNeedRepairTrouble(), {0, 15});
}

// ---------------------------------------------------------------- looks

void VoAILerp::SetUpCarRig() {
    engine::GameObject* root = gameObject();
    auto animatorAt = [root](const char* path) -> engine::Animator* {
        engine::GameObject* o = root->Find(path);
        return o ? o->GetComponent<engine::Animator>() : nullptr;
    };
    auto objectAt = [root](const char* path) -> engine::GameObject* { return root->Find(path); };
    if (AiType == VoAIType::SpecialCar) {
        Trans = transform();
        bodyAni = animatorAt("Car/Body");
        _weiQiEffectObj = objectAt("FX_Particle/FX_WeiQi");
        _tuanGouWheelAni = animatorAt("Car/Wheel");
        return;
    }
    if (AiType != VoAIType::Car || !root->Find("Car")) return;
    Trans = transform();
    carAni = animatorAt("Car");
    bodyAni = animatorAt("Car/Body");
    if (engine::GameObject* body = objectAt("Car/Body")) {
        YQ = body->FindChild("YQ");
        YQG = body->FindChild("YQG");
        _bodySkin = body->GetComponent<engine::SkinnedMeshRenderer>();
        if (_bodySkin) _carMat = _bodySkin->material();
    }
    if (YQG) {
        // YQG has its own skin and material, so paint, dirt and dents have to be applied to it as
        // well as to the body.
        _yqgSkin = YQG->GetComponent<engine::SkinnedMeshRenderer>();
        if (_yqgSkin) _yqgMat = _yqgSkin->material();
    }
    wheelAniF = animatorAt("Car/Wheel_01");
    _wheelAniB = animatorAt("Car/Wheel_02");
    if (engine::GameObject* w = objectAt("Car/Wheel_01/Wheel_01_L")) _wheelSkin = w->GetComponent<engine::SkinnedMeshRenderer>();
    _wheelNormalObj = objectAt("Car/Wheel_02/Wheel_02_L");
    _wheelBadObj = objectAt("Car/Wheel_02/Wheel_02_L_Bad");
    _oilEffectObj = objectAt("FX_Particle/FX_Black_Oil");
    _wouldEffectObj = objectAt("FX_Particle/FX_Black_Would");
    _fireEffectObj = objectAt("FX_Particle/FX_Fire");
    _weiQiEffectObj = objectAt("FX_Particle/FX_WeiQi");
    _perfectEffectObj = objectAt("FX_Particle/FX_Perfect");
    // Kept off while driving; PlayCarIdle turns it on when the car stands, and PlayCarMove turns
    // it off again.
    if (carAni) carAni->SetEnabled(false);
    for (auto* o : {_oilEffectObj.Get(), _wouldEffectObj.Get(), _fireEffectObj.Get(), _wheelBadObj.Get(),
                    _weiQiEffectObj.Get(), _perfectEffectObj.Get()})
        if (o) o->SetActive(false);
    // CarTHC keeps the paint its model comes with. The others get a random pool entry, which
    // InitCar replaces when a saved car is restored.
    if (AIName != AIEnum::CarTHC) {
        CarColorIndex = engine::Random::Shared().IntInclusive(0, 4);
        CarColor = GetCarColor(CarColorIndex);
        SetCarColor(CarColor);
    }
}

// Turns a pool entry into a colour: "0088FF" becomes 0, 136/255 (about 0.53) and 1. Entries need
// six hex digits, because std::stoi throws on text it cannot parse. An index outside the pool
// gives white.
engine::Color VoAILerp::GetCarColor(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= _carColorPool.size()) return engine::Color::white();
    const std::string& hex = _carColorPool[static_cast<size_t>(i)];
    auto byte = [&hex](size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f; };
    return {byte(0), byte(2), byte(4), 1};
}

engine::Color CarPaintLook(const engine::Material& m) {
    auto mix = [](engine::Color a, engine::Color b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return engine::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
    };
    const auto paint = m.GetColor("_CAR_COLOR");
    engine::Color c{paint[0], paint[1], paint[2], 1};
    c = mix(c, {0.62f, 0.6f, 0.58f, 1}, 0.6f * m.GetFloat("_XJ"));                       // scratched paint
    // The stronger of the two dirt sources counts, so they do not add up. A car with _CLEANCAR at
    // 1 and _ZJ at 0.5 has dirt 0.5 and is mixed 0.2 towards mud.
    const float dirt = std::max(1 - m.GetFloat("_CLEANCAR"), m.GetFloat("_ZJ"));
    c = mix(c, {0.4f, 0.32f, 0.22f, 1}, 0.4f * dirt);                                     // mud
    c = mix(c, {0.55f, 0.78f, 0.98f, 1}, 0.55f * m.GetFloat("_WATERCLEAN"));              // the wash water
    if (m.GetFloat("_perfectcar") > 0) c = mix(c, {1, 0.95f, 0.75f, 1}, 0.2f);           // the shine
    return c;
}

void VoAILerp::SetCarColor(engine::Color c) {
    if (_carMat) _carMat->SetColor("_CAR_COLOR", {c.r, c.g, c.b, c.a});
    if (YQG && _yqgMat) _yqgMat->SetColor("_CAR_COLOR", {c.r, c.g, c.b, c.a});
}

// Restores a saved car's look: its colour, a clean body and its shine. It rolls no troubles and
// leaves the state map alone.
void VoAILerp::InitCar(const Veltrix::CarSaveData& data) {
    CarColorIndex = data.carColorIndex;
    CarColor = GetCarColor(CarColorIndex);
    SetCarColor(CarColor);
    SetMat(_carMat, "_CLEANCAR", 1);
    SetMat(_yqgMat, "_CLEANCAR", 1);
    PerfectCar(data.isPrefect);
}

// Sets the agent's IsPrefect flag along with the look, so hiding the shine also clears the flag.
void VoAILerp::PerfectCar(bool show) {
    SetMat(_carMat, "_perfectcar", show ? 1.0f : 0.0f);
    SetMat(_yqgMat, "_perfectcar", show ? 1.0f : 0.0f);
    if (_perfectEffectObj) _perfectEffectObj->SetActive(show);
    IsPrefect = show;
}

namespace {

// A material float tweened from its current value; a time of 0 lands in the next tween phase.
void TweenMat(engine::Component* owner, const std::shared_ptr<engine::Material>& m, const char* property, float to,
              float time) {
    if (!m) return;
    // The tween holds the material weakly so as not to keep it alive, and does nothing once it is
    // gone. The property name is kept as a bare pointer, so callers must pass a string that
    // outlives the tween, such as a literal.
    std::weak_ptr<engine::Material> weak = m;
    engine::TweenFloat([weak, property] { auto s = weak.lock(); return s ? s->GetFloat(property) : 0.0f; },
                       [weak, property](float v) { if (auto s = weak.lock()) s->SetFloat(property, v); }, to, time)
        .SetEase(engine::Ease::Linear)
        .SetLife(owner->LifeToken());
}

void TweenBlend(engine::Component* owner, engine::SkinnedMeshRenderer* skin, float from, float to, float time) {
    if (!skin) return;
    engine::Ref<engine::SkinnedMeshRenderer> ref(skin);
    engine::MakeValueTweenFromTo<float>([ref](float v) { if (ref) ref->SetBlendShapeWeight(0, v); }, from, to, time)
        .SetEase(engine::Ease::Linear)
        .SetLife(owner->LifeToken());
}

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// Shows or hides the visible defect of one trouble. The time applies to the tweened changes;
// window, tyre and particle defects switch at once, and dirt and scratches appear without a fade
// even if a time is given. Troubles without a case have no look of their own.
void VoAILerp::SwitchCarTroubleEffect(CarRepairEnum trouble, bool show, float time) {
    auto& rng = engine::Random::Shared();
    switch (trouble) {
        case CarRepairEnum::DaQi:
            if (_wheelSkin) TweenBlend(this, _wheelSkin.Get(), _wheelSkin->GetBlendShapeWeight(0), show ? 100.0f : 0.0f, time);
            break;
        case CarRepairEnum::CarWindowRepair:
            SetMat(_carMat, "_BL", show ? rng.FloatInclusive(0.7f, 1) : 0.0f);
            break;
        case CarRepairEnum::BanJin:
            if (_bodySkin) {
                // Body and YQG share the same start and target weights so that the dent matches
                // across both.
                const float from = _bodySkin->GetBlendShapeWeight(0);
                const float to = show ? static_cast<float>(rng.IntInclusive(70, 99)) : 0.0f;
                TweenBlend(this, _bodySkin.Get(), from, to, time);
                if (YQG) TweenBlend(this, _yqgSkin.Get(), from, to, time);
            }
            break;
        case CarRepairEnum::CarPaintRepair:
        case CarRepairEnum::WashCar: {
            const char* p = trouble == CarRepairEnum::CarPaintRepair ? "_XJ" : "_ZJ";
            if (show) {
                TweenMat(this, _carMat, p, rng.FloatInclusive(0.7f, 1), 0);
                if (YQG) TweenMat(this, _yqgMat, p, rng.FloatInclusive(0.7f, 1), 0);
            } else {
                TweenMat(this, _carMat, p, 0, time);
                if (YQG) TweenMat(this, _yqgMat, p, 0, time);
            }
            break;
        }
        case CarRepairEnum::TireRepair:
            Show(_wheelNormalObj, !show);
            Show(_wheelBadObj, show);
            break;
        case CarRepairEnum::OilLeak: Show(_oilEffectObj, show); break;
        case CarRepairEnum::ChangeOfEngine: Show(_wouldEffectObj, show); break;
        case CarRepairEnum::ElectricalMaintenance: Show(_fireEffectObj, show); break;
        case CarRepairEnum::CleanCar:
            if (show) {
                // This property runs the other way from the defects: 0 is dirty and 1 is clean.
                SetMat(_carMat, "_CLEANCAR", 0);
                SetMat(_yqgMat, "_CLEANCAR", 0);
            } else {
                TweenMat(this, _carMat, "_CLEANCAR", 1, time);
                TweenMat(this, _yqgMat, "_CLEANCAR", 1, time);
            }
            break;
        default: break;
    }
}

// Clears the look and the perfect flag; the rolled troubles and their states stay in place.
void VoAILerp::ClearCarTrouble() {
    for (int t : carRepairTypes) SwitchCarTroubleEffect(static_cast<CarRepairEnum>(t), false, 0);
    PerfectCar(false);
}

void VoAILerp::PlayWashCarEffect(float delayTime) {
    const float factor = AIName == AIEnum::GuideCar2 ? 2.5f : 1.0f;
    // Must be computed before speed is reduced below. At speed 8 the scale is 0.5 and
    // showDelayTime is 1.5; for GuideCar2 the factor of 2.5 gives 0.2 and 0.6. Speed must not be 0
    // here.
    timeScale = 4 / (speed * factor);
    timeCount = 0;
    // Lowers the agent's real speed, to 1.6 from 8 for most cars. Nothing here restores it, and a
    // second call would slow the car again.
    speed *= AIName == AIEnum::GuideCar2 ? 0.5f : 0.2f;
    showDelayTime = 3 * timeScale;
    const float wait = timeScale * delayTime;
    Show(_weiQiEffectObj, false);
    auto water = [this, wait](std::shared_ptr<engine::Material> mat) {
        if (!mat) return;
        std::weak_ptr<engine::Material> weak = mat;
        auto get = [weak] { auto s = weak.lock(); return s ? s->GetFloat("_WATERCLEAN") : 0.0f; };
        auto set = [weak](float v) { if (auto s = weak.lock()) s->SetFloat("_WATERCLEAN", v); };
        const float fade = showDelayTime;
        engine::Sequence seq = engine::MakeSequence(this, LifeToken());
        // Tweening timeCount changes nothing visible; it serves as a pause inside the sequence.
        // With a scale of 0.5 and a delayTime of 10, the water waits 1.5, rises for 1.5, stays for
        // 5 and fades for 1.5.
        seq.Append(engine::TweenFloat([this] { return timeCount; }, [this](float v) { timeCount = v; }, 1, fade));
        seq.Append(engine::TweenFloat(get, set, 1, fade).SetEase(engine::Ease::Linear));
        seq.Append(engine::TweenFloat([this] { return timeCount; }, [this](float v) { timeCount = v; }, 0, wait));
        seq.Append(engine::TweenFloat(get, set, 0, fade).SetEase(engine::Ease::Linear));
    };
    water(_carMat);
    if (YQG) water(_yqgMat);
}

void VoAILerp::PlayCarMove() {
    if (AiType == VoAIType::SpecialCar) {
        if (bodyAni) bodyAni->SetTrigger("Move_HC");
        if (_tuanGouWheelAni) _tuanGouWheelAni->SetTrigger("Wheel_TG");
    } else {
        if (carAni) carAni->SetEnabled(false);
        const bool yqg = YqgIsBad(), bad = IsBadMove();
        // The body animation combines two unrepaired defects, so each pairing has its own trigger,
        // while the wheels use the same one in all cases.
        if (bodyAni) bodyAni->SetTrigger(yqg && bad ? "BadMove_YQG" : yqg ? "Move_YQG" : bad ? "BadMove" : "Move");
        if (wheelAniF) wheelAniF->SetTrigger("Move");
        if (_wheelAniB) _wheelAniB->SetTrigger("Move");
        // Models without the rig's body and front wheel animators fall back to the agent's general
        // animator.
        if (!bodyAni && !wheelAniF && animator) animator->SetTrigger("Move");
    }
    // Shown at full speed going forward, so a car slowed for washing or one that is reversing
    // drives without it.
    if (_weiQiEffectObj) _weiQiEffectObj->SetActive(speed >= originSpeed && !reverseRotation);
}

void VoAILerp::PlayCarIdle() {
    if (bodyAni) bodyAni->SetTrigger("Idle");
    else if (animator) animator->SetTrigger("Idle");
    if (AiType == VoAIType::SpecialCar) {
        if (_tuanGouWheelAni) _tuanGouWheelAni->SetTrigger("Stop");
    } else {
        if (wheelAniF) wheelAniF->SetTrigger("Stop");
        if (_wheelAniB) _wheelAniB->SetTrigger("Stop");
        if (carAni) carAni->SetEnabled(true);
    }
    Show(_weiQiEffectObj, false);
}

void VoAILerp::PlayCarAnimation(const std::string& name, bool YQGIsOpen) {
    // The first pair of names plays on the body and the second on the whole car; other names are
    // ignored. StopCarAnimation uses the same split, so a new looping name must be added to both
    // or it cannot be stopped.
    if (name == "Shake_Loop" || name == "Dianji") {
        if (!bodyAni) return;
        if (YQGIsOpen) {
            bodyAni->SetEnabled(true);
            bodyAni->SetTrigger("Shake_Loop_YQG");
        } else {
            bodyAni->SetTrigger(name);
        }
    } else if (name == "Shake" || name == "SLDW") {
        if (carAni) carAni->SetTrigger(name);
    }
}

void VoAILerp::StopCarAnimation(const std::string& name, bool isOpenYQG) {
    if (name == "Shake_Loop" || name == "Dianji") {
        if (bodyAni) bodyAni->SetTrigger(isOpenYQG ? "Idel_YQG" : "Idle");
    } else if (name == "Shake" || name == "SLDW") {
        if (carAni) carAni->SetTrigger("Stop");
    }
}

void VoAILerp::PlayCarSpecialAnimation(const std::string& name) {
    // The missing part is logged but the call goes on, since the body triggers and YQ do not
    // depend on it.
    if (!YQG) engine::Log::Error(" 没找到引擎盖   " + gameObject()->name());
    if (name == "Open_YQG") {
        if (bodyAni) bodyAni->SetTrigger("Open_YQG");
    } else if (name == "Close_YQG") {
        // Puts the part back to its closed pose directly instead of playing a closing animation.
        if (YQG) YQG->transform()->SetLocalRotation(engine::Quaternion::identity());
        if (bodyAni) bodyAni->SetEnabled(true);
    } else if (name == "Show_YQ" || name == "Hide_YQ") {
        if (YQ) YQ->SetActive(name == "Show_YQ");
    }
}

void VoAILerp::ShowOrHideCarEffect(const std::string& effectPath, bool show) {
    // The search is limited to the model's "FX_Particle" node, and a path that is not found there
    // is ignored without a log entry.
    engine::GameObject* fx = gameObject()->FindChild("FX_Particle");
    engine::GameObject* o = fx ? fx->FindChild(effectPath) : nullptr;
    if (o) o->SetActive(show);
}

}  // namespace VoWork
