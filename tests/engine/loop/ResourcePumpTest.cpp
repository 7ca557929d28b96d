/*
 * Writes a small text file to a temporary folder, asks for it asynchronously between two frames
 * and checks that the request finishes during the second one.
 */
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Assets.h"
#include "engine/io/Resources.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

TEST(ResourcePump, AsyncLoadCompletesAtTheStartOfTheNextFrame) {
    // The process id keeps test processes running at once out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("sg-resource-pump-" + std::to_string(::getpid()));
    fs::create_directories(root / "Texts");
    std::ofstream(root / "Texts" / "a.txt") << "x";
    {
        testsupport::TestRuntime player;
        player.paths().SetResourceRoot(root);
        player.Step(0.02);
        int heard = 0;
        // A failed load would add 100 and a second call would make 2, so 1 means exactly one
        // successful callback.
        auto request = engine::Resources::LoadAsync<engine::TextAsset>("Texts/a", [&](const auto& t) { heard += t ? 1 : 100; });
        EXPECT_FALSE(request.IsDone());
        player.Step(0.02);
        EXPECT_TRUE(request.IsDone());
        EXPECT_EQ(heard, 1);
    }
    fs::remove_all(root);
}

}  // namespace
