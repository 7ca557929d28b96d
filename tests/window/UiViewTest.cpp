// The screen canvases drawn in a window on SDL's offscreen display.
#include <gtest/gtest.h>

#include <stb_image_write.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/window/UiView.h"
#include "app/window/Window.h"
#include "app/window/WorldView.h"
#include "engine/io/Paths.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/TestWindow.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector2;
using secondgear::window::ScreenMap;

// Holds a window, a world with one canvas and a resource folder. A test builds objects with Make
// and Graphic, calls Frame to draw them and keep a screenshot, then reads pixels with At, which
// sees the latest frame only.
class UiViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the window is opened, since it settles which display SDL will use.
        testsupport::UseDisplay();
        root_ = fs::path(::testing::TempDir()) / ("sg-uiview-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "ui");
        player_.paths().SetResourceRoot(root_);
        std::string error, warnings;
        window_ = testsupport::OpenWindow(540, 960, error, warnings);
        ASSERT_TRUE(window_) << error;
        ASSERT_TRUE(warnings.empty()) << warnings;
        // A landscape-shaped margin to the left: the screen is a 540 x 960 column.
        map_ = ScreenMap::Of({0, 0, 540, 960});
        // The canvas scaler works from this size: 540 pixels for 1080 canvas units gives the
        // factor 1/2 that At relies on.
        engine::Display::Of(player_.world()) = {540, 960};
        engine::ui::RegisterUiComponents();
        canvas_ = Make("Canvas", nullptr, {}, {});
        canvas_->AddComponent<engine::ui::Canvas>();
        canvas_->AddComponent<engine::ui::CanvasScaler>();  // 1080 x 1920, by width: half size
    }
    void TearDown() override {
        // The window is closed here, while the world it drew is still alive; the members would
        // otherwise go only after TearDown.
        window_.reset();
        fs::remove_all(root_);
    }
    engine::GameObject* Make(const char* name, engine::GameObject* parent, Vector2 pos, Vector2 size) {
        engine::GameObject* o = player_.world().CreateObject(name, parent, true);
        o->rectTransform()->SetAnchoredPosition(pos);
        o->rectTransform()->SetSizeDelta(size);
        return o;
    }
    template <class T>
    T* Graphic(const char* name, Vector2 pos, Vector2 size, engine::Color color, engine::GameObject* parent = nullptr) {
        // Without a parent the object lands on the canvas, so its position counts from the canvas
        // centre; with one, from the parent.
        T* g = Make(name, parent ? parent : canvas_, pos, size)->AddComponent<T>();
        g->SetColor(color);
        return g;
    }
    // Steps the world before drawing, so that changes made by the test since the last frame are
    // taken up. The returned counts belong to this frame.
    secondgear::window::UiViewStats Frame() {
        player_.Step(1.0 / 60);
        window_->BeginFrame();
        blits_.renderer = window_->renderer();
        // A null in place of the blits makes DrawUi turn upright rectangles into triangles too;
        // that is how fast_ picks the path.
        const auto stats = secondgear::window::DrawUi(player_.world(), ImGui::GetBackgroundDrawList(), window_->fonts(),
                                                      window_->textures(), nullptr, map_, fast_ ? &blits_ : nullptr);
        // Left empty: no world lies under the screens, so a pixel no graphic covers reads as
        // black, which the 0,0,0 checks count on.
        secondgear::window::Mesh black;
        window_->EndFrame(&black);
        const fs::path shot = root_ / "shot.png";
        std::string error;
        // Taken before Present, because SDL doesn't promise what the back buffer holds afterwards.
        EXPECT_TRUE(window_->Screenshot(shot, error)) << error;
        window_->Present();
        shot_.Load(shot);
        return stats;
    }
    // The pixel at a canvas point (from the canvas centre, y up; canvas units are half pixels here).
    const unsigned char* At(float x, float y) const {
        // The window's centre is pixel (270, 480). The point (0, 700) lands on (270, 480 - 350 =
        // 130), the point (-300, 300) on (120, 330).
        return shot_.At(static_cast<int>(270 + x / 2), static_cast<int>(480 - y / 2));
    }

    testsupport::TestRuntime player_;
    std::unique_ptr<secondgear::window::Window> window_;
    ScreenMap map_;
    secondgear::window::UiBlits blits_;
    bool fast_ = true;
    engine::GameObject* canvas_ = nullptr;
    fs::path root_;
    testsupport::Picture shot_;
};

