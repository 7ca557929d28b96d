// The customer flow's per-agent cost: 1,000 agents walking a network of waypoint
// groups (short stops, next-group choice, path requests through the cache, the
// walk itself), one frame at a time: on an open yard (straight paths), and on
// map 1's corridors round its walls, as the shipped scene holds them.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "Startup.h"
#include "core/GameLoop.h"
#include "data/save/SaveSeams.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "engine/nav/NavGraph.h"
#include "engine/nav/Seeker.h"
#include "engine/object/World.h"
#include "engine/render/Effects.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Templates.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "sim/agents/VoAILerp.h"
#include "sim/agents/VoPathCache.h"
#include "sim/waypoints/LinkBase.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroup.h"
#include "sim/waypoints/VoPath.h"
#include "tests/support/TestGame.h"

namespace {

using VoWork::TargetEnum;
using VoWork::VoAILerp;

struct OpenGuide final : Veltrix::GuideQueries {
    bool IsGuiding() override { return false; }
    bool DoseNeedGuid() override { return false; }
    bool DoseCloseAIPool() override { return false; }
};

// Map 1's corridor graph, built from the shipped scene alone.
engine::NavGraph* AddMap1Corridors(engine::World& w) {
    std::ifstream in(SG_SOURCE_DIR "/content/scenes/Car_Scene_01.scene", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto specs = engine::SceneFile::Parse(text.str(), "Car_Scene_01.scene");
    if (!specs) return nullptr;
    for (const auto& root : *specs)
        for (const auto& child : root.children)
            for (const auto& c : child.components)
                if (c.type == "NavGraph") {
                    engine::ObjectSpec only;
                    only.name = "Corridors";
                    only.components = {c};
                    auto built = engine::SceneFile::Build({only}, "Car_Scene_01.scene");
                    engine::GameObject* go = built.front().get();
                    w.AddRoots(w.ActiveScene(), std::move(built));
                    return go->GetComponent<engine::NavGraph>();
                }
    return nullptr;
}

// A ring of 20 groups of 60 points each; every point holds its agent for
// a short stop, then sends it on to another group. On the yard the groups sit
// on a 200 x 120 grid and the next group is the neighbour; on map 1 they sit
// round corridor nodes spread over the map and the next one is seven along, so
// most walks cross the garage round its buildings.
struct FlowScene {
    testsupport::TestGame player;
    OpenGuide guide;
    std::vector<VoAILerp*> agents;

    explicit FlowScene(int count, bool map1 = false) {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        player.random().Seed(3);
        Veltrix::ConfigManager::SetConfigForTests(std::make_unique<RowPakSpace::Table>());
        secondgear::BindLayerSeams(player.game());
        secondgear::BindStandIns(player.game());
        player.game().Bind<Veltrix::GuideQueries>(guide);
        auto* dm = Veltrix::Data::DataManager::Instance();
        dm->systemData = std::make_shared<Veltrix::SystemData>();
        dm->systemData->mapDataDic.insert_or_assign(1, Veltrix::MapData{});
        engine::World& w = player.world();
        auto* root = w.CreateObject("VoPath", nullptr, false);
        root->SetActive(false);
        root->AddComponent<VoWork::TargetGroupManager>();
        constexpr int kGroups = 20;
        const int points = 60;
        engine::NavGraph* graph = nullptr;
        if (map1) {
            engine::RegisterComponent<engine::NavGraph>();
            graph = AddMap1Corridors(w);
            if (!graph) throw std::runtime_error("no corridor graph in Car_Scene_01");
        }
        std::vector<VoWork::TargetGroup*> groups;
        for (int g = 0; g < kGroups; ++g) {
            const std::string name = "TestTG" + std::to_string(g % 10 + 1);
            auto* go = w.CreateObject(g < 10 ? name : "GuKe" + std::to_string(g - 9), root, false);
            auto* group = go->AddComponent<VoWork::TargetGroup>();
            group->Name = go->name();
            const engine::Vector3 at = graph ? graph->nodes[static_cast<size_t>(g) * graph->nodes.size() / kGroups]
                                             : engine::Vector3{static_cast<float>(g % 5) * 40, 0, static_cast<float>(g / 5) * 30};
            for (int p = 0, k = 0; p < points; ++k) {
                // A grid of points round the group's place; on the map only those its corridor node sees.
                const float step = graph ? 0.3f : 3.0f;
                const engine::Vector3 pos = at + engine::Vector3{static_cast<float>(k % 10) * step - (graph ? 1.35f : 0), 0,
                                                                 static_cast<float>(k / 10) * step - (graph ? 1.35f : 0)};
                if (graph && (k >= 100 || !graph->IsClear(at, pos))) {
                    if (k >= 100) break;
                    continue;
                }
                auto* po = w.CreateObject("P", go, false);
                po->transform()->SetPosition(pos);
                po->AddComponent<TargetPoint>();
                po->AddComponent<LinkSelector>()->DelayTime = 0.2f;
                ++p;
            }
            groups.push_back(group);
        }
        const int hop = map1 ? 7 : 1;
        for (int g = 0; g < kGroups; ++g) groups[g]->NextTargetGroupList = {groups[(g + hop) % kGroups]};
        root->SetActive(true);

        auto t = engine::World::CreateDetached("Customer1");
        t->AddComponent<engine::Seeker>();
        auto* ai = t->AddComponent<VoAILerp>();
        ai->AIName = VoWork::AIEnum::Customer;
        ai->AiType = VoWork::VoAIType::Customer;
        t->AddComponent<engine::Animator>();
        engine::Templates::Add("Prefabs/AI/Bench", std::move(t));
        player.Step(1.0 / 60);
        for (int i = 0; i < count; ++i) {
            auto* go = w.Instantiate(engine::Templates::Load("Prefabs/AI/Bench"));
            auto* a = go->GetComponent<VoAILerp>();
            const int g = i % kGroups;
            // Each starts by its own group: at its corridor node, or just off the yard's grid.
            go->transform()->SetPosition(map1 ? graph->nodes[static_cast<size_t>(g) * graph->nodes.size() / kGroups]
                                              : engine::Vector3{static_cast<float>(g % 5) * 40 - 5, 0,
                                                                static_cast<float>(g / 5) * 30 - 5});
            a->TargetGroupList = {groups[g]->TargetType()};
            a->MoveToNextTarget(true, false);
            agents.push_back(a);
        }
        // Past the first requests and arrivals: the flow as it runs.
        for (int f = 0; f < 600; ++f) player.Step(1.0 / 60);
    }
    // Agents on their way to a waypoint (the rest stand at one).
    double Walking() const {
        int n = 0;
        for (const VoAILerp* a : agents) n += a->AIState == VoWork::AIStateEnum::ToTarget;
        return n;
    }
};

void BM_FrameOf1000AgentsWalkingTheNetwork(benchmark::State& state) {
    FlowScene scene(1000);
    for (auto _ : state) scene.player.Step(1.0 / 60);
    state.counters["walking"] = scene.Walking();
    // Time per agent per frame: the per-iteration time divided by the agents.
    state.counters["agents"] = 1000;
    state.counters["per_agent"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOf1000AgentsWalkingTheNetwork)->Unit(benchmark::kMicrosecond);

void BM_FrameOf1000AgentsWalkingMap1sCorridors(benchmark::State& state) {
    FlowScene scene(1000, true);
    for (auto _ : state) scene.player.Step(1.0 / 60);
    state.counters["walking"] = scene.Walking();
    state.counters["per_agent"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOf1000AgentsWalkingMap1sCorridors)->Unit(benchmark::kMicrosecond);

}  // namespace
