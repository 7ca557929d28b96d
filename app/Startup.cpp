#include "Startup.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "core/LanguageText.h"
#include "core/Screens.h"
#include "core/SoundComponents.h"
#include "core/SoundSeams.h"
#include "core/VoSave.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConfigSeams.h"
#include "data/save/EventManagerQ.h"
#include "data/save/RecordManager.h"
#include "data/save/SaveSeams.h"
#include "data/save/TimeCDTool.h"
#include "data/state/DataManager.h"
#include "data/state/StateSeams.h"
#include "engine/io/SaveError.h"
#include "engine/io/SaveFile.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/util/Text.h"
#include "guide/VoGuidManager.h"
#include "panels/economy/EconomyViews.h"
#include "panels/features/FeatureViews.h"
#include "platform/ADManager.h"
#include "platform/Clipboard.h"
#include "platform/DevComponents.h"
#include "platform/PlatformSeams.h"
#include "platform/PlatformViews.h"
#include "sim/SimSeams.h"
#include "sim/waypoints/NetworkCheck.h"
#include "tools/scenecheck/SceneChecks.h"
#include "ui/UIManager.h"
#include "ui/Toasts.h"
#include "ui/UIRegister.h"
#include "guide/GuideComponents.h"
#include "sim/SimComponents.h"
#include "world/ActiveVoPath.h"
#include "world/EffectComponents.h"
#include "world/EffectSeams.h"
#include "world/GameStart.h"
#include "world/LoadManager.h"
#include "world/WorldComponents.h"

namespace secondgear {

namespace {

using Veltrix::ConfigManager;
using Veltrix::RecordManager;
using Veltrix::Data::DataManager;

constexpr std::string_view kRecordFile = "Kest-Ron";

// When the save does not read but the copy kept before its last write does,
// the player is told how to go back to it; nothing is replaced here.
std::string PreviousCopyHint(engine::SaveStore& store, const std::filesystem::path& save) {
    const std::filesystem::path previous = save.string() + ".prev";
    try {
        if (!store.ReadPath(previous)) return {};
    } catch (const engine::SaveFileError&) {
        return {};
    }
    return "; its previous copy " + engine::Quote(previous.string()) +
           " reads: 'savetool restore-previous " + engine::Quote(save.string()) +
           "' puts it back and keeps the damaged save beside it";
}

struct SeamSpec {
    std::string_view name;
    bool (*bound)(const Game&);
    void (*bindStandIn)(Game&);  // null: the seam has no stand-in
};

template <class I>
SeamSpec Built() {
    return {I::kTypeName, [](const Game& g) { return g.IsBound<I>(); }, nullptr};
}

template <class I, class StandIn>
SeamSpec NotBuiltYet() {
    return {I::kTypeName, [](const Game& g) { return g.IsBound<I>(); },
            [](Game& g) { g.Bind<I>(std::make_unique<StandIn>()); }};
}

const std::vector<SeamSpec>& Seams() {
    static const std::vector<SeamSpec> seams = {
        Built<LanguageText>(),                    // core -> configuration
        Built<SoundData>(),                       // core -> game state
        Built<SceneAudio>(),                      // core -> the scene
        Built<Screens>(),                         // core, save -> the screens
        Built<Veltrix::GameStateQueries>(),       // configuration -> game state
        Built<Veltrix::RewardGrants>(),           // configuration -> game state
        Built<Veltrix::Analytics>(),              // configuration, game state -> save service
        Built<Veltrix::Data::RecordService>(),    // game state -> save service
        Built<Veltrix::Data::TimerRegistry>(),    // game state -> timers
        Built<Veltrix::GuideQueries>(),                                      // save, simulation -> the guide
        Built<Veltrix::NativeBridge>(),                                      // save -> the native bridge
        Built<SignColors>(),                                   // ui -> the scene's sign sprites
        Built<ServiceRobots>(),                                // the scene -> the simulation's waypoints
        Built<ToolProps>(),                                    // the scene -> the simulation's tool props
        Built<RewardAds>(),                                    // the scene -> the reward manager
        Built<Clipboard>(),                                    // the copy button -> the system's clipboard
        Built<VisitorPanels>(),                                // the scene -> the visitor panel
    };
    return seams;
}

// The first error the engine logged while `capture` listened: the fault, where
// later ones may only follow from it.
std::string FirstError(const engine::LogCapture& capture) {
    for (const auto& e : capture.Entries())
        if (e.level >= engine::LogLevel::Error) return e.message;
    return {};
}

// A line that quotes a damaged file keeps to its one line and cannot steer a
// terminal: control characters and bytes that are no UTF-8 are escaped as in
// a quoted value, the rest stays as it is.
std::string Shown(const std::string& text) {
    const std::string quoted = engine::Quote(text);
    std::string out;
    for (size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] == '\\' && (quoted[i + 1] == '"' || quoted[i + 1] == '\\')) ++i;
        out += quoted[i];
    }
    return out;
}

