/*
 * Both tests write a small resource tree into a temp folder, point the game at it and load from it
 * by path without extension. The first asks the resource manager directly for several kinds of
 * asset. The second goes through a singleton that also loads asynchronously and hands its result
 * to a delegate in a later frame, so it has to step the game before it can look at the outcome.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/ResourceManager.h"
#include "core/VoResource.h"
#include "tests/support/TestGame.h"
#include "engine/util/Log.h"

namespace fs = std::filesystem;

namespace {

class ResourceRoot : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's files;
        // within one process the tests share the path, so TearDown has to remove it.
        root_ = fs::path(::testing::TempDir()) / ("core_res_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "Config");
        std::ofstream(root_ / "Config" / "ConfigData.bytes", std::ios::binary) << "RPK\x01";
        std::ofstream(root_ / "Audio.clip") << "length 1.5\n";
        std::ofstream(root_ / "Mascot.skel") << R"({"clips": {"wave": 1.25}})";
        player.paths().SetResourceRoot(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    testsupport::TestGame player;
    fs::path root_;
};

TEST_F(ResourceRoot, TypedLoadsGiveNoneForAnotherKindOrAMissingPath) {
    engine::LogCapture log;
    auto& rm = Veltrix::ResourceManager::Instance();
    auto text = rm.LoadTextAsset("Config/ConfigData");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Bytes(), std::string("RPK\x01"));
    // The file exists but is not a sprite, so the typed load gives none, and the last check of the
    // test requires that such a miss logs nothing.
    EXPECT_FALSE(rm.LoadSprite("Config/ConfigData"));
    EXPECT_FALSE(rm.LoadTextAsset("Config/Missing"));
    ASSERT_TRUE(rm.LoadAudio("Audio"));
    EXPECT_DOUBLE_EQ(rm.LoadAudio("Audio")->Length(), 1.5);
    ASSERT_TRUE(rm.LoadSkeleton("Mascot"));
    EXPECT_FLOAT_EQ(rm.LoadSkeleton("Mascot")->Duration("wave"), 1.25f);
    EXPECT_FALSE(rm.LoadSkeleton("Audio"));
    EXPECT_EQ(rm.LoadAll<engine::TextAsset>("Config").size(), 1u);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ResourceRoot, VoResourceLoadsByKindAndCallsBackInALaterFrame) {
        auto* res = VoWork::VoResource::Instance();
    EXPECT_EQ(res->gameObject()->name(), "(singleton) VoWork.VoResource");
    EXPECT_TRUE(res->LoadRes<engine::TextAsset>("Config/ConfigData"));
    EXPECT_FALSE(res->LoadRes<engine::Sprite>("Config/ConfigData"));

    engine::LogCapture log;
    int calls = 0;
    std::shared_ptr<const engine::TextAsset> got;
    res->LoadResAsync<engine::TextAsset>(
        "Config/ConfigData",
        engine::Delegate<std::shared_ptr<const engine::TextAsset>>::Make(
            [&](std::shared_ptr<const engine::TextAsset> a) {
                ++calls;
                got = a;
            },
            &calls));
    EXPECT_TRUE(log.Contains("~~~~~~ LoadResAsync Config/ConfigData !"));
    EXPECT_EQ(calls, 0);
    // One callback is due; the further frames would show a second call.
    for (int i = 0; i < 3; ++i) player.Step(0.1);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Name(), "ConfigData");
}

}  // namespace
