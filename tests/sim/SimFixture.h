#pragma once
// A small world for the customer flow: a running frame loop, a fresh record of
// map 1, agent templates made in code, and builders for waypoint networks. The
// network is built under an inactive root and woken in one go, as a scene is.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/Table.h"
#include "data/save/SaveSeams.h"
#include "world/EffectSeams.h"
#include "data/state/DataManager.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"
#include "sim/actions/ActionBase.h"
#include "sim/agents/GuideQueries.h"
#include "tests/support/TestGame.h"
#include "sim/agents/VoAILerp.h"
#include "sim/spawners/AIPool.h"
#include "sim/waypoints/LinkBase.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroup.h"
#include "sim/waypoints/TargetGroupBase.h"
#include "sim/waypoints/VoPath.h"

namespace simtest {

// A guide with fixed answers (open pools by default).
struct FakeGuide final : Veltrix::GuideQueries {
    bool guiding = false, needGuide = false, closePools = false;
    bool IsGuiding() override { return guiding; }
    bool DoseNeedGuid() override { return needGuide; }
    bool DoseCloseAIPool() override { return closePools; }
};

// Nor are the native bridge and the reward manager part of these tests.
struct NoBridge final : Veltrix::NativeBridge {
    void Report(const std::string&, const std::string&, const std::string&) override {}
};
struct NoAds final : RewardAds {
    void ShowInterAd(IRewardAdCallBack*) override {}
};

// Reach and leave callbacks of stops: which agent, where, in which frame.
class Recorder : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SimTest.Recorder";
    struct Visit {
        const VoWork::VoAILerp* ai;
        std::string at;
        uint64_t frame;
        bool operator==(const Visit&) const = default;
    };
    std::vector<Visit> reached, left;
    void Watch(LinkBase* link);
    // Visits of one waypoint.
    size_t CountAt(const std::string& at) const;
};

class SimTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::World& world() { return player_->world(); }
    testsupport::TestGame& player() { return *player_; }
    Veltrix::Data::DataManager& dm() { return *dm_; }
    FakeGuide& guide() { return guide_; }

    // Steps frames of 1/60 s.
    void Frames(int n);
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    // ---- network builders (under root() until Wake()) ----
    engine::GameObject* root() { return root_; }
    engine::GameObject* Object(const std::string& name, engine::GameObject* parent, engine::Vector3 at = {});
    VoWork::TargetGroup* Group(const std::string& name, engine::GameObject* parent = nullptr);
    VoWork::TargetArea* Area(const std::string& name, engine::GameObject* parent = nullptr);
    // A point with a timed stop of `delay` seconds under a group (no stop when delay < 0).
    TargetPoint* Point(VoWork::TargetGroupBase* group, engine::Vector3 at, float delay = 0.5f);
    // A point where agents leave the scene.
    TargetPoint* Exit(VoWork::TargetGroupBase* group, engine::Vector3 at);
    TargetQueue* Queue(VoWork::TargetGroupBase* group, engine::Vector3 at, int limit, float delay = 1);
    // Wakes the network (the root becomes active) and runs one frame, so that it has started.
    void Wake();

    // An agent template under "Prefabs/AI/<name>".
    void AgentTemplate(const std::string& name, VoWork::AIEnum kind, VoWork::VoAIType type, float speed = 8);
    // Every skin (1 to 15) of the customer model.
    void CustomerTemplates(float speed = 8);
    // A pool at a position with a route of groups.
    template <class Pool = AIPool>
    Pool* MakePool(VoWork::AIEnum kind, std::vector<VoWork::TargetGroupBase*> route, engine::Vector3 at = {}) {
        engine::GameObject* o = Object("Pool", root_, at);
        auto* pool = o->AddComponent<Pool>();
        pool->SpawnType = kind;
        for (auto* g : route) pool->TargetGroupList.emplace_back(g);
        return pool;
    }
    Recorder& recorder() { return *recorder_; }
    // Active agents of the world.
    std::vector<VoWork::VoAILerp*> ActiveAgents();

    std::unique_ptr<engine::LogCapture> log_;
    // Set before SetUp: the run reads its tables and content from there, else a
    // run has empty tables.
    std::optional<std::filesystem::path> resourceRoot_;

private:
    std::unique_ptr<testsupport::TestGame> player_;
    Veltrix::Data::DataManager* dm_ = nullptr;
    FakeGuide guide_;
    Recorder* recorder_ = nullptr;
    engine::GameObject* root_ = nullptr;
    int names_ = 0;
};

}  // namespace simtest
