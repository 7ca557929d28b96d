#pragma once
// A new game on the shipped tables, in the garage scene of map 1 as the build
// writes it (content/scenes and the generated templates), with a save folder of
// its own and a frame loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "data/state/DataManager.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"
#include "tests/support/TestGame.h"
#include "data/save/SaveSeams.h"
#include "world/EffectSeams.h"

namespace worldtest {

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the game state (a new game), loads "Car_Scene_01" and, unless told
    // not to, runs the scene item manager's start-up initialisation.
    void LoadMap(bool init = true);

    engine::World& world() { return player_->world(); }
    testsupport::TestGame& player() { return *player_; }
    Veltrix::Data::DataManager& dm() { return *Veltrix::Data::DataManager::Instance(); }
    Veltrix::MapData& map() { return *dm().GetMapData(); }
    // "/path" from the scene root, inactive objects included.
    engine::GameObject* At(const std::string& path) { return world().FindPath(path, true); }
    // Frames of 1/64 s.
    void Frames(int n);
    // Where the main camera sees a world point, in screen pixels.
    engine::Vector2 ScreenOf(engine::Vector3 world);

    // Hears an event for the rest of the test.
    template <Veltrix::EventType E, class F>
    void Listen(F fn) {
        Veltrix::EventManager::Instance().AddListener<E>(
            Veltrix::EventSignatureOf<E>::CallBackType::Owned(&ear_, ++tags_, std::move(fn)));
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::LogCapture> log_;

private:
    struct Ear : engine::Object {
        std::string ToString() const override { return "test ear"; }
    } ear_;
    uintptr_t tags_ = 0;
    // The simulation is not part of these tests: no robots, props from the pools.
    struct NoRobots final : ServiceRobots {
        int GetRobotTargetsAICount(TouchableSignEnum) override { return 0; }
    };
    // Nor is the guide: no stage runs, none is needed.
    struct NoGuide final : Veltrix::GuideQueries {
        bool IsGuiding() override { return false; }
        bool DoseNeedGuid() override { return false; }
        bool DoseCloseAIPool() override { return true; }
    };
    // Nor are the reward manager and the native bridge.
    struct NoAds final : RewardAds {
        void ShowInterAd(IRewardAdCallBack*) override {}
    };
    struct NoBridge final : Veltrix::NativeBridge {
        void Report(const std::string&, const std::string&, const std::string&) override {}
    };
    std::unique_ptr<testsupport::TestGame> player_;
};

}  // namespace worldtest
