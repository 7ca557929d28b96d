/*
 * Runs the game on an offscreen window and writes a PNG of each requested view, plus one sheet for
 * each language. Run checks the language and view names first, then builds a GalleryRun per
 * language, which starts a new game in a temporary folder and steps it until it has loaded. Shoot
 * then takes the views one after another from that same game, so whatever state a view's sample
 * leaves behind is also there for the views after it. Failures travel as exceptions, and the run
 * and its folder are cleared away as they pass.
 */
#include "Gallery.h"

#include <SDL.h>
#include <stb_easy_font.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>

#include "OutputPath.h"
#include "Startup.h"
#include "core/Game.h"
#include "core/Screens.h"
#include "data/state/DataManager.h"
#include "engine/io/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/util/Log.h"
#include "panels/economy/EconomyViews.h"
#include "panels/features/FeatureViews.h"
#include "platform/PlatformViews.h"
#include "ui/UIAttribute.h"
#include "ui/UIManager.h"
#include "ui/UIRegister.h"
#include "ui/ViewBase.h"
#include "window/RunView.h"
#include "window/Window.h"

namespace secondgear::gallery {

namespace fs = std::filesystem;

const std::vector<Language>& Languages() {
    static const std::vector<Language> list = {{"en", 2}, {"zh-Hans", 3}, {"zh-Hant", 1}};
    return list;
}

namespace {

// Each step moves the game by this amount however long it really takes, so 60 frames are one game
// second on a slow machine too.
constexpr double kFrame = 1.0 / 60;

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;  // three bytes a pixel, rows from the top
    unsigned char* At(int x, int y) { return rgb.data() + (static_cast<size_t>(y) * w + x) * 3; }
};

void WritePng(const fs::path& path, const Picture& p) {
    // The writer returns 0 on failure; throwing takes that out through WriteThroughTemporary to
    // the caller of Run.
    WriteThroughTemporary(path, [&](const fs::path& temporary) {
        if (!stbi_write_png(temporary.c_str(), p.w, p.h, 3, p.rgb.data(), p.w * 3))
            throw std::runtime_error("the picture was not written");
    });
}

// The frame drawn last, read back from the renderer.
Picture ReadFrame(window::Window& window) {
    Picture p;
    p.w = window.Width();
    p.h = window.Height();
    std::vector<unsigned char> rgba(static_cast<size_t>(p.w) * p.h * 4);
    // RGBA32 means the byte order red, green, blue, alpha on any machine, which lets the copy
    // below take the first three bytes of each pixel. The pitch of w * 4 leaves no padding between
    // rows.
    if (SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), p.w * 4) != 0)
        throw std::runtime_error(std::string("cannot read the frame: ") + SDL_GetError());
    p.rgb.resize(static_cast<size_t>(p.w) * p.h * 3);
    for (size_t i = 0, n = static_cast<size_t>(p.w) * p.h; i < n; ++i)
        std::copy_n(&rgba[i * 4], 3, &p.rgb[i * 3]);
    return p;
}

// One language's run: a new game in a folder of its own, in its window.
class GalleryRun {
public:
    // The order of steps counts: the preference is written before StartGame so that the game
    // starts in the wanted language, and the guide's stages are saved before the first Frame.
    // StartupError is turned into runtime_error, the type the callers of Run expect.
    GalleryRun(const Settings& s, const Language& language, const fs::path& dataDir) {
        window::Window::Settings ws;
        ws.placement = window::Placement{{0, 0, s.width, s.height}, 1.0f};
        ws.resourceRoot = s.resourceRoot;
        std::string error, warnings;
        window_ = window::Window::Open(ws, error, warnings);
        if (!window_) throw std::runtime_error("no window: " + error);
        view_.emplace(*window_);

        // The language comes from the developer preference of the run's folder.
        engine::Preferences(dataDir / "preferences.json").SetInt("debug_language", language.debugLanguage);
        Options o;
        o.dataDir = dataDir;
        o.newGame = true;
        o.seed = 1;
        o.startTime = 1767261600;  // a fixed morning, so every gallery shows the same game
        try {
            started_.emplace(StartGame(game_, o, s.resourceRoot, {}, 1000));
            // The guide's stages done before its scheduler wakes: no stage covers the views shot.
            for (int step : {1001, 1201, 1301, 1701}) started_->dm->Guide.SaveGuidStep(step);
        } catch (const StartupError& e) {
            throw std::runtime_error(e.what());
        }
        // Up to 1800 frames, or 30 game seconds, ending early once loaded; the test after the loop
        // tells the two endings apart.
        for (int i = 0; i < 60 * 30 && !Loading().done; ++i) Frame();
        if (!Loading().done) throw std::runtime_error("the test game did not finish loading");
        Frames(1.0);
    }
    // The body runs before any member is destroyed, so the runtime and the game are still whole
    // while they are saved.
    ~GalleryRun() {
        if (started_) QuitAndSave(runtime_, *started_);
    }