TEST_F(UiViewTest, ImagesPiesTextsAndClippedScrollContent) {
    Graphic<engine::ui::Image>("Flat", {0, 700}, {400, 200}, {1, 0, 0, 1});

    const unsigned char yellow[4 * 4 * 4] = {255, 230, 0, 255, 255, 230, 0, 255, 255, 230, 0, 255, 255, 230, 0, 255,
                                             255, 230, 0, 255, 255, 230, 0, 255, 255, 230, 0, 255, 255, 230, 0, 255,
                                             255, 230, 0, 255, 255, 230, 0, 255, 255, 230, 0, 255, 255, 230, 0, 255,
                                             255, 230, 0, 255, 255, 230, 0, 255, 255, 230, 0, 255, 255, 230, 0, 255};
    ASSERT_TRUE(stbi_write_png((root_ / "ui" / "pic.png").c_str(), 4, 4, 4, yellow, 16));
    auto* pic = Graphic<engine::ui::Image>("Picture", {-300, 300}, {200, 200}, {1, 1, 1, 1});
    // The last name is the resource path without its extension, found as ui/pic.png under the root
    // set in SetUp. The texture object carries just a name and the size of the file written above.
    pic->sprite = std::make_shared<engine::Sprite>("pic", std::make_shared<engine::Texture>("pic", 4, 4), "ui/pic");

    // A quarter pie from the top, clockwise: the upper right quarter.
    auto* pie = Graphic<engine::ui::Image>("Pie", {200, 300}, {300, 300}, {0, 1, 0, 1});
    pie->type = engine::ui::Image::Type::Filled;
    pie->fillMethod = engine::ui::Image::FillMethod::Radial360;
    pie->fillOrigin = 2;
    pie->SetFillAmount(0.25f);

    auto* text = Graphic<engine::ui::Text>("Toast", {0, -100}, {900, 160}, {1, 1, 1, 1});
    text->SetText("该车俩刚刚 <color=#FF0000>Sold</color>");
    // At half scale the glyphs are about 40 pixels high, enough for solid strokes the colour count
    // below can find.
    text->fontSize = 80;

    engine::GameObject* viewport = Make("Viewport", canvas_, {0, -600}, {200, 200});
    // The row is 600 wide in a viewport of 200: it would reach from -300 to 300 but shows from
    // -100 to 100. The point x = 200 checked below lies on the row yet outside the mask.
    viewport->AddComponent<engine::ui::RectMask2D>();
    Graphic<engine::ui::Image>("Row", {0, 0}, {600, 100}, {0, 0, 1, 1}, viewport);

    // Upright rectangles as renderer fills and copies, and all as triangles: the same picture.
    for (const bool fast : {true, false}) {
    SCOPED_TRACE(fast ? "renderer rectangles" : "triangles");
    fast_ = fast;
    const auto stats = Frame();
    // The flat one, the picture, the pie and the row; the viewport has a mask but no image of its
    // own. The row is also the one clipped graphic.
    EXPECT_EQ(stats.images, 4);
    EXPECT_EQ(stats.texts, 1);
    EXPECT_EQ(stats.clipped, 1);
    EXPECT_EQ(stats.blits, fast ? 3 : 0);  // the flat one, the picture, the row; not the pie
    // Colours as text, so that a failed check prints both colours in full.
    auto rgb = [](const unsigned char* p) { return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]); };
    EXPECT_EQ(rgb(At(0, 700)), "255,0,0");
    EXPECT_EQ(rgb(At(-300, 300)), "255,230,0");
    EXPECT_EQ(rgb(At(270, 370)), "0,255,0");   // upper right of the pie's centre
    EXPECT_EQ(rgb(At(130, 370)), "0,0,0");     // upper left: not filled
    EXPECT_EQ(rgb(At(270, 230)), "0,0,0");     // lower right: not filled
    EXPECT_EQ(rgb(At(0, -600)), "0,0,255");    // the row inside its viewport
    EXPECT_EQ(rgb(At(200, -600)), "0,0,0");    // and cut off outside it

    // The text: white strokes for the Chinese, red ones for the rich-text run.
    int white = 0, red = 0;
    // Walks the text's box, 900 x 160 around (0, -100), in steps of two canvas units, which is one
    // pixel.
    for (float x = -450; x < 450; x += 2)
        for (float y = -180; y < -20; y += 2) {
            const unsigned char* p = At(x, y);
            // Only near-full colours count, so blended stroke edges are left out. The totals are
            // compared with low bounds, since the exact number depends on the font's shapes.
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++white;
            if (p[0] > 200 && p[1] < 60 && p[2] < 60) ++red;
        }
    EXPECT_GT(white, 100);
    EXPECT_GT(red, 30);
    }

    // A canvas group's alpha fades what lies under it.
    canvas_->AddComponent<engine::ui::CanvasGroup>()->alpha = 0.5f;
    // fast_ is still false from the loop's last pass, so this frame is drawn as triangles. Red 255
    // at alpha 0.5 over black gives about 128.
    Frame();
    EXPECT_NEAR(At(0, 700)[0], 128, 2);
}

