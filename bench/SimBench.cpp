// The customer flow's per-agent cost: 1,000 agents walking a network of waypoint
// groups (short stops, next-group choice, path requests through the cache, the
// walk itself), one frame at a time.
#include <benchmark/benchmark.h>

#include <memory>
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

// A ring of 20 groups of 60 points each on a 200 x 120 yard; every point holds
// its agent for a short stop, then sends it to the next group of the ring.
struct FlowScene {
    testsupport::TestGame player;
    OpenGuide guide;
    std::vector<VoAILerp*> agents;

    explicit FlowScene(int count) {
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
        constexpr int kGroups = 20, kPoints = 60;
        std::vector<VoWork::TargetGroup*> groups;
        for (int g = 0; g < kGroups; ++g) {
            const std::string name = "TestTG" + std::to_string(g % 10 + 1);
            auto* go = w.CreateObject(g < 10 ? name : "GuKe" + std::to_string(g - 9), root, false);
            auto* group = go->AddComponent<VoWork::TargetGroup>();
            group->Name = go->name();
            for (int p = 0; p < kPoints; ++p) {
                auto* po = w.CreateObject("P", go, false);
                const float x = static_cast<float>(g % 5) * 40 + static_cast<float>(p % 10) * 3;
                const float z = static_cast<float>(g / 5) * 30 + static_cast<float>(p / 10) * 3;
                po->transform()->SetPosition({x, 0, z});
                po->AddComponent<TargetPoint>();
                po->AddComponent<LinkSelector>()->DelayTime = 0.2f;
            }
            groups.push_back(group);
        }
        for (int g = 0; g < kGroups; ++g) groups[g]->NextTargetGroupList = {groups[(g + 1) % kGroups]};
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
            go->transform()->SetPosition({static_cast<float>(g % 5) * 40 - 5, 0, static_cast<float>(g / 5) * 30 - 5});
            a->TargetGroupList = {groups[g]->TargetType()};
            a->MoveToNextTarget(true, false);
            agents.push_back(a);
        }
        // Past the first requests and arrivals: the flow as it runs.
        for (int f = 0; f < 600; ++f) player.Step(1.0 / 60);
    }
};

void BM_FrameOf1000AgentsWalkingTheNetwork(benchmark::State& state) {
    FlowScene scene(1000);
    for (auto _ : state) scene.player.Step(1.0 / 60);
    // Time per agent per frame: the per-iteration time divided by the agents.
    state.counters["agents"] = 1000;
    state.counters["per_agent"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOf1000AgentsWalkingTheNetwork)->Unit(benchmark::kMicrosecond);

}  // namespace
