#include "Runner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/SoundComponents.h"
#include "core/VoSave.h"
#include "data/config/ConfigManager.h"
#include "data/save/EventManagerQ.h"
#include "data/save/OfflineRevenue.h"
#include "data/save/RecordManager.h"
#include "data/save/TimeCDTool.h"
#include "data/state/DataManager.h"
#include "data/state/RepairMathHelper.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/io/SaveError.h"
#include "engine/io/SaveFile.h"
#include "engine/input/Input.h"
#include "engine/loop/Player.h"
#include "engine/ui/UiSystem.h"
#include "panels/economy/EconomyViews.h"
#include "panels/features/FeatureViews.h"
#include "platform/PlatformViews.h"
#include "ui/UIManager.h"
#include "ui/UIRegister.h"
#include "world/EffectComponents.h"
#include "engine/scene/SceneManager.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "engine/util/Text.h"
#include "engine/util/WallClock.h"

namespace secondgear {

namespace {

using Veltrix::ConfigManager;
using Veltrix::RecordManager;
using Veltrix::Data::CurLanguageEnum;
using Veltrix::Data::DataManager;

constexpr std::string_view kRecordFile = "Kest-Ron";
constexpr double kStep = 1.0 / 60.0;
constexpr int kFramesPerMinute = 3600;

void Fail(const std::string& line) { std::fprintf(stderr, "secondgear: %s\n", line.c_str()); }

std::string Clock(double seconds) {
    const long long s = std::llround(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

// The engine's log goes to stderr from warnings up; during the start-up it is
// held back, so a start-up that fails prints its one line and nothing else.
class StartupLog {
public:
    StartupLog() : capture_(std::make_unique<engine::LogCapture>()) {}
    void Release() {
        std::vector<engine::LogEntry> held = capture_->Entries();
        capture_.reset();
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        for (const auto& e : held)
            if (e.level >= engine::LogLevel::Warning) engine::Log::Write(e.level, e.message, e.context);
    }

private:
    std::unique_ptr<engine::LogCapture> capture_;
};

// The display language: the developer preference "debug_language" when set,
// else the system's locale; a language the game does not know leaves English.
void InitLanguage(DataManager& dm) {
    engine::Preferences& prefs = engine::Preferences::Shared();
    if (prefs.HasKey("debug_language")) {
        switch (prefs.GetInt("debug_language")) {
            case 3: dm.CurLanguage = CurLanguageEnum::Chinese; break;
            case 2: dm.CurLanguage = CurLanguageEnum::English; break;
            case 1: dm.CurLanguage = CurLanguageEnum::ChieseFanTi; break;
            default: break;
        }
        return;
    }
    std::string locale;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) {
            locale = v;
            break;
        }
    auto starts = [&](std::string_view p) { return locale.rfind(p, 0) == 0; };
    if (starts("en")) dm.CurLanguage = CurLanguageEnum::English;
    else if (starts("zh_CN") || starts("zh_SG") || starts("zh_Hans")) dm.CurLanguage = CurLanguageEnum::Chinese;
    else if (starts("zh_TW") || starts("zh_HK") || starts("zh_MO") || starts("zh_Hant"))
        dm.CurLanguage = CurLanguageEnum::ChieseFanTi;
}

// What the load-done sequence does once the map is shown, as far as the game's
// systems exist.
void LoadDone(DataManager& dm) {
    // (The map scene, whose name gives the map id, is not built yet.)
    Veltrix::Data::OfflineRevenue::IsNewDay();
    EventManagerQ* ticker = EventManagerQ::Instance();
    ticker->canUpdateTimeHouTai = true;
    Veltrix::Data::OfflineRevenue::ShowOffline(false);
    dm.MinusOfflineTime();
    dm.TuanGouFail();
    ticker->StartPeiJianMarketTimerWithOffline();
    if (Veltrix::MapData* map = dm.GetMapData(); map && !map->repairItemIsInit) {
        for (auto& [id, info] : map->repairItemDic) RepairMathHelper::Instance()->DataRefresh(info);
        map->repairItemIsInit = true;
    }
}

std::string Status(double simSeconds, DataManager& dm) {
    EventManagerQ* ticker = EventManagerQ::Instance();
    const Veltrix::MapData* map = dm.GetMapData();
    std::string window = "not open yet";
    if (const auto left = TimeCDTool::Instance()->TimeOf(ticker->minGetCDTimerID))
        window = "open, " + std::to_string(static_cast<int>(std::ceil(*left))) + " s left, " +
                 std::to_string(dm.minSaleCarNumTmp1) + " cars";
    char rates[96] = "";
    if (map)
        std::snprintf(rates, sizeof rates, "last minute %.0f from %d cars, reward rate %.0f", map->minGet,
                      map->minSaleCarNum, map->minGetForCoin);
    return "[" + Clock(simSeconds) + "] coins " + dm.systemData->coinNum + " | autosaves " +
           std::to_string(ticker->autoSaveCount) + " | income window " + window + " | " + rates;
}

}  // namespace

int RunHeadless(const Options& o, const std::filesystem::path& resourceRoot) {
    StartupLog startupLog;
    engine::Paths::SetResourceRoot(resourceRoot);
    if (o.dataDir) engine::Paths::SetDataDir(*o.dataDir);
    if (o.seed) engine::Random::Shared().Seed(*o.seed);

    std::optional<std::string> password;
    try {
        if (o.passwordEnv) password = engine::SavePassword::FromEnv(*o.passwordEnv);
        if (o.passwordFile) password = engine::SavePassword::FromFile(*o.passwordFile);
    } catch (const std::exception& e) {
        Fail(e.what());
        return 2;
    }

    // One game per data folder: the lock is held until the process ends. A
    // start refused from here on removes the folders the claim made.
    std::optional<engine::DataFolder> folder;
    try {
        folder.emplace(engine::DataFolder::Claim(engine::Paths::DataDirPath(),
                                                 engine::SaveStore::LongestNameBeside(kRecordFile)));
    } catch (const engine::DataFolderError& e) {
        Fail(e.what());
        return 2;
    }

    // The tables first: a damaged table stops the start before the save is touched.
    try {
        ConfigManager::Instance();
    } catch (const Veltrix::ConfigLoadError& e) {
        Fail("cannot load " + engine::Quote(e.File()) + ": " + e.what());
        return 2;
    }
    ConfigManager::InstallCoreHooks();
    RegisterSoundComponents();
    RegisterUiFramework();
    RegisterEffectComponents();
    RegisterPlatformViews();
    RegisterEconomyViews();
    RegisterFeatureViews();

    engine::Player player;
    // Input first: the screens route the pointer in the frame's input phase.
    engine::AttachInput(player);
    engine::ui::UiSystem::Attach(player);
    Veltrix::UI::UIManager::Instance().Bind(&player.world());
    if (!engine::SceneManager::LoadScene("LoadScene")) {
        Fail("the first scene \"LoadScene\" could not be loaded");
        return 1;
    }
    // The game's wall clock starts at the real time and then follows the run.
    engine::WallClock::Set(engine::WallClock::Now());

    VoWork::VoSave& save = VoWork::VoSave::Instance();
    save.Configure({.password = password, .folder = folder->Path()});
    // What a killed run left; nobody else writes here while the folder is ours.
    save.Settings().RemoveLeftovers(kRecordFile);
    const std::filesystem::path savePath = save.Settings().PathOf(kRecordFile);
    DataManager* dm = nullptr;
    bool fresh = false;
    try {
        save.InitRecord(std::string(kRecordFile));
        RecordManager::Instance().LoadSystemRecord(o.newGame);
        dm = DataManager::Instance();
        fresh = RecordManager::Instance().SaveCount() > 0;  // only a new game saves at load
    } catch (const engine::SaveFileError& e) {
        using Kind = engine::SaveFileError::Kind;
        if (e.kind() == Kind::Io || e.kind() == Kind::BadName)
            Fail("cannot use the save " + engine::Quote(savePath.string()) + ": " + e.what());
        else
            Fail("cannot read the save " + engine::Quote(savePath.string()) + " (left as it is): " + e.what());
        return 2;
    }
    InitLanguage(*dm);

    // The new-player guide is not built yet and nobody plays it headless; its
    // first stage counts as passed, or every start would make a new game.
    if (!dm->Guide.DoesFirstGuideStagePassed()) dm->Guide.SaveGuidStep(1001);

    double simulated = 0;
    Veltrix::Data::OfflineRevenue::showOfflineRevenueUIHook = [&] {
        std::printf("[%s] away for %lld s: the offline revenue panel opens (%.0f per minute)\n",
                    Clock(simulated).c_str(), static_cast<long long>(dm->OfflineInterval),
                    dm->GetMapData() ? dm->GetMapData()->minGet : 0.0);
    };
    TimeCDTool::Instance();
    EventManagerQ::Instance();
    LoadDone(*dm);
    startupLog.Release();
    folder->Keep();

    const long long frames = std::llround(o.seconds / kStep);
    char pace[64] = "as fast as it can";
    if (o.speed) std::snprintf(pace, sizeof pace, "at %gx real time", *o.speed);
    std::printf("Second Gear: %s (save %s), running %s of game time %s\n",
                fresh ? "new game" : "continuing the saved game", engine::Quote(savePath.string()).c_str(), Clock(o.seconds).c_str(),
                pace);
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    for (long long f = 1; f <= frames; ++f) {
        engine::WallClock::Advance(kStep);
        player.Step(kStep);
        simulated = static_cast<double>(f) * kStep;
        if (f % kFramesPerMinute == 0) {
            std::printf("%s\n", Status(simulated, *dm).c_str());
            std::fflush(stdout);
        }
        if (o.speed) std::this_thread::sleep_until(start + std::chrono::duration<double>(simulated / *o.speed));
    }

    const int savesBefore = RecordManager::Instance().SaveCount();
    player.Quit();  // the game state stamps the time and saves
    if (RecordManager::Instance().SaveCount() == savesBefore || RecordManager::Instance().LastSaveError()) {
        Fail("the game could not be saved to " + engine::Quote(savePath.string()) + ": " +
             RecordManager::Instance().LastSaveError().value_or("no save was made"));
        return 1;
    }
    std::printf("[%s] saved: coins %s\n", Clock(simulated).c_str(), dm->systemData->coinNum.c_str());
    return 0;
}

}  // namespace secondgear