// A map scene made once, detached, for its checks: what the map's waypoint
// network needs of it (its groups and pools among them), by the checks the
// shipped map passes.
void CheckMapNetwork(const std::vector<std::unique_ptr<engine::GameObject>>& roots, const std::string& where) {
    for (const auto& r : roots) {
        const ActiveVoPath* sw = r->name() == "Environment" ? r->GetComponent<ActiveVoPath>() : nullptr;
        if (!sw || !sw->pathRoot) continue;
        const std::vector<std::string> problems = VoWork::CheckNetwork(*sw->pathRoot);
        if (!problems.empty())
            throw StartupError(2, "cannot load " + where + ": the waypoint network: " + Shown(problems.front()));
    }
}

// Every scene and template file is a plain file that parses, and each scene
// holds what the start-up, the loading screen and the simulation need of it;
// else the start stops naming the first file that fails and what it lacks:
// nothing waits on a scene that will never load, and the save is not touched.
void CheckContentFiles(const std::filesystem::path& resourceRoot) {
    namespace fs = std::filesystem;
    struct File {
        fs::path path;
        std::string scene;  // the scene's name; empty for a template
    };
    std::vector<File> files;
    std::error_code ec;
    const fs::path scenes = engine::SceneManager::SceneDirectory();
    for (const char* name : {"Start", "LoadScene", "Car_Scene_01"}) files.push_back({scenes / (std::string(name) + ".scene"), name});
    // Whatever stands under a template's name, so that a pipe or a folder there is named too.
    for (auto it = fs::recursive_directory_iterator(resourceRoot, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->path().extension() == ".tpl") files.push_back({it->path(), {}});
    for (const File& file : files) {
        const std::string where = engine::Quote(file.path.string());
        std::string why;
        const std::optional<std::string> text = engine::SceneFile::ReadPlainFile(file.path, &why);
        if (!text) throw StartupError(2, "cannot read " + where + ": it " + why);
        engine::LogCapture log;
        const auto specs = engine::SceneFile::Parse(*text, file.path.string());
        if (!specs) throw StartupError(2, "cannot read " + where + ": " + Shown(FirstError(log)));
        const auto problems = file.scene.empty() ? scenecheck::CheckTemplate(*specs)
                                                 : scenecheck::CheckScene(file.scene, *specs);
        if (!problems.empty()) throw StartupError(2, "cannot load " + where + ": " + Shown(problems.front()));
        if (file.scene.empty()) continue;
        // What only making it shows: unknown types and fields, ill-typed values, missing templates.
        const auto roots = engine::SceneFile::Build(*specs, file.path.string());
        if (const std::string error = FirstError(log); !error.empty())
            throw StartupError(2, "cannot load " + where + ": " + Shown(error));
        CheckMapNetwork(roots, where);
    }
}
}  // namespace

std::vector<std::string_view> SeamNames() {
    std::vector<std::string_view> out;
    for (const auto& s : Seams()) out.push_back(s.name);
    return out;
}

void BindLayerSeams(Game& game) {
    Veltrix::BindConfigurationSeams(game);
    Veltrix::Data::BindGameStateSeams(game);
    Veltrix::BindSaveSeams(game);
    BindUiSeams(game);
    BindWorldSeams(game);
    VoWork::BindSimSeams(game);
    BindGuideSeams(game);
    BindPlatformSeams(game);
    BindVisitorSeams(game);
}

std::vector<std::string_view> BindStandIns(Game& game) {
    std::vector<std::string_view> used;
    for (const auto& s : Seams())
        if (!s.bound(game) && s.bindStandIn) {
            s.bindStandIn(game);
            used.push_back(s.name);
        }
    return used;
}

void RequireSeams(const Game& game) {
    for (const auto& s : Seams())
        if (!s.bound(game)) throw StartupError(1, "the seam " + std::string(s.name) + " is not bound");
}

