// The repair choreography's per-car cost: 1,000 cars standing in repair rooms,
// each playing its trouble's steps (animations, props, waits scaled by the item)
// and starting the next trouble when one ends, one frame at a time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Startup.h"
#include "data/config/ConfigManager.h"
#include "data/save/SaveSeams.h"
#include "data/state/DataManager.h"
#include "engine/nav/Seeker.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"
#include "sim/agents/VoAILerp.h"
#include "sim/waypoints/TargetBase.h"
#include "tests/support/TestGame.h"

namespace {

using VoWork::VoAILerp;

// Answers no to all three guide queries. The scene owns it and binds it by reference, so it has to
// live as long as the game uses it.
struct OpenGuide final : Veltrix::GuideQueries {
    bool IsGuiding() override { return false; }
    bool DoseNeedGuid() override { return false; }
    bool DoseCloseAIPool() override { return false; }
};

// Troubles 1 to 4 of one repair area, each four steps long (prop, animation, a
// wait, prop down); a car that has done all four starts over.
struct RepairScene {
    testsupport::TestGame player;
    OpenGuide guide;
    // Plain pointers to components made in the player's world; nothing here deletes them.
    std::vector<VoAILerp*> cars;

    // The order matters: the config table and the bindings come first, then the game record, then
    // the stops and cars, and last the warm-up frames, so the benchmark loop starts with cars
    // already at work.
    explicit RepairScene(int count) {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        // A fixed seed makes the random draws start the same in each run.
        player.random().Seed(3);
        auto t = std::make_unique<RowPakSpace::Table>();
        // The rows are tied together by number. Trouble 2 gets event row 3002, steps 20 to 23 and
        // a cost row for item 10020102. Four steps per trouble fit within the ten ids between one
        // trouble and the next, so no step id is used twice.
        for (int trouble = 1; trouble <= 4; ++trouble) {
            RowPakSpace::EventActionData row;
            row.ID = 3000 + trouble;
            row.ItemIndexID = trouble;
            for (int s = 0; s < 4; ++s) row.StepActionList.push_back(trouble * 10 + s);
            t->EventActionData.push_back(row);
            RowPakSpace::WuPinGetCostConfigData cost;
            cost.ID = trouble;
            cost.wupinID = 10020100 + trouble;
            cost.timebase = 10;
            t->WuPinGetCostConfigData.push_back(cost);
            const RowPakSpace::ActionStepType kinds[] = {RowPakSpace::ActionStepType::PutOnEquip,
                                                         RowPakSpace::ActionStepType::PlayPersonAnimation,
                                                         RowPakSpace::ActionStepType::WaitTime,
                                                         RowPakSpace::ActionStepType::PutDownEquip};
            for (int s = 0; s < 4; ++s) {
                RowPakSpace::ActionStepData step;
                step.ID = trouble * 10 + s;
                step.StepType = kinds[s];
                step.EquipName = "Hand_L_CQ_0";
                step.AniTriggerName = "XiuLi";
                // 1.5, 2, 2.5 and 3 for troubles 1 to 4; the cast keeps the half that integer
                // division would drop. The value is set on all four steps, not just the wait.
                step.Time = 1 + static_cast<float>(trouble) / 2;
                t->ActionStepData.push_back(step);
            }
        }
        RowPakSpace::RoomConfigData room;
        room.ID = 100201;
        room.FunctionalAreaType = RowPakSpace::FunctionalAreaEnum::RepairArea1;
        t->RoomConfigData.push_back(room);
        // Called once all rows are in and before the table is moved away; t is empty after the
        // next line.
        t->BuildIndexes();
        Veltrix::ConfigManager::SetConfigForTests(std::move(t));
        secondgear::BindLayerSeams(player.game());
        secondgear::BindStandIns(player.game());
        player.game().Bind<Veltrix::GuideQueries>(guide);
        auto* dm = Veltrix::Data::DataManager::Instance();
        dm->systemData = std::make_shared<Veltrix::SystemData>();
        // The record needs a map before the loop below can add repair items through GetMapData().
        dm->systemData->mapDataDic.insert_or_assign(1, Veltrix::MapData{});
        for (int trouble = 1; trouble <= 4; ++trouble) {
            Veltrix::RepairItemInfo item;
            // The same ids as wupinID in the cost rows, 10020101 to 10020104, so each item has its
            // cost row.
            item.ID = 10020100 + trouble;
            item.grade = 1;
            dm->GetMapData()->repairItemDic.insert_or_assign(item.ID, item);
        }
        engine::World& w = player.world();
        for (int i = 0; i < count; ++i) {
            auto* stop = w.CreateObject("Bay", nullptr, false);
            stop->AddComponent<TargetPoint>()->RoomID = 100201;
            auto* go = w.CreateObject("Car", nullptr, false);
            // The car stays inactive while its components are added and its type and name are set,
            // so these are in place when it is switched on.
            go->SetActive(false);
            go->AddComponent<engine::Seeker>();
            auto* car = go->AddComponent<VoAILerp>();
            car->AiType = VoWork::VoAIType::Car;
            car->AIName = VoWork::AIEnum::CarSuv1;
            go->SetActive(true);
            car->curTarget = stop->GetComponent<TargetPoint>();
            cars.push_back(car);
        }
        // One plain frame runs before any car is given troubles; the 120 steps after it are two
        // seconds of game time.
        player.Step(1.0 / 60);
        for (int f = 0; f < 120; ++f) Step();
    }

    // Only a car with no current trouble is given the full list again, its old states cleared
    // first; the others carry on where they are. The check comes before the frame, so a car that
    // finishes during a frame starts over in the next call.
    void Step() {
        for (VoAILerp* car : cars)
            if (car->curRepairTrouble == VoWork::CarRepairEnum::None) {
                car->carRepairTypes = {1, 2, 3, 4, 13, 14};
                car->myTroublesStateDic.clear();
                for (int t : car->carRepairTypes) car->myTroublesStateDic.insert_or_assign(t, 0);
                car->StartStepAction();
            }
        player.Step(1.0 / 60);
    }
};

void BM_FrameOf1000CarsInRepair(benchmark::State& state) {
    RepairScene scene(1000);
    for (auto _ : state) scene.Step();
    state.counters["cars"] = 1000;
    // Inverting the rate gives seconds per car and frame: a frame of 2 ms shows as 2 microseconds.
    // The 1000 here must match the scene's car count.
    state.counters["per_car"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOf1000CarsInRepair)->Unit(benchmark::kMicrosecond);

}  // namespace