TEST_F(UiViewTest, TheGreyMaterialDrawsAPictureAndAFlatImageInGreys) {
    const unsigned char yellow[4 * 4] = {255, 230, 0, 255, 255, 230, 0, 255, 255, 230, 0, 255, 255, 230, 0, 255};
    ASSERT_TRUE(stbi_write_png((root_ / "ui" / "pic.png").c_str(), 2, 2, 4, yellow, 8));
    auto grey = std::make_shared<engine::Material>("CardGray", "UI/Grey");
    // The tint multiplies the grey level: 0.5 halves it.
    grey->SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
    auto* normal = Graphic<engine::ui::Image>("Normal", {-300, 300}, {200, 200}, {1, 1, 1, 1});
    normal->sprite = std::make_shared<engine::Sprite>("pic", std::make_shared<engine::Texture>("pic", 2, 2), "ui/pic");
    auto* greyed = Graphic<engine::ui::Image>("Greyed", {300, 300}, {200, 200}, {1, 1, 1, 1});
    // One sprite for both images: the greyed drawing must not change what the plain one shows,
    // which the check of the normal picture would catch.
    greyed->sprite = normal->sprite;
    greyed->material = grey;
    auto* flat = Graphic<engine::ui::Image>("Flat", {0, -300}, {200, 200}, {1, 0, 0, 1});
    flat->material = grey;
    auto rgb = [](const unsigned char* p) { return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]); };
    for (const bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "renderer rectangles" : "triangles");
        fast_ = fast;
        Frame();
        EXPECT_EQ(rgb(At(-300, 300)), "255,230,0") << "the same picture without the material";
        // Yellow's grey (0.299 * 255 + 0.587 * 230 = 211), halved; red's (76), halved.
        const unsigned char* g = At(300, 300);
        EXPECT_NEAR(g[0], 106, 2);
        // The level may be off by rounding, but the channels must be equal, or the result would
        // carry a tint.
        EXPECT_EQ(g[0], g[1]);
        EXPECT_EQ(g[1], g[2]);
        const unsigned char* f = At(0, -300);
        EXPECT_NEAR(f[0], 38, 2);
        EXPECT_EQ(f[0], f[1]);
        EXPECT_EQ(f[1], f[2]);
    }
}