    // The view alone over the garage, once its show animation has ended.
    Picture Shoot(const std::string& id) {
        // Hiding comes before SampleOf because a sample may show its view itself, as the one for
        // CarMergePanelUIQ does; hiding afterwards would undo that.
        HideAll();
        Sample sample = SampleOf(id);
        Screens::Bound().Show(id, std::move(sample.data));
        if (sample.at) {
            Frames(*sample.at);
        } else {
            // Half a second passes in any case, then up to three more while any view still
            // animates. A view that never stops animating is drawn at that limit.
            Frames(0.5);
            for (int i = 0; i < 60 * 3 && Animating(); ++i) Frame();
        }
        window_->BeginFrame();
        view_->Draw(runtime_, std::nullopt);
        window_->EndFrame(view_->under());
        // Read before Present, since SDL leaves the contents of the back buffer undefined after
        // presenting.
        Picture p = ReadFrame(*window_);
        window_->Present();
        return p;
    }

private:
    void Frame() {
        // The wall clock and the game move by the same step, so what is timed by either keeps pace
        // with the other.
        view_->Fit(runtime_);
        runtime_.wallClock().Advance(kFrame);
        runtime_.Step(kFrame);
    }
    void Frames(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) Frame();
    }
    // The views made so far, by id.
    std::vector<std::pair<std::string, Veltrix::UI::ViewBase*>> Made() {
        std::vector<std::pair<std::string, Veltrix::UI::ViewBase*>> out;
        Veltrix::UI::Screen* screen = Veltrix::UI::UIManager::Instance().GetScreen();
        for (const std::string& id : Veltrix::UIAttribute::DeclaredViewIds()) {
            // Filled by IsViewExist with the layer that holds the view; a declared view not made
            // yet is left out of the list.
            Veltrix::UI::LayerBase* layer = nullptr;
            if (screen && screen->IsViewExist(id, layer))
                if (auto* v = layer->GetView<Veltrix::UI::ViewBase>(id)) out.emplace_back(id, v);
        }
        return out;
    }
    bool Animating() {
        for (const auto& [id, v] : Made())
            if (v->IsAnimating()) return true;
        return false;
    }
    void HideAll() {
        for (const auto& [id, v] : Made())
            if (v->IsVisible()) Screens::Bound().Hide(id);
        // Lets the hide animations end, for three game seconds at most, so that a view on its way
        // out does not show in the next picture.
        for (int i = 0; i < 60 * 3 && Animating(); ++i) Frame();
    }

    // Members are destroyed from the last to the first. The game refers to the runtime and the
    // view was built on the window, so each must stay below what it uses.
    std::unique_ptr<window::Window> window_;
    std::optional<window::RunView> view_;
    engine::Runtime runtime_;
    Game game_{runtime_};
    engine::RunContext::Binding bound_ = runtime_.Bind();
    std::optional<Started> started_;
};

// The pictures in rows under their names, at half size.
Picture Sheet(const std::vector<std::pair<std::string, Picture>>& shots) {
    constexpr int kColumns = 6, kLabel = 36, kGap = 12;
    // The first picture sets the tile size for all, so shots must not be empty. Pictures of 540 by
    // 960 give tiles of 270 by 480 and a sheet 12 + 6 * 282 = 1704 wide.
    const int tw = shots.front().second.w / 2, th = shots.front().second.h / 2;
    // Rounded up so that a part-filled row gets its space: 7 pictures give (7 + 5) / 6 = 2 rows.
    const int rows = static_cast<int>((shots.size() + kColumns - 1) / kColumns);
    Picture sheet;
    sheet.w = kGap + kColumns * (tw + kGap);
    sheet.h = kGap + rows * (th + kLabel + kGap);
    sheet.rgb.assign(static_cast<size_t>(sheet.w) * sheet.h * 3, 40);
    for (size_t i = 0; i < shots.size(); ++i) {
        const int x0 = kGap + static_cast<int>(i % kColumns) * (tw + kGap);
        const int y0 = kGap + static_cast<int>(i / kColumns) * (th + kLabel + kGap);
        const Picture& p = shots[i].second;
        // The second test keeps the 2 by 2 block inside a picture smaller than the first; the
        // uncovered part of its tile stays background grey.
        for (int y = 0; y < th && 2 * y + 1 < p.h; ++y)
            for (int x = 0; x < tw && 2 * x + 1 < p.w; ++x)
                for (int c = 0; c < 3; ++c) {
                    auto px = [&](int dx, int dy) { return p.rgb[(static_cast<size_t>(2 * y + dy) * p.w + 2 * x + dx) * 3 + c]; };
                    // The mean of four pixels, with 2 added to round to the nearest: 10, 10, 11
                    // and 11 sum to 42, and 44 / 4 gives 11. The sum is made in int, so it cannot
                    // overflow a byte.
                    sheet.At(x0 + x, y0 + kLabel + y)[c] =
                        static_cast<unsigned char>((px(0, 0) + px(1, 0) + px(0, 1) + px(1, 1) + 2) / 4);
                }
        // The name in the tiny built-in font, doubled: quads of four corners.
        std::string name = shots[i].first;
        // Static to keep 64 KB off the stack; each name overwrites the last one's quads.
        static char quads[64 * 1024];
        const int n = stb_easy_font_print(0, 0, name.data(), nullptr, quads, sizeof quads);
        const float* v = reinterpret_cast<const float*>(quads);
        // A vertex takes 16 bytes, three floats and four colour bytes, so a quad spans 16 floats.
        // Its first vertex is the top left corner and its third, at v[8], the bottom right.
        for (int q = 0; q < n; ++q, v += 16) {
            const int qx0 = static_cast<int>(v[0]) * 2, qy0 = static_cast<int>(v[1]) * 2;
            const int qx1 = static_cast<int>(v[8]) * 2, qy1 = static_cast<int>(v[9]) * 2;
            for (int y = qy0; y < qy1; ++y)
                for (int x = qx0; x < qx1; ++x) {
                    const int sx = x0 + x, sy = y0 + 8 + y;
                    // A long name in the last column can reach past the sheet, and writing there
                    // would leave the buffer.
                    if (sx < sheet.w && sy < sheet.h) std::fill_n(sheet.At(sx, sy), 3, 235);
                }
        }
    }
    return sheet;
}

}  // namespace

