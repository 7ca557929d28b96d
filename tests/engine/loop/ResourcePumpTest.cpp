#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Assets.h"
#include "engine/io/Resources.h"
#include "engine/loop/Player.h"

namespace {

namespace fs = std::filesystem;

TEST(ResourcePump, AsyncLoadCompletesAtTheStartOfTheNextFrame) {
    const fs::path root = fs::temp_directory_path() / ("sg-resource-pump-" + std::to_string(::getpid()));
    fs::create_directories(root / "Texts");
    std::ofstream(root / "Texts" / "a.txt") << "x";
    const fs::path old = engine::Paths::ResourceRoot();
    engine::Paths::SetResourceRoot(root);
    {
        engine::Player player;
        player.Step(0.02);
        int heard = 0;
        auto request = engine::Resources::LoadAsync<engine::TextAsset>("Texts/a", [&](const auto& t) { heard += t ? 1 : 100; });
        EXPECT_FALSE(request.IsDone());
        player.Step(0.02);
        EXPECT_TRUE(request.IsDone());
        EXPECT_EQ(heard, 1);
    }
    engine::Resources::ClearCache();
    engine::Paths::SetResourceRoot(old);
    fs::remove_all(root);
}

}  // namespace