Started StartGame(Game& game, const Options& o, const std::filesystem::path& resourceRoot,
                  const std::function<void(Game&)>& frontEndSeams, uint32_t saveIterations) {
    engine::Runtime& runtime = game.runtime();

    // 1. settings
    runtime.paths().SetResourceRoot(resourceRoot);
    if (o.dataDir) runtime.paths().SetDataDir(*o.dataDir);
    if (o.seed) runtime.random().Seed(*o.seed);
    game.Part<DevSwitches>() = o.dev;
    std::optional<std::string> password;
    try {
        if (o.passwordEnv) password = engine::SavePassword::FromEnv(*o.passwordEnv);
        if (o.passwordFile) password = engine::SavePassword::FromFile(*o.passwordFile);
    } catch (const std::exception& e) {
        throw StartupError(2, e.what());
    }
    std::optional<engine::DataFolder> folder;
    try {
        folder.emplace(engine::DataFolder::Claim(runtime.paths().DataDirPath(),
                                                 engine::SaveStore::LongestNameBeside(kRecordFile)));
    } catch (const engine::DataFolderError& e) {
        throw StartupError(2, e.what());
    }
    Started started(std::move(*folder));
    folder.reset();

    // 2. tables
    try {
        ConfigManager::Instance();
    } catch (const Veltrix::ConfigLoadError& e) {
        throw StartupError(2, "cannot load " + engine::Quote(e.File()) + ": " + e.what());
    }

    // 3. seams
    BindLayerSeams(game);
    if (frontEndSeams) frontEndSeams(game);
    started.standIns = BindStandIns(game);
    RequireSeams(game);

    // 4. component and view types, the screens' facade
    RegisterSoundComponents();
    RegisterUiFramework();
    RegisterWorldComponents();
    VoWork::RegisterSimComponents();
    RegisterGuideComponents();
    RegisterPlatformViews();
    RegisterDevComponents();
    RegisterEconomyViews();
    RegisterFeatureViews();
    Veltrix::UI::UIManager::Instance().Bind(&runtime.world());

    // 5. the scenes are all there; the first one
    CheckContentFiles(resourceRoot);
    if (!engine::SceneManager::LoadScene("Start"))
        throw StartupError(2, "the first scene \"Start\" could not be loaded");
    // Held by a handle: the object dies with its scene when its first frame
    // goes on to the loading scene and keeps nothing, and what it left must not
    // be read from freed memory then.
    const engine::Ref<GameStart> start = engine::FindFirstComponent<GameStart>();
    if (!start) throw StartupError(2, "the first scene \"Start\" has no start-up object");
    start->startNewGame = o.newGame;
    // The game's wall clock starts at the real time (or the one asked for) and then follows the run.
    runtime.wallClock().Set(o.startTime ? static_cast<double>(*o.startTime) : runtime.wallClock().Now());

    // 6. save: what a killed run left goes first; nobody else writes here while the folder is ours
    VoWork::VoSave& save = VoWork::VoSave::Instance();
    save.Configure({.password = password, .folder = started.folder.Path(), .iterations = saveIterations});
    save.Settings().RemoveLeftovers(kRecordFile);
    started.savePath = save.Settings().PathOf(kRecordFile);
    // The first frame: the start-up object opens the save, loads or makes the
    // game, picks the language and goes on to the loading scene.
    runtime.Step(0);
    if (!start) throw StartupError(1, "the start-up object was destroyed in its first frame");
    if (start->failure) {
        try {
            std::rethrow_exception(start->failure);
        } catch (const engine::SaveFileError& e) {
            using Kind = engine::SaveFileError::Kind;
            if (e.kind() == Kind::Io || e.kind() == Kind::BadName)
                throw StartupError(2, "cannot use the save " + engine::Quote(started.savePath.string()) + ": " + e.what());
            throw StartupError(2, "cannot read the save " + engine::Quote(started.savePath.string()) +
                                      " (left as it is): " + e.what() + PreviousCopyHint(save.Settings(), started.savePath));
        } catch (const std::exception& e) {
            throw StartupError(2, "cannot load the save " + engine::Quote(started.savePath.string()) + ": " + e.what());
        }
    }
    if (!start->done) throw StartupError(1, "the start-up object did not run");
    started.dm = DataManager::Instance();
    started.newGame = RecordManager::Instance().SaveCount() > 0;  // only a new game saves at load

    // 7. timers, ticker, reward manager, the developer tools (--dev only); the
    // scene's guide starts its first stage on its own
    TimeCDTool::Instance();
    EventManagerQ::Instance();
    ADManager::Create();
    DevTools::Create();

    // 8. the loading screen takes it from here, frame by frame
    started.folder.Keep();
    return started;
}

LoadingState Loading() {
    const LoadManager* screen = LoadManager::Instance->Get();
    if (!screen) return {};
    return {std::min(100.0f, screen->_progressValue), screen->isLoadDone};
}

std::optional<std::string> LoadStalled(double gameSeconds) {
    if (gameSeconds < kLoadTimeLimit) return std::nullopt;
    const LoadManager* screen = LoadManager::Instance->Get();
    if (screen && screen->isLoadDone) return std::nullopt;
    std::string step;
    if (!screen) step = "the loading screen of \"LoadScene\"";
    else if (!screen->canContinue && !screen->isLoadDone)
        step = "the map scene \"Car_Scene_0" + std::to_string(screen->_changeMapId) + "\"";
    else if (screen->showPathDue()) step = "the map's guide and waypoint roots (60 %)";
    else step = "load done (100 %)";
    char line[200];
    std::snprintf(line, sizeof line, "the loading did not finish in %.0f s of game time (%.0f %%): it waited on %s",
                  kLoadTimeLimit, screen ? std::min(100.0f, screen->_progressValue) : 0.0f, step.c_str());
    return std::string(line);
}

std::optional<std::string> QuitAndSave(engine::Runtime& runtime, const Started& started) {
    RecordManager& records = RecordManager::Instance();
    const int savesBefore = records.SaveCount();
    runtime.Quit();  // the game state stamps the time and saves
    if (records.SaveCount() != savesBefore && !records.LastSaveError()) return std::nullopt;
    return "the game could not be saved to " + engine::Quote(started.savePath.string()) + ": " +
           records.LastSaveError().value_or("no save was made");
}

}  // namespace secondgear