int Run(const Settings& settings, std::ostream& log) {
    // Pointers into the static list, so they stay valid. They follow the order of Languages(), not
    // the order asked for, and a language asked for twice is run once.
    std::vector<const Language*> languages;
    for (const Language& l : Languages())
        if (settings.languages.empty() ||
            std::find(settings.languages.begin(), settings.languages.end(), l.folder) != settings.languages.end())
            languages.push_back(&l);
    // One unknown folder stops the gallery even when the others match.
    for (const std::string& asked : settings.languages)
        if (std::none_of(languages.begin(), languages.end(), [&](const Language* l) { return l->folder == asked; }))
            throw std::runtime_error("no language \"" + asked + "\" (en, zh-Hans, zh-Hant)");

    // The view table, as the start-up declares it: an unknown name stops the
    // gallery before anything is drawn.
    RegisterUiFramework();
    RegisterPlatformViews();
    RegisterEconomyViews();
    RegisterFeatureViews();
    const std::vector<std::string> declared = Veltrix::UIAttribute::DeclaredViewIds();
    for (const std::string& id : settings.views)
        if (std::find(declared.begin(), declared.end(), id) == declared.end())
            throw std::runtime_error("no view is declared as \"" + id + "\"");
    // Refers to one of two vectors that both outlive the loops. A view named twice is drawn twice,
    // overwrites its own file and counts twice in the result.
    const std::vector<std::string>& views = settings.views.empty() ? declared : settings.views;

    // SDL reads these when it starts its video and makes a renderer, so they must be set before
    // the first window opens. The 1 replaces values already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    // The game's own log lines are not the gallery's business.
    engine::LogCapture quiet;
    int written = 0;
    for (const Language* language : languages) {
        // The process id and language keep galleries running side by side apart; a folder left
        // under the same name is emptied first, so the game starts new.
        const fs::path dataDir =
            fs::temp_directory_path() / ("sg-screens-" + std::to_string(::getpid()) + "-" + language->folder);
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        const fs::path folder = settings.out / language->folder;
        fs::create_directories(folder);
        // Every file is checked before the run starts; a refused one stops the gallery.
        std::vector<std::string> names = views;
        names.push_back("sheet");
        for (const std::string& name : names)
            if (const std::string why = CheckOutputPath(folder / (name + ".png"), dataDir); !why.empty())
                throw std::runtime_error(why);
        std::vector<std::pair<std::string, Picture>> shots;
        // Outlives the run in the inner block, so the folder is removed after QuitAndSave is done
        // with it, also when an exception passes. The error_code form keeps a failed removal from
        // throwing out of the destructor.
        struct Gone {
            fs::path dir;
            ~Gone() {
                std::error_code ec;
                fs::remove_all(dir, ec);
            }
        } gone{dataDir};
        {
            // The block ends this game before the next language's run starts.
            GalleryRun run(settings, *language, dataDir);
            for (const std::string& id : views) {
                shots.emplace_back(id, run.Shoot(id));
                const fs::path file = folder / (id + ".png");
                WritePng(file, shots.back().second);
                log << file.string() << "\n";
                ++written;
            }
        }
        // Sheet reads the first picture for its size, so it must not be called without one.
        if (shots.empty()) continue;
        const fs::path sheet = folder / "sheet.png";
        WritePng(sheet, Sheet(shots));
        log << sheet.string() << "\n";
        ++written;
    }
    return written;
}

}  // namespace secondgear::gallery
