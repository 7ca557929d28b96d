// Pictures decode into textures of a renderer that needs no display.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/window/Textures.h"
#include "engine/io/Paths.h"
#include "engine/util/Log.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a software renderer that draws into a 64 x 64 surface in memory, and an empty
// resource folder for its pictures.
class TexturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::path(::testing::TempDir()) / ("sg-textures-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "carPic");
        run_.paths().SetResourceRoot(root_);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // The renderer draws into the surface, so it goes first. TearDown also runs after a failed
        // ASSERT in SetUp, when either pointer may still be null.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        fs::remove_all(root_);
    }
    testsupport::TestRuntime run_;
    fs::path root_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(TexturesTest, PicturesDecodeOnceAndBadOnesAreReportedOnce) {
    // Three wide and two high, so that swapped width and height would show.
    const unsigned char red[3 * 2 * 4] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255,
                                          255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    ASSERT_TRUE(stbi_write_png((root_ / "carPic" / "car_1001.png").c_str(), 3, 2, 4, red, 3 * 4));
    std::ofstream(root_ / "carPic" / "broken.png", std::ios::binary) << "\x89PNG not really";

    engine::LogCapture log;
    // A local of the test, so it is gone before TearDown destroys the renderer it was given.
    secondgear::window::Textures textures(renderer_);
    const auto& good = textures.Get("carPic/car_1001");
    ASSERT_NE(good.texture, nullptr);
    EXPECT_EQ(good.width, 3);
    EXPECT_EQ(good.height, 2);
    // The same texture pointer shows that the second request was answered without decoding again.
    EXPECT_EQ(textures.Get("carPic/car_1001").texture, good.texture);

    // A file that is no real picture, one that does not exist, and a name that leads out of the
    // resource root.
    for (const char* bad : {"carPic/broken", "carPic/missing", "../outside"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(textures.Get(bad).texture, nullptr);
        EXPECT_EQ(textures.Get(bad).texture, nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, std::string("\"") + bad + "\""), 1u);
    }
    EXPECT_TRUE(log.Contains("does not decode"));
    EXPECT_TRUE(log.Contains("is missing"));
    // Six requests failed but three names did: failures count by name, like the warnings.
    EXPECT_EQ(textures.Failures(), 3u);
}

}  // namespace