// The screens lie over the world's main camera; a camera deeper than the
// screen canvas's own draws over them (a flying comment star over the coin bar).
TEST_F(UiViewTest, ACameraDeeperThanTheScreensCameraDrawsOverTheScreens) {
    engine::World& world = player_.world();
    engine::GameObject* screenCam = Make("UICamera", canvas_, {}, {});
    screenCam->AddComponent<engine::Camera>()->depth = 10;
    engine::GameObject* mainObject = world.CreateObject("Main Camera", nullptr, false);
    mainObject->SetTag("MainCamera");
    mainObject->transform()->SetLocalPosition({0, 0, -10});
    auto* main = mainObject->AddComponent<engine::Camera>();
    main->orthographic = true;
    main->orthographicSize = 5;
    // The two masks split the layers: this camera sees all but layer 9, the other one below only
    // layer 9. Moving the star to layer 9 thus hands it from one camera to the other.
    main->cullingMask = ~(1 << 9);
    // A child of the main camera's object, so it looks from the same place and the star keeps its
    // position when it changes cameras.
    engine::GameObject* fxObject = world.CreateObject("FXCamera", mainObject, false);
    auto* fx = fxObject->AddComponent<engine::Camera>();
    fx->orthographic = true;
    fx->orthographicSize = 5;
    fx->depth = 11;
    fx->cullingMask = 1 << 9;
    engine::GameObject* star = world.CreateObject("Star", nullptr, false);
    // The view is 2 * 5 = 10 units high over 960 pixels, 96 pixels a unit. The star's two units
    // span 192 pixels, 96 to each side of the centre.
    star->AddComponent<engine::Renderer>()->boxes.push_back({{}, {2, 2, 2}, {1, 0.8f, 0.1f, 1}});
    Graphic<engine::ui::Image>("Coin bar", {0, 0}, {1080, 600}, {0, 0, 1, 1});

    // Frame won't do here, as it draws no world. The order matters: world, screens, then the
    // deeper camera, whose shapes go into the same draw list after the screens and so lie on top.
    auto frame = [&] {
        player_.Step(1.0 / 60);
        window_->BeginFrame();
        secondgear::window::Mesh mesh;
        secondgear::window::DrawWorld(world, mesh, ImGui::GetBackgroundDrawList(), window_->fonts(), {}, map_);
        secondgear::window::DrawUi(world, ImGui::GetBackgroundDrawList(), window_->fonts(), window_->textures(), nullptr,
                                   map_, &blits_);
        secondgear::window::DrawOverScreens(world, ImGui::GetBackgroundDrawList(), map_);
        window_->EndFrame(&mesh);
        const fs::path shot = root_ / "shot.png";
        std::string error;
        EXPECT_TRUE(window_->Screenshot(shot, error)) << error;
        window_->Present();
        shot_.Load(shot);
    };
    // The lambda passes the blits on but does not set their renderer, so it is set once before the
    // first frame.
    blits_.renderer = window_->renderer();
    // Waiting: on the main camera's layers, under the bar.
    frame();
    // The main camera draws the star here too, but the bar covers it: the pixel is the bar's blue.
    EXPECT_LT(At(0, 0)[0], 20);
    EXPECT_GT(At(0, 0)[2], 240);
    // In flight: over it.
    star->SetLayer(9);
    frame();
    // The star's colour has red 1 and blue 0.1 (about 25 of 255), so high red with low blue can't
    // be the bar.
    EXPECT_GT(At(0, 0)[0], 120);
    EXPECT_LT(At(0, 0)[2], 60);
    // 250 canvas units are 125 pixels above the centre: past the star's 96, still inside the bar,
    // which reaches up to 300 units.
    EXPECT_GT(At(0, 250)[2], 240);  // the bar around it
}

}  // namespace
