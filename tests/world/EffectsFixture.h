#pragma once
// The scene's effects as the build ships them: the effects manager's object
// taken from the map scene "Car_Scene_01" (its overlay canvas and the lookup
// tables), the effect templates of the build's resource root, a main camera
// looking down at the origin, a fresh game state, and stand-ins for the layers
// above the scene that the tests control.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/state/DataManager.h"
#include "tests/support/TestGame.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/util/Log.h"
#include "world/EffectSeams.h"
#include "world/EffectsManager.h"

namespace effecttest {

// The simulation's robot registry, as the tests set it.
struct Robots : ServiceRobots {
    int count = 0;
    std::vector<TouchableSignEnum> asked;
    int GetRobotTargetsAICount(TouchableSignEnum s) override {
        asked.push_back(s);
        return count;
    }
};

struct Ads : RewardAds {
    std::vector<IRewardAdCallBack*> requests;
    void ShowInterAd(IRewardAdCallBack* callback) override { requests.push_back(callback); }
};

struct Visitors : VisitorPanels {
    std::vector<int> shown;
    void ShowNpcEventPanel(int npcId) override { shown.push_back(npcId); }
};

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::World& world() { return player_->world(); }
    testsupport::TestGame& player() { return *player_; }
    EffectsManager& manager() { return *EffectsManager::Instance(); }
    engine::Camera& camera() { return *camera_; }
    Veltrix::Data::DataManager& dm() { return *Veltrix::Data::DataManager::Instance(); }
    Veltrix::MapData& map() { return *dm().GetMapData(); }

    // A plain scene object to follow, at a world position.
    engine::Transform* Target(engine::Vector3 at, const std::string& name = "Target");
    // A widget of the kind following `follow`, not started.
    template <class W>
    W* Widget(EffectEnum kind, engine::Transform* follow) {
        engine::GameObject* o = manager().ShowUIEffect(follow, kind);
        return o ? o->GetComponent<W>() : nullptr;
    }
    // Frames of `dt` seconds (binary-exact by default).
    void Frames(int n, double dt = 1.0 / 64);
    // The anchored position a widget over `world` should have, worked out from
    // the camera's own conversion.
    engine::Vector2 Expected(engine::Vector3 world, engine::Vector2 offset = {});
    // Instances of a pool.
    std::vector<engine::GameObject*> Pool(const std::string& name);

    Robots robots;
    Ads ads;
    Visitors visitors;
    std::unique_ptr<engine::LogCapture> log_;

private:
    std::unique_ptr<testsupport::TestGame> player_;
    engine::Camera* camera_ = nullptr;
};

}  // namespace effecttest
